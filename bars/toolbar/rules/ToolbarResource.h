// The toolbar resource of an extern module. The bitmap of the same ID holds its images.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

namespace toolbar {

struct ToolbarResource {
  static constexpr WORD kSeparator = 0;

  SIZE imageSize;
  std::vector<WORD> commands;
};

// Nothing for an unknown version, for a toolbar without items, and for one with fewer than it claims.
std::optional<ToolbarResource> ParseToolbarResource(std::span<const WORD> words);
std::optional<ToolbarResource> LoadToolbarResource(HINSTANCE module, UINT id);

}  // namespace toolbar
