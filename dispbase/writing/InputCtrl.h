// A writing control whose value the user enters: its status icon, its tracking tip, and the course of a
// write.
//
// The SDK's item is begun when the focus comes and ended when it goes. While a write is pending, the item
// stays begun; Escape drops only what came after the write, and a focus that has gone meanwhile is followed
// afterwards. What follows the end of a write waits until the SDK's call that brought it has returned. Until
// all that is done, the field counts as holding input on the frame's window, and its display is not left.
#pragma once

#include <optional>

#include "dispbase/writing/InputState.h"
#include "dispbase/writing/PendingInput.h"
#include "dispbase/writing/TrackingTip.h"
#include "dispbase/writing/WritingCtrl.h"

namespace dispbase {

template <class Base>
class InputCtrl : public WritingCtrl<Base> {
 public:
  STDMETHODIMP SetDisplayConfirmation(VARIANT_BOOL confirm) override {
    m_confirms = confirm != VARIANT_FALSE;
    return S_OK;
  }
  STDMETHODIMP Disconnect() override {
    m_writePending = false;
    m_writeDue.reset();
    m_followUpDue = false;
    NotePendingInput();
    m_tip.Hide();
    return Base::Disconnect();
  }

 protected:
  using WritingCtrl<Base>::WritingCtrl;

  // Drops the input, and shows the device's value again.
  virtual void DropInput() = 0;
  // The SDK's answer to the pending write, which is no longer pending. It comes inside a call of the SDK.
  virtual void OnWriteEnded(Outcome outcome) = 0;
  // What the input does next once that call has returned; it may write again.
  virtual void ContinueInput() {}
  // Escape while a write is pending: what was entered after that write is not to follow it.
  virtual void DropLaterInput() {}

  void OnInitDialog() override {
    Base::OnInitDialog();
    ShowState(IconState::Unknown);
  }
  // What the user confirmed while a call was under way, and what is to follow a write that has ended, are
  // written while the menu is still entered. The frame waits with leaving until nothing of that is left; in
  // a container that does not, what is to follow a write that is still pending goes, since it may not be
  // written before that write has ended: the device's value comes back.
  void FinishInMenu() override {
    if (this->Handle()) KillTimer(this->Handle(), kFollowUpTimer);
    if (const auto due = std::exchange(m_writeDue, std::nullopt)) {
      if (!this->HasItemBegun()) this->BeginMethod();
      Write(*due);
    }
    if (!m_writePending && m_followUpDue) FollowUp();
    if (std::exchange(m_writeDue, std::nullopt) || m_writePending) DropInput();
    m_followUpDue = m_left = false;
    NotePendingInput();
    WritingCtrl<Base>::FinishInMenu();
  }
  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id == WM_SIZE) m_tip.MoveTrackingTip(this->StatusIcon().Handle());
    if (message.id == kFollowUp || (message.id == WM_TIMER && message.wParam == kFollowUpTimer)) {
      if (message.id == WM_TIMER) KillTimer(this->Handle(), kFollowUpTimer);
      FollowUp();
      return 0;
    }
    return WritingCtrl<Base>::OnMessage(message);
  }

  // The icon and the tip.

  void ShowState(IconState state) override {
    if (const auto shown = m_state.Apply(state, this->Channel())) this->StatusIcon().SetState(*shown);
  }
  bool IsHeld() const { return m_state.IsHeld(); }
  void MarkOutOfRange(bool outOfRange) {
    if (!m_state.SetOutOfRange(outOfRange) || IsHeld()) return;
    ShowState(outOfRange ? IconState::InputError : IconState::Restore);
  }
  // A new value of the device has come. It does not end an input: the rest of that would be written alone.
  void AcknowledgeValue() {
    m_tip.Hide();
    if (!IsHeld() && m_state.LastOfSdk() == IconState::Changed) ShowState(IconState::Restore);
  }
  void ShowTip(const std::wstring& text) { m_tip.ShowTrackingTip(this->StatusIcon().Handle(), text); }
  void ShowPressEnterTip() { ShowTip(this->GetGuiLabelText(L"toolInfoPressEnter")); }

  // The input.

  // Whether a valid input waits for Enter.
  virtual bool Confirms() const { return m_confirms; }
  bool IsWritePending() const { return m_writePending; }
  bool HasLeft() const { return m_left; }

  void Enter(HWND window) {
    m_left = false;
    // A pending write keeps its item begun, unless its display was left meanwhile.
    if (m_writePending && this->HasItemBegun()) return;
    this->NotifyFocus(window);
    this->BeginMethod();
  }
  void Leave() {
    m_tip.Hide();
    m_left = m_writePending || m_writeDue.has_value();
    if (m_left) return;
    Cancel();
    this->EndMethod();
  }
  void Cancel() {
    m_tip.Hide();
    m_writeDue.reset();
    NotePendingInput();
    // The pending write stays; what was entered after it goes.
    if (m_writePending) return DropLaterInput();
    ShowState(IconState::Restore);
    DropInput();
  }

  void Write(const VARIANT& value) {
    if (m_writePending) return;
    // Confirmed inside another call into the SDK: written once that has returned, unless Escape comes first.
    if (this->PutOff()) {
      m_writeDue = com::Variant(value);
      return NotePendingInput();
    }
    // The permission may have gone since the input began.
    if (!this->IsWritable()) return Cancel();
    m_tip.Hide();
    ShowState(Confirms() ? IconState::InputConfirmed : IconState::Restore);
    m_writePending = true;
    NotePendingInput();
    const bool wasInside = std::exchange(m_insideWrite, true);
    const bool started = this->StartWrite(value);
    m_insideWrite = wasInside;
    if (!started) {
      EndWrite(Outcome::Failed);
      ShowState(IconState::Error);
    }
    FollowFocus();
  }
  void EndWrite(Outcome outcome) {
    if (!std::exchange(m_writePending, false)) return;
    m_tip.Hide();
    // Not every end is preceded by a result.
    ShowState(IconState::Restore);
    OnWriteEnded(outcome);
    m_followUpDue = true;
    NotePendingInput();
    PostMessageW(this->Handle(), kFollowUp, 0, 0);
  }
  // The result of a write that has ended already says nothing about the next input.
  void OnResult() override {
    if (m_writePending) ShowState(IconState::Restore);
  }

 private:
  static constexpr UINT kFollowUp = WM_APP + 1;
  static constexpr UINT_PTR kFollowUpTimer = 0x51;
  static constexpr UINT kFollowUpRetryMs = 20;

  void SyncWithFocus() override {
    if (const auto due = std::exchange(m_writeDue, std::nullopt); due && this->IsDisplayActive()) {
      if (!this->HasItemBegun()) this->BeginMethod();
      Write(*due);
      if (m_writeDue) return;
    }
    const bool inside = this->HasFocusInside();
    if (inside && !this->HasItemBegun() && this->IsDisplayActive()) Enter(GetFocus());
    if (!inside && (m_left || this->HasItemBegun())) Leave();
  }

  // Never from inside ProcessItem, whose item would be ended under it.
  void FollowFocus() {
    if (m_left && !m_insideWrite) Leave();
  }
  // After the end of a write, from the message loop. One that the SDK runs inside a call of ours is too
  // early.
  void FollowUp() {
    if (!m_followUpDue || m_writePending) return;
    if (m_insideWrite || SdkCall::AnyUnderWay()) {
      SetTimer(this->Handle(), kFollowUpTimer, kFollowUpRetryMs, nullptr);
      return;
    }
    m_followUpDue = false;
    ContinueInput();
    FollowFocus();
    NotePendingInput();
  }
  void NotePendingInput() {
    m_pendingInput.Set(this->CommandWindow(), m_writePending || m_writeDue || m_followUpDue);
  }

  InputState m_state;
  TrackingTip m_tip;
  bool m_confirms = true;
  bool m_writePending = false;
  bool m_insideWrite = false;
  bool m_left = false;
  bool m_followUpDue = false;
  std::optional<com::Variant> m_writeDue;
  PendingInput m_pendingInput;
};

}  // namespace dispbase
