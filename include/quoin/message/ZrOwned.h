// Ownership of what messages hold beyond single objects: byte buffers, and lists of objects that
// callers see as a host array of pointers. Both are recorded in the allocation registry while the
// library owns them.
#pragma once

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/services/CZRMemoryManager.h>

#include <cstddef>
#include <memory>
#include <source_location>
#include <unordered_set>

namespace ZrOwned {

/// Forgets the record of a buffer made with `new[]`, if it has one, and releases it. Null is accepted.
inline void DeleteBuffer(unsigned char* buffer,
                         std::source_location where = std::source_location::current()) {
  CZRMemoryManager::Instance()->RemoveMemoryInfo(buffer, where.file_name(), static_cast<int>(where.line()));
  delete[] buffer;
}

struct BufferDeleter {
  void operator()(unsigned char* buffer) const { DeleteBuffer(buffer); }
};

/// Sole ownership of a byte buffer made with `new[]`.
using Buffer = std::unique_ptr<unsigned char[], BufferDeleter>;

/// Tracks `object`, just made with `new` at `where`, and owns it.
template <typename T>
ZrHeap::Owned<T> Adopt(T* object, std::source_location where = std::source_location::current()) {
  return ZrHeap::Owned<T>(ZrHeap::Track(object, where));
}

/// A new buffer of `size` bytes, all zero, recorded as made at `where`.
inline Buffer NewBuffer(std::size_t size, std::source_location where = std::source_location::current()) {
  return Buffer(ZrHeap::Track(new unsigned char[size](), where));
}

/// Objects owned through a host array of pointers, which callers may read but not change. Each
/// pointer is held once: a null pointer, or one already held, is not taken.
template <typename T>
class PtrList {
 public:
  PtrList() = default;
  PtrList(const PtrList&) = delete;
  PtrList& operator=(const PtrList&) = delete;
  ~PtrList() { Clear(); }

  /// Takes `object` as the last element; false, and nothing taken, for null or one already held.
  bool Adopt(T* object) {
    if (object == nullptr || !m_held.insert(object).second) return false;
    m_items.Add(object);
    return true;
  }
  /// Takes a new object as the last element.
  void Add(ZrHeap::Owned<T> object) { Adopt(object.release()); }
  /// Deletes `object` and closes the gap; false when it is not held.
  bool Remove(const T* object) {
    if (m_held.erase(object) == 0) return false;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
      if (m_items[i] == object) {
        T* owned = m_items[i];
        m_items.RemoveAt(i);
        ZrHeap::Delete(owned);
        break;
      }
    }
    return true;
  }
  /// Deletes every element.
  void Clear() {
    for (T* object : m_items) ZrHeap::Delete(object);
    m_items.RemoveAll();
    m_held.clear();
  }

  const CArray<T*>& Items() const { return m_items; }
  INT_PTR GetSize() const { return m_items.GetSize(); }

 private:
  CArray<T*> m_items;
  std::unordered_set<const T*> m_held;
};

}  // namespace ZrOwned
