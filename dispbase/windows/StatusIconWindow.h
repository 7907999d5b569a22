// A static item of a dialog that draws the picture of a state. Its window text is "state(N)", for screen
// readers and test tools. The server's resource script includes "dispbase/windows/Pictures.rc".
#pragma once

#include <memory>

#include "dispbase/control/IconState.h"
#include "platform/ui/Window.h"

namespace dispbase {

class CStatusIconWindow : public ui::Window {
 public:
  void SetState(IconState state);

 protected:
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  struct Images;

  void Paint();
  std::wstring StateText() const;

  IconState m_state = IconState::None;
  std::shared_ptr<Images> m_images;  // from the first paint on
};

}  // namespace dispbase
