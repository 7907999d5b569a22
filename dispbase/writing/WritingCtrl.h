// A parameter control that changes the device. `Base` is CParameterCtrl or a class on top of it.
#pragma once

#include <algorithm>

#include "dispbase/control/ParameterCtrl.h"
#include "dispbase/writing/AsyncStatus.h"
#include "dispbase/writing/SdkCall.h"
#include "interfaces/Messages.h"

namespace dispbase {

template <class Base>
class WritingCtrl : public WithAsyncStatus<Base> {
 public:
  // A field that has the focus while its display is not shown, and so its menu not entered, begins its item
  // once it is. A display that is left has its menu left next, and nothing of the field may come after that.
  STDMETHODIMP DisplayActivation(long active) override {
    return this->GuardAlive([&] {
      if (!active && this->IsDisplayActive()) FinishInMenu();
      const HRESULT result = WithAsyncStatus<Base>::DisplayActivation(active);
      if (SUCCEEDED(result) && active) SyncWithFocus();
      return result;
    });
  }

 protected:
  using WithAsyncStatus<Base>::WithAsyncStatus;

  bool IsWritable() const { return this->Condition() != kDISPLAYREADONLY && this->Handling() != kREADONLY; }

  // The size of the field, given the width that its value needs and the bottom of the value's windows.
  FieldSize MeasureAround(int valueWidth, int valueBottom) {
    const FieldSize least = GetMinimumDimension(), texts = this->MeasureLabelAndUnit();
    const int iconBottom = ui::RectInParent(this->StatusIcon().Handle()).bottom;
    return {std::max(least.label, texts.label), std::max(least.value, valueWidth),
            std::max(least.unit, texts.unit),
            std::max({least.height, texts.height, this->Label().Bottom(), this->Unit().Bottom(), iconBottom,
                      valueBottom})};
  }

  // Container and frame each remember where the focus is to come back to.
  void NotifyFocus(HWND window) {
    if (const auto container = this->Container(); container && window)
      container->RestoreFocus(ui::ToLong(window));
    TellFrame(WM_KX_SAVELASTACTIVEWND, 0, reinterpret_cast<LPARAM>(window));
  }
  void TellFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    if (this->CommandWindow()) SendMessageW(this->CommandWindow(), message, wParam, lParam);
  }

  // While a call into the SDK is under way, of this control or another one of the frame, the SDK may let the
  // user's input through; what that would begin or end then waits for the call's end, and follows the focus
  // as it is then (SyncWithFocus).
  bool PutOff() {
    if (!SdkCall::AnyUnderWay(this->CommandWindow())) return false;
    if (this->Handle()) SetTimer(this->Handle(), kPutOffTimer, kPutOffRetryMs, nullptr);
    return true;
  }
  bool HasItemBegun() const { return this->Handle() && GetPropW(this->Handle(), kItemBegunProperty); }
  bool HasFocusInside() const {
    const HWND focus = GetFocus();
    return focus && this->Handle() && (focus == this->Handle() || IsChild(this->Handle(), focus));
  }
  // Begins or ends the item as the focus now asks; only a shown display's menu is entered.
  virtual void SyncWithFocus() {
    if (HasFocusInside() && !HasItemBegun()) BeginMethod();
    if (!HasFocusInside() && HasItemBegun()) EndMethod();
  }
  // The display is being left, while its menu is still entered: what waited for the calls under way, which
  // have ended by then, is done now, and the item ends, wherever the focus is. A later end would name a menu
  // that the SDK no longer has entered.
  virtual void FinishInMenu() {
    if (this->Handle()) KillTimer(this->Handle(), kPutOffTimer);
    if (HasItemBegun()) EndItem();
  }

  ui::Result OnMessage(const ui::Message& message) override {
    const bool isRetry = message.id == WM_TIMER && message.wParam == kPutOffTimer;
    if (!isRetry) return WithAsyncStatus<Base>::OnMessage(message);
    if (!SdkCall::AnyUnderWay(this->CommandWindow())) {
      KillTimer(this->Handle(), kPutOffTimer);
      SyncWithFocus();
    }
    return 0;
  }

  void BeginMethod() {
    if (!this->IsDisplayActive() || PutOff()) return;
    const SdkCall call(this->CommandWindow());
    // Marked first: the SDK may call back inside BeginItem.
    const HWND window = this->Handle();
    const bool begun = window && GetPropW(window, kItemBegunProperty);
    if (window) SetPropW(window, kItemBegunProperty, window);
    if (!this->Accessor().BeginMethod(this->Channel()) && window && !begun) {
      RemovePropW(window, kItemBegunProperty);
    }
  }
  void EndMethod() {
    if (!PutOff()) EndItem();
  }
  // Hands the value to the SDK, with this control as the status sink. False when the write did not start.
  bool StartWrite(const VARIANT& value) {
    const SdkCall call(this->CommandWindow());
    this->SetStatus(async_status::kStarted);
    return this->Accessor().WriteVariant(value, this->Channel(), this->Unknown());
  }

 private:
  void EndItem() {
    const SdkCall call(this->CommandWindow());
    this->Accessor().EndMethod(this->Channel());
    if (this->Handle()) RemovePropW(this->Handle(), kItemBegunProperty);
  }
};

}  // namespace dispbase
