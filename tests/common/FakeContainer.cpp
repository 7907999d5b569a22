#include "tests/common/FakeContainer.h"

#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/ui/WindowFunctions.h"
#include "simulator/sdk/Fact.h"

namespace test {
namespace {

std::string Narrow(BSTR text) { return text::ToUtf8(com::Text(text)); }

}  // namespace

HRESULT FakeContainer::Note(std::string call) {
  calls.push_back(std::move(call));
  return S_OK;
}

STDMETHODIMP FakeContainer::SetValidity(BSTR id, VARIANT valid) {
  return Note("SetValidity " + Narrow(id) + " " + sim::Describe(valid));
}

STDMETHODIMP FakeContainer::UpdateMenuItems(VARIANT items) {
  return Note("UpdateMenuItems " + sim::Describe(items));
}

STDMETHODIMP FakeContainer::SetHandling(BSTR id, VARIANT handling) {
  return Note("SetHandling " + Narrow(id) + " " + sim::Describe(handling));
}

STDMETHODIMP FakeContainer::LayoutDisplay() {
  ++layoutRequests;
  return GuardAlive([hook = onLayout] {
    if (hook) hook();
  });
}

STDMETHODIMP FakeContainer::RestoreFocus(long window) {
  focus = ui::ToWindow(window);
  return S_OK;
}

STDMETHODIMP FakeContainer::SetMenuItemsExt(VARIANT items) {
  return Note("SetMenuItemsExt " + sim::Describe(items));
}

STDMETHODIMP FakeContainer::SetType(long type, long index) {
  return Note("SetType " + std::to_string(type) + " " + std::to_string(index));
}

STDMETHODIMP FakeContainer::Navigate(BSTR path) { return Note("Navigate " + Narrow(path)); }

}  // namespace test
