/*
 * Lists the COM classes that this server offers, pairing each implementation with its coclass and
 * ProgID. The platform's server code gets the table through ServerClasses. The four callbacks
 * allow aggregation; the control's entry does not ask for it.
 */
#include "platform/com/server/Server.h"

#include "staticdisplay/StaticDisplayCtrl.h"
#include "staticdisplay/callbacks/StaticAvailableCallback.h"
#include "staticdisplay/callbacks/StaticStatusCallback.h"
#include "staticdisplay/callbacks/StaticUnitCallback.h"
#include "staticdisplay/callbacks/StaticValidityCallback.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  using namespace staticdisplay;
  static const ClassEntry kClasses[] = {
      Class<CStaticDisplayCtrl, StaticDisplayCtrl>(progid::kStaticDisplay),
      Class<CStaticUnitCallback, StaticUnitCallback>(progid::kUnitCallback, Aggregation::Allowed),
      Class<CStaticStatusCallback, StaticStatusCallback>(progid::kStatusCallback, Aggregation::Allowed),
      Class<CStaticValidityCallback, StaticValidityCallback>(progid::kValidityCallback, Aggregation::Allowed),
      Class<CStaticAvailableCallback, StaticAvailableCallback>(progid::kAvailableCallback,
                                                               Aggregation::Allowed),
  };
  // The span only points at the entries, which outlive the call because the table is static.
  return kClasses;
}
