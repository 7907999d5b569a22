// Lists and tables that cross COM as a SAFEARRAY in a VARIANT, seen as vectors of plain values.
//
// A cell is a std::wstring, long, short, double, bool, enumeration or Variant. A row is a struct that
// names its columns in order:
//   struct LanguageRow {
//     std::wstring code, localName;
//     static auto Columns(auto& row) { return std::tie(row.code, row.localName); }
//   };
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "platform/com/Variant.h"

namespace com {
namespace detail {

// Counts from 0 whatever the array's lower bounds are. A list has one column.
class ArrayReader {
 public:
  // Empty unless the value is an array with that many dimensions.
  static std::optional<ArrayReader> Of(const VARIANT& value, UINT dimensions);
  size_t Rows() const { return m_size[0]; }
  // VT_EMPTY beyond the last column.
  Variant Cell(size_t row, size_t column) const;

 private:
  SAFEARRAY* m_array = nullptr;
  VARTYPE m_cellType = VT_EMPTY;
  LONG m_first[2] = {0, 0};
  size_t m_size[2] = {0, 1};
};

// A list when `columns` is not given.
Variant MakeArray(VARTYPE cellType, size_t rows, std::optional<size_t> columns);
void PutCell(Variant& array, size_t row, size_t column, const Variant& cell);

template <class T>
bool ReadCell(Variant cell, T& out) {
  auto take = [&](auto value) {
    if (value) out = static_cast<T>(std::move(*value));
    return value.has_value();
  };
  if constexpr (std::is_same_v<T, Variant>) {
    return take(std::optional(std::move(cell)));
  } else if constexpr (std::is_same_v<T, std::wstring>) {
    return take(ToText(cell));
  } else if constexpr (std::is_same_v<T, bool>) {
    return take(ToBool(cell));
  } else if constexpr (std::is_same_v<T, double>) {
    return take(ToDouble(cell));
  } else {
    return take(ToLong(cell));
  }
}

template <class T>
Variant MakeCell(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Variant(static_cast<long>(value));
  } else {
    return Variant(value);
  }
}

}  // namespace detail

// Nothing unless the value is a one-dimensional array, of VARIANTs or of a plain type such as VT_I4.
// An element that does not convert to T is left out.
template <class T>
std::optional<std::vector<T>> ReadList(const VARIANT& value) {
  const auto array = detail::ArrayReader::Of(value, 1);
  if (!array) return std::nullopt;
  std::vector<T> list;
  for (size_t index = 0; index < array->Rows(); ++index) {
    if (T element{}; detail::ReadCell(array->Cell(index, 0), element)) list.push_back(std::move(element));
  }
  return list;
}

// Nothing unless the value is a two-dimensional array of VARIANTs, indexed (row, column). Missing
// columns read as empty; a row with a cell that does not convert is left out.
template <class Row>
std::optional<std::vector<Row>> ReadTable(const VARIANT& value) {
  const auto array = value.vt == (VT_ARRAY | VT_VARIANT) ? detail::ArrayReader::Of(value, 2) : std::nullopt;
  if (!array) return std::nullopt;
  std::vector<Row> rows;
  for (size_t index = 0; index < array->Rows(); ++index) {
    Row row{};
    size_t column = 0;
    auto read = [&](auto&... cells) {
      return (detail::ReadCell(array->Cell(index, column++), cells) && ...);
    };
    if (std::apply(read, Row::Columns(row))) rows.push_back(std::move(row));
  }
  return rows;
}

// A one-dimensional array of VARIANTs, or of the plain `cellType`.
template <class T>
Variant MakeList(const std::vector<T>& list, VARTYPE cellType = VT_VARIANT) {
  Variant array = detail::MakeArray(cellType, list.size(), std::nullopt);
  for (size_t index = 0; index < list.size(); ++index) {
    detail::PutCell(array, index, 0, detail::MakeCell(list[index]));
  }
  return array;
}

template <class Row>
Variant MakeTable(const std::vector<Row>& rows) {
  constexpr size_t kColumns = std::tuple_size_v<decltype(Row::Columns(rows.front()))>;
  Variant array = detail::MakeArray(VT_VARIANT, rows.size(), kColumns);
  for (size_t index = 0; index < rows.size(); ++index) {
    size_t column = 0;
    auto write = [&](auto&... cells) {
      (detail::PutCell(array, index, column++, detail::MakeCell(cells)), ...);
    };
    std::apply(write, Row::Columns(rows[index]));
  }
  return array;
}

}  // namespace com
