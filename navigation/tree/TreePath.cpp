/*
 * Walks a path of ids down from the roots, one level per id.
 */
#include "navigation/tree/TreePath.h"

#include <algorithm>

#include "platform/text/Strings.h"

namespace navigation {

TreePath ResolvePath(const ItemTree& tree, std::wstring_view text) {
  // Without a bar the options are empty and the whole text is the path.
  const size_t options = std::min(text.find(L'|'), text.size());
  TreePath path{.jump = text::Contains(text.substr(options), L"Jump=true")};
  ItemHandle menu = kNoItem;
  for (const std::wstring& id : text::Split(text.substr(0, options), L'/')) {
    if (id.empty()) continue;
    const std::vector<ItemHandle>& entries = tree.Children(menu);
    const auto found = std::ranges::find_if(
        entries, [&](ItemHandle entry) { return tree[entry].IsShown() && tree[entry].id == id; });
    // An unknown id ends the walk, but the items found so far are still returned.
    if (found == entries.end()) break;
    menu = path.items.emplace_back(*found);
  }
  return path;
}

}  // namespace navigation
