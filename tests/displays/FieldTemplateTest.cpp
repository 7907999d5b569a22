// The items of each field's dialog, in their order, as the dialog manager sees them once the field is
// initialised: their groups decide where the focus goes. Items that a field makes only when its parameter
// needs them are not among them.
#include "interfaces/ProgIds.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Field.h"

namespace {

using namespace test;

struct Item {
  int id;
  std::wstring className;
  DWORD style;

  bool operator==(const Item&) const = default;
};

void PrintTo(const Item& item, std::ostream* out) {
  *out << item.id << ' ' << testing::PrintToString(item.className) << " 0x" << std::hex << item.style
       << std::dec;
}

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
// A label or a unit is disabled until it is a link.
constexpr DWORD kText = kShown | WS_DISABLED | SS_LEFT;

using FieldTemplates = DeviceTest;

TEST_F(FieldTemplates, GiveEachItemTheStyleOfItsPart) {
  const std::pair<const wchar_t*, std::vector<Item>> kFields[] = {
      {progid::kStaticDisplay,
       {{201, L"Static", kText | WS_GROUP},
        {202, L"Static", kShown | WS_GROUP | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_SUNKEN},
        {204, L"Static", kText | WS_GROUP},
        {206, L"Static", WS_CHILD | WS_DISABLED | SS_LEFT},
        {203, L"Static", kShown | WS_GROUP | SS_LEFT}}},
      // The edit's border is the client edge that the dialog manager gives one.
      {progid::kEditDisplay,
       {{201, L"Static", kText},
        {204, L"Static", kShown | SS_LEFT},
        {202, L"Static", kText},
        {203, L"Edit", kShown | WS_TABSTOP | ES_AUTOHSCROLL}}},
      {progid::kEnumDisplay,
       {{201, L"Static", kText}, {204, L"Static", kShown | SS_LEFT}, {202, L"Static", kText}}},
      {progid::kButtonDisplay, {{201, L"Static", kText}, {204, L"Static", WS_CHILD | SS_LEFT}}},
      {progid::kImageDisplay, {{0xFFFF, L"Static", kShown | SS_BITMAP}}},
      {progid::kModuleDisplay, {}}};
  for (const auto& [progId, items] : kFields) {
    const Field field(*this, progId, {.id = L"V"});
    std::vector<Item> made;
    for (HWND child = GetWindow(field.Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t className[32] = L"";
      GetClassNameW(child, className, std::size(className));
      made.push_back({GetDlgCtrlID(child), className, ui::Style(child)});
    }
    EXPECT_EQ(made, items) << testing::PrintToString(progId);
    if (progId == std::wstring_view(progid::kEditDisplay)) {
      EXPECT_TRUE(GetWindowLongW(field.Item(203), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    }
  }
}

}  // namespace
