// Lets a test see what the modules were told, wherever they are hosted.
#pragma once

#include <string>
#include <vector>

#include "platform/com/Object.h"
#include "simulator/module/SimModule.h"

namespace sim {

class Probe : public com::Object<ISimModuleProbe> {
 public:
  Probe();
  ~Probe() override;

  // To every probe; without one nothing is kept.
  static void Note(const std::wstring& call);
  // The modules that exist. Each enters and removes itself.
  static std::vector<IUnknown*>& Modules();

  STDMETHODIMP TakeCalls(VARIANT* calls) override;
  STDMETHODIMP GetModules(VARIANT* modules) override;

 private:
  std::vector<std::wstring> m_calls;
};

}  // namespace sim
