// The push button. Enter is reported to the parent, which answers by having it flash.
#pragma once

#include "dispbase/writing/EnterAsTab.h"

namespace displays {

class CButtonEnterAsTabT : public dispbase::CEnterAsTab {
 public:
  // Looks pushed until the clock's next second begins.
  void Flash();
  void SetEnabled(bool enabled);

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  void EndFlash();

  bool m_flashing = false;
};

}  // namespace displays
