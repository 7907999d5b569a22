// Failures travel as exceptions inside a server and as HRESULTs across its border.
#pragma once

#include <windows.h>

#include <cstring>
#include <exception>
#include <span>
#include <type_traits>

namespace com {

class Error : public std::exception {
 public:
  explicit Error(HRESULT code) noexcept : m_code(code) {}
  HRESULT Code() const noexcept { return m_code; }
  const char* what() const noexcept override { return "COM error"; }

 private:
  HRESULT m_code;
};

// Throws for a failure; passes S_OK and S_FALSE on.
inline HRESULT Check(HRESULT result) {
  if (FAILED(result)) throw Error(result);
  return result;
}

// The code of the exception being handled. Call it only from a catch block.
HRESULT ResultOfCaughtException() noexcept;

// Runs `body`, which returns an HRESULT or nothing (S_OK), and turns any exception into a failure code.
template <class Body>
HRESULT Guard(Body&& body) noexcept {
  using Result = std::invoke_result_t<Body>;
  static_assert(std::is_void_v<Result> || std::is_same_v<Result, HRESULT>, "return an HRESULT or nothing");
  try {
    if constexpr (std::is_void_v<Result>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (...) {
    return ResultOfCaughtException();
  }
}

namespace detail {

// A 32-bit caller may hand over an out argument on any 4-byte boundary, also a VARIANT or a double, which are
// aligned to 8 bytes everywhere else. Copied as bytes, a value arrives wherever it is asked for.
template <class T>
void Store(T* out, const T& value) noexcept {
  const std::span<const std::byte> bytes = std::as_bytes(std::span(&value, 1));
  std::memcpy(static_cast<void*>(out), bytes.data(), bytes.size());
}

}  // namespace detail

// Writes an out argument; E_POINTER is thrown for a null one. Texts and VARIANTs have their own overloads.
template <class T>
requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) void Put(T* out, std::type_identity_t<T> value) {
  if (!out) throw Error(E_POINTER);
  detail::Store(out, value);
}

}  // namespace com
