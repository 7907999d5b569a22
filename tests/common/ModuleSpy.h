// Watches the simulator's extern modules from its construction on, wherever they are hosted.
// It keeps their server busy while it lives.
// simulator/module/server has their init-string keys and answers, and Commands.h their resource IDs.
#pragma once

#include <string>
#include <vector>

#include "platform/com/Ptr.h"
#include "simulator/module/Commands.h"
#include "simulator/module/ProgIds.h"
#include "simulator/module/SimModule.h"

namespace test {

class ModuleSpy {
 public:
  // What they were told since the last call: "SetLanguage en", "Initialize Curve, 1, |View=EchoCurve|",
  // "OnConnectionStatusChange Bus, 0", "Execute 40003", "Shutdown". Polls and dimensions are left out.
  std::vector<std::string> TakeCalls() const;
  // The modules that exist, the oldest first.
  std::vector<com::Ptr<ISimModule>> Modules() const;

 private:
  com::Ptr<ISimModuleProbe> m_probe = com::Create<ISimModuleProbe>(progid::kSimModuleProbe);
};

}  // namespace test
