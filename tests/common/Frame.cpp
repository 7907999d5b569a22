#include "tests/common/Frame.h"

#include <algorithm>
#include <stdexcept>

#include "interfaces/Navigation.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Handles.h"

namespace test {
namespace {

constexpr int kSplashImage = 6011;
constexpr int kDisplayLabel = 6001;
constexpr int kLongestText = 256;
constexpr DWORD kStartLimit = 120000;

bool IsShown(HWND window) { return ui::Style(window) & WS_VISIBLE; }

HWND FirstShown(const std::vector<HWND>& windows) {
  const auto found = std::ranges::find_if(windows, IsShown);
  return found == windows.end() ? nullptr : *found;
}

}  // namespace

Frame::Frame(sim::Sdk& sdk, int width, int height) : top(width, height), m_sdk(sdk) {
  host.Create(top.Handle(), progid::kFrame, ui::ClientRect(top.Handle()));
  module = host.Control<ISDKModule>();
  if (!module) throw std::runtime_error("there is no frame control");
}

HRESULT Frame::Initialize(const std::wstring& initString, long functionId) {
  return m_sdk.Initialize(*module, L"Gui", functionId, initString);
}

void Frame::WaitForStart() const {
  if (!PumpUntil([&] { return !GetDlgItem(Window(), kSplashImage) || !NavigationBar(); }, kStartLimit)) {
    throw std::runtime_error("the frame does not start");
  }
  Pump();
}

void Frame::Start(const std::wstring& initString, long functionId, long status) {
  SetStatus(status);
  com::Check(Initialize(initString, functionId));
  WaitForStart();
}

void Frame::SetStatus(long status) {
  com::Check(m_sdk.SetConnectionStatus(*module, status));
  Pump();
}

void Frame::SetLanguage(const std::wstring& language) {
  com::Check(m_sdk.SetLanguage(*module, language));
  Pump();
}

void Frame::Close() {
  if (const auto control = std::move(module)) m_sdk.Shutdown(*control);
  host.Destroy();
}

LRESULT Frame::Command(WPARAM id, LPARAM argument) const {
  const LRESULT result = SendMessageW(Window(), WM_COMMAND, id, argument);
  Pump();
  return result;
}

std::vector<HWND> Frame::Controls(const wchar_t* progId) const {
  std::vector<HWND> controls;
  for (const HWND site : Descendants(host.Handle(), L"AtlAxWin")) {
    if (ui::Text(site) == progId) controls.push_back(GetWindow(site, GW_CHILD));
  }
  return controls;
}

HWND Frame::Tree() const {
  if (!IsChild(host.Handle(), m_tabs)) {
    const std::vector<HWND> tabs = Descendants(host.Handle(), WC_TABCONTROLW);
    m_tabs = tabs.empty() ? nullptr : tabs.front();
  }
  return m_tabs ? FirstShown(Descendants(m_tabs, WC_LISTVIEWW)) : nullptr;
}

std::vector<std::string> Frame::Tabs() const {
  std::vector<std::string> labels;
  const HWND tabs = GetParent(Tree());
  for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index) {
    wchar_t label[kLongestText] = {};
    TCITEMW item{.mask = TCIF_TEXT, .pszText = label, .cchTextMax = kLongestText};
    TabCtrl_GetItem(tabs, index, &item);
    labels.push_back(text::ToUtf8(label));
  }
  return labels;
}

void Frame::SelectTab(int index) const {
  const HWND tabs = GetParent(Tree());
  RECT tab{};
  TabCtrl_GetItemRect(tabs, index, &tab);
  Click(tabs, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
  PumpUntil([&] { return TabCtrl_GetCurSel(tabs) == index; });
}

std::string Frame::Cell(int row, int column) const {
  wchar_t cell[kLongestText] = {};
  ListView_GetItemText(Tree(), row, column, cell, kLongestText);
  return text::ToUtf8(cell);
}

std::vector<std::string> Frame::Rows() const {
  std::vector<std::string> labels;
  for (int row = 0; row < ListView_GetItemCount(Tree()); ++row) {
    labels.push_back(Cell(row, TREE_COLUMN_ID_LABEL));
  }
  return labels;
}

int Frame::Row(const std::string& label) const {
  const std::vector<std::string> rows = Rows();
  const auto found = std::ranges::find(rows, label);
  if (found == rows.end()) throw std::runtime_error("the tree has no row " + label);
  return static_cast<int>(found - rows.begin());
}

std::string Frame::Value(const std::string& label) const {
  const int row = Row(label);
  const std::string unit = Cell(row, TREE_COLUMN_ID_UNIT);
  return Cell(row, TREE_COLUMN_ID_VALUE) + (unit.empty() ? "" : " " + unit);
}

void Frame::Select(const std::string& label) const {
  constexpr UINT kState = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(Tree(), Row(label), kState, kState);
  Pump();
}

void Frame::Expand(const std::string& label) const {
  Select(label);
  SendMessageW(GetParent(Tree()), WM_CHAR, VK_ADD, 0);
}

void Frame::Collapse(const std::string& label) const {
  Select(label);
  SendMessageW(GetParent(Tree()), WM_CHAR, VK_SUBTRACT, 0);
}

std::string Frame::Selected() const {
  const int row = ListView_GetNextItem(Tree(), -1, LVNI_SELECTED);
  return row < 0 ? "" : Cell(row, TREE_COLUMN_ID_LABEL);
}

HWND Frame::NavigationBar() const {
  for (const HWND window : Descendants(host.Handle(), L"Static")) {
    if (GetDlgCtrlID(window) == kDisplayLabel) return GetParent(window);
  }
  return nullptr;
}

HWND Frame::Display() const {
  const HWND bar = NavigationBar();
  const HWND next = GetWindow(bar, GW_HWNDNEXT);
  const HWND area = next ? next : GetWindow(bar, GW_HWNDPREV);
  for (HWND site = GetWindow(area, GW_CHILD); site; site = GetWindow(site, GW_HWNDNEXT)) {
    if (IsShown(site)) return GetWindow(site, GW_CHILD);
  }
  return nullptr;
}

std::string Frame::DisplayLabel() const {
  return text::ToUtf8(ui::Text(GetDlgItem(NavigationBar(), kDisplayLabel)));
}

}  // namespace test
