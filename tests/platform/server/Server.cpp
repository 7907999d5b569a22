/*
 * Supplies the two classes of the sample server that the tests create. One template implements
 * both interfaces on top of any base, and the control and the plain object share it. ServerClasses
 * hands out the table that ties them to their ProgIDs.
 */
#include "platform/com/server/Server.h"

#include "interfaces/Sdk.h"
#include "platform/ax/CompositeControl.h"
#include "platform/ax/HostWindow.h"
#include "tests/platform/server/Sample.h"

namespace {

template <class Base>
class WithSample : public com::Extends<Base, ISample, ISDKLinkHandler> {
 public:
  using com::Extends<Base, ISample, ISDKLinkHandler>::Extends;

  STDMETHODIMP Twice(long number, long* result) override {
    // Guard turns what is thrown inside into the returned HRESULT, so no exception crosses the COM
    // boundary.
    return com::Guard([&] { com::Put(result, 2 * number); });
  }
  STDMETHODIMP Fail(long code) override {
    // Any code but 0 is thrown as com::Error; 0 selects std::bad_alloc.
    return com::Guard([&] { code ? throw com::Error(code) : throw std::bad_alloc(); });
  }
  STDMETHODIMP CanShowHelp(VARIANT_BOOL* allowed) override {
    return com::Guard([&] { com::Put(allowed, VARIANT_FALSE); });
  }
};

class CSampleControl : public WithSample<ax::CompositeControl> {
 public:
  CSampleControl() : WithSample(__uuidof(SampleControl), 103) {}

 private:
  void OnInitDialog() override { m_nested.Create(Handle(), L"Sample.Object"); }

  // WM_APP destroys the container's window from inside the handler, and then uses the object.
  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id != WM_APP) return CompositeControl::OnMessage(message);
    // The window goes while this handler is still on the stack, so the object must stay alive
    // until the return.
    DestroyWindow(SiteWindow());
    return com::ModuleLockCount();
  }

  ax::HostWindow m_nested;
};

}  // namespace

std::span<const com::ClassEntry> com::ServerClasses() {
  // Static because the returned span points into it after the function has ended.
  static const ClassEntry kClasses[] = {
      Class<CSampleControl, SampleControl>(L"Sample.Control"),
      Class<WithSample<ObjectRoot>, SampleObject>(L"Sample.Object", Aggregation::Allowed),
  };
  return kClasses;
}
