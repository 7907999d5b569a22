#include "platform/com/Table.h"

namespace com::detail {
namespace {

// The size of the types whose elements fit the value field of a VARIANT; 0 for all others.
size_t ElementSize(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4: return 4;
    case VT_R8: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

// The tag is the sender's word. An array is read by it only if its elements have that size, and if the system
// copies them as that type: a number taken for a text would be freed.
bool HoldsType(SAFEARRAY& array, VARTYPE type) {
  constexpr int kOwningKinds = FADF_BSTR | FADF_VARIANT | FADF_UNKNOWN | FADF_DISPATCH | FADF_RECORD;
  const int kind = type == VT_BSTR ? FADF_BSTR : type == VT_VARIANT ? FADF_VARIANT : 0;
  return SafeArrayGetElemsize(&array) == ElementSize(type) && (array.fFeatures & kOwningKinds) == kind;
}

}  // namespace

std::optional<ArrayReader> ArrayReader::Of(const VARIANT& value, UINT dimensions) {
  if ((value.vt & ~VT_TYPEMASK) != VT_ARRAY || !value.parray) return std::nullopt;
  ArrayReader reader;
  reader.m_array = value.parray;
  reader.m_cellType = value.vt & VT_TYPEMASK;
  if (SafeArrayGetDim(value.parray) != dimensions || !HoldsType(*value.parray, reader.m_cellType)) {
    return std::nullopt;
  }
  for (UINT dimension = 0; dimension < dimensions; ++dimension) {
    const SAFEARRAYBOUND& bound = *(value.parray->rgsabound + (dimensions - 1 - dimension));  // last first
    reader.m_first[dimension] = bound.lLbound;
    reader.m_size[dimension] = bound.cElements;
  }
  return reader;
}

Variant ArrayReader::Cell(size_t row, size_t column) const {
  Variant cell;
  if (column >= m_size[1]) return cell;
  LONG index[] = {m_first[0] + static_cast<LONG>(row), m_first[1] + static_cast<LONG>(column)};
  if (m_cellType == VT_VARIANT) {
    SafeArrayGetElement(m_array, index, cell.Put());
  } else if (SUCCEEDED(SafeArrayGetElement(m_array, index, &cell.llVal))) {
    cell.vt = m_cellType;
  }
  return cell;
}

Variant MakeArray(VARTYPE cellType, size_t rows, std::optional<size_t> columns) {
  SAFEARRAYBOUND bounds[] = {{static_cast<ULONG>(rows), 0}, {static_cast<ULONG>(columns.value_or(0)), 0}};
  Variant array;
  array.parray = SafeArrayCreate(cellType, columns ? 2 : 1, bounds);
  if (!array.parray) throw Error(E_OUTOFMEMORY);
  array.vt = VT_ARRAY | cellType;
  return array;
}

void PutCell(Variant& array, size_t row, size_t column, const Variant& cell) {
  LONG index[] = {static_cast<LONG>(row), static_cast<LONG>(column)};
  const VARTYPE type = array.vt & VT_TYPEMASK;
  if (type == VT_VARIANT) {
    Check(SafeArrayPutElement(array.parray, index, const_cast<Variant*>(&cell)));
    return;
  }
  Variant plain;
  Check(ChangeType(cell, type, plain));
  // A string is given as itself, every other element by its address.
  Check(SafeArrayPutElement(array.parray, index, type == VT_BSTR ? plain.byref : &plain.llVal));
}

}  // namespace com::detail
