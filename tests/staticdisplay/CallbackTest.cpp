/*
 * Drives the static display's observer callbacks by hand. A test creates a callback object, points
 * it at a container or field through one of its setters and sends it values through Notify. The
 * container's list of calls, or the visibility of a real field, then shows where the values went
 * and in what form. A value sent before a setter has named a target reaches nothing.
 */
#include "tests/common/Servers.h"
#include "tests/staticdisplay/StaticTest.h"

namespace test {
namespace {

using com::Bstr;
using com::Variant;
using testing::ElementsAre;

class Callbacks : public StaticTest {
 protected:
  // The C++ type of the value decides the type of the VARIANT, so 26 and short{26} arrive as
  // different types.
  template <class Callback>
  static HRESULT Notify(const com::Ptr<Callback>& callback, const auto& value) {
    return com::Query<ISDKObserverCallback>(callback)->OnChange(0, Variant(value));
  }

  const com::Ptr<FakeContainer> container = com::Make<FakeContainer>();
  const com::Ptr<IStaticStatusCallback> status = com::Create<IStaticStatusCallback>(progid::kStatusCallback);
};

TEST_F(Callbacks, TheLastSetterChoosesTheWay) {
  EXPECT_EQ(Notify(status, 1), S_OK);
  status->SetHandlingWindow(container->Unknown(), Bstr(L"Level"));
  // The text is converted on this way: L"3" reaches the container as I4 3, while L"three" fails
  // and adds no call.
  Notify(status, L"3");
  EXPECT_EQ(Notify(status, L"three"), DISP_E_TYPEMISMATCH);
  status->SetTypeWindow(container->Unknown(), 4);
  Notify(status, 26);
  // The short comes through as 0 where the int gave 26; both calls carry the 4 from the setter.
  Notify(status, short{26});
  status->SetMenuItemsExtWindow(container->Unknown());
  Notify(status, 5);
  // Neither of these has a target.
  status->SetRangesWindow(container->Unknown());
  EXPECT_EQ(Notify(status, 6), S_OK);
  status->SetMenuItemsExtWindow(nullptr);
  EXPECT_EQ(Notify(status, 7), S_OK);
  EXPECT_THAT(container->calls,
              ElementsAre("SetHandling Level I4 3", "SetType 26 4", "SetType 0 4", "SetMenuItemsExt I4 5"));
}

TEST_F(Callbacks, ARawObserverGetsItsIdAsHandle) {
  class Target : public com::Object<ISDKObserverCallback> {
    // The result carries both arguments back: 128 + 3 = 131.
    STDMETHODIMP OnChange(long handle, VARIANT value) override { return handle + value.lVal; }
  };
  EXPECT_EQ(InvokeByName(status.Get(), L"SetRawObserverWindow",
                         {Variant(com::Make<Target>()->Unknown()), Variant(128)}),
            S_OK);
  EXPECT_EQ(Notify(status, 3), 131);
}

TEST_F(Callbacks, ARepeatedUnitOrValidityIsHeldBack) {
  Create({.id = L"Level"}).host.Control<IStaticDisplayCtrl>()->SetInHeader(TRUE, container->Unknown());
  const auto unit = com::Create<IStaticUnitCallback>(progid::kUnitCallback);
  EXPECT_EQ(Notify(unit, L""), S_FALSE);
  unit->SetUnitWindow(field->control.Get());
  // The first empty unit after the setter still counts as new; the second L"m" is the repetition.
  EXPECT_THAT((std::array{Notify(unit, L""), Notify(unit, L"m"), Notify(unit, L"m")}),
              ElementsAre(S_OK, S_OK, S_FALSE));

  status->SetValidityWindow(field->control.Get(), Bstr(L"Level"));
  Notify(status, 0);
  EXPECT_FALSE(IsWindowVisible(field->Window()));
  (*field)->Display();
  // Display has shown the window again without the callback's knowledge, so a second invalid value
  // would hide it if it were passed on.
  Notify(status, false);
  EXPECT_TRUE(IsWindowVisible(field->Window()));
}

TEST_F(Callbacks, OnlyABooleanValidityIsHeldBackFromAContainer) {
  const auto validity = com::Create<IStaticValidityCallback>(progid::kValidityCallback);
  validity->SetControlWindow(container->Unknown(), Bstr(L"V"));
  // Six values give four calls. The second false is held back, and so is the last true, because it
  // equals the last Boolean even with two I4 values in between.
  for (const Variant& value :
       {Variant(false), Variant(false), Variant(true), Variant(1), Variant(1), Variant(true)}) {
    Notify(validity, value);
  }
  const auto available = com::Create<IStaticAvailableCallback>(progid::kAvailableCallback);
  EXPECT_EQ(Notify(available, 1), S_FALSE);
  available->SetControlWindow(container->Unknown());
  Notify(available, 2);
  EXPECT_THAT(container->calls,
              ElementsAre("SetValidity V BOOL 0", "SetValidity V BOOL -1", "SetValidity V I4 1",
                          "SetValidity V I4 1", "UpdateMenuItems I4 2"));
}

}  // namespace
}  // namespace test
