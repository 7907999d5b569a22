// What the callbacks of a tree item have in common: the item, and the tree that shows it.
#pragma once

#include "dispbase/writing/SdkCall.h"
#include "interfaces/Frame.h"
#include "interfaces/Navigation.h"
#include "interfaces/Sdk.h"
#include "platform/com/Object.h"

namespace frame {

template <class Own, class Sink = ISDKObserverCallback>
class TreeCallback : public com::Object<Own, Sink> {
 public:
  STDMETHODIMP SetNavCtrlPtr(IUnknown* tree) override {
    return this->GuardAlive([&] {
      m_tree = com::Query<INavigationCtrl>(tree);
      return m_tree ? S_OK : S_FALSE;
    });
  }

 protected:
  // Runs `update`, unless no tree is held. What the tree does then may release this object. It is the SDK's
  // call into the frame, which the frame alone hears of: the tree tells only the frame what has changed.
  template <class Update>
  HRESULT TellTree(Update&& update) {
    return this->GuardAlive([&] {
      const dispbase::SdkCall call(nullptr);
      if (const auto tree = m_tree) com::Check(update(*tree));
    });
  }

  long m_module = 0;
  long m_item = 0;

 private:
  com::Ptr<INavigationCtrl> m_tree;
};

}  // namespace frame
