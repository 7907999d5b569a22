// While it lives, the static display control and the module control are stand-ins that note their calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dispbase/control/FieldLayout.h"
#include "platform/com/Object.h"

namespace bars_test {

class SpyFields {
 public:
  SpyFields();
  SpyFields(const SpyFields&) = delete;
  ~SpyFields();

  // The calls that begin with `start`, each as "SetType 2 1 12". Empties the record of all.
  std::vector<std::string> Take(const std::string& start = "");

  // Gives the answer to each call.
  std::function<HRESULT(const std::string&)> answer = [](const std::string&) { return S_OK; };
  dispbase::FieldSize size = {50, 80, 0, 14};
  std::vector<std::string> calls;
  int alive = 0;

 private:
  std::vector<DWORD> m_registrations;
};

}  // namespace bars_test
