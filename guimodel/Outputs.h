// How the model writes its out arguments. Unlike com::Put these skip a null pointer, because callers pass
// null for what they do not need and the interface knows no failure code for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace guimodel {

template <class Out, class Value>
void Give(Out* out, const Value& value) {
  if (out) com::Put(out, value);
}

// The rest return whether there was something to give.

inline bool GiveUnlessEmpty(BSTR* out, std::wstring_view text) {
  if (!text.empty()) Give(out, text);
  return !text.empty();
}

inline bool GiveOrNull(BSTR* out, std::wstring_view text) {
  if (out) *out = nullptr;
  return GiveUnlessEmpty(out, text);
}

template <class Row>
bool GiveTable(VARIANT* out, const std::vector<Row>& rows) {
  if (!out || rows.empty()) return false;
  com::Put(out, com::MakeTable(rows));
  return true;
}

// A list may be empty.
inline bool GiveList(VARIANT* out, const std::vector<std::wstring>& texts) {
  if (out) com::Put(out, com::MakeList(texts));
  return out != nullptr;
}

}  // namespace guimodel
