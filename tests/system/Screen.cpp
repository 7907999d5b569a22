/*
 * Reads the live window tree for the tests and clicks rows in it. Nothing is kept between calls,
 * so handles and texts hold only until the windows next change. A field is known by the text of
 * its window, which FieldOf finds by climbing and FieldTexts by looking at direct parents.
 */
#include "tests/system/Screen.h"

#include <algorithm>

#include "platform/text/Encoding.h"
#include "platform/ui/Handles.h"

namespace system_test {
namespace {

constexpr wchar_t kStatusIcon[] = L"state(";

// Ignores case, as Windows does with class names.
bool IsOfClass(HWND window, std::initializer_list<const wchar_t*> names) {
  const std::wstring actual = ui::ClassName(window);
  return std::ranges::any_of(names,
                             [&](const wchar_t* name) { return lstrcmpiW(actual.c_str(), name) == 0; });
}

}  // namespace

// Climbs to the window directly inside an AtlAxWin host, whose text names the field. Without such
// a host the climb ends at null.
std::wstring FieldOf(HWND window) {
  while (window && !IsOfClass(GetParent(window), {L"AtlAxWin"})) window = GetParent(window);
  return ui::Text(window);
}

std::vector<HWND> Inputs(HWND root, const std::wstring& field) {
  if (!root) return {};
  std::vector<HWND> inputs = test::Descendants(root);
  // An empty field name lets the inputs of every field through. FieldOf climbs the tree, so it
  // comes last.
  std::erase_if(inputs, [&](HWND window) {
    return !IsWindowVisible(window) || !IsWindowEnabled(window) ||
           !IsOfClass(window, {L"Edit", L"ComboBox", L"ListBox", L"Button"}) ||
           (!field.empty() && FieldOf(window) != field);
  });
  return inputs;
}

std::string FieldTexts(HWND root, const std::wstring& field) {
  std::vector<HWND> windows = test::Descendants(root);
  std::erase_if(windows, [&](HWND window) {
    return !IsWindowVisible(window) || ui::Text(GetParent(window)) != field || ui::Text(window).empty() ||
           ui::Text(window).starts_with(kStatusIcon);
  });
  // From left to right: Level at 10, m at 80 and 3 at 40 give Level|3|m.
  std::ranges::stable_sort(windows, {}, [](HWND window) { return ui::ScreenRect(window).left; });
  std::wstring texts;
  for (const HWND window : windows) texts += (texts.empty() ? L"" : L"|") + ui::Text(window);
  return text::ToUtf8(texts);
}

void ClickRow(HWND tree, int row) {
  // Scrolling moves the rows, so it has to come before the rectangle is read.
  ListView_EnsureVisible(tree, row, FALSE);
  RECT label{};
  ListView_GetItemRect(tree, row, &label, LVIR_LABEL);
  test::Click(tree, {(label.left + label.right) / 2, (label.top + label.bottom) / 2});
}

std::vector<std::wstring> TopLevelWindows() {
  std::vector<std::wstring> classes;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    // Hidden windows count too. Windows itself creates the IME ones for a thread, so they are left
    // out.
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
        !IsOfClass(window, {L"IME", L"MSCTFIME UI"})) {
      classes.push_back(ui::ClassName(window));
    }
  }
  return classes;
}

}  // namespace system_test
