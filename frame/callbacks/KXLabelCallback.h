// Asks the SDK's label module for the label of a tree item, and shows the answers.
#pragma once

#include <memory>

#include "frame/callbacks/TreeCallback.h"

namespace frame {

class CKXLabelCallback : public TreeCallback<IKXLabelCallback, ISDKLabelModuleCB> {
 public:
  // Also ends the request that was made to the module before.
  STDMETHODIMP SetLabelModule(IUnknown* labelModule) override;
  STDMETHODIMP SetEntry(long module, long item, BSTR name, long channel) override;

  STDMETHODIMP Reserved1() override { return S_OK; }
  STDMETHODIMP OnLabel(long, BSTR label) override;

 private:
  struct Request;

  com::Ptr<ISDKLabelModule> m_labelModule;
  std::shared_ptr<Request> m_request;
};

}  // namespace frame
