// Text on its way into and out of a COM call.
#pragma once

#include <objbase.h>
#include <oleauto.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/com/Error.h"

namespace com {

// A text argument, up to its first zero. Null counts as empty.
inline std::wstring Text(const wchar_t* text) { return text ? text : L""; }

// Owns a BSTR. In:  `model->SetLanguage(Bstr(language))`.  Out:  `model->GetLanguage(answer.Put())`.
class Bstr {
 public:
  Bstr() = default;
  // Never null, also for an empty text.
  explicit Bstr(std::wstring_view text)
      : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
    if (!m_text) throw Error(E_OUTOFMEMORY);
  }
  Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
  Bstr& operator=(Bstr other) noexcept {
    std::swap(m_text, other.m_text);
    return *this;
  }
  ~Bstr() { SysFreeString(m_text); }

  operator BSTR() const noexcept { return m_text; }
  std::wstring Text() const { return com::Text(m_text); }

  [[nodiscard]] BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }
  // Frees the text and offers the pointer as an out argument.
  BSTR* Put() noexcept {
    SysFreeString(Detach());
    return &m_text;
  }

 private:
  BSTR m_text = nullptr;
};

// Writes an out argument. What it held before is neither read nor freed.
inline void Put(BSTR* out, std::wstring_view text) {
  if (!out) throw Error(E_POINTER);
  detail::Store(out, Bstr(text).Detach());
}

// Writes an in-and-out argument, freeing what it held.
inline void Replace(BSTR* text, std::wstring_view replacement) {
  if (!text) throw Error(E_POINTER);
  const BSTR previous = *text;
  detail::Store(text, Bstr(replacement).Detach());
  SysFreeString(previous);
}

}  // namespace com
