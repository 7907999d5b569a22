#include "platform/com/Error.h"

#include <oleauto.h>

#include <new>

namespace com {

HRESULT ResultOfCaughtException() noexcept {
  // Our objects support error information, so a caller must not find that of an earlier failure.
  SetErrorInfo(0, nullptr);
  try {
    throw;
  } catch (const Error& error) {
    return error.Code();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace com
