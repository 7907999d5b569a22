// What the module control says to an extern module, and what it does with the module's requests.
#include "interfaces/ModuleDisplay.h"
#include "interfaces/ProgIds.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Field.h"
#include "tests/common/Servers.h"
#include "tests/displays/RecordingModule.h"

namespace {

using com::Bstr;
using com::Variant;
using testing::ElementsAre;
using testing::IsEmpty;

// Hosts the module control in a test field and lets it start a RecordingModule, whose list of
// noted calls is what most tests compare. Create builds the field without connecting it, so a test
// can still set things up; Start also connects and drops the calls of the start. The destructor
// ends the field before it withdraws the module and releases the model, and only then expects that
// no server is busy, since a control still alive would hold references.
class ModuleField : public test::DeviceTest {
 protected:
  ModuleField() {
    Describe("");
    module->Offer();
  }
  ~ModuleField() override {
    field.reset();
    module->Withdraw();
    model.Reset();
    EXPECT_THAT(test::BusyServers(), IsEmpty());
  }

  IBaseDisplayCtrl& Create(const wchar_t* progId = RecordingModule::kName) {
    // A second Create first destroys the field of the one before, which lets a test go through
    // several modules in a loop. The label reference carries the name of the module's class, and
    // the legend arrives in Initialize as its init string.
    field.emplace(*this, progid::kModuleDisplay,
                  test::FieldSetup{.id = L"Curve",
                                   .controlType = CONTROL_MODULE,
                                   .parType = PAR_MODULE,
                                   .labelRef = progId,
                                   .legend = L"|Grid=1|"});
    return *field->control;
  }

  IBaseDisplayCtrl& Start() {
    Create();
    EXPECT_EQ(field->Connect(), S_OK);
    module->TakeCalls();
    return *field->control;
  }

  void GiveSize(const Variant& width, const Variant& height) {
    // Empty variants leave the font settings open. Note that SetFontInfo takes the height before
    // the width.
    const Variant none;
    field->control->SetFontInfo(none, none, none, height, width, none, none);
  }

  std::array<long, 4> Dimension() {
    // The -1 values expose an output that the control left unwritten.
    std::array<long, 4> size{-1, -1, -1, -1};
    EXPECT_EQ(field->control->GetDimension(&size[0], &size[1], &size[2], &size[3]), S_OK);
    return size;
  }

  std::array<long, 4> HostRect() {
    // The module sits inside ATL's host window; at() throws if the field has none.
    const RECT rect = ui::RectInParent(test::Descendants(field->Window(), L"AtlAxWin").at(0));
    return {rect.left, rect.top, rect.right, rect.bottom};
  }

  const com::Ptr<RecordingModule> module = com::Make<RecordingModule>();
  std::optional<test::Field> field;
};

TEST_F(ModuleField, StartsAndEndsTheModuleInOrderWhateverItAnswers) {
  // Every noted call fails, and the start must still run to its end. GetDimension does not go
  // through onCall, so the widths 40, 90 and 15 are still supplied.
  module->onCall = [](const std::string&) { return E_FAIL; };
  model->SetLanguage(Bstr(L"de"));
  IBaseDisplayCtrl& control = Create();
  // Function, status and language are set before the module exists, so the control has to keep
  // them and pass them on during Connect.
  control.SetFunctionID(7);
  control.OnConnectionStatusChange(Bstr(L"HART"), 1);
  EXPECT_EQ(field->Connect(), S_OK);
  EXPECT_THAT(module->TakeCalls(),
              ElementsAre("SetLayoutCB", "SetNavigateCB", "Status HART 1", "SetLanguage de",
                          "Initialize Curve 7 |Grid=1|", "SetLayout 40 90 15"));
  // COM guarantees identity only for pointers obtained for the same interface, so both sides are
  // queried first.
  EXPECT_EQ(com::Query<ISDKManager>(module->manager), com::Query<ISDKManager>(sdk));

  // After the disconnection neither LockGUI nor the end of the field may reach the module again:
  // Shutdown appears just once.
  EXPECT_EQ(control.Disconnect(), S_OK);
  control.LockGUI();
  field.reset();
  EXPECT_THAT(module->TakeCalls(),
              ElementsAre("ReleaseLayoutCB", "ReleaseNavigateCB", "QueryModuleState", "Shutdown"));
}

TEST_F(ModuleField, AModuleWithoutOptionalPartsStartsWithDefaults) {
  // Without these two interfaces the callback calls and SetLayout drop out of the sequence. With
  // no model and no status given, the module hears "en", a null bus and the status 2.
  module->hiddenInterfaces = {__uuidof(ISTDGUIModuleLayout), __uuidof(ISTDGUIModuleNavigate)};
  model.Reset();
  Create();
  EXPECT_EQ(field->Connect(), S_OK);
  field->Disconnect();
  EXPECT_THAT(module->TakeCalls(),
              ElementsAre("Status null 2", "SetLanguage en", "Initialize Curve 0 |Grid=1|",
                          "QueryModuleState", "Shutdown"));
}

TEST_F(ModuleField, PassesChangesOn) {
  IBaseDisplayCtrl& control = Start();
  model->SetLanguage(Bstr(L"ru"));
  control.OnLanguageIDChange(model.Get());
  // A null model is ignored; SetLanguage appears once in the list below.
  control.OnLanguageIDChange(nullptr);
  control.OnConnectionStatusChange(Bstr(L"HART"), 0);
  control.LockGUI();
  control.UnlockGUI();
  EXPECT_THAT(module->TakeCalls(), ElementsAre("SetLanguage ru", "Status HART 0", "LockGUI", "UnlockGUI"));
}

TEST_F(ModuleField, WithoutAModuleItOnlyTakesUpItsRoom) {
  module->hiddenInterfaces = {__uuidof(ISDKModule)};
  // Three ways to get no module: an unknown name, an address, and a class that exists but does not
  // offer ISDKModule.
  for (const wchar_t* progId : {L"No.SuchModule", L"http://localhost:9/", RecordingModule::kName}) {
    Create(progId);
    GiveSize(Variant(), Variant());
    // Without a given size the field asks for 100 by 20.
    EXPECT_THAT(Dimension(), ElementsAre(0, 100, 0, 20));
    GiveSize(Variant(300), Variant(120));
    EXPECT_EQ(field->Connect(), S_FALSE) << progId;
    EXPECT_THAT(Dimension(), ElementsAre(0, 300, 0, 120));
    EXPECT_THAT(HostRect(), ElementsAre(0, 0, 326, 120));
  }
  field.reset();
  EXPECT_THAT(module->TakeCalls(), IsEmpty());
}

TEST_F(ModuleField, AProposedSizeIsOnlyEverRaised) {
  const auto sized = com::Query<IModuleCtrl>(&Create());
  // A proposed size works as a minimum: a height of 10 is raised to 80, while a width of 500 stays
  // above the proposed 200.
  EXPECT_EQ(sized->SetSize(200, 80), S_FALSE);
  long width = 500, height = 10;
  EXPECT_EQ(sized->GetSize(&width, &height), S_OK);
  EXPECT_EQ(std::pair(width, height), std::pair(500L, 80L));
  EXPECT_EQ(sized->GetSize(nullptr, nullptr), S_OK);
}

TEST_F(ModuleField, TheModuleTakesPartInTheLayout) {
  IBaseDisplayCtrl& control = Start();
  EXPECT_THAT(Dimension(), ElementsAre(40, 90, 15, 55));
  // The host is wider than the three columns together. The extra is 31 here and 26 in the tests
  // where the unit column is 0.
  EXPECT_THAT(HostRect(), ElementsAre(0, 0, 40 + 90 + 15 + 31, 55));

  // The module reports a change, and the control answers by laying it out anew with the widths it
  // asks for.
  module->layoutCallback->OnLayoutChanged();
  EXPECT_THAT(module->TakeCalls(), ElementsAre("SetLayout 40 90 15"));

  module->onCall = [](const std::string&) { return S_FALSE; };
  // The module's own answer is handed back, yet the field is resized all the same: 100 + 150 + 0 +
  // 26 = 276.
  EXPECT_EQ(control.SetLayout(100, 150, 0), S_FALSE);
  EXPECT_THAT(HostRect(), ElementsAre(0, 0, 276, 55));
}

TEST_F(ModuleField, NavigationReachesTheContainerUntilTheEnd) {
  Start();
  // A reference of the test's own, because ReleaseNavigateCB clears the module's pointer. The
  // callback outlives the connection, and a late call then succeeds without reaching the
  // container.
  const auto callback = module->navigateCallback;
  EXPECT_EQ(test::InvokeByName(callback.Get(), L"Navigate", {Variant(L"Setup/Tank")}), S_OK);
  field->Disconnect();
  EXPECT_EQ(callback->Navigate(Bstr(L"Late")), S_OK);
  EXPECT_THAT(field->container->calls, ElementsAre("Navigate Setup/Tank"));
}

TEST_F(ModuleField, EachCallbackDetachesItsOwnProvider) {
  Start();
  // The exchange empties the module's pointer first, while the temporary keeps the callback alive
  // during Detach. Afterwards the detached side gets neither a new layout nor a release call; the
  // other side is still ended as usual.
  std::exchange(module->layoutCallback, {})->Detach();
  field->LayOut();
  field->Disconnect();
  EXPECT_THAT(module->TakeCalls(), ElementsAre("ReleaseNavigateCB", "QueryModuleState", "Shutdown"));

  Start();
  std::exchange(module->navigateCallback, {})->Detach();
  field->Disconnect();
  EXPECT_THAT(module->TakeCalls(), ElementsAre("ReleaseLayoutCB", "QueryModuleState", "Shutdown"));
}

TEST_F(ModuleField, AFieldThatEndsDuringTheStartSaysNoMore) {
  Create();
  module->onCall = [&](const std::string& call) {
    // The field is destroyed from inside one of its own calls to the module. Neither SetLanguage
    // nor Initialize may follow, but what had been registered is still released and the module is
    // shut down.
    if (call.starts_with("Status")) field->host.Destroy();
    return S_OK;
  };
  field->Connect();
  EXPECT_THAT(module->TakeCalls(),
              ElementsAre("SetLayoutCB", "SetNavigateCB", "Status null 2", "ReleaseLayoutCB",
                          "ReleaseNavigateCB", "QueryModuleState", "Shutdown"));
}

}  // namespace
