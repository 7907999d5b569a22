#include "frame/rules/HelpParameter.h"

#include <windows.h>

#include "platform/text/Strings.h"

namespace frame {
namespace {

constexpr std::wstring_view kVariableOpener = L"[ENV:";
// Ends the expansion of a variable that leads back to itself.
constexpr int kMostExpansions = 256;

std::wstring EnvironmentValue(const std::wstring& name) {
  std::wstring value(GetEnvironmentVariableW(name.c_str(), nullptr, 0), L'\0');
  value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size())));
  return value;
}

std::wstring ExpandVariables(std::wstring text) {
  for (int round = 0; round < kMostExpansions; ++round) {
    const size_t opener = text.find(kVariableOpener);
    const size_t closer = text.find(L']', opener);
    if (closer == std::wstring::npos) break;
    const size_t name = opener + kVariableOpener.size();
    text.replace(opener, closer + 1 - opener, EnvironmentValue(text.substr(name, closer - name)));
  }
  return text;
}

}  // namespace

std::wstring ExpandHelpParameter(std::wstring parameter, const std::wstring& language,
                                 const std::wstring& helpFile) {
  parameter = text::ReplaceAll(ExpandVariables(std::move(parameter)), L"[LANGID]", language);
  return text::ReplaceAll(std::move(parameter), L"[HELPFILEPATHNAME]", helpFile);
}

}  // namespace frame
