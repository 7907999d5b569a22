#include "frame/Session.h"

#include "platform/com/Bstr.h"

namespace frame {
namespace {

com::Ptr<ISDKEnvironment> GetEnvironment(ISDKManager* manager, const std::function<bool()>& closed) {
  com::Ptr<ISDKEnvironment> environment;
  if (manager && FAILED(manager->GetEnvironment(environment.Put()))) environment.Reset();
  return closed() ? nullptr : environment;
}

}  // namespace

std::wstring ReadDirectory(ISDKManager* manager, const std::function<bool()>& closed) {
  com::Bstr directory;
  if (const auto environment = GetEnvironment(manager, closed)) environment->GetDirectory(directory.Put());
  return directory.Text();
}

Environment ReadEnvironment(ISDKManager* manager, const std::function<bool()>& closed) {
  const auto environment = GetEnvironment(manager, closed);
  if (!environment) return {};
  com::Bstr directory, language;
  environment->GetDirectory(directory.Put());
  if (!closed()) environment->GetLanguage(language.Put());
  return {directory.Text(), language.Text()};
}

}  // namespace frame
