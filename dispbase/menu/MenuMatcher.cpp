#include "dispbase/menu/MenuMatcher.h"

#include <algorithm>

#include "dispbase/menu/MenuReport.h"

namespace dispbase {
namespace {

// Only an item of the first kind can stand in the place of a placeholder.
enum ItemKind : long { kAssignable = 0, kFirstFixed = 1, kLastFixed = 2 };

class Matcher {
 public:
  explicit Matcher(std::span<MenuEntryMatch> entries) : m_entries(entries), m_itemOf(entries.size()) {
    for (MenuEntryMatch& entry : m_entries) entry.changed = entry.present = false;
  }

  void Add(const MenuReportRow& row) {
    if (!row.Offered()) return;
    if (row.kind == kAssignable) {
      m_items.push_back({row.name});
      MatchByName(m_items.size() - 1);
    } else if (row.kind >= kFirstFixed && row.kind <= kLastFixed) {
      MarkPresent(row.name);
    }
  }

  void Resolve() {
    for (size_t entry = 0; entry < m_entries.size(); ++entry) {
      if (!m_entries[entry].placeholder || m_itemOf[entry]) continue;
      if (const auto item = ItemFor(entry)) AssignWithTwins(entry, *item);
    }
    for (const Item& item : m_items) {
      if (item.used) MarkPresent(item.name);
    }
  }

 private:
  struct Item {
    std::wstring name;
    bool used = false;
  };

  void MarkPresent(const std::wstring& name) {
    for (MenuEntryMatch& entry : m_entries) {
      if (entry.id == name) entry.present = true;
    }
  }

  void Assign(size_t entry, size_t item) {
    m_itemOf[entry] = item;
    m_items[item].used = true;
    m_entries[entry].changed = m_entries[entry].id != m_items[item].name;
    m_entries[entry].id = m_items[item].name;
  }

  void MatchByName(size_t item) {
    for (size_t entry = 0; entry < m_entries.size(); ++entry) {
      const bool open = !m_entries[entry].placeholder && !m_itemOf[entry];
      if (open && m_entries[entry].id == m_items[item].name) Assign(entry, item);
    }
  }

  template <class Predicate>
  std::optional<size_t> FirstFree(Predicate wanted) const {
    for (size_t item = 0; item < m_items.size(); ++item) {
      if (!m_items[item].used && wanted(m_items[item])) return item;
    }
    return std::nullopt;
  }

  // The item as far from that of the nearest matched entry, in that direction, as the entries are apart.
  std::optional<size_t> BesideNeighbour(ptrdiff_t entry, ptrdiff_t direction) const {
    for (ptrdiff_t other = entry + direction; other >= 0 && other < std::ssize(m_itemOf);
         other += direction) {
      const std::optional<size_t> anchor = m_itemOf[other];
      if (!anchor) continue;
      const ptrdiff_t item = static_cast<ptrdiff_t>(*anchor) + entry - other;
      if (item >= 0 && item < std::ssize(m_items) && !m_items[item].used) return item;
      break;
    }
    return std::nullopt;
  }

  std::optional<size_t> ItemFor(size_t entry) const {
    for (const ptrdiff_t direction : {-1, 1}) {
      if (const auto item = BesideNeighbour(static_cast<ptrdiff_t>(entry), direction)) return item;
    }
    return FirstFree([](const Item&) { return true; });
  }

  void AssignWithTwins(size_t entry, size_t item) {
    Assign(entry, item);
    auto sameName = [&](const Item& other) { return other.name == m_items[item].name; };
    for (size_t twin = 0; twin < m_entries.size(); ++twin) {
      if (m_itemOf[twin] || m_entries[twin].placeholder != m_entries[entry].placeholder) continue;
      Assign(twin, FirstFree(sameName).value_or(item));
    }
  }

  std::span<MenuEntryMatch> m_entries;
  std::vector<std::optional<size_t>> m_itemOf;  // by entry
  std::vector<Item> m_items;
};

}  // namespace

long ApplyMenuItemsExt(const VARIANT& report, std::span<MenuEntryMatch> entries) {
  const auto rows = ReadMenuReport(report);
  if (!rows || entries.empty()) return -1;
  Matcher matcher(entries);
  for (const MenuReportRow& row : *rows) matcher.Add(row);
  matcher.Resolve();
  return static_cast<long>(std::ranges::count_if(entries, &MenuEntryMatch::changed));
}

}  // namespace dispbase
