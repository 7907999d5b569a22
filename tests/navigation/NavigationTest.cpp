/*
 * Sets up the navigation control in a host window and lets tests work with item names instead of
 * handles. The constructor supplies module and language descriptions as XML, then creates the
 * control. AddModule walks an outline and has Insert add the items, and Insert notes module and
 * handle under the name in m_items. Calls on items look a name up there, and TakeReports searches
 * the same map the other way. Rows, Selected and CellOf read the result from the list views
 * themselves.
 */
#include "tests/navigation/NavigationTest.h"

#include "interfaces/ProgIds.h"
#include "platform/text/Encoding.h"

namespace navigation_test {
namespace {

const std::map<std::string, std::map<std::string, std::string>> kModuleFeatures = {
    {"Plain", {}},
    {"Other", {}},
    {"Opens", {{"InitialMenuExpandLevels", "1"}}},
    {"Waits", {{"InitialTreeMenuItemsShow", "Disabled"}}},
    {"LabelOnly", {{"TreeValueUnitColumnsShow", "Disabled"}}},
    {"Widths",
     {{"InitialTreeColumnLabelWidth", "300"},
      {"InitialTreeColumnValueWidth", "000000000120"},
      {"InitialTreeColumnUnitWidth", "45px"}}},
};

// One pass fills two strings, because the declarations stand after the closed FUNCTION_ID that
// holds the references. The texts go in unescaped, so an apostrophe or ampersand in the table
// would break the XML.
std::string Modules() {
  std::string references, modules;
  for (const auto& [id, features] : kModuleFeatures) {
    references += "<MODULE MOD_REF='" + id + "'/>";
    modules += "<MODULE_DEC MOD_ID='" + id + "'><FEATURES>";
    for (const auto& [name, value] : features)
      modules += "<FEATURE NAME='" + name + "' VALUE='" + value + "'/>";
    modules += "</FEATURES></MODULE_DEC>";
  }
  return "<FUNCTION_ID ID='1'>" + references + "</FUNCTION_ID>" + modules;
}

// German gets a single label, "Wert" for the value column, and AddModule asks for "de".
std::string Languages() {
  return test::English("SDKSTDGUI", "") + "<LANG ID='de'><SCOPE ID='SDKSTDGUI'>" +
         test::Labelled("naviColumnHeadValue", "Wert") + "</SCOPE></LANG>";
}

// The state mask lets through just the state image bits, on which the division in Rows relies.
LVITEMW ReadRow(HWND list, int row) {
  LVITEMW item{.mask = LVIF_IMAGE | LVIF_INDENT | LVIF_STATE, .iItem = row, .stateMask = LVIS_STATEIMAGEMASK};
  ListView_GetItem(list, &item);
  return item;
}

void Append(std::string& words, const std::string& word) { words += (words.empty() ? "" : " ") + word; }

}  // namespace

// The base class goes first, so a report is already dealt with when onReport runs, and the
// callback still runs inside the control's call.
ui::Result Frame::OnMessage(const ui::Message& message) {
  const ui::Result result = TopWindow::OnMessage(message);
  if (result && onReport) {
    onReport(message.id, static_cast<long>(message.wParam), static_cast<long>(message.lParam));
  }
  return result;
}

NavigationTest::NavigationTest() {
  Describe(Modules(), Languages());
  m_control = CreateControl(m_host);
}

com::Ptr<INavigationCtrl> NavigationTest::CreateControl(ax::HostWindow& host) {
  host.Create(m_frame.Handle(), progid::kNavigation, ui::ClientRect(m_frame.Handle()));
  const auto control = host.Control<INavigationCtrl>();
  // The calls below go through this pointer, so a missing control has to end here; an EXPECT would
  // carry on into a null pointer.
  if (!control) throw std::runtime_error("the control cannot be created");
  EXPECT_EQ(control->Initialize(model.Get(), sdk->Unknown()), S_OK);
  EXPECT_EQ(control->SetCmdHandlerWnd(ui::ToLong(m_frame.Handle())), S_OK);
  EXPECT_EQ(control->LoadStdImageList(ThisProgram(), kTreeBitmap, kTreeKeyColor), S_OK);
  return control;
}

// A space or bracket ends a name, and the added space ends the last one. For "A(a1 B(b1)) C", A is
// inserted at "(" and pushed, a1 and B go below it, b1 below B, and the two brackets pop back to
// the root level for C.
long NavigationTest::AddModule(const std::string& outline, const wchar_t* moduleId, long imageList) {
  long module = -1;
  const com::Bstr id(moduleId);
  EXPECT_EQ(m_control->AddModule(nullptr, id, imageList, com::Bstr(L"de"), id, &module), S_OK);
  // The bottom entry, -1, is the parent that makes Insert add a root.
  std::vector<long> menus = {-1};
  std::string name;
  for (const char next : outline + " ") {
    if (next != ' ' && next != '(' && next != ')') {
      name += next;
      continue;
    }
    // The name is inserted before a bracket changes the stack, so b1 in "B(b1)" still lands in B.
    // An opening bracket must follow its menu directly: after a space the name is empty and -1
    // would be pushed, turning the entries into roots.
    const long handle = name.empty() ? -1 : Insert(module, menus.back(), std::exchange(name, "")).handle;
    if (next == '(') menus.push_back(handle);
    if (next == ')') menus.pop_back();
  }
  return module;
}

// Below a root the first letters choose type and icon; a root is a menu whatever its name. A
// repeated name replaces the earlier entry in m_items, which then can't be reached by name.
Item NavigationTest::Insert(long module, long parent, const std::string& name) {
  const com::Bstr id(text::FromUtf8(name));
  Item item{module, -1};
  if (parent < 0) {
    EXPECT_EQ(m_control->AddRootMenu(module, id, id, ICON_ROOTMENU, ITEM_ROOTMENU, &item.handle), S_OK);
  } else {
    const bool isMenu = std::isupper(name[0]);
    const ItemType type = isMenu ? ITEM_MENU : name.starts_with("mod") ? ITEM_MODULE : ITEM_VARIABLE;
    const IconID icon = isMenu ? ICON_MENU : ICON_VARIABLE;
    EXPECT_EQ(m_control->InsertTreeItem(module, parent, id, id, icon, type, &item.handle), S_OK);
  }
  return m_items[name] = item;
}

void NavigationTest::Select(const std::string& name, bool forward) {
  Call(&INavigationCtrl::SelectTreeItem, name, forward);
}

void NavigationTest::SetValid(const std::string& name, bool valid) {
  Call(&INavigationCtrl::UpdateValidity, name, valid ? VARIANT_TRUE : VARIANT_FALSE);
}

void NavigationTest::Key(WPARAM key) { EXPECT_EQ(SendMessageW(Tabs(), WM_CHAR, key, 0), 0); }

// The key message carries no item, so the selection has to come first. Reports of both steps are
// dropped.
void NavigationTest::Key(const std::string& name, WPARAM key) {
  Select(name);
  Key(key);
  TakeReports();
}

HWND NavigationTest::Tabs() const { return test::Descendants(m_host.Handle(), WC_TABCONTROLW).at(0); }

// The module handle serves as the position of its list among the tab control's descendants; at()
// throws if there is no such list.
HWND NavigationTest::List(long module) const { return test::Descendants(Tabs(), WC_LISTVIEWW).at(module); }

std::string NavigationTest::Rows(long module) const {
  constexpr const char* kButtons[] = {"?", "+", "-", ""};
  const HWND list = List(module);
  std::string rows;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    const LVITEMW item = ReadRow(list, row);
    // State image indexes start at bit 12: a state of 0x2000 divided by 0x1000 gives 2, the "-"
    // button. Index 0, no image, shows as "?".
    const char* button = kButtons[item.state / INDEXTOSTATEIMAGEMASK(1)];
    Append(rows, std::string(item.iIndent, '.') + button + CellOf(list, row, TREE_COLUMN_ID_LABEL));
  }
  return rows;
}

std::string CellOf(HWND list, int row, int column) {
  wchar_t cell[200] = {};
  ListView_GetItemText(list, row, column, cell, std::size(cell));
  return text::ToUtf8(cell);
}

int NavigationTest::Image(int row) const { return ReadRow(List(), row).iImage; }

std::string NavigationTest::Selected(long module) const {
  // Both flags must hold, so a row that is selected without the focus doesn't count.
  const int row = ListView_GetNextItem(List(module), -1, LVNI_SELECTED | LVNI_FOCUSED);
  return row < 0 ? "" : CellOf(List(module), row, TREE_COLUMN_ID_LABEL);
}

RECT NavigationTest::PartOfRow(int row, int part) const {
  // LVM_GETITEMRECT reads the wanted part from rect.left and then overwrites it with the result.
  RECT rect{.left = part};
  SendMessageW(List(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

std::string NavigationTest::TakeReports() {
  const std::map<UINT, std::string> signs = {
      {WM_SELCHANGED, "!"}, {WM_ITEMEXPANDED, "+"}, {WM_ITEMCOLLAPSED, "-"}};
  std::string reports;
  // The exchange empties the list as it is read, so the next call starts with later reports.
  for (const ui::Message& message : std::exchange(m_frame.received, {})) {
    const auto named = std::ranges::find_if(m_items, [&](const auto& entry) {
      return entry.second.module == static_cast<long>(message.wParam) &&
             entry.second.handle == message.lParam;
    });
    const std::string sign =
        signs.contains(message.id) ? signs.at(message.id) : std::to_string(message.id) + ":";
    Append(reports, sign + (named == m_items.end() ? "?" : named->first));
  }
  return reports;
}

}  // namespace navigation_test
