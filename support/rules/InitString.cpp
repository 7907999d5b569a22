#include "support/rules/InitString.h"

std::wstring InitValue(std::wstring_view initString, std::wstring_view key) {
  const std::wstring pairs = L'|' + std::wstring(initString) + L'|';
  const std::wstring opening = L'|' + std::wstring(key) + L'=';
  const size_t found = pairs.find(opening);
  if (key.empty() || found == pairs.npos) return {};

  // The closing bar is ours, not the sender's: with a bar at the end of the text it makes no pair.
  const size_t end = pairs.size() - 1;
  std::wstring value;
  for (size_t at = found + opening.size(); at < end; ++at) {
    if (pairs[at] == L'|' && (++at == end || pairs[at] != L'|')) break;
    value += pairs[at];
  }
  return value;
}
