// The header's three rows of three cells.
#pragma once

#include <array>

namespace header {

inline constexpr int kRows = 3;
inline constexpr int kColumns = 3;

struct Cell {
  int row;
  int column;

  constexpr size_t Index() const { return row * kColumns + column; }
  bool operator==(const Cell&) const = default;
};

// Shows the device status as a rule, and is the only cell that can span its row.
inline constexpr Cell kStatusCell = {2, 0};

// Row by row, indexed by Cell::Index.
template <class T>
using Grid = std::array<T, kRows * kColumns>;

}  // namespace header
