/*
 * Nests a flat list of rows by keeping a stack of open popups; a closed one becomes a child of the
 * one below it.
 */
#include "bars/menubar/building/MenuTree.h"

namespace menubar {

MenuTree NestMenuRows(std::span<const MenubarItemRow> rows) {
  std::vector<MenuNode> open(1);  // the root, and the popups that have begun
  for (const MenubarItemRow& row : rows) {
    if (row.type == kPOPUP_BEGIN) {
      open.push_back({row});
    } else if (row.type == kPOPUP_END && open.size() > 1) {
      // Reached only with a popup open, so the root is never closed.
      MenuNode closed = std::move(open.back());
      open.pop_back();
      open.back().children.push_back(std::move(closed));
    } else if (row.type == kMENUITEM || row.type == kSEPARATOR) {
      open.back().children.push_back({row});
    }
  }
  return std::move(open.back().children);
}

}  // namespace menubar
