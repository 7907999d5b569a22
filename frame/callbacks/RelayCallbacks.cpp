#include "frame/callbacks/RelayCallbacks.h"

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace frame {

// A unit that is no text is shown as none: the one before it might be wrong by now.
STDMETHODIMP CKXUnitCallback::OnChange(long, VARIANT unit) {
  return TellTree([&](INavigationCtrl& tree) {
    return tree.UpdateVariableUnit(m_module, m_item, com::Bstr(com::ToText(unit).value_or(L"")));
  });
}

STDMETHODIMP CKXValidityCallback::OnChange(long handle, VARIANT validity) {
  const std::optional<bool> valid = com::ToBool(validity);
  if (!valid) return S_OK;
  const long flag = *valid ? VARIANT_TRUE : VARIANT_FALSE;
  return TellTree([&](INavigationCtrl& tree) {
    return handle == kDisplayHandle ? tree.UpdateDisplayValidity(m_module, m_item, flag)
                                    : tree.UpdateValidity(m_module, m_item, flag);
  });
}

STDMETHODIMP CKXMenuCallback::OnChange(long, VARIANT report) {
  return TellTree(
      [&](INavigationCtrl& tree) { return tree.UpdateMenu(m_module, m_item, com::Variant(report)); });
}

STDMETHODIMP CKXLabelRefCallback::OnChange(long, VARIANT labelRef) {
  return TellTree(
      [&](INavigationCtrl& tree) { return tree.UpdateLabelRef(m_module, m_item, com::Variant(labelRef)); });
}

// The low 16 bits of the data, whatever its type.
STDMETHODIMP CKXIconCallback::OnChange(long, VARIANT icon) {
  return TellTree(
      [&](INavigationCtrl& tree) { return tree.UpdateIcon(m_module, m_item, com::Variant(icon).uiVal); });
}

}  // namespace frame
