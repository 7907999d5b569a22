#include <gtest/gtest.h>

#include <thread>

#include "dispbase/observer/CallbackFactories.h"
#include "interfaces/ProgIds.h"
#include "tests/common/Servers.h"

namespace dispbase {
namespace {

HRESULT Create(const wchar_t* progId) {
  com::Ptr<IUnknown> callback;
  return CallbackFactories().Create(progId, IID_IUnknown, callback.PutVoid());
}

TEST(CallbackFactories, TellWhyThereIsNoCallback) {
  EXPECT_EQ(Create(progid::kUnitCallback), S_OK);
  EXPECT_EQ(Create(L"ZOLMARETGui.NoSuchCallback"), CO_E_CLASSSTRING);
  HRESULT outsideCom = S_OK;
  std::thread([&] { outsideCom = Create(progid::kUnitCallback); }).join();
  EXPECT_EQ(outsideCom, CO_E_NOTINITIALIZED);
}

// The server of the callbacks was installed anew, and its class has another ID.
TEST(CallbackFactories, LookAKeptClassUpAgainWhenItIsNoLongerRegistered) {
  test::ScratchClasses classes;
  classes.Set(L"ZOLMARETGui.Moving", L"CLSID", L"{7E1A9C3B-5D2F-4B86-A0C4-E93F1B7D2A58}");
  EXPECT_EQ(Create(L"ZOLMARETGui.Moving"), REGDB_E_CLASSNOTREG);
  CLSID unitCallback;
  ASSERT_EQ(CLSIDFromProgID(progid::kUnitCallback, &unitCallback), S_OK);
  classes.Set(L"ZOLMARETGui.Moving", L"CLSID", test::Text(unitCallback));
  EXPECT_EQ(Create(L"ZOLMARETGui.Moving"), S_OK);
}

}  // namespace
}  // namespace dispbase
