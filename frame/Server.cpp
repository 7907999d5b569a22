#include "platform/com/server/Server.h"

#include "frame/callbacks/KXLabelCallback.h"
#include "frame/callbacks/KXObserverCallbackGui.h"
#include "frame/callbacks/RelayCallbacks.h"
#include "frame/control/KXGenericDtmGui.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  using namespace frame;
  static const ClassEntry kClasses[] = {
      Class<CKXGenericDtmGui, KXGenericDtmGui>(progid::kFrame),
      Class<CKXObserverCallbackGui, KXObserverCallbackGui>(progid::kTreeValueCallback),
      Class<CKXUnitCallback, KXUnitCallback>(progid::kTreeUnitCallback),
      Class<CKXValidityCallback, KXValidityCallback>(progid::kTreeValidityCallback),
      Class<CKXMenuCallback, KXMenuCallback>(progid::kTreeMenuCallback),
      Class<CKXLabelRefCallback, KXLabelRefCallback>(progid::kTreeLabelRefCallback),
      Class<CKXIconCallback, KXIconCallback>(progid::kTreeIconCallback),
      Class<CKXCondEnumCallback, KXCondEnumCallback>(progid::kTreeCondEnumCallback),
      Class<CKXLabelCallback, KXLabelCallback>(progid::kTreeLabelCallback),
  };
  return kClasses;
}
