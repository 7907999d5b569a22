// Damaged copies of the example's two files are refused or open; they never crash, hang or leave anything.
// For a longer run:  SEED=1000 FILES=100 ./dev test system Mutations
#include <cstdio>

#include "platform/com/Bstr.h"
#include "platform/ui/Handles.h"
#include "tests/common/MessageBoxSpy.h"
#include "tests/system/Mutation.h"
#include "tests/system/SystemTest.h"

namespace system_test {
namespace {

class Mutations : public SystemTest {
 protected:
  Mutations() {
    for (const char* directory : {kDevice, "guimodel/schemas"}) {
      std::filesystem::create_directories(copy.Path() / directory);
      std::filesystem::copy(test::SourcePath(directory), copy.Path() / directory,
                            std::filesystem::copy_options::recursive);
    }
    // A device maker's schema may allow what ours forbids, and then the reader is on its own.
    copy.Write(std::filesystem::path(kDevice) / "any.xsd", test::kLenientSchema);
  }

  void WriteDamagedFiles(Dice& dice) const {
    std::string description = Original("vortil.xml"), texts = Original("vortilloc.xml");
    const bool lenient = dice.Percent(60);
    std::string& victim = dice.Percent(33) ? texts : description;
    if (dice.Percent(20)) {
      DamageBytes(victim, dice);
    } else {
      for (int count = 1 + dice.Below(lenient ? 30 : 2); count > 0; --count) DamageContent(victim, dice);
    }
    copy.Write(std::filesystem::path(kDevice) / "vortil.xml", lenient ? Lenient(description) : description);
    copy.Write(std::filesystem::path(kDevice) / "vortilloc.xml", lenient ? Lenient(texts) : texts);
  }

  // False when the files were refused.
  bool OpenAndBrowse(Dice& dice) const {
    StrictDevice device;
    device.sdk->directory = (copy.Path() / kDevice).make_preferred().native();
    device.sdk->journal.recording = false;
    device.instrument.emplace(*device.sdk, sim::ReadValues(Original(sim::kValuesFileName)));
    const test::MessageBoxSpy boxes;
    test::Frame frame(*device.sdk, 640, 400);
    frame.Start(L"", dice.Pick({1, 1, 4}));
    if (!frame.Tree()) return false;

    const HWND tabs = GetParent(frame.Tree());
    TabCtrl_SetCurFocus(tabs, dice.Below(TabCtrl_GetItemCount(tabs)));
    if (!frame.Rows().empty()) frame.Expand(dice.Pick(frame.Rows()));
    if (dice.Percent(25)) frame.SetLanguage(dice.Pick({L"de", L"ru"}));
    test::Pump();
    return true;
  }

 private:
  static constexpr char kDevice[] = "examples/level-transmitter";

  static std::string Original(const std::filesystem::path& name) {
    return test::ReadFile(test::SourcePath(kDevice) / name);
  }
  // The same content under the root of the lenient schema.
  static std::string Lenient(const std::string& xml) {
    const size_t start = xml.find('>', xml.find("<VORTIL"));
    if (start == xml.npos) return xml;
    return test::Description(xml.substr(start + 1, xml.rfind("</VORTIL") - start - 1));
  }

  test::TempDirectory copy;
};

TEST_F(Mutations, AreRefusedOrOpen) {
  const int first = Setting("SEED", 1), files = Setting("FILES", 30);
  int opened = 0;
  for (int seed = first; seed < first + files && !HasFailure(); ++seed) {
    // At once, since a crash would not leave the time.
    std::printf("seed %d\n", seed);
    std::fflush(stdout);
    Dice dice(seed);
    WriteDamagedFiles(dice);
    opened += OpenAndBrowse(dice);
    ExpectNothingLeft();
  }
  std::printf("%d of %d opened\n", opened, files);
  if (files == 1) return;
  EXPECT_GT(opened, files / 4);
  EXPECT_LT(opened, files);
}

}  // namespace
}  // namespace system_test
