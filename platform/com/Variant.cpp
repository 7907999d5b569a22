#include "platform/com/Variant.h"

#include "platform/com/Bstr.h"

namespace com {
namespace {

bool IsNullReference(const VARIANT& value) { return (value.vt & VT_BYREF) && !value.byref; }

template <class T, class Read>
std::optional<T> Convert(const VARIANT& value, VARTYPE type, Read read) {
  if (value.vt == type) return read(value);
  Variant converted;
  if (FAILED(ChangeType(value, type, converted))) return std::nullopt;
  return read(converted);
}

}  // namespace

Variant::Variant(bool value) noexcept : Variant() {
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(short value) noexcept : Variant() {
  vt = VT_I2;
  iVal = value;
}

Variant::Variant(int value) noexcept : Variant(long{value}) {}

Variant::Variant(long value) noexcept : Variant() {
  vt = VT_I4;
  lVal = value;
}

Variant::Variant(unsigned long value) noexcept : Variant() {
  vt = VT_UI4;
  ulVal = value;
}

Variant::Variant(float value) noexcept : Variant() {
  vt = VT_R4;
  fltVal = value;
}

Variant::Variant(double value) noexcept : Variant() {
  vt = VT_R8;
  dblVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
  bstrVal = Bstr(text).Detach();
  vt = VT_BSTR;
}

Variant::Variant(const wchar_t* text) : Variant(std::wstring_view(text ? text : L"")) {}

Variant::Variant(IUnknown* object) noexcept : Variant() {
  vt = VT_UNKNOWN;
  punkVal = Ptr(object).Detach();
}

Variant::Variant(IDispatch* object) noexcept : Variant() {
  vt = VT_DISPATCH;
  pdispVal = Ptr(object).Detach();
}

Variant::Variant(const VARIANT& other) noexcept : Variant() {
  const HRESULT result =
      IsNullReference(other) ? E_INVALIDARG : VariantCopyInd(this, const_cast<VARIANT*>(&other));
  if (FAILED(result)) {
    vt = VT_ERROR;
    scode = result;
  }
}

Variant& Variant::operator=(Variant other) noexcept {
  std::swap<VARIANT>(*this, other);
  return *this;
}

VARIANT Variant::Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

VARIANT* Variant::Put() noexcept {
  *this = Variant();
  return this;
}

void Put(VARIANT* out, Variant value) {
  if (!out) throw Error(E_POINTER);
  detail::Store(out, value.Detach());
}

HRESULT ChangeType(const VARIANT& value, VARTYPE type, Variant& result) noexcept {
  if (IsNullReference(value)) return E_INVALIDARG;
  Variant converted;
  HRESULT code = VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type);
  if (SUCCEEDED(code)) result = std::move(converted);
  return code;
}

std::optional<bool> ToBool(const VARIANT& value) noexcept {
  return Convert<bool>(value, VT_BOOL, [](const VARIANT& v) { return v.boolVal != VARIANT_FALSE; });
}

std::optional<long> ToLong(const VARIANT& value) noexcept {
  return Convert<long>(value, VT_I4, [](const VARIANT& v) { return v.lVal; });
}

std::optional<unsigned long> ToULong(const VARIANT& value) noexcept {
  return Convert<unsigned long>(value, VT_UI4, [](const VARIANT& v) { return v.ulVal; });
}

std::optional<double> ToDouble(const VARIANT& value) noexcept {
  return Convert<double>(value, VT_R8, [](const VARIANT& v) { return v.dblVal; });
}

std::optional<std::wstring> ToText(const VARIANT& value) {
  return Convert<std::wstring>(value, VT_BSTR, [](const VARIANT& v) { return Text(v.bstrVal); });
}

Ptr<IUnknown> ToObject(const VARIANT& value) noexcept {
  const Variant copy(value);
  if (copy.vt == VT_DISPATCH) return copy.pdispVal;
  return copy.vt == VT_UNKNOWN ? copy.punkVal : nullptr;
}

}  // namespace com
