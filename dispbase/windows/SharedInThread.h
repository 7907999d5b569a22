// One object for all controls of this module and thread: the first to ask makes it, and it goes with the
// last. So nothing that holds a window or a library is left for the unloading of the module.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <mutex>

namespace dispbase {

template <class T>
std::shared_ptr<T> SharedInThread() {
  static std::mutex mutex;
  static std::map<DWORD, std::weak_ptr<T>> objects;
  const std::lock_guard lock(mutex);
  std::weak_ptr<T>& known = objects[GetCurrentThreadId()];
  std::shared_ptr<T> object = known.lock();
  if (!object) known = object = std::make_shared<T>();
  return object;
}

// The same, but kept from the first request until the module is unloaded, whose static objects free it: for
// what holds no window and costs much to make again, such as pictures loaded from the resources.
template <class T>
std::shared_ptr<T> KeptInThread() {
  static std::mutex mutex;
  static std::map<DWORD, std::shared_ptr<T>> objects;
  const std::lock_guard lock(mutex);
  std::shared_ptr<T>& object = objects[GetCurrentThreadId()];
  if (!object) object = std::make_shared<T>();
  return object;
}

}  // namespace dispbase
