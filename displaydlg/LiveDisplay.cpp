#include "displaydlg/LiveDisplay.h"

namespace displaydlg {
namespace {

// A foreign module that asks for a layout whenever it gets one must not hang the application.
constexpr int kMostLayoutsInARow = 4;

}  // namespace

HRESULT LiveDisplay::Initialize(DisplayLinks links, DisplayType type) {
  m_context.type = type;
  m_pending.build = true;
  if (m_working) return S_FALSE;
  if (m_builder.IsFirstBuild()) m_context.links = std::move(links);
  const Outcome outcome = Settle();
  return FAILED(outcome.build) ? outcome.build : outcome.layout;
}

HRESULT LiveDisplay::LayoutDisplay() {
  RequestLayout();
  return m_working ? S_FALSE : Settle().layout;
}

void LiveDisplay::SetMenuReport(const VARIANT& report) {
  if (dispbase::ReadMenuReport(report)) m_pending.report = report;
}

void LiveDisplay::SetType(long sdkType, long index) {
  if (m_placeholders.SetType(sdkType, index)) m_pending.build = true;
}

void LiveDisplay::Disconnect() {
  m_pending.disconnect = true;
  // Nothing can register anew without these.
  m_context.links.manager.Reset();
  m_context.links.processing.Reset();
  m_context.links.menu.Reset();
  m_builder.StopObservingMenu();
  m_placeholders.StopObservingTypes();
  m_fields.DisconnectAllFields();
}

LiveDisplay::Outcome LiveDisplay::Settle() noexcept {
  m_working = true;
  Outcome outcome;
  com::Guard([&] {
    while (DoNextStep(outcome)) {
    }
  });
  m_working = false;
  return outcome;
}

bool LiveDisplay::DoNextStep(Outcome& outcome) {
  if (m_pending.disconnect) {
    Release();
  } else if (std::exchange(m_pending.build, false)) {
    outcome.build = com::Guard([&] { return m_builder.Build(m_pending.disconnect); });
    m_pending.layout = outcome.build == S_OK;
  } else if (const auto report = std::exchange(m_pending.report, std::nullopt)) {
    if (const auto rows = dispbase::ReadMenuReport(*report)) m_fields.ApplyMenuStates(*rows);
    m_placeholders.Resolve(*report);
  } else if (RefreshFields()) {
    RequestLayout();
  } else if (std::exchange(m_pending.layout, false) && outcome.layouts++ < kMostLayoutsInARow) {
    outcome.layout = m_view.LayoutDisplay();
  } else {
    return false;
  }
  return true;
}

bool LiveDisplay::RefreshFields() {
  const auto refreshed = m_fields.Refresh(m_focus, std::exchange(m_pending.focused, false));
  if (refreshed.waiting && !std::exchange(m_focusedAsked, true)) {
    PostMessageW(m_context.window.Handle(), kRefreshFocused, 0, 0);
  }
  return refreshed.changed;
}

void LiveDisplay::Release() {
  m_builder.StopObservingMenu();
  m_fields.ReleaseAllFields();
  m_placeholders.Clear();
  m_context.links = {};
  m_context.factories.reset();
  m_pending = {};
}

}  // namespace displaydlg
