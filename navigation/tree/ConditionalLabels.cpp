#include "navigation/tree/ConditionalLabels.h"

#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace navigation {
namespace {

// The cells stay unconverted, since only a text counts. The tree has no use for the tooltip column.
struct Row {
  com::Variant key;
  com::Variant label;

  static auto Columns(auto& row) { return std::tie(row.key, row.label); }
};

std::wstring TextOf(const VARIANT& cell) { return cell.vt == VT_BSTR ? com::Text(cell.bstrVal) : L""; }

}  // namespace

ConditionalLabels ReadConditionalLabels(const VARIANT& table) {
  ConditionalLabels labels;
  for (const Row& row : com::ReadTable<Row>(table).value_or(std::vector<Row>())) {
    const std::wstring key = TextOf(row.key);
    if (key.empty()) continue;
    std::wstring& label = labels[key];
    if (std::wstring text = TextOf(row.label); !text.empty()) label = std::move(text);
  }
  return labels;
}

}  // namespace navigation
