// A measured value that changes many times a second must not keep the user interface busy.
#include "bench/Bench.h"
#include "interfaces/ProgIds.h"
#include "platform/ui/Drawing.h"
#include "tests/common/Field.h"

namespace {

// Also the upper end of the range given to the device: the last value sent is 999.125, still
// inside 0 to 1,000.
constexpr int kValues = 1000;
constexpr int kValueItem = 202;
constexpr double kMaxRatio = 1.5;

void Notifications() {
  test::Device device;
  device.sdk->journal.recording = false;
  device.Describe(
      test::MainModule("") + test::Variable("Level", "DD_FLOAT", 32, "<GUI_FORMAT FORMAT_CONTROL='.3f'/>"),
      test::English("GLOBAL", test::Labelled("Level", "Level")));
  device.sdk->Set(L"Level", 0.0);
  device.sdk->Set(L"Level", sim::Fact::Unit, L"m");
  device.sdk->Set(L"Level", sim::Fact::Ranges, sim::Ranges({{0, kValues}}));
  test::Field field(device, progid::kStaticDisplay, {.id = L"Level"});
  field.Connect();

  RECT rect = ui::RectInParent(field.Item(kValueItem));
  // Same size as the field's value but moved down, so that the two do not cover each other under
  // their common parent.
  OffsetRect(&rect, 0, 100);
  const ui::Font font = ui::MakeIconTitleFont();
  ui::Window plain;
  plain.Create({.className = L"Static", .parent = field.top.Handle(), .rect = rect});
  const HWND plainWindow = plain.Handle();
  // Leaves a bare system control, so the comparison holds none of the wrapper's message handling.
  plain.Unsubclass();
  ui::SetFont(plainWindow, font.get());

  // Nothing is invalidated here. Only what a change has itself marked is painted, so a field that
  // invalidates more than it needs shows up in the ratio. Both sides use the same call.
  auto paint = [&] { RedrawWindow(field.top.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); };
  bench::Compare(
      "static field: 1,000 value notifications, until painted", kMaxRatio,
      [&] {
        return bench::Milliseconds([&] {
          for (int value = 0; value < kValues; ++value) {
            // 0.125 is exact in binary and fits the format .3f: 7 is sent as 7.125. Every value
            // differs from the last, so there is always something new to show.
            device.sdk->Set(L"Level", value + 0.125);
            paint();
          }
        });
      },
      [&] {
        return bench::Milliseconds([&] {
          for (int value = 0; value < kValues; ++value) {
            SetWindowTextW(plainWindow, (L' ' + std::to_wstring(value) + L".125").c_str());
            paint();
          }
        });
      });
}

const bench::Group kStatic("static", Notifications);

}  // namespace
