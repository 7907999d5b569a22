#include "frame/Session.h"

#include "platform/com/Bstr.h"

namespace frame {

Environment ReadEnvironment(ISDKManager* manager) {
  com::Ptr<ISDKEnvironment> environment;
  if (!manager || FAILED(manager->GetEnvironment(environment.Put())) || !environment) return {};
  com::Bstr directory, language;
  environment->GetDirectory(directory.Put());
  environment->GetLanguage(language.Put());
  return {directory.Text(), language.Text()};
}

}  // namespace frame
