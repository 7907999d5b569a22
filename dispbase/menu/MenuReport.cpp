#include "dispbase/menu/MenuReport.h"

#include "platform/com/Table.h"

namespace dispbase {
namespace {

struct Cells {
  com::Variant name;
  double state = 0;  // holds every 32-bit integer, signed or not
  com::Variant kind;

  static auto Columns(auto& row) { return std::tie(row.name, row.state, row.kind); }
};

}  // namespace

std::optional<std::vector<MenuReportRow>> ReadMenuReport(const VARIANT& report) {
  const auto table = com::ReadTable<Cells>(report);
  if (!table) return std::nullopt;
  std::vector<MenuReportRow> rows;
  for (const Cells& cells : *table) {
    auto name = com::ToText(cells.name);
    if (!name || !(cells.state >= LONG_MIN && cells.state <= ULONG_MAX)) continue;
    const bool complete = cells.name.vt != VT_EMPTY && cells.kind.vt != VT_EMPTY;
    rows.push_back({.name = std::move(*name),
                    .state = static_cast<unsigned short>(static_cast<long long>(cells.state)),
                    .kind = complete ? com::ToLong(cells.kind) : std::nullopt,
                    .kindIsShort = cells.kind.vt == VT_I2});
  }
  return rows;
}

}  // namespace dispbase
