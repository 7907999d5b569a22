#include "simulator/host/MainWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "interfaces/ProgIds.h"
#include "platform/ui/WindowClass.h"

namespace sim {
namespace {

// The tree gets a fifth of the width, in which its three columns should fit.
constexpr SIZE kWindowSize = {1520, 720};
constexpr UINT kTickTimer = 1;
constexpr UINT kTickMilliseconds = 250;
// The frame's own timers, for start-up and for the buttons of a module, have all fired by then.
constexpr int kTicksUntilComplete = 4;
constexpr long kNoAnswerFromDevice = -3;

RECT CentredOnScreen() {
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  const int width = std::min<int>(kWindowSize.cx, ui::Width(screen));
  const int height = std::min<int>(kWindowSize.cy, ui::Height(screen));
  return ui::RectAt((screen.left + screen.right - width) / 2, (screen.top + screen.bottom - height) / 2,
                    width, height);
}

}  // namespace

MainWindow::MainWindow(Sdk& sdk, Instrument& instrument, const Options& options)
    : m_sdk(sdk), m_instrument(instrument), m_switches(sdk, [this](bool on) { SetConnected(on); }) {
  static const ui::WindowClass kClass(L"SimulatorHost", COLOR_BTNFACE);
  const std::wstring title = options.directory + L" - Device simulator";
  Create({.className = kClass.Name(),
          .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
          .exStyle = WS_EX_CONTROLPARENT,
          .rect = CentredOnScreen(),
          .text = title.c_str()});
  m_host.Create(Handle(), progid::kFrame);
  m_switches.Create(Handle());
  m_offlineNotice.Create({.className = L"Static",
                          .parent = Handle(),
                          .style = WS_CHILD | SS_CENTER | SS_CENTERIMAGE,
                          .text = L"This function needs the device. Go online to continue."});
  ui::SetFont(m_offlineNotice.Handle(), GetWindowFont(m_switches.Handle()));
  m_frame = m_host.Control<ISDKModule>();
  if (!m_frame) throw std::runtime_error("the frame control cannot be created");
  LayOut();
  ShowWindow(Handle(), SW_SHOWNORMAL);

  sdk.journal.onCall = [this](const Call& call) {
    m_closing |= call.operation == "RequestClose";
    return S_OK;
  };
  SetConnected(true);
  sdk.Initialize(*m_frame, L"Gui", options.functionId, options.initString);
  SetTimer(Handle(), kTickTimer, kTickMilliseconds, nullptr);
}

MainWindow::~MainWindow() {
  m_sdk.Shutdown(*m_frame);
  m_sdk.journal.onCall = nullptr;
  m_frame.Reset();
  m_host.Destroy();
  Destroy();
}

void MainWindow::Run() {
  while (!m_closing) DispatchNext();
}

void MainWindow::RunUntilComplete() {
  while (!m_closing && m_ticks < kTicksUntilComplete) DispatchNext();
}

void MainWindow::DispatchNext() {
  MSG message;
  m_closing |= GetMessageW(&message, nullptr, 0, 0) <= 0;
  if (m_closing || m_host.PreTranslateMessage(message)) return;
  // Of the keys that the frame declines only Tab is ours: Enter and Escape belong to its fields.
  const bool tab = message.message == WM_KEYDOWN && message.wParam == VK_TAB;
  if (tab && IsDialogMessageW(Handle(), &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void MainWindow::LayOut() {
  const RECT client = ui::ClientRect(Handle());
  const int border = client.bottom - m_switches.TemplateSize().cy;
  for (const HWND window : {m_host.Handle(), m_offlineNotice.Handle()})
    ui::Move(window, {0, 0, client.right, border});
  ui::Move(m_switches.Handle(), {0, border, client.right, client.bottom});
}

void MainWindow::Tick() {
  ++m_ticks;
  m_sdk.replies.Deliver();
  if (m_connected) m_instrument.SetTime(m_ticks * (kTickMilliseconds / 1000.0));
}

void MainWindow::SetConnected(bool connected) {
  m_connected = connected;
  m_sdk.Set(kCommunicationStatus, connected ? 0 : kNoAnswerFromDevice);
  m_sdk.SetConnectionStatus(*m_frame, connected ? kConnected : kDisconnected);
  // A frame that needs the device makes itself invisible, and leaves its last picture behind.
  const bool hidden = !connected && !(ui::Style(m_host.ControlWindow()) & WS_VISIBLE);
  ui::Show(m_host.Handle(), !hidden);
  ui::Show(m_offlineNotice.Handle(), hidden);
}

ui::Result MainWindow::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE: LayOut(); return 0;
    case WM_TIMER: Tick(); return 0;
    case WM_SETFOCUS: SetFocus(m_host.ControlWindow()); return 0;
    case WM_CLOSE: m_closing = true; return 0;
    default: return ui::kUnhandled;
  }
}

}  // namespace sim
