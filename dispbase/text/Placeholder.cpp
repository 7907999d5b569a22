/*
 * Takes "__" and a digit as a placeholder; for "__" alone, id[2] is the terminating null and fails
 * the test.
 */
#include "dispbase/text/Placeholder.h"

#include "platform/text/Strings.h"

namespace dispbase {

std::optional<long> ParseNumericId(const std::wstring& id) {
  if (!id.starts_with(L"__") || id[2] < L'0' || id[2] > L'9') return std::nullopt;
  return text::LeadingInt(id.substr(2));
}

}  // namespace dispbase
