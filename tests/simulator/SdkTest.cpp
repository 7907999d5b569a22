#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "tests/common/DeviceTest.h"

namespace {

using sim::Fact;
using testing::ElementsAre;
using testing::IsEmpty;

// Hears everything that the SDK can say.
class Listener : public com::Object<ISDKObserverCallback, ISDKAsyncStatus, ISDKLabelModuleCB> {
 public:
  std::vector<std::string> Take() { return std::exchange(m_heard, {}); }
  std::function<void()> onChange;
  std::function<void()> onStatus;
  com::Ptr<IUnknown> object;

  STDMETHODIMP OnChange(long handle, VARIANT value) override {
    Hear(std::to_string(handle) + " " + sim::Describe(value));
    if (onChange) onChange();
    return S_OK;
  }
  STDMETHODIMP SetStatus(long status) override {
    Hear("status " + std::to_string(status));
    if (onStatus) onStatus();
    return S_OK;
  }
  STDMETHODIMP OnResultObject(VARIANT result) override {
    object = com::ToObject(result);
    return Hear(object ? "object" : "result " + sim::Describe(result));
  }
  STDMETHODIMP OnLabel(long handle, BSTR label) override {
    return Hear(std::to_string(handle) + " " + text::ToUtf8(label));
  }
  STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
  STDMETHODIMP SetInfo(VARIANT) override { return E_NOTIMPL; }
  STDMETHODIMP GetInfo(VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetStatus(long*) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP GetStatusText(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetData(VARIANT) override { return E_NOTIMPL; }
  STDMETHODIMP GetData(VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetResult(VARIANT*) override { return E_NOTIMPL; }

 private:
  HRESULT Hear(const std::string& line) {
    m_heard.push_back(line);
    return S_OK;
  }
  std::vector<std::string> m_heard;
};

struct Watch {
  com::Ptr<ISDKObserverPoint> point;
  long cookie = 0;
  void End() const { point->Unadvise(cookie); }
};

class SdkTest : public test::DeviceTest {
 protected:
  // `flag` 0 is the online channel.
  Watch Observe(const wchar_t* id, Fact fact, long handle, long flag = 0) {
    com::Ptr<IUnknown> item;
    com::Ptr<ISDKObservable> observable;
    Watch watch;
    com::Check(sdk->GetItem(flag, com::Bstr(id), item.Put()));
    com::Check(sdk->GetObservable(item.Get(), observable.Put()));
    com::Check(observable->GetObserverPoint(static_cast<long>(fact), watch.point.Put()));
    com::Check(watch.point->Advise(handle, m_listener.Get(), &watch.cookie));
    watch.point->Activate(watch.cookie);
    return watch;
  }

  template <class T>
  HRESULT Write(T value) {
    return m_dd->ProcessItem(m_menu.Get(), m_item.Get(), com::Variant(value), m_listener.Get());
  }

  const com::Ptr<Listener> m_listener = com::Make<Listener>();
  const com::Ptr<ISDKDDProcessing> m_dd = sdk->DDProcessing();
  const com::Ptr<IUnknown> m_menu = sdk->Item(L"Setup", sim::kOnline);
  const com::Ptr<IUnknown> m_item = sdk->Item(L"Damping", sim::kOnline);
};

TEST_F(SdkTest, ReportsAFactOfOneChannelWhileItsObserverIsActive) {
  sdk->Set(L"Level", Fact::Value, 1.5, sim::kOnline);
  sdk->Set(L"Level", Fact::Value, 2.5, sim::kOffline);
  sdk->Set(L"Level", Fact::Status, sim::Status(9, 17, L"Echo lost"));
  const Watch watches[] = {Observe(L"Level", Fact::Value, 1), Observe(L"Level", Fact::Value, 2, 1),
                           Observe(L"Level", Fact::Unit, 3), Observe(L"Level", Fact::Validity, 4),
                           Observe(L"Level", Fact::PlainStatus, 5)};
  EXPECT_THAT(m_listener->Take(), ElementsAre("1 R8 1.5", "2 R8 2.5", "4 BOOL -1", "5 I4 9"));

  watches[1].point->Deactivate(watches[1].cookie);
  sdk->Set(L"Level", 3);
  sdk->Set(sim::kAnyItem, Fact::Unit, L"m");
  sdk->Send(L"Level", Fact::Value, com::Variant(L"junk"));
  watches[1].point->Activate(watches[1].cookie);
  EXPECT_THAT(m_listener->Take(), ElementsAre("1 I4 3", "3 BSTR m", "1 BSTR junk", "2 I4 3"));
  for (const Watch& watch : watches) watch.End();
}

TEST_F(SdkTest, AnObserverThatLeftDuringANotificationHearsNoMore) {
  const Watch first = Observe(L"Level", Fact::Value, 1), second = Observe(L"Level", Fact::Value, 2);
  m_listener->onChange = [&] { first.End(), second.End(); };
  sdk->Set(L"Level", 1);
  EXPECT_THAT(m_listener->Take(), ElementsAre("1 I4 1"));
}

TEST_F(SdkTest, AValueSetDuringANotificationIsTheLastThatAnyoneHears) {
  const Watch first = Observe(L"Level", Fact::Value, 1), second = Observe(L"Level", Fact::Value, 2);
  bool changed = false;
  m_listener->onChange = [&] {
    if (!std::exchange(changed, true)) sdk->Set(L"Level", 8);
  };
  sdk->Set(L"Level", 7);
  EXPECT_THAT(m_listener->Take(), ElementsAre("1 I4 7", "1 I4 8", "2 I4 8"));
  first.End();
  second.End();
}

TEST_F(SdkTest, AnswersAWriteAtOnceOrLaterAndMayFailIt) {
  sdk->Set(L"Damping", 1.0F);
  const Watch watch = Observe(L"Damping", Fact::Value, 0);
  m_dd->EnterMenu(m_menu.Get(), 0);
  m_dd->BeginItem(m_menu.Get(), m_item.Get(), 0);
  Write(2.5);
  EXPECT_THAT(m_listener->Take(),
              ElementsAre("0 R4 1", "status 2", "0 R4 2.5", "result BOOL -1", "status 5"));
  EXPECT_EQ(sim::Describe(*sdk->facts.Get({L"Damping", Fact::Value, sim::kOffline})), "R4 1");

  Write(L"no number");
  EXPECT_THAT(m_listener->Take(), ElementsAre("status 2", "result BOOL 0", "status 3"));

  sdk->replies.timing = sim::Timing::Later;
  Write(3L);
  EXPECT_THAT(m_listener->Take(), ElementsAre("status 2"));
  sdk->processing.outcome = sim::Outcome::Failure;
  sdk->replies.Deliver();
  EXPECT_THAT(m_listener->Take(), ElementsAre("result BOOL 0", "status 3"));

  sdk->Fail("ProcessItem", E_ACCESSDENIED);
  EXPECT_EQ(Write(4L), E_ACCESSDENIED);
  EXPECT_THAT(m_listener->Take(), IsEmpty());
  EXPECT_THAT(sdk->TakeWrites(),
              ElementsAre("Damping R8 2.5", "Damping BSTR no number", "Damping I4 3", "Damping I4 4"));
  m_dd->EndItem(m_menu.Get(), m_item.Get(), 0);
  m_dd->LeaveMenu(m_menu.Get(), 0);
  watch.End();
}

TEST_F(SdkTest, NotesEveryBreachOfItsRules) {
  const auto inner = sdk->Item(L"Inner", sim::kOnline);
  Write(1L);
  m_dd->EndItem(m_menu.Get(), m_item.Get(), 0);
  m_dd->LeaveMenu(m_menu.Get(), 0);
  m_dd->EnterMenu(m_menu.Get(), 0);
  m_dd->EnterMenu(inner.Get(), 0);
  m_dd->LeaveMenu(m_menu.Get(), 0);
  m_dd->BeginItem(sdk->Item(L"Setup", sim::kOffline).Get(), m_item.Get(), 0);
  m_dd->BeginItem(inner.Get(), m_listener->Unknown(), 0);
  m_dd->BeginItem(inner.Get(), m_item.Get(), 0);
  sdk->Set(sim::kLockState, 1);
  m_dd->ProcessItem(inner.Get(), m_item.Get(), com::Variant(2L), m_listener.Get());
  const Watch level = Observe(L"Level", Fact::Unit, 0), volume = Observe(L"Volume", Fact::Unit, 0);
  level.point->Unadvise(volume.cookie);
  volume.End();
  volume.point->Activate(volume.cookie);
  EXPECT_FALSE(com::Query<ISDKObserverPoint>(level.point));

  EXPECT_THAT(
      sdk->Close(),
      ElementsAre("ProcessItem Setup/Damping I4 1: its menu is not entered",
                  "EndItem Setup/Damping: its menu is not entered", "EndItem Setup/Damping: not begun",
                  "LeaveMenu Setup: not entered", "LeaveMenu Setup: a menu inside it is still entered",
                  "BeginItem Setup/Damping: menu and item are of different channels",
                  "BeginItem: not an item of this SDK",
                  "ProcessItem Inner/Damping I4 2: without write permission",
                  "Unadvise Level:15: unknown cookie", "Activate Volume:15: unknown cookie",
                  "QueryInterface: the real ID is unknown", "Advise Level:15: never ended",
                  "EnterMenu Inner: never ended", "BeginItem Inner/Damping: never ended"));
  EXPECT_FALSE(sdk->facts.Get({L"Damping", Fact::Value, sim::kOnline}));
  m_dd->EndItem(inner.Get(), m_item.Get(), 0);
  m_dd->LeaveMenu(inner.Get(), 0);
}

// Another object for the same menu is not the one that was entered.
TEST_F(SdkTest, TakesItemsOnlyInTheMenuObjectThatIsEnteredNow) {
  const auto twin = sdk->Item(L"Setup", sim::kOnline);
  m_dd->EnterMenu(m_menu.Get(), 0);
  m_dd->BeginItem(twin.Get(), m_item.Get(), 0);
  m_dd->ProcessItem(twin.Get(), m_item.Get(), com::Variant(1L), nullptr);
  m_dd->EndItem(twin.Get(), m_item.Get(), 0);
  m_dd->BeginItem(m_menu.Get(), m_item.Get(), 0);
  m_dd->LeaveMenu(m_menu.Get(), 0);
  m_dd->EndItem(m_menu.Get(), m_item.Get(), 0);
  EXPECT_THAT(sdk->journal.TakeViolations(),
              ElementsAre("BeginItem Setup/Damping: its menu is not entered",
                          "ProcessItem Setup/Damping I4 1: its menu is not entered",
                          "EndItem Setup/Damping: its menu is not entered",
                          "LeaveMenu Setup: an item begun in it is not ended",
                          "EndItem Setup/Damping: its menu is not entered"));
  EXPECT_FALSE(sdk->facts.Get({L"Damping", Fact::Value, sim::kOnline}));
}

// A write is the user's act, never a side effect of a notice; and a DD-processing call waits for the one
// under way, unless that one has asked for a clean-up.
TEST_F(SdkTest, TakesNoWriteFromInsideItsNoticesAndNoCallFromInsideAnother) {
  const Watch watch = Observe(L"Damping", Fact::Value, 0);
  m_dd->EnterMenu(m_menu.Get(), 0);
  m_dd->BeginItem(m_menu.Get(), m_item.Get(), 0);
  m_listener->onChange = [&] { Write(2L); };
  sdk->Set(L"Damping", 1L);
  m_listener->onChange = nullptr;
  m_listener->onStatus = [&] { m_listener->onStatus = nullptr, Write(3L); };
  Write(2L);
  sdk->Tell("SetLanguage", [&] { return Write(5L); });
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation == "EnterMenu") m_dd->LeaveMenu(m_menu.Get(), 0);
    if (call.operation != "EndItem") return S_OK;
    sdk->CleanUp("Shutdown", [&] {
      Write(4L);
      m_dd->LeaveMenu(m_menu.Get(), 0);
    });
    return S_OK;
  };
  m_dd->EndItem(m_menu.Get(), m_item.Get(), 0);
  m_dd->EnterMenu(m_menu.Get(), 0);
  sdk->journal.onCall = nullptr;
  EXPECT_THAT(
      sdk->journal.TakeViolations(),
      ElementsAre("ProcessItem Setup/Damping I4 2: inside OnChange Damping:1",
                  "ProcessItem Setup/Damping I4 3: inside ISDKAsyncStatus of ProcessItem Setup/Damping I4 2",
                  "ProcessItem Setup/Damping I4 5: inside SetLanguage",
                  "ProcessItem Setup/Damping I4 4: inside Shutdown",
                  "LeaveMenu Setup: inside EnterMenu Setup"));
  EXPECT_EQ(sim::Describe(*sdk->facts.Get({L"Damping", Fact::Value, sim::kOnline})), "I4 2");
  EXPECT_THAT(sdk->Leftovers(), ElementsAre("Advise Damping:1"));

  sdk->journal.shutDown = true;
  watch.End();
  EXPECT_THAT(sdk->journal.TakeViolations(), ElementsAre("Unadvise Damping:1: after Shutdown"));
}

// Inside its calls into the product it takes no DD-processing call but the ends that a clean-up asks for. A
// function comes neither inside another nor inside a DD-processing call or a clean-up, and while it runs its
// dialog nothing else comes.
TEST_F(SdkTest, TakesNothingFromInsideItsCallsButTheEndsOfACleanUpAndNothingInsideAFunction) {
  const auto begin = [&] { return m_dd->BeginItem(m_menu.Get(), m_item.Get(), 0); };
  const auto end = [&] { return m_dd->EndItem(m_menu.Get(), m_item.Get(), 0); };
  const auto function = [&] { return sdk->CallFunction(com::Bstr(L"7"), nullptr); };
  const auto insideCall = [&](const std::string& operation, const auto& outer, const auto& call) {
    sdk->journal.onCall = [&](const sim::Call& made) {
      if (made.operation == operation) sdk->journal.onCall = nullptr, call();
      return S_OK;
    };
    outer();
  };
  m_dd->EnterMenu(m_menu.Get(), 0);
  sdk->Tell("OnChange Damping:1", begin);
  sdk->Tell("SetLanguage", end);
  sdk->CleanUp("LockGUI", begin);
  sdk->CleanUp("Shutdown", end);
  sdk->Tell("Initialize", function);
  sdk->CleanUp("OnConnectionStatusChange", function);
  insideCall(
      "CallFunction", [&] { sdk->CallFunction(com::Bstr(L"8"), nullptr); }, function);
  insideCall(
      "CallFunction", [&] { sdk->CallFunction(com::Bstr(L"8"), nullptr); }, begin);
  insideCall(
      "ProcessItem", [&] { Write(1L); }, function);
  insideCall(
      "ProcessItem", [&] { Write(1L); }, [&] { sdk->CleanUp("Shutdown", end); });
  m_listener->onStatus = [&] { m_listener->onStatus = nullptr, function(); };
  sdk->CallFunction(com::Bstr(L"8"), m_listener.Get());
  m_dd->LeaveMenu(m_menu.Get(), 0);
  EXPECT_THAT(
      sdk->journal.TakeViolations(),
      ElementsAre(
          "BeginItem Setup/Damping: inside OnChange Damping:1", "EndItem Setup/Damping: inside SetLanguage",
          "BeginItem Setup/Damping: inside LockGUI", "CallFunction 7: inside OnConnectionStatusChange",
          "CallFunction 7: inside CallFunction 8", "BeginItem Setup/Damping: inside CallFunction 8",
          "CallFunction 7: inside ProcessItem Setup/Damping I4 1", "CallFunction 7: inside CallFunction 8"));
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

TEST_F(SdkTest, TheLabelModuleAnswersUntilTheRequestIsCancelled) {
  sdk->CallFunction(com::Bstr(sim::kLabelModuleFunction), m_listener.Get());
  const auto module = com::Query<ISDKLabelModule>(std::move(m_listener->object));
  ASSERT_TRUE(module);
  m_listener->Take();
  long cookie = 0, request = 0;
  sdk->labels.Set(L"Level", L"Füllstand");
  module->Register(m_listener.Get(), com::Bstr(L"GUI"), &cookie);
  module->RequestLabel(cookie, 0, com::Bstr(L"Level"), nullptr, nullptr, 7, &request);
  sdk->labels.Set(L"Level", L"Height");
  module->Cancel(request);
  sdk->labels.Set(L"Level", L"unheard");
  EXPECT_THAT(m_listener->Take(), ElementsAre("7 Füllstand", "7 Height"));
  EXPECT_THAT(sdk->Leftovers(), ElementsAre("Register"));
  module->Unregister(cookie);
}

TEST_F(SdkTest, TheFixtureGivesAModelAndNamesItsDirectory) {
  Describe(test::MainModule("") + test::Variable("Level", "DD_FLOAT"));
  VarType type = TYPE_UNKNOWN;
  HandlingType handling = kREADONLY;
  model->GetParameterType(com::Bstr(L"Level"), PAR_VARIABLE, &type, &handling);
  EXPECT_EQ(type, TYPE_DD_FLOAT);

  com::Ptr<ISDKEnvironment> environment;
  com::Bstr directory;
  sdk->GetEnvironment(environment.Put());
  environment->GetDirectory(directory.Put());
  EXPECT_TRUE(exists(std::filesystem::path(directory.Text()) / "vortil.xml"));
  EXPECT_THROW(Describe("<broken"), std::runtime_error);
}

}  // namespace
