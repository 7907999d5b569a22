// Owns everything inside the frame's window, and hands each request and message to the piece that it
// concerns.
//
// Every request may arrive in the middle of another; CallQueue says what happens then. The caller keeps the
// frame alive. GuiPanelManager.cpp holds the SDK's requests, Routing.cpp the window messages.
#pragma once

#include <deque>

#include "frame/displays/Presenter.h"
#include "frame/manager/CallQueue.h"
#include "frame/manager/HelpCommands.h"
#include "frame/tree/TreeBindings.h"

namespace frame {

class CGuiPanelManager {
 public:
  void Create(IUnknown* frame, HWND commandWindow);
  void SetSDK(const std::wstring& moduleId, long functionId, const std::wstring& initString,
              com::Ptr<ISDKManager> manager);
  // The language of the SDK's environment, the first until the start.
  void SetDeviceLanguage(const std::wstring& language);
  void SetLabelModule(com::Ptr<ISDKLabelModule> labelModule);
  // Does nothing the second time. `onEnd` runs however it ended, just before the panes appear.
  void StartGui(const std::wstring& directory, HWND progress, std::function<void()> onEnd);
  // For good: all later requests are ignored.
  void Shutdown();
  bool IsShutDown() const { return m_session.closing; }

  void OnConnectionStatusChange(const std::wstring& busId, long status);
  void ChangeLanguage(const std::wstring& language);
  void SetLocked(bool locked, bool all);
  void SetWriteHandling(bool writable);
  void SetDisabledFunctionIDs(const std::wstring& ids);
  void ExpandTreePath(const std::wstring& path);

  // For what only asks, or only passes on.
  Panes& GetPanes() { return m_panes; }

  ui::Result OnMessage(const ui::Message& message);

 private:
  // Both do nothing once Shutdown has come.
  void WhenIdle(std::function<void()> request);
  void AtOnce(const std::function<void()>& request);

  // Of the controls and bars, on the command window.
  bool SdkCallsUnderWay() const;
  bool InputsPending() const;
  // `leave` leaves the shown display. Besides the work under way it waits for the input that the fields
  // hold, in order with the others that do. A loss of the connection and Shutdown drop that input instead.
  void WhenLeavable(std::function<void()> leave);
  void ResumeLeaving();
  bool StopsFunction(long status) const;
  void ApplyConnectionStatus();
  void ApplyLanguage(const std::wstring& language);

  ui::Result OnCommand(WPARAM id, LPARAM argument);
  ui::Result OnTreeMessage(UINT id, ItemKey key);
  void OnSelection(ItemKey key);

  Session m_session;
  CallQueue m_calls{[this] { return SdkCallsUnderWay(); }};
  Panes m_panes{m_session};
  CGuiPresentationModel m_presentation{m_session};
  TreeBindings m_bindings{m_session, m_presentation};
  Presenter m_presenter{m_session, m_panes, m_presentation};
  HelpCommands m_help{m_session};

  std::optional<ItemKey> m_selectionToShow;
  std::deque<std::function<void()>> m_leaving;  // until the fields' input has ended
  bool m_startTried = false;
  bool m_started = false;
  bool m_statusPending = false;  // it changed before the start
  bool m_disabledByStatus = false;
  bool m_changingLanguage = false;
};

}  // namespace frame
