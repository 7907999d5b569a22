#include "tests/common/SystemContainer.h"

namespace test {
namespace {

HMODULE Library() {
  static const HMODULE kLibrary = LoadLibraryW(L"atl.dll");
  return kLibrary;
}

template <class Function>
Function* Export(const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Library(), name)));
}

}  // namespace

SystemContainer::SystemContainer(HWND parent, const wchar_t* progId, const RECT& rect) {
  Export<BOOL WINAPI()>("AtlAxWinInit")();
  // With the library's instance, so that our own window class of the same name is not taken.
  Adopt(CreateWindowExW(WS_EX_CONTROLPARENT, L"AtlAxWin", progId, WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                        ui::Width(rect), ui::Height(rect), parent, nullptr, Library(), nullptr));
}

SystemContainer::~SystemContainer() { Destroy(); }

com::Ptr<IUnknown> SystemContainer::Control() const {
  com::Ptr<IUnknown> control;
  Export<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl")(Handle(), control.Put());
  return control;
}

}  // namespace test
