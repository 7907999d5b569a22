#include "simulator/values/ValuesFile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "simulator/values/Formula.h"

namespace sim {
namespace {

using Text = const std::wstring&;

[[noreturn]] void Reject(Text word, const char* reason) {
  throw std::invalid_argument("'" + text::ToUtf8(word) + "' " + reason);
}

template <class T>
T Number(Text word) {
  const std::string digits = text::ToUtf8(word);
  const char* last = digits.data() + digits.size();
  T number{};
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  if (error != std::errc() || end != last)
    Reject(word, std::is_integral_v<T> ? "is no integer" : "is no number");
  return number;
}

std::wstring Unquoted(Text word) { return text::ReplaceAll(word, L"\"", L""); }

// A list between commas.
template <class Read>
auto List(Text word, Read read) {
  std::vector<decltype(read(word))> list;
  for (Text element : text::Split(Unquoted(word), L',')) list.push_back(read(element));
  return list;
}

com::Variant Value(Text word) {
  if (word.starts_with(L'"')) return com::Variant(Unquoted(word));
  if (const auto date = text::Split(word, L'-'); date.size() == 3) {
    return Date(Number<unsigned short>(date[0]), Number<unsigned char>(date[1]),
                Number<unsigned char>(date[2]));
  }
  if (word.find_first_not_of(L"-0123456789") != word.npos) return com::Variant(Number<double>(word));
  const bool large = !word.starts_with(L'-') && Number<unsigned long>(word) > LONG_MAX;
  return large ? com::Variant(Number<unsigned long>(word)) : com::Variant(Number<long>(word));
}

std::pair<double, double> Range(Text word) {
  const size_t dots = word.find(L"..");
  if (dots == word.npos) Reject(word, "is no range such as 0..30");
  return {Number<double>(word.substr(0, dots)), Number<double>(word.substr(dots + 2))};
}

// A state number, or "state code text".
com::Variant State(Text word) {
  const auto parts = text::Split(word, L' ');
  if (parts.size() < 3) return Status(Number<long>(word));
  return Status(Number<long>(parts[0]), Number<long>(parts[1]),
                word.substr(parts[0].size() + parts[1].size() + 2));
}

com::Variant Handling(Text word) {
  if (word != L"r" && word != L"w" && word != L"rw") Reject(word, "is not r, w or rw");
  return com::Variant((word == L"w" ? 0 : kReadable) | (word == L"r" ? 0 : kWritable));
}

std::pair<Fact, com::Variant> ReadFact(Text key, Text word) {
  if (key == L"unit") return {Fact::Unit, com::Variant(word)};
  if (key == L"format") return {Fact::Format, com::Variant(word)};
  if (key == L"label") return {Fact::LabelRef, com::Variant(word)};
  if (key == L"state") return {Fact::Status, State(word)};
  if (key == L"valid") return {Fact::Validity, com::Variant(Number<long>(word) != 0)};
  if (key == L"handling") return {Fact::Handling, Handling(word)};
  if (key == L"items") return {Fact::ValidItems, ValidItems(List(word, Number<long>))};
  if (key == L"keys") return {Fact::ValidItemKeys, ValidItemKeys(text::Split(word, L','))};
  if (key == L"menu") return {Fact::MenuItems, MenuItems(List(word, [](Text id) { return MenuItem{id}; }))};
  if (key == L"type") return {Fact::Type, com::Variant(Number<long>(word))};
  if (key == L"icon") return {Fact::Icon, com::Variant(Number<long>(word))};
  Reject(key, "is no setting");
}

void ReadSetting(Text setting, Rule& rule) {
  const size_t sign = setting.find(L'=');
  if (sign == setting.npos) Reject(setting, "lacks its '='");
  const std::wstring key = setting.substr(0, sign), word = setting.substr(sign + 1);
  if (key == L"value") {
    rule.value = Value(word);
  } else if (key == L"follows") {
    rule.formula = text::ToUtf8(Unquoted(word));
  } else if (key == L"scale") {
    rule.scale = Number<double>(word);
    if (!(*rule.scale > 0)) Reject(word, "is not above 0");
  } else if (key == L"range") {
    rule.ranges = List(word, Range);
  } else {
    rule.facts.push_back(ReadFact(key, Unquoted(word)));
  }
}

// The words between blanks, up to a comment. Inside quotes neither counts.
std::vector<std::wstring> Words(Text line) {
  std::vector<std::wstring> words(1);
  bool quoted = false;
  for (const wchar_t character : line) {
    if (character == L'#' && !quoted) break;
    quoted ^= character == L'"';
    if (quoted || !iswspace(character)) {
      words.back() += character;
    } else {
      words.emplace_back();
    }
  }
  if (quoted) throw std::invalid_argument("a quote is not closed");
  std::erase(words, L"");
  return words;
}

// Takes "online:", "offline:", "when FORMULA:" or "on ID:" from the start of the line.
void ReadGuard(std::vector<std::wstring>& words, Rule& rule) {
  const std::wstring first = words.front();
  if (first != L"when" && first != L"on" && !first.ends_with(L':')) return;
  const auto last = std::ranges::find_if(words, [](Text word) { return word.ends_with(L':'); });
  if (last == words.end()) Reject(first, "lacks its ':'");
  last->pop_back();
  std::wstring argument;
  for (auto word = words.begin() + 1; word <= last; ++word) argument += *word;
  words.erase(words.begin(), last + 1);

  if (first == L"online:" || first == L"offline:") {
    rule.channel = first == L"online:" ? kOnline : kOffline;
  } else if (argument.empty()) {
    Reject(first, "is not online:, offline:, when FORMULA: or on ID:");
  } else if (first == L"when") {
    rule.condition = text::ToUtf8(argument);
  } else {
    rule.trigger = argument;
  }
}

Rule ReadRule(std::vector<std::wstring> words) {
  static const std::map<std::wstring, Rule::Action> kActions = {{L"reset", Rule::Action::Reset},
                                                                {L"upload", Rule::Action::Upload},
                                                                {L"download", Rule::Action::Download},
                                                                {L"pause", Rule::Action::Pause}};
  Rule rule;
  ReadGuard(words, rule);
  if (!rule.trigger.empty() && words.size() == 1 && kActions.contains(words[0])) {
    rule.action = kActions.at(words[0]);
    return rule;
  }
  if (words.size() < 2 || text::Contains(words[0], L"=")) {
    throw std::invalid_argument("expected IDs and then settings");
  }
  rule.items = text::Split(words[0], L',');
  if (std::ranges::count(rule.items, L"")) Reject(words[0], "holds an empty ID");
  for (auto word = words.begin() + 1; word != words.end(); ++word) ReadSetting(*word, rule);
  if (!rule.trigger.empty() && (!rule.value || words.size() > 2)) {
    throw std::invalid_argument("'on' can only set a value");
  }
  return rule;
}

// A formula may use the items that always have a value by the line before it, and nothing else.
void CheckFormulas(const Rule& rule, std::set<std::string>& known) {
  const auto names = [&](const std::string& name) {
    return known.contains(name) ? std::optional(1.0) : std::nullopt;
  };
  if (!rule.condition.empty()) Evaluate(rule.condition, names);
  if (!rule.formula.empty()) Evaluate(rule.formula, names);
  const bool always = rule.channel == kBothChannels && rule.condition.empty() && rule.trigger.empty();
  if (!always || (!rule.value && rule.formula.empty())) return;
  for (Text item : rule.items) known.insert(text::ToUtf8(item));
}

}  // namespace

std::vector<Rule> ReadValues(std::string_view utf8) {
  if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; utf8.starts_with(kByteOrderMark)) {
    utf8.remove_prefix(kByteOrderMark.size());
  }
  std::vector<Rule> rules;
  std::set<std::string> known = {kTimeName};
  int number = 0;
  for (Text line : text::Split(text::FromUtf8(utf8), L'\n')) {
    ++number;
    try {
      const std::vector<std::wstring> words = Words(line);
      if (words.empty()) continue;
      rules.push_back(ReadRule(words));
      CheckFormulas(rules.back(), known);
    } catch (const std::invalid_argument& error) {
      throw ValuesError(number, error.what());
    }
  }
  return rules;
}

}  // namespace sim
