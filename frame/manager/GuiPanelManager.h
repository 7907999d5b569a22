// Owns everything inside the frame's window, and hands each request and message to the piece that it
// concerns.
//
// Every request may arrive in the middle of another; CallQueue says what happens then. The caller keeps the
// frame alive. GuiPanelManager.cpp holds the SDK's requests, Routing.cpp the window messages.
#pragma once

#include <deque>

#include "dispbase/writing/SdkCall.h"
#include "frame/displays/Presenter.h"
#include "frame/manager/CallQueue.h"
#include "frame/manager/HelpCommands.h"
#include "frame/tree/TreeBindings.h"

namespace frame {

class CGuiPanelManager {
 public:
  // Stands for one call of the SDK into the frame while it lives. Meanwhile the controls put off what they
  // would begin or end with the SDK, and the frame what it would begin.
  class SdkRequest {
   public:
    explicit SdkRequest(CGuiPanelManager& panels);
    SdkRequest(const SdkRequest&) = delete;
    ~SdkRequest();

   private:
    CGuiPanelManager& m_panels;
    dispbase::SdkCall m_call;
    bool m_onWindow;
  };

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
  // At once when no work and no call into the SDK is under way, else after them; nothing after Shutdown.
  void WhenIdle(std::function<void()> request);

  // For what only asks, or only passes on.
  Panes& GetPanes() { return m_panes; }
  // The count of the calls under way, which the command window keeps.
  dispbase::SdkCallCount& SdkCalls() { return m_sdkCalls; }

  ui::Result OnMessage(const ui::Message& message);

 private:
  // Both do nothing once Shutdown has come.
  void WhenOutside(std::function<void()> request);
  void AtOnce(const std::function<void()>& request);
  // What waits is looked at again by a timer too: a call into the frame's tree ends unannounced.
  void RetryWhileWaiting();

  // Of the controls and bars, on the command window.
  bool ControlsCallsUnderWay() const;
  // Any call between the SDK and us, in either direction.
  bool SdkCallsUnderWay() const;
  bool InputsPending() const;
  // Shut down, and without its window.
  bool IsOver() const { return IsShutDown() && m_windowGone; }
  void OnWindowGone();
  // `leave` leaves the shown display. Besides the work under way it waits for the input that the fields
  // hold, in order with the others that do. A loss of the connection and Shutdown drop that input instead.
  void WhenLeavable(std::function<void()> leave);
  void ResumeLeaving();
  bool StopsFunction(long status) const;
  void ApplyConnectionStatus();
  void ApplyLanguage(const std::wstring& language);

  ui::Result OnCommand(WPARAM id, LPARAM argument);
  void RunFunctionsDue();
  bool MayRunFunction(const std::wstring& function) const;
  ui::Result OnTreeMessage(UINT id, ItemKey key);
  void OnSelection(ItemKey key);

  Session m_session;
  dispbase::SdkCallCount m_sdkCalls;
  // Once the window has gone after Shutdown, nothing waits for the calls counted on it: they can no longer
  // say that they have ended, and all that waits is the clean-up.
  CallQueue m_calls{{.others = [this] { return !IsOver() && ControlsCallsUnderWay(); },
                     .any = [this] { return !IsOver() && SdkCallsUnderWay(); }}};
  Panes m_panes{m_session};
  CGuiPresentationModel m_presentation{m_session};
  TreeBindings m_bindings{m_session, m_presentation};
  Presenter m_presenter{m_session, m_panes, m_presentation};
  HelpCommands m_help{m_session};

  std::optional<ItemKey> m_selectionToShow;
  std::deque<std::function<void()>> m_leaving;  // until the fields' input has ended
  std::deque<std::wstring> m_functionsDue;      // by the toolbar
  int m_ownRequests = 0;  // the SDK's calls into the frame that count on the command window
  bool m_startTried = false;
  bool m_started = false;
  bool m_statusPending = false;  // it changed before the start
  bool m_disabledByStatus = false;
  bool m_changingLanguage = false;
  bool m_windowGone = false;  // the command window has been destroyed
};

}  // namespace frame
