// The owner of one reference to a COM object, and the ways to come by one.
// The toolchain's ComPtr does not serve: its `a == b` compiles, and is true for any two non-null pointers.
#pragma once

#include <objbase.h>

#include <concepts>
#include <utility>

#include "platform/com/Error.h"

namespace com {

// The pointer is already null, or already the new one, when Release runs: releasing may call back in.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* object) noexcept : m_object(object) {
    if (m_object) m_object->AddRef();
  }
  Ptr(const Ptr& other) noexcept : Ptr(other.m_object) {}
  Ptr(Ptr&& other) noexcept : m_object(other.Detach()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other)
  noexcept : Ptr(other.Get()) {}
  ~Ptr() { Reset(); }

  Ptr& operator=(Ptr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* Get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }
  bool operator==(const Ptr&) const = default;

  void Reset() noexcept {
    if (T* object = Detach()) object->Release();
  }
  // Hands the reference to the caller.
  [[nodiscard]] T* Detach() noexcept { return std::exchange(m_object, nullptr); }
  // Empties the pointer and offers it as an out argument.
  T** Put() noexcept {
    Reset();
    return &m_object;
  }
  void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

 private:
  T* m_object = nullptr;
};

// Writes an out argument; the caller owns the reference.
template <class T>
void Put(T** out, std::type_identity_t<Ptr<T>> object) {
  if (!out) throw Error(E_POINTER);
  detail::Store(out, object.Detach());
}

// Null for a null object and for one without the interface. Any other failure is thrown.
template <class Interface>
Ptr<Interface> Query(IUnknown* object) {
  Ptr<Interface> result;
  if (!object) return result;
  if (HRESULT code = object->QueryInterface(__uuidof(Interface), result.PutVoid()); code != E_NOINTERFACE) {
    Check(code);
  }
  return result;
}

template <class Interface, class From>
Ptr<Interface> Query(const Ptr<From>& object) {
  if constexpr (std::convertible_to<From*, IUnknown*>) {
    return Query<Interface>(object.Get());
  } else {
    return Query<Interface>(object ? object->Unknown() : nullptr);
  }
}

// `name` is a ProgID, or a class ID in braces. The class of a ProgID is looked up in the registry once for
// the whole module, since that costs more than making the object: a field makes several of them.
HRESULT ClassIdOf(const wchar_t* name, CLSID& clsid) noexcept;
// Whether the class of that ProgID was kept; it is looked up again next time.
bool ForgetClassId(const wchar_t* name) noexcept;

// Gives the answer of `use` (REFCLSID) -> HRESULT for the class of `name`, or why there is none. A server
// that was installed anew while we ran may have given its class another ID, so a kept one that is no longer
// registered is looked up once more.
template <class Use>
HRESULT WithClassOf(const wchar_t* name, Use&& use) noexcept {
  CLSID clsid;
  HRESULT result = ClassIdOf(name, clsid);
  if (SUCCEEDED(result)) result = use(clsid);
  if (result == REGDB_E_CLASSNOTREG && ForgetClassId(name) && SUCCEEDED(ClassIdOf(name, clsid))) {
    result = use(clsid);
  }
  return result;
}

HRESULT CreateObject(const wchar_t* name, REFIID iid, void** object) noexcept;

// Throws when the object cannot be created.
template <class Interface>
Ptr<Interface> Create(const wchar_t* name) {
  Ptr<Interface> object;
  Check(CreateObject(name, __uuidof(Interface), object.PutVoid()));
  return object;
}

// Null when the object cannot be created.
template <class Interface>
Ptr<Interface> TryCreate(const wchar_t* name) noexcept {
  Ptr<Interface> object;
  CreateObject(name, __uuidof(Interface), object.PutVoid());
  return object;
}

}  // namespace com
