#include "frame/rules/DisplayLabel.h"

#include "platform/text/Strings.h"

namespace frame {

std::wstring ComposeDisplayLabel(std::span<const std::wstring> labels, const std::wstring& divider) {
  std::wstring composed;
  for (const std::wstring& label : labels) {
    if (label.empty()) continue;
    composed = composed.empty() ? label : text::Trim(composed) + divider + text::Trim(label);
  }
  return composed;
}

}  // namespace frame
