// The storage shared by the platform's growable arrays: one block of `T`, the first `Size()` slots
// holding constructed elements and the rest raw memory.
//
// Promises that every array built on it inherits:
// - the block grows geometrically (by at least its own capacity, never less than the step asked for);
// - elements are moved and copied by their own constructors and assignments, never bitwise;
// - a value or range handed in may live in this very block, even when the block is replaced;
// - an allocation that fails throws `CMemoryException` and leaves the array as it was.
// Indexes are checked by the arrays above it; here they are trusted.
#pragma once

#include <quoin/platform/containers/CException.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quoin::detail {

template <class T, long long MaxSize>
class ArrayBlock {
 public:
  using size_type = long long;

  ArrayBlock() = default;

  ArrayBlock(const ArrayBlock& other) {
    if (other.m_size > 0) {
      ArrayBlock copy;
      copy.m_data = Allocate(other.m_size);
      copy.m_capacity = other.m_size;
      std::uninitialized_copy(other.m_data, other.m_data + other.m_size, copy.m_data);
      copy.m_size = other.m_size;
      Swap(copy);
    }
  }

  ArrayBlock(ArrayBlock&& other) noexcept { Swap(other); }

  ArrayBlock& operator=(const ArrayBlock& other) {
    if (this != &other) Assign(other.m_data, other.m_size);
    return *this;
  }

  ArrayBlock& operator=(ArrayBlock&& other) noexcept {
    if (this != &other) {
      ArrayBlock released(std::move(*this));
      Swap(other);
    }
    return *this;
  }

  ~ArrayBlock() { Release(); }

  size_type Size() const { return m_size; }
  size_type Capacity() const { return m_capacity; }
  T* Data() { return m_data; }
  const T* Data() const { return m_data; }

  void Swap(ArrayBlock& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
  }

  /// Replaces the content by copies of `count` elements at `source`, which may lie in this block.
  /// Keeps the block when it is large enough.
  void Assign(const T* source, size_type count) {
    if (count > m_capacity) {
      ArrayBlock fresh;
      fresh.m_data = Allocate(count);
      fresh.m_capacity = count;
      std::uninitialized_copy(source, source + count, fresh.m_data);
      fresh.m_size = count;
      Swap(fresh);
      return;
    }
    const size_type common = std::min(count, m_size);
    if (source != m_data) std::copy(source, source + common, m_data);
    if (count < m_size) {
      std::destroy(m_data + count, m_data + m_size);
    } else {
      std::uninitialized_copy(source + common, source + count, m_data + m_size);
    }
    m_size = count;
  }

  /// Appends one element made from `value`. `value` may be an element of this block.
  template <class U>
  void AppendOne(U&& value, size_type step) {
    if (m_size < m_capacity) {
      ::new (static_cast<void*>(m_data + m_size)) T(std::forward<U>(value));
      ++m_size;
      return;
    }
    Regrow(GrownCapacity(m_size + 1, step), [&](T* slot) {
      ::new (static_cast<void*>(slot)) T(std::forward<U>(value));
      return size_type{1};
    });
  }

  /// Appends `count` copies of `value`, which may be an element of this block.
  void AppendCopies(size_type count, const T& value, size_type step) {
    if (count <= 0) return;
    const size_type needed = CheckedSum(m_size, count);
    if (needed <= m_capacity) {
      std::uninitialized_fill_n(m_data + m_size, count, value);
      m_size = needed;
      return;
    }
    Regrow(GrownCapacity(needed, step), [&](T* slot) {
      std::uninitialized_fill_n(slot, count, value);
      return count;
    });
  }

  /// Appends copies of `count` elements at `source`, which may lie in this block (self-append).
  void AppendRange(const T* source, size_type count, size_type step) {
    if (count <= 0) return;
    const size_type needed = CheckedSum(m_size, count);
    if (needed <= m_capacity) {
      std::uninitialized_copy(source, source + count, m_data + m_size);
      m_size = needed;
      return;
    }
    Regrow(GrownCapacity(needed, step), [&](T* slot) {
      std::uninitialized_copy(source, source + count, slot);
      return count;
    });
  }

  /// Moves the last `count` elements so that they start at `index`; the ones between move up.
  void RotateTailTo(size_type index, size_type count) {
    if (count > 0 && index < m_size - count) {
      std::rotate(m_data + index, m_data + (m_size - count), m_data + m_size);
    }
  }

  /// Removes `count` elements from `index` on; the block is kept.
  void Erase(size_type index, size_type count) {
    if (count <= 0) return;
    std::move(m_data + index + count, m_data + m_size, m_data + index);
    std::destroy(m_data + (m_size - count), m_data + m_size);
    m_size -= count;
  }

  /// Sets the number of elements; new ones are value-initialised (zero for numbers and pointers).
  void Resize(size_type count, size_type step) {
    if (count <= m_size) {
      std::destroy(m_data + count, m_data + m_size);
      m_size = count;
      return;
    }
    if (count > m_capacity) SetCapacity(GrownCapacity(count, step));
    std::uninitialized_value_construct(m_data + m_size, m_data + count);
    m_size = count;
  }

  /// Replaces the block by one of exactly `count` slots; elements beyond it are destroyed.
  void SetCapacity(size_type count) {
    if (count == m_capacity) return;
    if (count == 0) {
      Release();
      return;
    }
    if (count > MaxSize) AfxThrowMemoryException();
    if (count < m_size) {
      std::destroy(m_data + count, m_data + m_size);
      m_size = count;
    }
    Regrow(count, [](T*) { return size_type{0}; });
  }

  void Clear() {
    std::destroy(m_data, m_data + m_size);
    m_size = 0;
  }

  /// The capacity after a growth that must hold `needed` elements: the block at least doubles,
  /// and grows by no less than `step`.
  size_type GrownCapacity(size_type needed, size_type step) const {
    if (needed > MaxSize) AfxThrowMemoryException();
    const size_type increment = std::max({m_capacity, step, size_type{1}});
    const size_type grown = m_capacity > MaxSize - increment ? MaxSize : m_capacity + increment;
    return std::max(needed, grown);
  }

 private:
  static size_type CheckedSum(size_type a, size_type b) {
    if (a > MaxSize - b) AfxThrowMemoryException();
    return a + b;
  }

  static T* Allocate(size_type count) {
    if (count > MaxSize) AfxThrowMemoryException();
    try {
      return std::allocator<T>().allocate(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    } catch (const std::length_error&) {
      AfxThrowMemoryException();
    }
  }

  static void Deallocate(T* data, size_type count) {
    if (data != nullptr) std::allocator<T>().deallocate(data, static_cast<std::size_t>(count));
  }

  void Release() noexcept {
    std::destroy(m_data, m_data + m_size);
    Deallocate(m_data, m_capacity);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
  }

  /// Moves the content into a new block of `capacity` slots. `fillTail` first constructs the new
  /// elements behind the moved ones and returns their count; it runs while the old block is still
  /// intact, so it may read from it. On an exception the old block is kept unchanged.
  template <class FillTail>
  void Regrow(size_type capacity, FillTail fillTail) {
    T* fresh = Allocate(capacity);
    size_type added = 0;
    try {
      added = fillTail(fresh + m_size);
    } catch (...) {
      Deallocate(fresh, capacity);
      throw;
    }
    try {
      // A move that may throw would leave the old block half moved; copy instead.
      if constexpr (std::is_nothrow_move_constructible_v<T> || !std::is_copy_constructible_v<T>) {
        std::uninitialized_move(m_data, m_data + m_size, fresh);
      } else {
        std::uninitialized_copy(m_data, m_data + m_size, fresh);
      }
    } catch (...) {
      std::destroy(fresh + m_size, fresh + m_size + added);
      Deallocate(fresh, capacity);
      throw;
    }
    std::destroy(m_data, m_data + m_size);
    Deallocate(m_data, m_capacity);
    m_data = fresh;
    m_capacity = capacity;
    m_size += added;
  }

  T* m_data = nullptr;
  size_type m_size = 0;
  size_type m_capacity = 0;
};

}  // namespace quoin::detail
