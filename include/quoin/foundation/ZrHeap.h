// Heap objects the library creates and tracks: register on creation, unregister on deletion,
// each under the file and line of the code that does it.
#pragma once

#include <quoin/platform/services/CZRMemoryManager.h>

#include <memory>
#include <source_location>
#include <utility>

namespace ZrHeap {

/// Registers `object`, just created with new, under the caller's file and line and returns what
/// the registry hands back, which is the object to keep: `p = ZrHeap::Track(new T(...))`.
template <class T>
[[nodiscard]] T* Track(T* object, const std::source_location& where = std::source_location::current()) {
  return static_cast<T*>(
      CZRMemoryManager::Instance()->AddMemoryInfo(object, where.file_name(), static_cast<int>(where.line())));
}

/// Deletes `object` through its (virtual, where it has one) destructor, unregisters it and sets the
/// caller's pointer to null. A null pointer deletes nothing; its unregistration is harmless.
template <class T>
void Delete(T*& object, const std::source_location& where = std::source_location::current()) {
  T* doomed = std::exchange(object, nullptr);
  CZRMemoryManager::Instance()->RemoveMemoryInfo(doomed, where.file_name(), static_cast<int>(where.line()));
  delete doomed;
}

/// The deleter of `Owned`.
struct Deleter {
  template <class T>
  void operator()(T* object) const {
    Delete(object);
  }
};

/// Sole ownership of a tracked object: releasing it deletes and unregisters the object.
template <class T>
using Owned = std::unique_ptr<T, Deleter>;

}  // namespace ZrHeap
