/*
 * Packs dates, ranges, states and lists into variants, and describes a variant as text that names
 * its type.
 */
#include "simulator/sdk/Fact.h"

#include <map>

#include "platform/com/Table.h"
#include "platform/text/Encoding.h"

namespace sim {

com::Variant Date(int year, int month, int day) {
  constexpr int kFirstYear = 1900;
  // Day, month and years since 1900 take a byte each from the top down: 15 March 2024 is 0x0F037C.
  // The year has to lie in 1900 to 2155 to stay within its byte.
  return com::Variant(day << 16 | month << 8 | (year - kFirstYear));
}

com::Variant Ranges(const std::vector<std::pair<double, double>>& ranges) {
  std::vector<double> bounds;
  // The pairs are laid flat: 1 to 2 and 5 to 8 become 1, 2, 5, 8.
  for (const auto& [minimum, maximum] : ranges) bounds.insert(bounds.end(), {minimum, maximum});
  return com::MakeList(bounds);
}

com::Variant Status(long state, long errorCode, const std::wstring& errorText) {
  return com::MakeList(std::vector{com::Variant(state), com::Variant(errorCode), com::Variant(errorText)});
}

com::Variant ValidItems(const std::vector<long>& values) { return com::MakeList(values, VT_I4); }

com::Variant ValidItemKeys(const std::vector<std::wstring>& keys) { return com::MakeList(keys, VT_BSTR); }

com::Variant MenuItems(const std::vector<MenuItem>& items) { return com::MakeTable(items); }

std::string Describe(const VARIANT& value) {
  static const std::map<VARTYPE, std::string> kNames = {{VT_I2, "I2"},    {VT_I4, "I4"}, {VT_UI4, "UI4"},
                                                        {VT_R4, "R4"},    {VT_R8, "R8"}, {VT_BOOL, "BOOL"},
                                                        {VT_BSTR, "BSTR"}};
  if (value.vt == VT_EMPTY) return "EMPTY";
  const auto name = kNames.find(value.vt);
  // A type without a name here gives only its number, so a VT_DATE is "type 7".
  if (name == kNames.end()) return "type " + std::to_string(value.vt);
  com::Variant shown;
  // The invariant locale keeps the text the same on each machine: a double of 1.5 is "R8 1.5".
  VariantChangeTypeEx(&shown, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, 0, VT_BSTR);
  return name->second + " " + text::ToUtf8(com::ToText(shown).value_or(L""));
}

}  // namespace sim
