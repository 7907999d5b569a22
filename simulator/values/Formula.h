// The arithmetic of a values file: numbers, names, + - * /, the comparisons = < > (1 or 0), parentheses,
// and sin(x), min(a, b) and max(a, b).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The value of a name; nothing for an unknown one.
using Names = std::function<std::optional<double>(const std::string&)>;

// Throws std::invalid_argument, which says what is wrong.
double Evaluate(std::string_view formula, const Names& names);

}  // namespace sim
