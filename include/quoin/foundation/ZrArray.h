// The library's own growable array, for lists of owned object pointers and a few value lists.
#pragma once

#include <quoin/platform/containers/CException.h>
#include <quoin/platform/services/CZRMemoryManager.h>

#include <algorithm>
#include <limits>
#include <new>
#include <source_location>
#include <type_traits>
#include <utility>

/// How a `ZrArray` carries its elements into a new block: by their own move assignment, so that
/// classes owning resources (3D line-or-arc pieces) keep exactly one owner of each.
template <class T>
struct ZrArrayMemCopyReallocator {
  static void Transfer(T* destination, T* source, int count) {
    std::move(source, source + count, destination);
  }
};

/// A growable array. The block doubles, starting at the grow length, until it holds 64 KiB, and
/// from then on grows by 64 KiB worth of elements; it is never shrunk by a removal. New slots are
/// value-initialised (null for pointers). The array owns its block, never what pointer elements
/// point to: `DeleteAllItems` releases those where the owner wants it.
///
/// Every index is checked: an index outside the range an operation accepts throws
/// `CInvalidArgException` and changes nothing. `GetAt` instead answers a null element. A block
/// that cannot be allocated, or would hold more elements than an `int` counts, throws
/// `CMemoryException` and changes nothing.
template <class T, class R = ZrArrayMemCopyReallocator<T>>
class ZrArray {
 public:
  explicit ZrArray(int physicalLength = 0, int growLength = 8) : m_growLength(growLength) {
    if (physicalLength < 0) AfxThrowInvalidArgException();
    if (physicalLength > 0) {
      m_data = NewBlock(physicalLength);
      m_physicalLength = physicalLength;
    }
  }

  ZrArray(const ZrArray& source) : m_growLength(source.m_growLength) {
    if (source.m_physicalLength > 0) {
      m_data = NewBlock(source.m_physicalLength);
      m_physicalLength = source.m_physicalLength;
      std::copy(source.m_data, source.m_data + source.m_logicalLength, m_data);
      m_logicalLength = source.m_logicalLength;
    }
  }

  ~ZrArray() { delete[] m_data; }

  /// Copies the source's elements. The block is kept when it is large enough, otherwise replaced by
  /// one of exactly the source's length; the grow length stays this array's own.
  ZrArray& operator=(const ZrArray& source) {
    if (this == &source) return *this;
    if (m_physicalLength < source.m_logicalLength) {
      T* block = NewBlock(source.m_logicalLength);
      delete[] m_data;
      m_data = block;
      m_physicalLength = source.m_logicalLength;
    }
    std::copy(source.m_data, source.m_data + source.m_logicalLength, m_data);
    m_logicalLength = source.m_logicalLength;
    return *this;
  }

  int length() const { return m_logicalLength; }
  int logicalLength() const { return m_logicalLength; }
  int physicalLength() const { return m_physicalLength; }
  int growLength() const { return m_growLength; }
  bool isEmpty() const { return m_logicalLength == 0; }

  T& operator[](int index) { return m_data[CheckedIndex(index)]; }
  const T& operator[](int index) const { return m_data[CheckedIndex(index)]; }
  T& at(int index) { return (*this)[index]; }
  const T& at(int index) const { return (*this)[index]; }
  T* asArrayPtr() { return m_data; }
  const T* asArrayPtr() const { return m_data; }

  /// The element at `index`, or a null element when `index` is outside the array.
  T GetAt(int index) const { return index >= 0 && index < m_logicalLength ? m_data[index] : T{}; }

  /// Inserts `value` before element `index` (0 to length). `value` may be an element of this array.
  ZrArray& insertAt(int index, const T& value) {
    if (index < 0 || index > m_logicalLength) AfxThrowInvalidArgException();
    T copy(value);
    if (m_logicalLength >= m_physicalLength)
      setPhysicalLength(GrownLength(m_logicalLength, GrowthStep(m_logicalLength)));
    std::move_backward(m_data + index, m_data + m_logicalLength, m_data + m_logicalLength + 1);
    m_data[index] = std::move(copy);
    ++m_logicalLength;
    return *this;
  }

  ZrArray& append(const T& value) { return insertAt(m_logicalLength, value); }

  /// Appends every element of `other`, which may be this array itself.
  ZrArray& append(const ZrArray& other) {
    const int count = other.m_logicalLength;
    if (count == 0) return *this;
    if (count > m_physicalLength - m_logicalLength) setPhysicalLength(GrownLength(m_logicalLength, count));
    // Read the source only now: when it is this array, its block may just have been replaced.
    std::copy(other.m_data, other.m_data + count, m_data + m_logicalLength);
    m_logicalLength += count;
    return *this;
  }

  /// Removes element `index`; the later elements move down by one.
  ZrArray& removeAt(int index) {
    CheckedIndex(index);
    std::move(m_data + index + 1, m_data + m_logicalLength, m_data + index);
    --m_logicalLength;
    return *this;
  }

  /// Sets the length; a larger one grows the block, a negative one empties the array. Slots between
  /// the old and the new length are not written.
  ZrArray& setLogicalLength(int length) {
    if (length > m_physicalLength)
      setPhysicalLength(std::max(length, GrownLength(m_physicalLength, GrowthStep(m_physicalLength))));
    m_logicalLength = std::max(length, 0);
    return *this;
  }

  /// Replaces the block by one of exactly `length` elements, keeping as many elements as fit; 0
  /// frees the block.
  ZrArray& setPhysicalLength(int length) {
    if (length < 0) AfxThrowInvalidArgException();
    if (length == m_physicalLength) return *this;
    T* block = length > 0 ? NewBlock(length) : nullptr;
    const int kept = std::min(length, m_logicalLength);
    if (block != nullptr) R::Transfer(block, m_data, kept);
    delete[] m_data;
    m_data = block;
    m_physicalLength = length;
    m_logicalLength = kept;
    return *this;
  }

  ZrArray& setAll(const T& value) {
    std::fill(m_data, m_data + m_logicalLength, value);
    return *this;
  }

  ZrArray& reverse() {
    std::reverse(m_data, m_data + m_logicalLength);
    return *this;
  }

  ZrArray& swap(int i, int j) {
    std::swap(m_data[CheckedIndex(i)], m_data[CheckedIndex(j)]);
    return *this;
  }

  /// Index of the first element at or after `start` equal to `value`, -1 when there is none.
  int findFrom(const T& value, int start) const {
    if (start < 0) AfxThrowInvalidArgException();
    for (int i = start; i < m_logicalLength; ++i) {
      if (m_data[i] == value) return i;
    }
    return -1;
  }

  bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }

  /// Removes the first element at or after `start` equal to `value`; false when there is none.
  bool remove(const T& value, int start = 0) {
    const int index = findFrom(value, start);
    if (index < 0) return false;
    removeAt(index);
    return true;
  }

  /// For lists of owned pointers: deletes every element, null ones included (they delete nothing),
  /// removes each from the allocation registry, and empties the array, keeping its block.
  void DeleteAllItems() requires std::is_pointer_v<T> {
    const std::source_location here = std::source_location::current();
    const int count = m_logicalLength;
    for (int i = 0; i < count; ++i) {
      T item = m_data[i];
      CZRMemoryManager::Instance()->RemoveMemoryInfo(item, here.file_name(), static_cast<int>(here.line()));
      delete item;
    }
    setLogicalLength(0);
  }

 private:
  /// A block of `length` value-initialised slots. Memory that cannot be had is reported as every
  /// container of the library reports it, by `CMemoryException`.
  static T* NewBlock(int length) {
    try {
      return new T[static_cast<std::size_t>(length)]();
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    }
  }

  /// The length of a grown block, `length` plus `step`; one beyond the index range cannot be had.
  static int GrownLength(int length, int step) {
    if (step > std::numeric_limits<int>::max() - length) AfxThrowMemoryException();
    return length + step;
  }

  /// Elements added when a full block of `count` elements grows.
  int GrowthStep(int count) const {
    constexpr int kLargeBlockBytes = 65536;
    const long long bytes = static_cast<long long>(count) * static_cast<long long>(sizeof(T));
    const int step = bytes < kLargeBlockBytes ? count : static_cast<int>(kLargeBlockBytes / sizeof(T));
    return std::max({step, m_growLength, 1});
  }

  int CheckedIndex(int index) const {
    if (index < 0 || index >= m_logicalLength) AfxThrowInvalidArgException();
    return index;
  }

  T* m_data = nullptr;
  int m_physicalLength = 0;
  int m_logicalLength = 0;
  int m_growLength = 8;
};
