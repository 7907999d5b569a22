// Finds out which items of the SDK's menu-item report the placeholders of a menu stand for.
#pragma once

#include <oaidl.h>

#include <optional>
#include <span>
#include <string>

namespace dispbase {

struct MenuEntryMatch {
  // Of a placeholder: the name that it was last resolved to.
  std::wstring id;
  // ParseNumericId of the ID in the description. It stays when the placeholder is resolved.
  std::optional<long> placeholder;

  // The answers of the matcher.
  bool changed = false;  // `id` is a new name
  bool present = false;  // the device's menu has the item
};

// Named entries find their own items. A placeholder keeps its distance from the matched entry before it, else
// from the one after it, else takes the first item left; placeholders of one number get the same name.
// Gives the number of changed entries; -1, with nothing touched, for no entries or a value that is no report.
long ApplyMenuItemsExt(const VARIANT& report, std::span<MenuEntryMatch> entries);

}  // namespace dispbase
