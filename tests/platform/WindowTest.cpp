/*
 * Tests subclassed windows and the splitter with real windows and messages sent straight to them.
 * Probe puts a test's handler into the message path, and the number that comes back tells whether
 * the handler or the window's own class answered. The later tests compare geometry, against an
 * untouched twin window or against positions worked out beforehand.
 */
#include <gtest/gtest.h>

#include "platform/ui/Splitter.h"
#include "platform/ui/WindowClass.h"
#include "tests/common/Desktop.h"

namespace {

// Runs `handler` on WM_GETTEXTLENGTH, whose default answer shows whether the message went on.
struct Probe : ui::Window {
  std::function<ui::Result()> handler;
  ui::Result OnMessage(const ui::Message& message) override {
    // Calls a copy because the handler may destroy this object and with it the member; the copy
    // keeps the captured variables alive until the call returns.
    return message.id == WM_GETTEXTLENGTH ? std::function(handler)() : ui::kUnhandled;
  }
};

class Window : public testing::Test {
 protected:
  // The text has three characters, so an answer of 3 means that the Static class replied.
  Window() { label.Create({.className = L"Static", .parent = top.Handle(), .text = L"abc"}); }
  static LRESULT Ask(HWND window) { return SendMessageW(window, WM_GETTEXTLENGTH, 0, 0); }

  test::TopWindow top;
  Probe label;
};

TEST_F(Window, AnswersOrPassesOnAndStopsExceptions) {
  label.handler = [] { return 42; };
  EXPECT_EQ(Ask(label.Handle()), 42);
  label.handler = []() -> ui::Result { throw std::runtime_error("fault"); };
  // The exception must not pass through the system's message dispatch; it counts as unhandled, and
  // the class answers 3.
  EXPECT_EQ(Ask(label.Handle()), 3);
}

TEST_F(Window, TheWindowMayGoInsideAHandler) {
  label.handler = [&] {
    // Destroys the parent and therefore the label whose message is being handled. Passing the
    // message on afterwards must find no window, hence 0.
    top.Destroy();
    return ui::kUnhandled;
  };
  EXPECT_EQ(Ask(label.Handle()), 0);
  EXPECT_EQ(label.Handle(), nullptr);
}

TEST_F(Window, TheObjectMayGoInsideAHandler) {
  const HWND foreign =
      CreateWindowW(L"Static", L"abcd", WS_CHILD, 0, 0, 0, 0, top.Handle(), nullptr, nullptr, nullptr);
  // Remembered to show below that the subclass removed itself along with its object.
  const LONG_PTR original = GetWindowLongPtrW(foreign, GWLP_WNDPROC);
  auto probe = std::make_unique<Probe>();
  ASSERT_TRUE(probe->Subclass(foreign));
  probe->handler = [&] {
    // Deletes the probe while its OnMessage is still running, so nothing after this may touch its
    // members.
    probe.reset();
    return ui::kUnhandled;
  };
  // The window outlives the probe and answers with the length of "abcd".
  EXPECT_EQ(Ask(foreign), 4);
  EXPECT_EQ(GetWindowLongPtrW(foreign, GWLP_WNDPROC), original);
}

// A window of ours answers its client area itself where it has no frame; with one, the system does. Either
// way a subclassed window and its untouched twin agree, also after a move and after its frame changes.
TEST_F(Window, HasTheClientAreaThatTheSystemWouldGiveIt) {
  static const ui::WindowClass kOwnClass(L"ClientAreaProbe", COLOR_WINDOW);
  struct Case {
    const wchar_t* className;
    DWORD style, exStyle;
  } const cases[] = {
      {L"Static", 0, 0},
      {L"Static", SS_SUNKEN, 0},
      {L"Static", 0, WS_EX_CLIENTEDGE},
      {L"Button", BS_PUSHBUTTON, 0},
      {L"#32770", DS_CONTROL, WS_EX_CONTROLPARENT},
      {L"#32770", WS_VSCROLL, 0},
      {kOwnClass.Name(), 0, 0},
      {kOwnClass.Name(), WS_BORDER | WS_HSCROLL, WS_EX_STATICEDGE},
      {kOwnClass.Name(), WS_CAPTION | WS_THICKFRAME, WS_EX_DLGMODALFRAME},
  };
  for (const Case& shape : cases) {
    SCOPED_TRACE(testing::Message() << shape.className << " " << std::hex << shape.style << " "
                                    << shape.exStyle);
    ui::Window ours, twin;
    for (ui::Window* window : {&ours, &twin}) {
      window->Create({.className = shape.className,
                      .parent = top.Handle(),
                      .style = WS_CHILD | WS_VISIBLE | shape.style,
                      .exStyle = shape.exStyle,
                      .rect = {10, 10, 110, 60}});
    }
    // Only ours keeps its subclass; the twin has its class's procedure back.
    const HWND plain = twin.Handle();
    twin.Unsubclass();
    const auto agree = [&] {
      const RECT ourArea = ui::ClientRect(ours.Handle()), twinArea = ui::ClientRect(plain);
      EXPECT_TRUE(EqualRect(&ourArea, &twinArea));
    };
    agree();
    // Grows both windows from 100 by 50 to 200 by 120, so the client area has to be worked out
    // anew.
    for (const HWND window : {ours.Handle(), plain}) ui::Move(window, {5, 20, 205, 140});
    agree();
    for (const HWND window : {ours.Handle(), plain}) {
      // Toggles the scroll bar: the shape that began with one loses it, and the others gain it.
      SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) ^ WS_VSCROLL);
      // A changed style affects the frame once SWP_FRAMECHANGED makes the system recalculate it;
      // the other flags keep place, size and order.
      SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    agree();
    DestroyWindow(plain);
  }
}

class Splitter : public testing::Test {
 protected:
  // The tests rely on these numbers: 400 by 300, the bar at 100, and no pane smaller than 20.
  void Build(ui::Splitter& splitter) {
    ASSERT_TRUE(splitter.Create(top.Handle(), {0, 0, 400, 300}));
    first.Create({.className = L"Static", .parent = splitter.Handle()});
    second.Create({.className = L"Static", .parent = splitter.Handle()});
    splitter.SetPanes(first.Handle(), second.Handle());
    splitter.SetMinimumPaneSize(20);
    splitter.SetPosition(100);
  }

  test::TopWindow top;
  ui::Window first, second;
};

TEST_F(Splitter, FollowsADragWithinItsLimitsAndKeepsThePositionWhileHidden) {
  ui::Splitter splitter(ui::Splitter::Layout::SideBySide);
  Build(splitter);
  // Takes hold one pixel inside the bar, and the drag keeps that distance.
  splitter.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(101, 5));
  splitter.Send(WM_MOUSEMOVE, 0, MAKELPARAM(-50, 5));
  // The mouse at -50 would put the bar at -51, so the minimum pane size holds it at 20.
  EXPECT_EQ(splitter.Position(), 20);
  // 151 less the one pixel gives 150, whatever limit was hit on the way.
  splitter.Send(WM_MOUSEMOVE, 0, MAKELPARAM(151, 5));
  splitter.Send(WM_LBUTTONUP);
  // Comes after the button is released and must not move the bar.
  splitter.Send(WM_MOUSEMOVE, 0, MAKELPARAM(300, 5));

  splitter.ShowOnly(ui::Splitter::Pane::Second);
  EXPECT_FALSE(IsWindowVisible(first.Handle()));
  EXPECT_EQ(ui::Width(ui::RectInParent(second.Handle())), 400);
  // Shows both panes again, with the bar where the drag left it.
  splitter.ShowOnly(std::nullopt);
  EXPECT_EQ(ui::RectInParent(first.Handle()).right, 150);
  EXPECT_EQ(ui::RectInParent(second.Handle()).left, 150 + ui::Splitter::kBarSize);
}

TEST_F(Splitter, KeepsTheFixedPaneThroughResizingAndPassesCommandsUp) {
  ui::Splitter splitter(ui::Splitter::Layout::Stacked, ui::Splitter::Pane::Second);
  Build(splitter);
  // Far too small for both panes; the second one's intended size must survive this.
  ui::Move(splitter.Handle(), {0, 0, 400, 10});
  ui::Move(splitter.Handle(), {0, 0, 400, 500});
  // The second pane and the bar took 300 - 100 = 200, so at a height of 500 the first pane ends at
  // 300.
  EXPECT_EQ(ui::RectInParent(first.Handle()).bottom, 300);

  splitter.Send(WM_COMMAND, 7);
  ASSERT_EQ(top.received.size(), 1u);
  EXPECT_EQ(top.received[0].wParam, 7u);
}

}  // namespace
