// The labels between which an item changes, by the key that the device reports.
#pragma once

#include <map>
#include <string>

#include "platform/com/Variant.h"

namespace navigation {

using ConditionalLabels = std::map<std::wstring, std::wstring>;

// From the model's table of keys and labels; none from any other value.
ConditionalLabels ReadConditionalLabels(const VARIANT& table);

}  // namespace navigation
