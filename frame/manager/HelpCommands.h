// The help of the device and that of the user interface.
#pragma once

#include <array>

#include "frame/Session.h"

namespace frame {

class HelpCommands {
 public:
  explicit HelpCommands(const Session& session) : m_session(session) {}

  // For the model's present language.
  void ReadPaths();
  // Unless the SDK forbids it.
  void Open(HelpFileType kind) const;

 private:
  const Session& m_session;
  std::array<std::wstring, 2> m_paths;  // by HelpFileType
};

}  // namespace frame
