/*
 * Exposes the DisplayProgId lookup as a COM class and lists that class for the server.
 */
#include "platform/com/server/Server.h"

#include "interfaces/ControlType.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "support/controltype/DisplayProgId.h"

class CKXTypeConverter : public com::Object<IKXTypeConverter> {
 public:
  STDMETHODIMP GetProgID(long eVarType, long eHandling, BSTR* pbstrProgID) override {
    const wchar_t* progId = DisplayProgId(eVarType, eHandling);
    // Without a matching control the caller gets S_FALSE and its output is left untouched.
    return progId ? com::Guard([&] { com::Put(pbstrProgID, progId); }) : S_FALSE;
  }
};

std::span<const com::ClassEntry> com::ServerClasses() {
  // Static, because the returned span only refers to the array.
  static const ClassEntry kClasses[] = {Class<CKXTypeConverter, KXTypeConverter>(progid::kTypeConverter)};
  return kClasses;
}
