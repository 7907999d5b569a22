#include "displays/edit/InputHints.h"

namespace displays {
namespace {

constexpr wchar_t kNewLine[] = L"\r\n";
constexpr wchar_t kNewParagraph[] = L"\r\n\r\n";

std::wstring Reason(Verdict verdict, VarType type, const HintSource& source) {
  switch (verdict) {
    case Verdict::OutOfRange: return source.label(L"toolInfoOutOfRange");
    case Verdict::NoDate:
      return source.label(L"toolInfoOutOfRange") + kNewParagraph + source.label(L"toolInfoDateFormat");
    case Verdict::NotAllowedText:
      return source.label(L"toolInfoInvalidCharacter") + kNewLine +
             source.label(type == TYPE_DD_VISIBLE_STR_PACKED ? L"toolInfoCharactersAllowed"
                                                             : L"toolInfoAscii8BitAllowed");
    default: return L"";
  }
}

}  // namespace

std::wstring RangeText(const InputRules& rules, const HintSource& source) {
  if (dispbase::CategoryOf(rules.type) == dispbase::TypeCategory::Text) {
    return source.label(L"toolInfoRangeTo") + std::to_wstring(rules.maxTextLength) +
           source.label(L"toolInfoRangeRest");
  }
  const std::vector<dispbase::Range>& pairs = rules.ranges.Pairs();
  if (pairs.empty()) return L"";
  const bool several = pairs.size() > 1;
  std::wstring text = source.label(several ? L"toolInfoRanges" : L"toolInfoRange");
  for (const auto& [minimum, maximum] : pairs) {
    text += (several ? kNewLine : L"") + source.valueText(minimum) + L" .. " + source.valueText(maximum);
  }
  return text;
}

std::wstring ErrorText(Verdict verdict, const InputRules& rules, const HintSource& source) {
  if (verdict == Verdict::Valid || verdict == Verdict::Invalid) return L"";
  const std::wstring reason = Reason(verdict, rules.type, source), range = RangeText(rules, source);
  return reason + (reason.empty() || range.empty() ? L"" : kNewParagraph) + range;
}

}  // namespace displays
