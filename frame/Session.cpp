#include "frame/Session.h"

#include "platform/com/Bstr.h"

namespace frame {
namespace {

com::Ptr<ISDKEnvironment> GetEnvironment(ISDKManager* manager) {
  com::Ptr<ISDKEnvironment> environment;
  if (manager && FAILED(manager->GetEnvironment(environment.Put()))) environment.Reset();
  return environment;
}

}  // namespace

std::wstring ReadDirectory(ISDKManager* manager) {
  com::Bstr directory;
  if (const auto environment = GetEnvironment(manager)) environment->GetDirectory(directory.Put());
  return directory.Text();
}

Environment ReadEnvironment(ISDKManager* manager) {
  const auto environment = GetEnvironment(manager);
  if (!environment) return {};
  com::Bstr directory, language;
  environment->GetDirectory(directory.Put());
  environment->GetLanguage(language.Put());
  return {directory.Text(), language.Text()};
}

}  // namespace frame
