// The callbacks that turn a notification into one call of the tree, and keep nothing.
#pragma once

#include "frame/callbacks/TreeCallback.h"

namespace frame {

template <class Own>
class RelayCallback : public TreeCallback<Own> {
 public:
  STDMETHODIMP SetEntry(long module, long item) override {
    this->m_module = module;
    this->m_item = item;
    return S_OK;
  }
};

class CKXUnitCallback : public RelayCallback<IKXUnitCallback> {
 public:
  STDMETHODIMP OnChange(long, VARIANT unit) override;
};

class CKXValidityCallback : public RelayCallback<IKXValidityCallback> {
 public:
  // Under this handle the validity is that of the item's display.
  static constexpr long kDisplayHandle = 1;
  STDMETHODIMP OnChange(long handle, VARIANT validity) override;
};

class CKXMenuCallback : public RelayCallback<IKXMenuCallback> {
 public:
  STDMETHODIMP OnChange(long, VARIANT report) override;
};

class CKXLabelRefCallback : public RelayCallback<IKXLabelRefCallback> {
 public:
  STDMETHODIMP OnChange(long, VARIANT labelRef) override;
};

class CKXIconCallback : public RelayCallback<IKXIconCallback> {
 public:
  STDMETHODIMP OnChange(long, VARIANT icon) override;
};

}  // namespace frame
