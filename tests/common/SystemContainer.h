// A control inside a container that we did not write: the host window of the system's atl.dll.
#pragma once

#include "platform/ui/Window.h"

namespace test {

class SystemContainer : public ui::Window {
 public:
  SystemContainer(HWND parent, const wchar_t* progId, const RECT& rect);
  ~SystemContainer() override;

  com::Ptr<IUnknown> Control() const;
};

}  // namespace test
