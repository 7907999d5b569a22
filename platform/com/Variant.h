// The owner of a VARIANT, and the conversions of a value of unknown type.
#pragma once

#include <objbase.h>
#include <oleauto.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Ptr.h"

namespace com {

// Is a VARIANT, so it passes as one. The C++ type of the value chooses the type tag.
class Variant : public VARIANT {
 public:
  Variant() noexcept : VARIANT{} {}
  explicit Variant(bool value) noexcept;           // VT_BOOL
  explicit Variant(short value) noexcept;          // VT_I2
  explicit Variant(int value) noexcept;            // VT_I4
  explicit Variant(long value) noexcept;           // VT_I4
  explicit Variant(unsigned long value) noexcept;  // VT_UI4
  explicit Variant(float value) noexcept;          // VT_R4
  explicit Variant(double value) noexcept;         // VT_R8
  explicit Variant(std::wstring_view text);        // VT_BSTR
  explicit Variant(const wchar_t* text);           // VT_BSTR
  explicit Variant(IUnknown* object) noexcept;     // VT_UNKNOWN
  explicit Variant(IDispatch* object) noexcept;    // VT_DISPATCH
  Variant(const void*) = delete;                   // would become a bool

  // Copies the value, also one given by reference. A failed copy holds VT_ERROR and the failure code.
  Variant(const VARIANT& other) noexcept;
  Variant(const Variant& other) noexcept : Variant(static_cast<const VARIANT&>(other)) {}
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  Variant& operator=(Variant other) noexcept;
  ~Variant() { VariantClear(this); }

  // Hands the value to the caller.
  [[nodiscard]] VARIANT Detach() noexcept;
  // Clears the value and offers it as an out argument.
  VARIANT* Put() noexcept;
};

// Writes an out argument. What it held before is neither read nor cleared.
void Put(VARIANT* out, Variant value);

// Converts by the rules of Automation, in the user's locale. `result` is untouched on failure.
HRESULT ChangeType(const VARIANT& value, VARTYPE type, Variant& result) noexcept;

// The same conversions; nothing when the value does not convert. VT_EMPTY gives 0 or an empty text.
std::optional<bool> ToBool(const VARIANT& value) noexcept;
std::optional<long> ToLong(const VARIANT& value) noexcept;
std::optional<unsigned long> ToULong(const VARIANT& value) noexcept;
std::optional<double> ToDouble(const VARIANT& value) noexcept;
std::optional<std::wstring> ToText(const VARIANT& value);

// Null unless the type tag says that the value is an object.
Ptr<IUnknown> ToObject(const VARIANT& value) noexcept;

}  // namespace com
