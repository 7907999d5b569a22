#include "navigation/tree/MenuVisibility.h"

#include <algorithm>
#include <set>

#include "dispbase/menu/MenuReport.h"
#include "dispbase/text/Placeholder.h"

namespace navigation {

std::vector<EntryVisibility> MenuVisibility(const ItemTree& tree, ItemHandle menu, const VARIANT& report) {
  const auto rows = dispbase::ReadMenuReport(report);
  if (!rows) return {};
  std::set<std::wstring_view> offered;
  for (const dispbase::MenuReportRow& row : *rows) {
    if (row.Offered() && row.kindIsShort) offered.insert(row.name);
  }

  // In a menu with placeholders the frame decides, once it has matched them against the report.
  const bool frameDecides = std::ranges::any_of(
      tree[menu].children, [&](ItemHandle entry) { return dispbase::IsPlaceholder(tree[entry].id); });
  std::vector<EntryVisibility> entries;
  for (const ItemHandle entry : tree[menu].children) {
    if (tree[entry].type == ITEM_MODULE) {
      entries.push_back({entry, true});  // a module is ours, so the device never reports it
    } else if (!frameDecides) {
      entries.push_back({entry, offered.contains(tree[entry].id)});
    }
  }
  return entries;
}

}  // namespace navigation
