#include "platform/com/Object.h"

namespace com {

ObjectRoot::ObjectRoot() noexcept { LockModule(); }

ObjectRoot::~ObjectRoot() { UnlockModule(); }

STDMETHODIMP ObjectRoot::InterfaceSupportsErrorInfo(REFIID iid) {
  void* asked = iid == IID_IDispatch ? nullptr : FindInterface(iid);
  return asked && asked == FindInterface(IID_IDispatch) ? S_OK : S_FALSE;
}

void* ObjectRoot::FindInterface(REFIID iid) noexcept {
  return iid == IID_ISupportErrorInfo ? static_cast<ISupportErrorInfo*>(this) : nullptr;
}

STDMETHODIMP ObjectRoot::Inner::QueryInterface(REFIID iid, void** result) {
  if (!result) return E_POINTER;
  *result = iid == IID_IUnknown ? this : m_object.FindInterface(iid);
  if (!*result) return E_NOINTERFACE;
  static_cast<IUnknown*>(*result)->AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) ObjectRoot::Inner::AddRef() { return ++m_references; }

STDMETHODIMP_(ULONG) ObjectRoot::Inner::Release() {
  if (const ULONG left = --m_references; left != 0) return left;
  // Clean-up takes and drops references of its own; they must not end the object a second time.
  m_references = 1;
  if (!std::exchange(m_finalised, true)) {
    Guard([&] { m_object.OnFinalRelease(); });
    // A reference that was taken meanwhile, and kept, now decides when the object goes.
    if (m_references > 1) return --m_references;
  }
  delete &m_object;
  return 0;
}

}  // namespace com
