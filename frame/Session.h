// What one frame knows between Initialize and Shutdown. The panel manager owns it; its pieces read it.
#pragma once

#include <functional>
#include <string>

#include "dispbase/observer/QVStatus.h"
#include "frame/rules/ConnectionStatus.h"
#include "interfaces/GuiModel.h"
#include "interfaces/Sdk.h"
#include "platform/com/Ptr.h"

namespace frame {

// What LockGUI has locked.
enum class Lock { None, ExternModules, All };

struct Session {
  // The arguments of ISDKModule::Initialize.
  std::wstring moduleId;
  long functionId = 0;
  std::wstring initString;
  com::Ptr<ISDKManager> manager;

  com::Ptr<ISDKDDProcessing> processing;
  com::Ptr<ISDKLabelModule> labelModule;
  com::Ptr<IGuiXmlModel> model;  // null in extern-module mode
  IUnknown* frame = nullptr;     // the owner of all this
  HWND commandWindow = nullptr;

  std::wstring language;
  std::wstring busId;
  long status = kDisconnected;
  std::wstring disabledFunctions;  // as the SDK names them, each in parentheses
  // Of all observers: online for a function that must run online. The start-up run fixes it.
  int channel = dispbase::kOfflineChannel;
  bool writable = true;
  Lock lock = Lock::None;
  // Shutdown has been asked for. Work that is under way winds up, and starts nothing new with the SDK.
  bool closing = false;

  bool IsOnlineFunction() const { return channel == dispbase::kOnlineChannel; }
};

// What the SDK's environment says; both are empty without one. Each read asks the SDK for the environment
// anew, and for no more than it returns. Shutdown may come inside each call: once `closed` says so, nothing
// more is asked.
struct Environment {
  std::wstring directory;
  std::wstring language;
};
std::wstring ReadDirectory(ISDKManager* manager, const std::function<bool()>& closed);
Environment ReadEnvironment(ISDKManager* manager, const std::function<bool()>& closed);

}  // namespace frame
