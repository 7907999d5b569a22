/*
 * Asks the registered type converter which control displays a data type, and compares the answers
 * with one string per kind of handling. Pick shortens an answer to a letter, so a wrong one shows
 * by its place in the string. The converter is also called with a null output and by name, and the
 * support type library is loaded through its registration.
 */
#include <gtest/gtest.h>

#include "interfaces/ControlType.h"
#include "interfaces/DisplayBase.h"
#include "interfaces/GuiModel.h"
#include "platform/com/Bstr.h"
#include "tests/common/Servers.h"

namespace {

class Converter : public testing::Test {
 protected:
  // The first letter of the class name (N for the enumeration control), or '-' for none.
  char Pick(long type, long handling) {
    com::Bstr progId;
    const HRESULT result = converter->GetProgID(type, handling, progId.Put());
    // No control means S_FALSE together with an empty output. Any other mixture ends as '?', which
    // stands in none of the expected strings.
    if (result == S_FALSE && !progId) return '-';
    const std::pair<const wchar_t*, char> kControls[] = {
        {L"StaticDisplayCtrl", 'S'}, {L"EditDisplayCtrl", 'E'}, {L"EnumDisplayCtrl", 'N'},
        {L"ButtonDisplayCtrl", 'B'}, {L"ImageCtrl", 'I'},       {L"ModuleCtrl", 'M'}};
    for (const auto& [name, letter] : kControls) {
      if (result == S_OK && progId.Text() == std::wstring(L"ZOLMARETGui.") + name) return letter;
    }
    return '?';
  }

  com::Ptr<IKXTypeConverter> converter = com::Create<IKXTypeConverter>(L"ZOLMARETGui.KXTypeConverter");
};

TEST_F(Converter, PicksAControlForEveryTypeAndHandling) {
  // One letter for each type from -1 to 43.
  const std::string readOnly = "--SSSSSSSSSSSSSSSNNNNSSSSS-SSBIM---SSSSSSSSS-";
  // A type stands at its number plus one: type 20 is at index 21, E here and S when read only.
  // Types 21 to 23 stay S even when writable, and types 12 to 15 change from S to N.
  const std::string writable = "--EEEEEEEEEEENNNNNNNNESSSE-EEBIM---EEEEEEEEE-";
  // Types 28 to 30 get their control whatever the handling is.
  const std::string unknown = "-----------------------------BIM-------------";
  for (const auto& [handling, expected] :
       {std::pair{-1, unknown}, {0, readOnly}, {1, writable}, {2, writable}, {3, writable}, {4, unknown}}) {
    std::string picked;
    for (long type = -1; type <= 43; ++type) picked += Pick(type, handling);
    EXPECT_EQ(picked, expected) << "handling " << handling;
  }
}

TEST_F(Converter, NeedsAnOutputOnlyWhenItHasAnAnswer) {
  // The null output matters only once a control was found; a type without one gives S_FALSE before
  // that.
  EXPECT_EQ(converter->GetProgID(TYPE_DD_ENUM8, kREADWRITE, nullptr), E_POINTER);
  EXPECT_EQ(converter->GetProgID(TYPE_DD_BITSTRING, kREADONLY, nullptr), S_FALSE);
}

TEST_F(Converter, AnswersThroughIDispatch) {
  com::Bstr progId;
  VARIANT out{};
  // The server writes the string through the reference into progId, which then owns and frees it.
  out.vt = VT_BYREF | VT_BSTR;
  out.pbstrVal = progId.Put();
  ASSERT_EQ(test::InvokeByName(converter.Get(), L"GetProgID", {com::Variant(20), com::Variant(1), out}),
            S_OK);
  EXPECT_EQ(progId.Text(), L"ZOLMARETGui.EditDisplayCtrl");
}

TEST(SupportTypeLibrary, IsRegisteredAndDescribesTheContainerInterfaces) {
  com::Ptr<ITypeLib> library;
  // The library is found through the registry by its ID and version 1.0, so this fails where it is
  // not registered.
  ASSERT_EQ(LoadRegTypeLib({0x53FA6962, 0x27B0, 0x4417, {0x91, 0x4A, 0x9D, 0x48, 0xB1, 0x37, 0x14, 0x79}}, 1,
                           0, 0, library.Put()),
            S_OK);
  for (const IID& iid : {__uuidof(IBaseDisplayDlg), __uuidof(ISTDGUIModuleNavigateCB)}) {
    com::Ptr<ITypeInfo> info;
    EXPECT_EQ(library->GetTypeInfoOfGuid(iid, info.Put()), S_OK);
  }
}

}  // namespace
