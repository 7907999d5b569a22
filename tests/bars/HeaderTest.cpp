// The header control alone, with stand-ins for its fields and with the real ones.
#include "interfaces/DisplayBase.h"
#include "interfaces/Header.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Drawing.h"
#include "tests/bars/Bars.h"
#include "tests/bars/SpyFields.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/ModuleSpy.h"
#include "tests/common/Servers.h"

namespace bars_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One more than 0xFFFFFF, the largest RGB value, so it cannot be mistaken for a real colour.
constexpr int kSystemColour = 0x1000000;
constexpr int kLeftPicture = 207;
constexpr int kRightPicture = 228;

std::string Area(const std::string& use, const std::string& entries) {
  return "<HEADER_AREA USE='" + use + "'>" + entries + "</HEADER_AREA>";
}

std::string Entry(const std::string& mapping, const std::string& variable, const std::string& more = "") {
  return "<VARIABLE_HEADER STYLEGUIDE_MAPPING='" + mapping + "' VAR_REF='" + variable +
         "' ORIGIN='VARIABLES' " + more + "/>";
}

std::string Module(const std::string& mapping, const std::string& progId) {
  return Entry(mapping, "any",
               "HEADER_VAR_TYPE='MODULE' MOD_ID='Trend' MOD_PROGID='" + progId +
                   "' MOD_INITSTRING='init' WIDTH='90' HEIGHT='30'");
}

class HostWindowSpy : public test::TopWindow {
 public:
  int sizeRequests = 0;

  ui::Result OnMessage(const ui::Message& message) override {
    // A WM_SIZE with a size of 0 by 0 counts as the header's request for more room. The message
    // still goes on to the base class.
    if (message.id == WM_SIZE && message.lParam == 0) ++sizeRequests;
    return TopWindow::OnMessage(message);
  }
};

class HeaderFixture : public test::DeviceTest {
 protected:
  HeaderFixture() {
    host.Create(top.Handle(), progid::kHeader, {0, 0, 800, 80});
    control = host.Control<IHeaderControl>();
  }

  HRESULT Initialize(int status, int colour = kSystemColour, bool onTop = true) {
    return control->Initialize(model.Get(), sdk->Unknown(), sdk->DDProcessing().Get(), status,
                               ui::ToLong(top.Handle()), onTop, onTop, colour, com::Bstr(L"Main"), 4);
  }
  // Lets go of the control before its host window is destroyed. The derived fixtures call it in
  // their destructors, because their own members and checks would otherwise be finished while the
  // host still exists.
  void Close() {
    control.Reset();
    host.Destroy();
  }
  HWND Window() const { return host.ControlWindow(); }
  long NeededHeight() const {
    long height = -1;
    control->GetNeededHeight(&height);
    return height;
  }
  // The IDs of the fields that are shown, column by column.
  std::string Fields() const {
    // The map sorts by left edge and then by top, which gives column after column from the top
    // down. Two fields at one place run together without a space, so an overlap shows in the text.
    std::map<std::pair<long, long>, std::wstring> ids;
    for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const RECT rect = ui::RectInParent(child);
      if (ui::ClassName(child) != L"AtlAxWin" || !IsWindowVisible(child)) continue;
      ids[{rect.left, rect.top}] += ui::Text(GetWindow(child, GW_CHILD));
    }
    std::wstring text;
    for (const auto& [place, id] : ids) text += (text.empty() ? L"" : L" ") + id;
    return text::ToUtf8(text);
  }

  HostWindowSpy top;
  ax::HostWindow host;
  com::Ptr<IHeaderControl> control;
};

class HeaderFields : public HeaderFixture {
 protected:
  ~HeaderFields() override {
    Close();
    EXPECT_EQ(spy.alive, 0);
  }

  SpyFields spy;
};

// Named mappings go before numbered ones whatever their order: "name" beats the earlier V0H0, and
// "date" the earlier V0H2. The number after V is the row and the one after H the column.
// DEVICETYPE has no variable, so its cell stays free for V1H0.
TEST_F(HeaderFields, TheFirstClaimTakesACellAndAReconnectionChangesTheMode) {
  Describe(Area("GENERAL", Entry("V0H0", "unused") + Entry("DEVICENAME", "name") + Entry("DEVICETYPE", "") +
                               Entry("V1H0", "type") + Entry("DEVICETAG1", "tag1") +
                               Entry("DEVICETAG2", "tag2")) +
           Area("ONLINE", Entry("DEVICEMEASUREDVALUE1", "first") + Entry("DEVICEMEASUREDVALUE2", "second") +
                              Entry("DEVICESTATUS", "status") + Entry("V0H1", "unused")) +
           Area("OFFLINE", Entry("V0H2", "unused") + Entry("DEVICESAVEDDATE", "date") +
                               Entry("DEVICESAVEDTIME", "time") + Entry("V2H1", "note")));
  ASSERT_EQ(Initialize(0), S_OK);
  // Without a Disconnect(TRUE) before it, Connect leaves the offline fields as they are.
  control->Connect(1);
  EXPECT_EQ(Fields(), "name type tag1 tag2 note date time");

  EXPECT_EQ(control->Disconnect(TRUE), S_OK);
  EXPECT_EQ(spy.Take("Disconnect").size(), 7u);
  EXPECT_EQ(spy.alive, 0);
  EXPECT_EQ(control->Connect(1), S_OK);
  EXPECT_EQ(Fields(), "name type status tag1 tag2 first second");
  // Connecting again with the fields in place fills just the free cells: "note" finds one, while
  // "date" and "time" find theirs held by "first" and "second".
  control->Connect(0);
  EXPECT_EQ(Fields(), "name type status tag1 tag2 note first second");

  control->Disconnect(FALSE);
  // After Disconnect(FALSE) Connect brings nothing back; it takes another Initialize.
  control->Connect(1);
  EXPECT_EQ(Fields(), "");
  spy.Take();
  EXPECT_EQ(Initialize(0), S_OK);
  EXPECT_THAT(spy.Take("SetInHeader"), testing::AllOf(testing::SizeIs(7), testing::Each("SetInHeader 1 1")));
}

TEST_F(HeaderFields, EachKindIsSetUpInItsOrder) {
  // The parts are joined per case into the full list of calls that one field gets. A plain
  // variable ends with its observers, one with a status or of the kind LED_HANDLING ends with the
  // lamp's calls, and a module gets neither observers nor the static style.
  const Texts kStatic = {"ModifyStyleStatic 512", "SetInHeader 1 1"};
  const Texts kIds = {"SetModuleID 'Main'", "SetFunctionID 4"};
  const Texts kBound = {"SetVariableInfo 'v' '' '' 1", "SetState I4 0"};
  const Texts kLamp = {"SetStatePosition 2", "SetIsDeviceStatus 1", "SetState I4 13", "EnableObservers 1"};
  const std::pair<std::string, std::vector<Texts>> kCases[] = {
      {Entry("V0H1", "v"), {kStatic, {"SetType 2 1 2"}, kIds, kBound, {"EnableObservers 1"}}},
      {Entry("V2H0", "v", "VAR_STATUS='s'"),
       {kStatic, {"SetIsDeviceStatus 1", "SetStatusVarRef 's'", "SetType 2 1 12"}, kIds, kBound, kLamp}},
      {Entry("V1H1", "v", "HEADER_VAR_TYPE='LED_HANDLING'"),
       {kStatic, {"SetType 2 1 13"}, kIds, kBound, kLamp}},
      {Module("V0H0", "A.B"),
       {{"SetBaseDisplayDlg 1", "SetFontInfo I4 30 I4 90", "SetFunctionID 4", "SetType 2 0 15"},
        kIds,
        {"SetVariableInfo 'Trend' 'A.B' 'init' 1", "SetState I4 0"}}},
  };
  for (const auto& [entry, steps] : kCases) {
    Texts expected;
    for (const Texts& step : steps) expected.insert(expected.end(), step.begin(), step.end());
    expected.push_back("DisplayActivation 1");
    Describe(Area("GENERAL", entry) + test::Variable("v", "DD_FLOAT"));
    control->Disconnect(FALSE);
    spy.Take();
    EXPECT_EQ(Initialize(1), S_OK);
    std::erase_if(spy.calls, [](const std::string& call) { return call.starts_with("SetLayout"); });
    EXPECT_EQ(spy.calls, expected) << entry;
  }
}

TEST_F(HeaderFields, AFieldThatFailsIsDisconnectedAndDestroyed) {
  Describe(Area("GENERAL", Entry("DEVICENAME", "bad") + Entry("V0H0", "spare") + Entry("V2H2", "last")));
  // S_FALSE counts as a failure like E_FAIL. "bad" and "spare" want the same cell, so once "bad"
  // is destroyed "spare" takes it, and with "last" that makes the two that are alive.
  for (const HRESULT failure : {S_FALSE, E_FAIL}) {
    spy.answer = [&](const std::string& call) {
      return call.starts_with("SetVariableInfo 'bad'") ? failure : S_OK;
    };
    EXPECT_EQ(Initialize(1), S_OK);
    EXPECT_THAT(spy.Take("Disconnect"), ElementsAre("Disconnect 'bad'"));
    EXPECT_EQ(Fields(), "spare last");
    EXPECT_EQ(spy.alive, 2);
    control->Disconnect(FALSE);
    spy.Take();
  }

  // One that cannot observe also ends the build.
  int observing = 0;
  // Now "bad" keeps its cell and "spare" is not built, so the second field to observe is "last".
  // Its failure makes Initialize give S_FALSE, where the failures above still gave S_OK.
  spy.answer = [&](const std::string& call) {
    return call == "EnableObservers 1" && ++observing == 2 ? E_FAIL : S_OK;
  };
  EXPECT_EQ(Initialize(1), S_FALSE);
  EXPECT_THAT(spy.Take("Disconnect"), ElementsAre("Disconnect 'last'"));
  EXPECT_EQ(Fields(), "bad");
}

TEST_F(HeaderFields, TheHostIsAskedForRoomOnlyWhenTheHeaderGrows) {
  Describe(Area("GENERAL", Entry("V0H0", "a") + Entry("V1H0", "b") + Entry("V0H1", "c")));
  Initialize(1);
  // Going from 14 to 20 asks a second time; going back to 14 lowers the needed height but sends no
  // request. The height is that of three rows, 42 and then 60, although the fields use two.
  const struct { int rowHeight, requests; } kSteps[] = {{14, 1}, {20, 2}, {14, 2}};
  for (const auto [rowHeight, requests] : kSteps) {
    spy.size.height = rowHeight;
    host.Control<IBaseDisplayDlg>()->LayoutDisplay();
    test::Pump();
    EXPECT_EQ(NeededHeight(), 3 * rowHeight);
    EXPECT_EQ(top.sizeRequests, requests);
  }
  EXPECT_EQ(control->GetNeededHeight(nullptr), S_OK);

  // A field that refuses its widths keeps the others from theirs, but not from their places.
  spy.answer = [](const std::string&) { return S_FALSE; };
  spy.Take();
  // 193 is the width of the built-in logo, so 275 remain for the fields. The refused SetLayout is
  // the one call that is made, and "c", in the second column, is not shown.
  ui::Move(host.Handle(), {0, 0, 193 + 275, 80});
  EXPECT_THAT(spy.Take(), ElementsAre("SetLayout 50 80 0"));
  EXPECT_EQ(Fields(), "a b");
}

TEST_F(HeaderFields, LanguageAndLockReachEveryFieldEvenIfOneEndsTheHeader) {
  Describe(Area("GENERAL", Entry("V0H0", "a") + Module("V1H0", "A.B")));
  Initialize(1);
  spy.Take();
  spy.answer = [](const std::string&) { return E_FAIL; };
  EXPECT_EQ(control->OnLanguageIDChange(model.Get()), S_OK);
  EXPECT_EQ(control->LockGUI(), S_OK);
  EXPECT_THAT(spy.Take(), ElementsAre("OnLanguageIDChange 1", "OnLanguageIDChange 1", "LockGUI", "LockGUI"));
  // The first field ends the header from inside its own call. The second must still be called, and
  // no field may be left once UnlockGUI has returned.
  spy.answer = [&](const std::string& call) {
    return call == "UnlockGUI" ? control->Disconnect(FALSE) : S_OK;
  };
  EXPECT_EQ(control->UnlockGUI(), S_OK);
  EXPECT_THAT(spy.Take("Unlock"), ElementsAre("UnlockGUI", "UnlockGUI"));
  EXPECT_EQ(spy.alive, 0);

  spy.answer = [&](const std::string& call) {
    if (call.starts_with("SetVariableInfo")) host.Destroy();
    return S_OK;
  };
  EXPECT_EQ(Initialize(1), S_FALSE);
  EXPECT_EQ(spy.alive, 0);
}

class Header : public HeaderFixture {
 protected:
  // The control and the model are let go first, because the check asks for servers that are still
  // in use.
  ~Header() override {
    Close();
    model.Reset();
    EXPECT_THAT(test::BusyServers(), IsEmpty());
  }

  // "left,width", or "hidden".
  std::string Picture(int id) const {
    const HWND picture = GetDlgItem(Window(), id);
    const RECT rect = ui::RectInParent(picture);
    return IsWindowVisible(picture) ? std::to_string(rect.left) + "," + std::to_string(ui::Width(rect))
                                    : "hidden";
  }
  // Two vendor logos are given and the last one counts. device.png is shown 72 wide and
  // vendor-logo.png 150, so the widths in the expectations tell which picture it is. The image
  // belongs to the area ONLINE and is therefore missing with status 0.
  void DescribePictures(const std::string& lastLogo, const std::string& device) {
    for (const std::string name : {"vendor-logo.png", "device.png"}) {
      files.Write(name, test::ReadFile(test::SourcePath("examples/level-transmitter/images/" + name)));
    }
    Describe("<METAINFORMATION><AUX_FILES><LOGO TYPE='VENDOR' HREF='device.png'/><LOGO TYPE='VENDOR' HREF='" +
             lastLogo + "'/></AUX_FILES></METAINFORMATION><IMAGE_DEC IMAGE_ID='p'><REGULAR IREF='" + device +
             "'/></IMAGE_DEC>" + Area("ONLINE", "<IMAGE_HEADER LAYOUT_POSITION='LEFT' IMAGE_REF='p'/>"));
  }
};

TEST_F(Header, ThePicturesAreThoseOfTheDescriptionOrTheBuiltInLogoAlone) {
  EXPECT_EQ(Initialize(1), S_FALSE);
  // The logo keeps to the right edge: 800 - 193 = 607 for the built-in one, and below 800 - 150 =
  // 650 for that of the description.
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "hidden 607,193");
  EXPECT_EQ(NeededHeight(), 0);

  DescribePictures("vendor-logo.png", "device.png");
  EXPECT_EQ(Initialize(0), S_OK);
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "hidden 650,150");
  Initialize(1);
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "0,72 650,150");
  // The logo of 150 leaves 50 of the 200, too few for the 72 of the left picture, which is hidden.
  ui::Move(host.Handle(), {0, 0, 200, 80});
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "hidden 50,150");
  Initialize(1, kSystemColour, false);
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "0,72 hidden");

  // Neither file gives a picture. The built-in logo steps in at 200 - 193 = 7, and the
  // description's first logo, device.png, does not take the place of the missing one.
  DescribePictures("missing.png", "vortil.xml");
  Initialize(1);
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "hidden 7,193");
  // A logo that is there but no picture shows nothing, and leaves its room to the fields.
  DescribePictures("vortil.xml", "device.png");
  Initialize(1);
  EXPECT_EQ(Picture(kLeftPicture) + " " + Picture(kRightPicture), "0,72 hidden");
}

TEST_F(Header, ItsColourAlsoShowsThroughThePictures) {
  constexpr COLORREF kColour = RGB(200, 220, 250);
  DescribePictures("vendor-logo.png", "device.png");
  Initialize(1, kColour);
  // Paints at once, or the pixels would be read before the header had drawn anything in its
  // colour.
  RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const ui::ClientDc dc(Window());
  for (const int x : {0, 400, 650}) EXPECT_EQ(GetPixel(dc, x, 0), kColour) << x;
}

TEST_F(Header, RealFieldsShowLiveValuesAndABrokenModuleLeavesItsCellFree) {
  // No.Such.Module cannot be created, so the cell that DEVICENAME claimed goes to Tag, which asks
  // for the same one.
  Describe(Area("GENERAL", Module("DEVICENAME", "No.Such.Module") + Entry("V0H0", "Tag") +
                               Module("V0H1", "ZOLMARETSim.PlainModule")) +
           test::Variable("Tag", "DD_VISIBLE_STR", 800));
  const test::ModuleSpy modules;
  sdk->Set(L"Tag", L"T1");
  ASSERT_EQ(Initialize(1), S_OK);
  EXPECT_EQ(Fields(), "Tag Trend");
  EXPECT_THAT(modules.TakeCalls(), testing::Contains("Initialize Trend, 4, init"));
  EXPECT_GE(NeededHeight(), 3 * 30);

  const HWND field = test::Descendants(Window(), L"AtlAxWin").front();
  const int before = ui::Width(ui::ClientRect(field));
  sdk->Set(L"Tag", L"A tag that is much longer than the first");
  EXPECT_GT(ui::Width(ui::ClientRect(field)), before);

  // Without a call of Disconnect.
  Close();
  EXPECT_THAT(modules.TakeCalls(), testing::Contains("Shutdown"));
}

// Shutdown may come inside any call of a field, as it is set up or as the header lets go of it for a lost
// connection. The header then ends every field from there, and nothing is called once it has returned.
TEST_F(Header, AShutdownInsideAFieldsCallEndsEveryFieldFromThere) {
  Describe(Area("GENERAL", Entry("V0H0", "Tag") + Entry("V1H0", "Name")) +
           test::Variable("Tag", "DD_VISIBLE_STR", 800) + test::Variable("Name", "DD_VISIBLE_STR", 800));
  for (const bool whileConnecting : {true, false}) {
    int interruptAt = 0;
    // Each round shuts down inside a later call than the one before, until a round finishes
    // without reaching the chosen call. With 20 calls, rounds 0 to 19 would be interrupted and
    // round 20 would end the loop.
    for (bool reached = true; reached && !HasFailure(); ++interruptAt) {
      SCOPED_TRACE(std::to_string(interruptAt) + (whileConnecting ? " connecting" : " disconnecting"));
      if (!whileConnecting) Initialize(1);
      int calls = 0;
      sdk->journal.onCall = [&](const sim::Call&) {
        // Disconnect may make calls that come back into this function, but the count has already
        // moved past interruptAt, so the shutdown does not start twice. shutDown is set after
        // Disconnect has returned, as the calls made within it are still allowed.
        if (calls++ == interruptAt) {
          control->Disconnect(FALSE);
          sdk->journal.shutDown = true;
        }
        return S_OK;
      };
      whileConnecting ? static_cast<void>(Initialize(1)) : static_cast<void>(control->Disconnect(TRUE));
      reached = calls > interruptAt;
      // The function refers to the local count, which is gone after this round.
      sdk->journal.onCall = nullptr;
      sdk->journal.shutDown = false;
      EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
      control->Disconnect(FALSE);
      EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
      EXPECT_THAT(sdk->Leftovers(), IsEmpty());
    }
    // Makes sure that the loop did not end early because hardly a call was made.
    EXPECT_GT(interruptAt, 10);
  }
}

}  // namespace
}  // namespace bars_test
