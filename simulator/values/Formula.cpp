#include "simulator/values/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sim {
namespace {

class Parser {
 public:
  Parser(std::string_view formula, const Names& names) : m_rest(formula), m_names(names) {}

  double Whole() {
    const double value = Comparison();
    SkipBlanks();
    if (!m_rest.empty()) throw std::invalid_argument("unexpected '" + std::string(m_rest) + "'");
    return value;
  }

 private:
  void SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t"), m_rest.size())); }

  bool Take(char sign) {
    SkipBlanks();
    if (!m_rest.starts_with(sign)) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  // A value, and the sign that must follow it.
  double Before(char sign) {
    const double value = Comparison();
    if (!Take(sign)) throw std::invalid_argument(std::string("'") + sign + "' is missing");
    return value;
  }

  double Comparison() {
    const double left = Sum();
    if (Take('=')) return left == Sum();
    if (Take('<')) return left < Sum();
    if (Take('>')) return left > Sum();
    return left;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) return Before(')');
    const auto end = std::ranges::find_if(
        m_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
    const std::string word(m_rest.begin(), end);
    m_rest.remove_prefix(word.size());
    if (word.empty()) throw std::invalid_argument("a number or a name is missing");
    if (Take('(')) return Function(word);
    if (const auto value = m_names(word)) return *value;
    double number = 0;
    const char* last = word.data() + word.size();
    if (std::from_chars(word.data(), last, number).ptr == last) return number;
    throw std::invalid_argument("'" + word + "' has no value");
  }

  double Function(const std::string& name) {
    if (name == "sin") return std::sin(Before(')'));
    if (name != "min" && name != "max") throw std::invalid_argument("unknown function '" + name + "'");
    const double first = Before(',');
    const double second = Before(')');
    return name == "min" ? std::min(first, second) : std::max(first, second);
  }

  std::string_view m_rest;
  const Names& m_names;
};

}  // namespace

double Evaluate(std::string_view formula, const Names& names) { return Parser(formula, names).Whole(); }

}  // namespace sim
