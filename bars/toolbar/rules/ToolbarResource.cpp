#include "bars/toolbar/rules/ToolbarResource.h"

namespace toolbar {

std::optional<ToolbarResource> ParseToolbarResource(std::span<const WORD> words) {
  enum Word { kVersion, kWidth, kHeight, kCount, kFirstItem };
  constexpr WORD kKnownVersion = 1;
  if (words.size() < kFirstItem || words[kVersion] != kKnownVersion) return std::nullopt;
  const auto items = words.subspan(kFirstItem);
  const WORD count = words[kCount];
  if (count == 0 || count > items.size()) return std::nullopt;
  return ToolbarResource{{words[kWidth], words[kHeight]}, {items.begin(), items.begin() + count}};
}

std::optional<ToolbarResource> LoadToolbarResource(HINSTANCE module, UINT id) {
  constexpr WORD kResourceType = 241;
  const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kResourceType));
  const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!data) return std::nullopt;
  return ParseToolbarResource(
      {static_cast<const WORD*>(data), SizeofResource(module, resource) / sizeof(WORD)});
}

}  // namespace toolbar
