// A server is a table of its classes; class factories, registry keys and the four exports follow from it.
//
//   std::span<const com::ClassEntry> com::ServerClasses() {
//     static const ClassEntry kClasses[] = {Class<CKXTypeConverter,
//     KXTypeConverter>(progid::kTypeConverter)}; return kClasses;
//   }
#pragma once

#include <span>

#include "platform/com/Object.h"

namespace com {

// What every control tells its container about itself, in the registry and when asked.
inline constexpr DWORD kControlMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                            OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                            OLEMISC_SETCLIENTSITEFIRST;

enum class Aggregation { Refused, Allowed };

struct ClassEntry {
  CLSID clsid;
  const wchar_t* progId;  // version-independent
  bool isControl;
  Aggregation aggregation;
  Ptr<IUnknown> (*create)(IUnknown* outer);
};

// T implements Coclass, whose help string in the type library becomes its description in the registry.
template <class T, class Coclass>
ClassEntry Class(const wchar_t* progId, Aggregation aggregation = Aggregation::Refused) {
  auto create = [](IUnknown* outer) {
    Ptr<T> object = Make<T>();
    Ptr<IUnknown> inner = object->KeepAlive();
    ObjectRoot& root = *object;
    // Dropped first: afterwards its Release would go to the outer object.
    object.Reset();
    if (outer) root.AggregateInto(outer);
    return inner;
  };
  return {__uuidof(Coclass), progId, std::is_base_of_v<IOleControl, T>, aggregation, create};
}

// Defined by each server.
std::span<const ClassEntry> ServerClasses();

}  // namespace com
