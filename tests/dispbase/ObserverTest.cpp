#include "dispbase/observer/CallbackObserver.h"
#include "platform/com/Bstr.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/FakeContainer.h"

namespace dispbase {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sink : public com::Object<ISDKObserverCallback> {
 public:
  STDMETHODIMP OnChange(long handle, VARIANT value) override {
    seen.push_back(std::to_string(handle) + " " + sim::Describe(value));
    if (hook) hook();
    return S_OK;
  }

  std::vector<std::string> seen;
  std::function<void()> hook;
};

class Observer : public test::DeviceTest {
 protected:
  Observer() {
    sdk->Set(L"Level", sim::Fact::Value, 10, sim::kOffline);
    sdk->Set(L"Level", sim::Fact::Value, 11, sim::kOnline);
  }
  HRESULT Attach(int channel) { return observer->Attach(L"Level", sdk->Unknown(), sink->Unknown(), channel); }

  const com::Ptr<Sink> sink = com::Make<Sink>();
  std::unique_ptr<CBaseDtmObject> observer = std::make_unique<CBaseDtmObject>(ObserverKind::Value);
};

TEST_F(Observer, KeepsOneChannelOn) {
  EXPECT_EQ(observer->Attach(L"Level", nullptr, sink->Unknown(), 0), S_FALSE);
  observer->SetItemHandle(1, 7);
  EXPECT_EQ(Attach(0), S_OK);
  EXPECT_EQ(Attach(1), S_OK);
  EXPECT_EQ(Attach(2), E_FAIL);
  EXPECT_THAT(sink->seen, IsEmpty());

  sdk->journal.TakeCalls();
  for (const int channel : {0, 0, 1}) observer->SwitchObserver(channel);
  EXPECT_THAT(sink->seen, ElementsAre("0 I4 10", "7 I4 11"));
  EXPECT_THAT(sdk->journal.TakeCalls(),
              ElementsAre("Activate Level:1", "Deactivate Level:1", "Activate Level:1"));

  observer->Disconnect();
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
  EXPECT_FALSE(observer->EnableObserver(0));
}

TEST_F(Observer, ASecondAttachReplacesTheFirst) {
  Attach(1);
  observer->SwitchObserver(1);
  sdk->journal.TakeCalls();
  Attach(1);
  observer->SwitchObserver(1);
  EXPECT_THAT(sdk->journal.TakeCalls({"GetItem", "dvise", "ctivate"}),
              ElementsAre("Unadvise Level:1", "Advise Level:1", "Activate Level:1"));
  EXPECT_THAT(sink->seen, ElementsAre("0 I4 11", "0 I4 11"));
}

TEST_F(Observer, ARefusalLeavesTheChannelEmpty) {
  for (const char* call : {"GetItem", "GetObservable", "GetObserverPoint"}) {
    sdk->Fail(call, E_ACCESSDENIED);
    EXPECT_EQ(Attach(0), E_FAIL) << call;
    EXPECT_FALSE(observer->IsAttached(0));
    sdk->journal.onCall = nullptr;
  }
  sdk->Fail("Advise");
  Attach(0);
  EXPECT_FALSE(observer->EnableObserver(0));
}

TEST_F(Observer, MayBeDestroyedByItsOwnNotification) {
  sink->hook = [&] { observer.reset(); };
  Attach(0);
  observer->SwitchObserver(0);
  EXPECT_FALSE(observer);

  observer = std::make_unique<CBaseDtmObject>(ObserverKind::Value);
  sdk->facts.notifyInAdvise = true;
  Attach(0);
  EXPECT_FALSE(observer);
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

// Shutdown may come inside any call and end this registration with all others: nothing more reaches the SDK.
TEST_F(Observer, StopsOnceDisconnectedInsideTheEndOfARegistration) {
  const std::function<void()> uses[] = {
      [&] { Attach(0), Attach(0); },  // the earlier registration ends first
      [&] { Attach(0), Attach(1), observer->Disconnect(); },
  };
  for (const auto& use : uses) {
    observer = std::make_unique<CBaseDtmObject>(ObserverKind::Value);
    bool shutDown = false;
    sdk->journal.onCall = [&](const sim::Call& call) {
      if (call.operation == "Unadvise" && !std::exchange(shutDown, true)) {
        observer->Disconnect();
        sdk->journal.shutDown = true;
      }
      return S_OK;
    };
    use();
    EXPECT_TRUE(shutDown);
    EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
    EXPECT_THAT(sdk->Leftovers(), IsEmpty());
    sdk->journal.onCall = nullptr;
    sdk->journal.shutDown = false;
  }
}

TEST_F(Observer, ACallbackServesAnObjectUntilItsOwnerGoes) {
  const auto container = com::Make<test::FakeContainer>();
  {
    CallbackObserver handling(ObserverKind::Handling);
    EXPECT_EQ(handling.Attach(L"Setup", sdk->Unknown(), 1), S_FALSE);
    handling.Aim(nullptr, &IStaticStatusCallback::SetHandlingWindow, container->Unknown(),
                 com::Bstr(L"Setup"));
    EXPECT_EQ(handling.AttachObject(sdk->Item(L"Setup", 1).Get(), sdk->Unknown(), 1), S_OK);
    handling.SwitchObserver(1);
  }
  EXPECT_THAT(container->calls, ElementsAre("SetHandling Setup I4 3"));
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
  container->AddRef();
  EXPECT_EQ(container->Release(), 1u);
}

}  // namespace
}  // namespace dispbase
