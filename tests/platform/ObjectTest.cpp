/*
 * Drives the sample classes through the public COM functions and compares the results with COM's
 * rules on identity, dispatch, errors, creation, aggregation and lifetime. Most tests create an
 * object from its ProgID or CLSID and query their way between its interfaces. Where a test counts
 * busy servers or module locks, its own pointers must be gone first, since a held reference
 * changes the count.
 */
#include <gmock/gmock.h>

#include "interfaces/Sdk.h"
#include "platform/com/Object.h"
#include "tests/common/Servers.h"
#include "tests/platform/server/Sample.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The result holds the address and no value, so the variable must outlive the call and have the
// type that `type` names.
VARIANT ByReference(VARTYPE type, void* address) {
  VARIANT value{};
  value.vt = VT_BYREF | type;
  value.byref = address;
  return value;
}

TEST(Object, HasOneIdentityAndKeepsItsServerLoaded) {
  {
    const auto sample = com::Create<ISample>(L"Sample.Object");
    const auto handler = com::Query<ISDKLinkHandler>(sample);
    // COM promises a constant address for IUnknown alone, so two interfaces are known to be one
    // object by comparing that pointer.
    EXPECT_EQ(com::Query<IUnknown>(sample), com::Query<IUnknown>(handler));
    EXPECT_EQ(com::Query<IDispatch>(handler).Get(), sample.Get());
    EXPECT_FALSE(com::Query<ISDKModule>(sample));
    EXPECT_THAT(test::BusyServers(), ElementsAre(L"SampleServer.dll"));

    const auto errors = com::Query<ISupportErrorInfo>(sample);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(__uuidof(ISample)), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(__uuidof(ISDKLinkHandler)), S_FALSE);
  }
  // The block has ended, so its pointers have released the object; inside it the same question
  // named the server.
  EXPECT_THAT(test::BusyServers(), IsEmpty());
}

TEST(Object, EachInterfaceDispatchesItsOwnMethods) {
  const auto sample = com::Create<ISample>(L"Sample.Object");
  const auto handler = com::Query<ISDKLinkHandler>(sample);
  long result = 0;
  // Starts as true so that the false checked below proves that the call wrote through the pointer.
  VARIANT_BOOL allowed = VARIANT_TRUE;
  EXPECT_EQ(test::InvokeByName(sample.Get(), L"Twice", {com::Variant(21), ByReference(VT_I4, &result)}),
            S_OK);
  EXPECT_EQ(test::InvokeByName(handler.Get(), L"CanShowHelp", {ByReference(VT_BOOL, &allowed)}), S_OK);
  EXPECT_EQ(result, 42);
  EXPECT_EQ(allowed, VARIANT_FALSE);
  // Names are looked up per interface: Twice belongs to ISample, so the handler's pointer does not
  // know it although the object implements both.
  EXPECT_EQ(test::InvokeByName(handler.Get(), L"Twice"), DISP_E_UNKNOWNNAME);
}

TEST(Object, ExceptionsBecomeResults) {
  const auto sample = com::Create<ISample>(L"Sample.Object");
  EXPECT_EQ(sample->Fail(E_ACCESSDENIED), E_ACCESSDENIED);
  // A code of 0 makes the sample throw std::bad_alloc in place of com::Error.
  EXPECT_EQ(sample->Fail(0), E_OUTOFMEMORY);
  EXPECT_EQ(sample->Twice(1, nullptr), E_POINTER);
}

// A server installed anew while the program runs may give its class another ID.
TEST(Object, IsMadeByProgIdAlsoWhenItsClassHasMoved) {
  const std::wstring retired = L"CLSID\\{4F8D3C1E-0B7A-4C55-9D2E-6A1B3C5D7E90}";
  test::ScratchClasses classes;
  // The ProgID still leads to the retired class here, so creation succeeds by following TreatAs.
  classes.Set(retired, L"TreatAs", test::Text(__uuidof(SampleObject)));
  // Skips the six characters of "CLSID\", which leaves the braced ID.
  classes.Set(L"Sample.Moving", L"CLSID", retired.substr(6));
  EXPECT_TRUE(com::TryCreate<ISample>(L"Sample.Moving"));

  // With the redirection gone, a creation that went on using the first ID would fail; the ProgID
  // has to be read anew.
  classes.Remove(retired);
  classes.Set(L"Sample.Moving", L"CLSID", test::Text(__uuidof(SampleObject)));
  EXPECT_TRUE(com::TryCreate<ISample>(L"Sample.Moving"));
}

TEST(Object, AggregatesOnlyWhereAllowed) {
  const auto outer = com::Make<com::Object<>>();
  auto aggregate = [&](REFCLSID clsid, REFIID iid, com::Ptr<IUnknown>& inner) {
    return CoCreateInstance(clsid, outer->Unknown(), CLSCTX_INPROC_SERVER, iid, inner.PutVoid());
  };
  com::Ptr<IUnknown> inner;
  EXPECT_EQ(aggregate(__uuidof(SampleControl), IID_IUnknown, inner), CLASS_E_NOAGGREGATION);
  // An aggregated object must be asked for IUnknown first, so even the class that allows
  // aggregation refuses ISample here.
  EXPECT_EQ(aggregate(__uuidof(SampleObject), __uuidof(ISample), inner), CLASS_E_NOAGGREGATION);
  ASSERT_EQ(aggregate(__uuidof(SampleObject), IID_IUnknown, inner), S_OK);
  // The inner object's other interfaces pass identity questions on to the outer one.
  EXPECT_EQ(com::Query<IUnknown>(com::Query<ISample>(inner)).Get(), outer->Unknown());
  inner.Reset();
  EXPECT_THAT(test::BusyServers(), IsEmpty());
}

TEST(Object, SurvivesReferencesTakenDuringItsFinalRelease) {
  struct Clinging : com::Object<> {
    explicit Clinging(com::Ptr<IUnknown>& keeper) : keeper(keeper) {}
    void OnFinalRelease() override { keeper = KeepAlive(); }
    com::Ptr<IUnknown>& keeper;
  };
  com::Ptr<IUnknown> keeper;
  // The returned pointer dies at the end of this statement, and OnFinalRelease then stores a new
  // reference, which must keep the object alive.
  com::Make<Clinging>(keeper);
  EXPECT_EQ(com::ModuleLockCount(), 1);
  keeper.Reset();
  // Had the second final release stored a reference again, the count would still be 1.
  EXPECT_EQ(com::ModuleLockCount(), 0);
}

}  // namespace
