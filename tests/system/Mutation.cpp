/*
 * Damages a text in place, with choices drawn from the Dice. DamageBytes works at raw offsets,
 * while DamageContent lists the spans of whole elements or of values and changes one of them.
 * Spans are offsets, which an edit shifts, so the lists are made afresh for each change.
 */
#include "tests/system/Mutation.h"

#include <vector>

namespace system_test {
namespace {

struct Span {
  size_t start;
  size_t length;
};

// All that stands between the two marks without a tag in it. The prologue and the root are left alone.
std::vector<Span> Between(const std::string& xml, std::string_view opening, std::string_view closing) {
  std::vector<Span> spans;
  // Without the .xsd mark at is npos, the next find fails too and the list stays empty.
  for (size_t at = xml.find(".xsd\">"); (at = xml.find(opening, at)) != xml.npos;) {
    at += opening.size();
    const size_t end = xml.find(closing, at);
    // After the opening tag of an element that holds others a '<' comes before the end, so there
    // is no span. Empty text between two closing tags does count.
    if (end != xml.npos && xml.find('<', at) >= end) spans.push_back({at, end - at});
  }
  return spans;
}

// The lines that are whole elements.
std::vector<Span> Elements(const std::string& xml) {
  std::vector<Span> spans;
  for (size_t at = 0, end; (end = xml.find('\n', at)) != xml.npos; at = end + 1) {
    const std::string_view line = std::string_view(xml).substr(at, end - at);
    const size_t tag = line.find('<');
    if (tag == line.npos || tag != line.find_first_not_of(' ') || line[tag + 1] == '/') continue;
    const std::string name(line.substr(tag + 1, line.find_first_of(" >/", tag) - tag - 1));
    // With a second '<' in it, a line that ends in /> could be an opening tag followed by an empty
    // element. The span includes the line break, so lines stay whole.
    if (line.ends_with("</" + name + ">") || (line.ends_with("/>") && line.rfind('<') == tag))
      spans.push_back({at, end + 1 - at});
  }
  return spans;
}

// None of these holds a quote, a '<' or a bare ampersand, so tags and attributes around them stay
// intact.
std::string OddValue(Dice& dice) {
  return dice.Pick<std::string>({"", " ", "0", "-1", "65536", "2147483647", "4294967295", "99999999999",
                                 "%n%s", "999.999f", "__1", "|de|", "&amp;&amp;", "..\\..",
                                 std::string(5000, 'W')});
}

void ChangeValue(std::string& xml, const std::vector<Span>& values, Dice& dice) {
  const Span value = dice.Pick(values), other = dice.Pick(values);
  xml.replace(value.start, value.length,
              dice.Percent(50) ? OddValue(dice) : xml.substr(other.start, other.length));
}

// A value of the same attribute keeps to the schema, and makes references go astray or in circles.
void SwapWithinAttribute(std::string& xml, Dice& dice) {
  const size_t equals = dice.Pick(Between(xml, "=\"", "\"")).start;
  // For ID="7" this finds the blank before ID. The blank stays in the mark, or GUID="7" would
  // match as well.
  const size_t name = xml.rfind(' ', equals - 1);
  const std::vector<Span> values = Between(xml, xml.substr(name, equals - name), "\"");
  if (!values.empty()) ChangeValue(xml, values, dice);
}

}  // namespace

void DamageBytes(std::string& xml, Dice& dice) {
  const size_t at = dice.Below(xml.size());
  switch (dice.Below(4)) {
    case 0: xml[at] = static_cast<char>(dice.Below(256)); break;
    case 1: xml.erase(at, dice.Below(40)); break;
    case 2: xml.insert(dice.Below(xml.size()), xml.substr(at, dice.Below(400))); break;
    default: xml.resize(at);
  }
}

void DamageContent(std::string& xml, Dice& dice) {
  const std::vector<Span> elements = Elements(xml);
  // Without elements this is an empty span at 0, and the first three cases change nothing.
  const Span element = dice.Pick(elements);
  const std::string copy = xml.substr(element.start, element.length);
  switch (dice.Below(6)) {
    case 0: xml.erase(element.start, element.length); break;
    case 1: xml.insert(element.start, copy); break;
    case 2: xml.insert(dice.Pick(elements).start, copy); break;
    case 3: ChangeValue(xml, Between(xml, ">", "</"), dice); break;
    default: SwapWithinAttribute(xml, dice);
  }
}

}  // namespace system_test
