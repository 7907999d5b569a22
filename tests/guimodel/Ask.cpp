#include "tests/guimodel/Ask.h"

#include <gtest/gtest.h>

#include "platform/text/Encoding.h"

namespace guimodel_test {
namespace {

std::string DescribeCell(SAFEARRAY* array, LONG row, LONG column) {
  LONG index[] = {row, column};
  VARIANT cell{};
  EXPECT_EQ(SafeArrayGetElement(array, index, &cell), S_OK);
  if (cell.vt == VT_BSTR) return Describe(cell.bstrVal);
  if (cell.vt == VT_I4) return std::to_string(cell.lVal);
  if (cell.vt == VT_BOOL && cell.boolVal == VARIANT_TRUE) return "true";
  if (cell.vt == VT_BOOL && cell.boolVal == VARIANT_FALSE) return "false";
  return "?";
}

LONG Extent(SAFEARRAY* array, UINT dimension) {
  LONG last = 0;
  SafeArrayGetUBound(array, dimension, &last);
  return last + 1;
}

}  // namespace

std::string Describe(BSTR text) {
  if (text == Untouched<BSTR>()) return "-";
  if (!text) return "null";
  const std::string utf8 = ::text::ToUtf8(text);
  SysFreeString(text);
  return "'" + utf8 + "'";
}

std::string Describe(VARIANT value) {
  if (value.vt == kUntouched) return "-";
  if (value.vt != (VT_ARRAY | VT_VARIANT)) return "?";
  const bool isTable = SafeArrayGetDim(value.parray) == 2;
  std::string text;
  for (LONG row = 0; row < Extent(value.parray, 1); ++row) {
    if (row > 0) text += isTable ? "; " : " ";
    for (LONG column = 0; column < (isTable ? Extent(value.parray, 2) : 1); ++column) {
      text += (column > 0 ? " " : "") + DescribeCell(value.parray, row, column);
    }
  }
  VariantClear(&value);
  return isTable ? "[" + text + "]" : "(" + text + ")";
}

std::string DescribeResult(HRESULT result) {
  if (result == S_OK) return "S_OK";
  return result == S_FALSE ? "S_FALSE" : std::to_string(result);
}

}  // namespace guimodel_test
