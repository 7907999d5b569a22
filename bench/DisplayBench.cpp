// The display dialog: each kind of display against the same windows and objects made bare, a large one
// against a small one, and one from the frame's cache against a new one.
#include <cstdio>
#include <string>

#include "bench/Bench.h"
#include "bench/DisplayCensus.h"
#include "interfaces/DisplayDlg.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "tests/common/Desktop.h"
#include "tests/common/Device.h"

namespace {

constexpr int kFields = 50;
constexpr int kManyFields = 200;
constexpr double kMaxBuildRatio = 1.5;
constexpr double kMaxSizeRatio = 5.0;
constexpr double kMaxCachedRatio = 1.0 / 3;

constexpr char kEnumItems[] =
    "<ENUM_ITEM VALUE='0'/><ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='2'/><ENUM_ITEM VALUE='3'/>";

struct FieldKind {
  const char* name;
  const char* style;
  const char* type;  // of a variable; none for a method
  const char* declaration;
};

constexpr FieldKind kStatic{"static fields", "STATIC", "DD_FLOAT",
                            "<GUI_FORMAT FORMAT_CONTROL='.3f'/><MODIFIER HANDLING='READONLY'/>"};
constexpr FieldKind kEdit{"edit fields", "EDIT", "DD_FLOAT", "<GUI_FORMAT FORMAT_CONTROL='.3f'/>"};
constexpr FieldKind kCombo{"combo boxes", "COMBO", "DD_ENUM8", kEnumItems};
constexpr FieldKind kRadio{"radio button groups", "RADIO", "DD_ENUM8", kEnumItems};
constexpr FieldKind kList{"list boxes", "LIST", "DD_ENUM8", kEnumItems};
constexpr FieldKind kButton{"method buttons", "BUTTON", nullptr, ""};

// A device with one display, whose fields all have a label, a value and a unit.
class OneDisplay {
 public:
  OneDisplay(const FieldKind& kind, int fields) : m_fields(fields) {
    std::string variables, rows, labels;
    for (int field = 0; field < fields; ++field) {
      const std::string id = "Variable" + std::to_string(field);
      if (kind.type) {
        variables += test::Variable(id, kind.type, 32, kind.declaration);
        rows += "<VARIABLE_PARDIS VAR_REF='" + id + "' CONTROLSTYLE='" + kind.style + "'/>";
      } else {
        variables += "<MET_DEC MET_ID='" + id + "'/>";
        rows += "<METHOD_PARDIS MET_REF='" + id + "' CONTROLSTYLE='" + kind.style + "'/>";
      }
      labels += "<ID NAME='" + id + "'><LABEL>Setting " + std::to_string(field) +
                "</LABEL><TOOLTIP>What it means</TOOLTIP><ENUM ID='0'>Off</ENUM><ENUM ID='1'>Low</ENUM>"
                "<ENUM ID='2'>Medium</ENUM><ENUM ID='3'>High</ENUM></ID>";
      m_device.sdk->Set(text::FromUtf8(id),
                        kind.declaration == kEnumItems ? com::Variant(field % 4) : com::Variant(field * 1.5));
    }
    m_device.sdk->Set(sim::kAnyItem, sim::Fact::Unit, L"mm");
    m_device.sdk->journal.recording = false;
    m_device.Describe(variables + test::MainModule("<PARDIS_AREA><PARDIS_DEC PARDIS_ID='Page' "
                                                   "xsi:type='vtl:custompardisdecType'>" +
                                                   rows + "</PARDIS_DEC></PARDIS_AREA>"),
                      test::English("GLOBAL", labels));
  }

  double BuildAndShow(HWND frame) {
    const double time = bench::Milliseconds([&] {
      Build(frame);
      Show();
    });
    m_census = bench::DisplayCensus::Take(m_host.Handle(), *m_device.sdk);
    Close();
    return time;
  }

  // What the last build held.
  const bench::DisplayCensus& Census() const { return m_census; }

  double ShowAgain(HWND frame) {
    Build(frame);
    Show();
    m_display->DisplayActivation(FALSE);
    ui::Show(m_host.Handle(), false);
    test::Pump();
    const double time = bench::Milliseconds([&] { Show(); });
    Close();
    return time;
  }

 private:
  // The steps of the frame's display host.
  void Build(HWND frame) {
    m_host.Create(frame, progid::kDisplayDialog, {}, WS_CHILD);
    m_display = m_host.Control<IDisplayDlgControl>();
    if (!m_display) throw com::Error(E_NOINTERFACE);
    sim::Sdk& sdk = *m_device.sdk;
    com::Check(m_display->Initialize(com::Bstr(L"Main"), com::Bstr(L"Menu"), com::Bstr(L"Page"),
                                     m_device.model.Get(), sdk.Unknown(), sdk.DDProcessing().Get(),
                                     sdk.Item(L"Menu", sim::kOnline).Get(), ui::ToLong(frame), 0,
                                     sim::kOnline, DISPLAY_CUSTOM));
    ui::Move(m_host.Handle(), ui::ClientRect(frame));
  }

  void Show() {
    ui::Show(m_host.Handle(), true);
    com::Check(m_display->DisplayActivation(TRUE));
    test::Pump();
  }

  void Close() {
    if (std::ssize(test::Descendants(m_host.Handle(), L"AtlAxWin")) != m_fields) throw com::Error(E_FAIL);
    m_display->Disconnect();
    m_display.Reset();
    m_host.Destroy();
    test::Pump();
  }

  int m_fields;
  test::Device m_device;
  ax::HostWindow m_host;
  com::Ptr<IDisplayDlgControl> m_display;
  bench::DisplayCensus m_census;
};

void Run() {
  const test::TopWindow top;
  const HWND frame = top.Handle();
  for (const FieldKind* kind : {&kStatic, &kEdit, &kCombo, &kRadio, &kList, &kButton}) {
    OneDisplay display(*kind, kFields);
    display.BuildAndShow(frame);
    std::printf("  %s\n", text::ToUtf8(display.Census().Summary()).c_str());
    bench::Compare(
        std::string("display of 50 ") + kind->name + " / the same made bare", kMaxBuildRatio,
        [&] { return display.BuildAndShow(frame); }, [&] { return display.Census().MakeBare(frame); });
  }
  OneDisplay usual(kStatic, kFields);
  OneDisplay large(kStatic, kManyFields);
  const auto build = [&] { return usual.BuildAndShow(frame); };
  bench::Compare(
      "display of 200 fields / of 50", kMaxSizeRatio, [&] { return large.BuildAndShow(frame); }, build, 5);
  bench::Compare(
      "cached display / new one", kMaxCachedRatio, [&] { return usual.ShowAgain(frame); }, build);
}

const bench::Group kDisplay("display", Run);

}  // namespace
