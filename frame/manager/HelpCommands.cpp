/*
 * Finds the help files through the model and opens them through the shell. ReadPaths stores one
 * ready string per kind, and Open uses that string without asking the model again. So ReadPaths
 * has to run before Open, and again after each language change.
 */
#include "frame/manager/HelpCommands.h"

#include <shellapi.h>

#include "frame/rules/HelpParameter.h"
#include "platform/com/Bstr.h"
#include "support/rules/CommandLine.h"
#include "support/rules/InitString.h"

namespace frame {
namespace {

struct HelpKeys {
  const wchar_t* application;
  const wchar_t* parameter;
};
// By HelpFileType.
constexpr HelpKeys kKeys[] = {{L"HelpDtmApplication", L"HelpDtmParameter"},
                              {L"HelpUiApplication", L"HelpUiParameter"}};

// Only a handler that answers successfully with false forbids help; without a handler, or when its
// call fails, help is allowed.
bool CanShowHelp(IUnknown* manager) {
  const auto handler = com::Query<ISDKLinkHandler>(manager);
  VARIANT_BOOL allowed = VARIANT_TRUE;
  return !handler || FAILED(handler->CanShowHelp(&allowed)) || allowed;
}

}  // namespace

// The model must exist here, as it is dereferenced unchecked.
void HelpCommands::ReadPaths() {
  IGuiXmlModel& model = *m_session.model;
  com::Bstr language;
  // S_FALSE also leads to English, although it is a success code.
  if (com::Check(model.GetLanguage(language.Put())) != S_OK) language = com::Bstr(L"en");
  for (const HelpFileType kind : {kHELPDTM, kHELPUI}) {
    com::Bstr file;
    AnchorType anchor = kNO;
    com::Check(model.GetHelpFilePath(kind, file.Put(), &anchor));
    const std::wstring parameter = InitValue(m_session.initString, kKeys[kind].parameter);
    m_paths[kind] =
        parameter.empty() ? file.Text() : ExpandHelpParameter(parameter, language.Text(), file.Text());
  }
}

void HelpCommands::Open(HelpFileType kind) const {
  if (!m_session.model || !CanShowHelp(m_session.manager.Get())) return;
  const std::wstring path = m_paths[kind];
  const std::wstring application = InitValue(m_session.initString, kKeys[kind].application);
  if (!application.empty()) {
    // Only a parameter of the SDK's own shapes the command line; else the path is one argument.
    const bool given = !InitValue(m_session.initString, kKeys[kind].parameter).empty();
    // Unquoted, C:\Help Files\a.chm would reach the application as two arguments. If quoting
    // yields nothing, the application starts without arguments.
    const std::wstring arguments = given || path.empty() ? path : files::QuotedArgument(path).value_or(L"");
    ShellExecuteW(m_session.commandWindow, L"open", application.c_str(), arguments.c_str(), nullptr,
                  SW_SHOWNORMAL);
  } else if (!path.empty()) {  // an empty one would open the current directory
    // Without an application, even an expanded parameter is opened as a document itself.
    ShellExecuteW(m_session.commandWindow, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

}  // namespace frame
