// The text that the navigation bar shows for a display.
#pragma once

#include <span>
#include <string>

namespace frame {

// Joins the labels of the displays on the way down the tree, leaving out the empty ones.
std::wstring ComposeDisplayLabel(std::span<const std::wstring> labels, const std::wstring& divider);

}  // namespace frame
