#include "bench/DisplayCensus.h"

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "bench/Bench.h"
#include "interfaces/ProgIds.h"
#include "interfaces/StaticDisplay.h"
#include "platform/com/Module.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/WindowClass.h"
#include "tests/common/Desktop.h"

namespace bench {
namespace {

constexpr int kLongestItem = 256;
const wchar_t kBare[] = L"bare";

// A class that one of our modules registered, rather than the system.
bool IsOurs(HWND window) {
  const auto module = reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE));
  // The common controls' classes answer the program's module, which lies beside ours.
  if (module == GetModuleHandleW(nullptr)) return false;
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  return std::filesystem::path(path).parent_path() ==
         std::filesystem::path(com::ThisModulePath()).parent_path();
}

std::vector<std::wstring> Items(HWND window, const std::wstring& className) {
  const bool isCombo = className == WC_COMBOBOXW;
  if (!isCombo && className != WC_LISTBOXW) return {};
  std::vector<std::wstring> items;
  const auto count = SendMessageW(window, isCombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    wchar_t item[kLongestItem] = {};
    SendMessageW(window, isCombo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(item));
    items.emplace_back(item);
  }
  return items;
}

// The callback objects answer their own interface; the controls are counted by their host windows.
const wchar_t* CallbackProgId(IUnknown* sink) {
  if (com::Query<IStaticStatusCallback>(sink)) return progid::kStatusCallback;
  if (com::Query<IStaticUnitCallback>(sink)) return progid::kUnitCallback;
  if (com::Query<IStaticValidityCallback>(sink)) return progid::kValidityCallback;
  if (com::Query<IStaticAvailableCallback>(sink)) return progid::kAvailableCallback;
  return nullptr;
}

}  // namespace

DisplayCensus DisplayCensus::Take(HWND host, const sim::Sdk& sdk) {
  std::vector<HWND> windows = test::Descendants(host);
  windows.insert(windows.begin(), host);
  return Of(host, sdk, windows);
}

DisplayCensus DisplayCensus::TakeShown(HWND host, const sim::Sdk& sdk, HWND leaveOut) {
  std::vector<HWND> windows;
  for (const HWND window : test::Descendants(host)) {
    if (IsWindowVisible(window) && window != leaveOut && !IsChild(leaveOut, window))
      windows.push_back(window);
  }
  DisplayCensus census = Of(host, sdk, windows);
  census.m_shownOnly = true;
  return census;
}

DisplayCensus DisplayCensus::Of(HWND host, const sim::Sdk& sdk, const std::vector<HWND>& windows) {
  DisplayCensus census;
  // The display dialog makes its converter anew for each build.
  census.m_objects.push_back(progid::kTypeConverter);
  POINT origin{};
  ClientToScreen(host, &origin);
  for (const HWND window : windows) {
    const std::wstring className = ui::ClassName(window);
    if (className == L"AtlAxWin") census.m_objects.push_back(ui::Text(window));
    if (window == host) continue;
    RECT rect = ui::ScreenRect(window);
    // A combo box is made as tall as it is when open: the system derives its closed height.
    if (className == WC_COMBOBOXW)
      SendMessageW(window, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
    OffsetRect(&rect, -origin.x, -origin.y);
    census.m_windows.push_back({.className = IsOurs(window) ? L"" : className,
                                .style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)),
                                .exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)),
                                .rect = rect,
                                .text = ui::Text(window),
                                .items = Items(window, className),
                                .hasFont = SendMessageW(window, WM_GETFONT, 0, 0) != 0});
  }
  for (const auto& sink : sdk.facts.Sinks()) {
    if (const wchar_t* progId = CallbackProgId(sink.Get())) census.m_objects.push_back(progId);
  }
  return census;
}

std::map<std::wstring, int> DisplayCensus::CountByClass(const std::vector<Shape>& shapes) {
  std::map<std::wstring, int> counts;
  for (const Shape& shape : shapes) ++counts[shape.className.empty() ? kBare : shape.className];
  return counts;
}

std::wstring DisplayCensus::Summary() const {
  std::map<std::wstring, int> objects;
  for (const std::wstring& progId : m_objects) ++objects[progId.substr(progId.find(L'.') + 1)];
  std::wstring summary;
  for (const auto& [what, counts] :
       {std::pair(L"windows", CountByClass(m_windows)), std::pair(L"objects", objects)}) {
    summary += summary.empty() ? what : std::wstring(L"; ") + what;
    for (const auto& [name, count] : counts) summary += L" " + name + L" " + std::to_wstring(count);
  }
  return summary;
}

double DisplayCensus::MakeBare(HWND frame, const std::function<void(HWND page)>& alsoInside) const {
  static const ui::WindowClass kBareClass(L"BareWindow", COLOR_WINDOW);
  std::vector<CLSID> classes;
  for (const std::wstring& progId : m_objects)
    com::Check(CLSIDFromProgID(progId.c_str(), &classes.emplace_back()));
  const ui::Font font = ui::MakeIconTitleFont();
  const ui::ClientDc screen(nullptr);
  const ui::Selection selection(screen, font.get());

  ui::Window page;
  std::vector<com::Ptr<IUnknown>> objects;
  std::vector<HWND> extra;  // the children that `alsoInside` made
  const double time = Milliseconds([&] {
    // Each class is found once, as a cache of its factory would find it, and then makes its objects.
    std::map<std::wstring, com::Ptr<IClassFactory>> factories;
    for (size_t index = 0; index < classes.size(); ++index) {
      com::Ptr<IClassFactory>& factory = factories[m_objects[index]];
      if (!factory) {
        com::Check(CoGetClassObject(classes[index], CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                    factory.PutVoid()));
      }
      com::Check(factory->CreateInstance(nullptr, IID_IUnknown, objects.emplace_back().PutVoid()));
    }
    page.Create(
        {.className = kBareClass.Name(), .parent = frame, .style = WS_CHILD, .rect = ui::ClientRect(frame)});
    for (const Shape& shape : m_windows) {
      const std::wstring& className = shape.className.empty() ? kBareClass.Name() : shape.className;
      const HWND window = CreateWindowExW(
          shape.exStyle, className.c_str(), shape.text.c_str(), (shape.style & ~WS_POPUP) | WS_CHILD,
          shape.rect.left, shape.rect.top, shape.rect.right - shape.rect.left,
          shape.rect.bottom - shape.rect.top, page.Handle(), nullptr, com::ThisModule(), nullptr);
      if (shape.hasFont) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
      for (const std::wstring& item : shape.items) {
        SendMessageW(window, className == WC_COMBOBOXW ? CB_ADDSTRING : LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(item.c_str()));
      }
      // Each text is measured once, for the layout.
      if (!shape.text.empty()) ui::TextExtent(screen, shape.text);
    }
    if (alsoInside) {
      std::vector<HWND> before;
      for (HWND child = GetWindow(page.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        before.push_back(child);
      alsoInside(page.Handle());
      for (HWND child = GetWindow(page.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (std::ranges::find(before, child) == before.end()) extra.push_back(child);
    }
    ui::Show(page.Handle(), true);
    test::Pump();
  });

  std::vector<Shape> made;
  for (const HWND window : test::Descendants(page.Handle())) {
    if (std::ranges::any_of(extra, [&](HWND child) { return child == window || IsChild(child, window); }))
      continue;
    if (m_shownOnly && !IsWindowVisible(window)) continue;
    const std::wstring className = ui::ClassName(window);
    made.push_back({.className = className == kBareClass.Name() ? L"" : className});
  }
  if (CountByClass(made) != CountByClass(m_windows)) throw std::runtime_error("the floor made other windows");
  page.Destroy();
  objects.clear();
  test::Pump();
  return time;
}

}  // namespace bench
