#include "dispbase/accessor/HelpLink.h"

#include "platform/text/Strings.h"
#include "support/rules/CommandLine.h"

namespace dispbase {
namespace {

// The instances "Limit_1" and "Limit_2" share the help of "Limit".
std::wstring WithoutInstanceNumber(const std::wstring& id) {
  const size_t last = id.find_last_not_of(L"0123456789");
  const bool numbered = last != id.npos && last > 0 && last + 1 < id.size() && id[last] == L'_';
  return numbered ? id.substr(0, last) : id;
}

// Without a parameter of the SDK the link is one argument of our own making: a path with blanks would
// otherwise be split.
std::wstring Argument(const std::wstring& link) {
  return link.empty() ? link : files::QuotedArgument(link).value_or(std::wstring());
}

// A topic or an ID of the description that would end its argument could add arguments of its own. In a
// parameter of the SDK a placeholder may stand outside quotes, or before a command interpreter.
std::wstring OrEmpty(const std::wstring& text, bool inParameter) {
  return (inParameter ? files::IsOneWord(text) : files::FitsInQuotes(text)) ? text : std::wstring();
}

std::wstring LinkParameters(const HelpSource& source) {
  const std::wstring given = text::ReplaceAll(source.parameter, L"[HELPFILEPATHNAME]", source.path);
  if (source.anchorType == kNO) return source.parameter.empty() ? Argument(source.path) : given;
  if (source.anchorType != kEQTOID && source.anchorType != kEQTOHELPTOPIC) return {};

  const bool inParameter = !source.parameter.empty();
  const std::wstring anchor = OrEmpty(
      source.anchorType == kEQTOID ? WithoutInstanceNumber(source.parameterId) : source.topic, inParameter);
  if (source.parameter.empty()) return anchor.empty() ? L"" : Argument(source.path + L'#' + anchor);
  return text::ReplaceAll(text::ReplaceAll(given, L"[HELPTOPIC]", anchor), L"[HELPMENUID]",
                          OrEmpty(source.menuId, inParameter));
}

}  // namespace

HelpLink MakeHelpLink(const HelpSource& source) {
  return {source.application.empty() ? L"IEXPLORE.exe" : source.application, LinkParameters(source)};
}

}  // namespace dispbase
