// The reader of a device's "values.txt". docs/simulator.md describes the format.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "simulator/sdk/Fact.h"

namespace sim {

inline constexpr wchar_t kValuesFileName[] = L"values.txt";
// In a formula: the seconds since the start.
inline constexpr char kTimeName[] = "time";

// One line of the file.
struct Rule {
  enum class Action { Describe, Reset, Upload, Download, Pause };

  int channel = kBothChannels;
  std::string condition;  // a formula
  std::wstring trigger;   // the ID of a method or function
  Action action = Action::Describe;

  std::vector<std::wstring> items;
  std::optional<com::Variant> value;
  std::string formula;
  std::optional<double> scale;
  std::optional<std::vector<std::pair<double, double>>> ranges;
  std::vector<std::pair<Fact, com::Variant>> facts;  // all others
};

// Its text begins with "line 12: ".
class ValuesError : public std::runtime_error {
 public:
  ValuesError(int line, const std::string& reason)
      : runtime_error("line " + std::to_string(line) + ": " + reason) {}
};

// Throws ValuesError for the first malformed line.
std::vector<Rule> ReadValues(std::string_view utf8);

}  // namespace sim
