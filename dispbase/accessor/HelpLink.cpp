#include "dispbase/accessor/HelpLink.h"

#include "platform/text/Strings.h"

namespace dispbase {
namespace {

// The instances "Limit_1" and "Limit_2" share the help of "Limit".
std::wstring WithoutInstanceNumber(const std::wstring& id) {
  const size_t last = id.find_last_not_of(L"0123456789");
  const bool numbered = last != id.npos && last > 0 && last + 1 < id.size() && id[last] == L'_';
  return numbered ? id.substr(0, last) : id;
}

std::wstring LinkParameters(const HelpSource& source) {
  const std::wstring given = text::ReplaceAll(source.parameter, L"[HELPFILEPATHNAME]", source.path);
  if (source.anchorType == kNO) return source.parameter.empty() ? source.path : given;
  if (source.anchorType != kEQTOID && source.anchorType != kEQTOHELPTOPIC) return {};

  const std::wstring anchor =
      source.anchorType == kEQTOID ? WithoutInstanceNumber(source.parameterId) : source.topic;
  if (source.parameter.empty()) return anchor.empty() ? L"" : source.path + L'#' + anchor;
  return text::ReplaceAll(text::ReplaceAll(given, L"[HELPTOPIC]", anchor), L"[HELPMENUID]", source.menuId);
}

}  // namespace

HelpLink MakeHelpLink(const HelpSource& source) {
  return {source.application.empty() ? L"IEXPLORE.exe" : source.application, LinkParameters(source)};
}

}  // namespace dispbase
