// How the dialog ends each of its registrations with the SDK: switched off first, then taken back.
#pragma once

#include "dispbase/observer/CallbackObserver.h"

namespace displaydlg {

inline void StopObserving(dispbase::CallbackObserver& observer) {
  observer.DisableAllObservers();
  observer.Disconnect();
}

}  // namespace displaydlg
