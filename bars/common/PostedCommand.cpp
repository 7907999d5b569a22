#include "bars/common/PostedCommand.h"

#include <mutex>
#include <set>

namespace bars {
namespace {

// Nobody tells us when a text was read, so none is freed. Each is kept once, and all come from descriptions.
const wchar_t* LastingCopy(const std::wstring& text) {
  static std::mutex mutex;  // an application may run frames in several apartments
  static std::set<std::wstring> texts;
  const std::lock_guard lock(mutex);
  return texts.insert(text).first->c_str();
}

}  // namespace

void PostCommand(HWND target, UINT command, const std::wstring& text) {
  if (target) PostMessageW(target, WM_COMMAND, command, reinterpret_cast<LPARAM>(LastingCopy(text)));
}

}  // namespace bars
