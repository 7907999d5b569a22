#include "dispbase/writing/TrackingTip.h"

#include "platform/text/Strings.h"

namespace dispbase {
namespace {

constexpr size_t kLongestTip = 8191;
constexpr int kGapBelowIcon = 5;

POINT Below(HWND icon) {
  const RECT rect = ui::ScreenRect(icon);
  return {rect.left, rect.bottom + kGapBelowIcon};
}

}  // namespace

void TrackingTip::ShowTrackingTip(HWND icon, const std::wstring& text) {
  if (!icon || text == m_text) return;
  m_text = text;
  m_window.Show(GetParent(icon), Below(icon), text::TrimRight(text.substr(0, kLongestTip)));
}

void TrackingTip::MoveTrackingTip(HWND icon) {
  if (!m_text.empty()) m_window.MoveTo(Below(icon));
}

void TrackingTip::Hide() {
  if (!std::exchange(m_text, {}).empty()) m_window.Hide();
}

}  // namespace dispbase
