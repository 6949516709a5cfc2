// The growable array of the geometry interfaces: points, vectors, numbers and index lists.
#pragma once

#include <quoin/platform/containers/ArrayBlock.h>
#include <quoin/platform/containers/CException.h>

#include <climits>
#include <initializer_list>
#include <utility>

/// A growable array of `T` with `int` lengths and indexes.
///
/// - Every index is checked in every build: a bad one throws `CInvalidArgException` and changes
///   nothing. `operator[]` is checked as well as `at`.
/// - The block grows geometrically: when full it grows by its own size, at least by `growLength`.
/// - Elements are moved by their constructors; `insertAt` and `append` accept an element of this
///   array, a const value or a temporary, also when the block is replaced.
/// - New elements made by `setLogicalLength` are value-initialised: zero for numbers and pointers.
/// - Slots between `length()` and `physicalLength()` hold no elements.
/// - Braces list elements: `AcArray<int>{0, 8}` holds 0 and 8; lengths go in parentheses.
template <class T>
class AcArray {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  /// An empty array with room for `physicalLength` elements, growing by at least `growLength`.
  explicit AcArray(int physicalLength = 0, int growLength = 8) : m_growLength(growLength) {
    if (physicalLength < 0) AfxThrowInvalidArgException();
    m_block.SetCapacity(physicalLength);
  }

  AcArray(std::initializer_list<T> values) { m_block.AppendRange(values.begin(), Ssize(values), 0); }

  /// Copies hold the elements only: the copy's block is just large enough, its grow length the source's.
  AcArray(const AcArray&) = default;
  AcArray(AcArray&&) noexcept = default;
  /// Assignment keeps this array's block when it is large enough, and its own grow length.
  AcArray& operator=(const AcArray& other) {
    if (this != &other) m_block.Assign(other.m_block.Data(), other.m_block.Size());
    return *this;
  }
  AcArray& operator=(AcArray&& other) noexcept {
    m_block = std::move(other.m_block);
    return *this;
  }
  ~AcArray() = default;

  /// Same length and equal elements in order; lengths of the blocks are not compared.
  bool operator==(const AcArray& other) const {
    return length() == other.length() && std::equal(begin(), end(), other.begin());
  }

  T& operator[](int index) { return at(index); }
  const T& operator[](int index) const { return at(index); }
  T& at(int index) { return m_block.Data()[Checked(index)]; }
  const T& at(int index) const { return m_block.Data()[Checked(index)]; }
  AcArray& setAt(int index, const T& value) {
    at(index) = value;
    return *this;
  }

  /// The first and last element; an empty array throws `CInvalidArgException`.
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }

  /// Appends `value` and returns its index.
  int append(const T& value) {
    m_block.AppendOne(value, m_growLength);
    return length() - 1;
  }
  int append(T&& value) {
    m_block.AppendOne(std::move(value), m_growLength);
    return length() - 1;
  }
  /// Appends every element of `other`, which may be this array (its content then doubles).
  AcArray& append(const AcArray& other) {
    m_block.AppendRange(other.m_block.Data(), other.m_block.Size(), m_growLength);
    return *this;
  }

  /// Inserts `value` before element `index`; `index` may be `length()`.
  AcArray& insertAt(int index, const T& value) { return InsertOne(index, value); }
  AcArray& insertAt(int index, T&& value) { return InsertOne(index, std::move(value)); }

  /// Removes element `index`; the block is kept.
  AcArray& removeAt(int index) {
    m_block.Erase(Checked(index), 1);
    return *this;
  }
  /// Remove the first or last element; an empty array throws `CInvalidArgException`.
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  /// Removes every element; the block is kept.
  AcArray& removeAll() {
    m_block.Clear();
    return *this;
  }
  /// Removes the first element at or after `start` that equals `value`; false when there is none.
  bool remove(const T& value, int start = 0) {
    const int index = findFrom(value, start);
    if (index < 0) return false;
    removeAt(index);
    return true;
  }

  /// Index of the first element at or after `start` that equals `value`, -1 when there is none.
  /// `start` may be `length()`; a negative `start` throws `CInvalidArgException`.
  int findFrom(const T& value, int start = 0) const {
    if (start < 0 || start > length()) AfxThrowInvalidArgException();
    for (int i = start; i < length(); ++i) {
      if (m_block.Data()[i] == value) return i;
    }
    return -1;
  }
  /// True and the index in `foundAt` when `value` occurs at or after `start`; `foundAt` is
  /// untouched otherwise.
  bool find(const T& value, int& foundAt, int start = 0) const {
    const int index = findFrom(value, start);
    if (index < 0) return false;
    foundAt = index;
    return true;
  }
  bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }

  int length() const { return static_cast<int>(m_block.Size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(m_block.Capacity()); }
  int growLength() const { return m_growLength; }
  bool isEmpty() const { return m_block.Size() == 0; }

  /// Sets the length. Elements beyond it are destroyed; new ones are value-initialised. When the
  /// block must grow it grows geometrically. A negative length throws `CInvalidArgException`.
  AcArray& setLogicalLength(int n) {
    if (n < 0) AfxThrowInvalidArgException();
    m_block.Resize(n, m_growLength);
    return *this;
  }
  /// Replaces the block by one of exactly `n` slots, keeping the first min(n, length()) elements;
  /// 0 releases it. A negative length throws `CInvalidArgException`.
  AcArray& setPhysicalLength(int n) {
    if (n < 0) AfxThrowInvalidArgException();
    m_block.SetCapacity(n);
    return *this;
  }
  /// The smallest number of slots added when the block grows; values below 1 count as 1.
  AcArray& setGrowLength(int n) {
    m_growLength = n;
    return *this;
  }

  /// Every element becomes `value` (which may be one of them).
  AcArray& setAll(const T& value) {
    const T copy(value);  // NOLINT(performance-unnecessary-copy-initialization)
    std::fill(begin(), end(), copy);
    return *this;
  }
  AcArray& reverse() {
    std::reverse(begin(), end());
    return *this;
  }
  /// Exchanges elements `i` and `j`; both must be valid indexes.
  AcArray& swap(int i, int j) {
    std::swap(at(i), at(j));
    return *this;
  }

  /// The block; null while no block is allocated. Valid until the block is replaced.
  T* asArrayPtr() { return m_block.Data(); }
  const T* asArrayPtr() const { return m_block.Data(); }

  iterator begin() { return m_block.Data(); }
  iterator end() { return m_block.Data() + m_block.Size(); }
  const_iterator begin() const { return m_block.Data(); }
  const_iterator end() const { return m_block.Data() + m_block.Size(); }

 private:
  using Block = quoin::detail::ArrayBlock<T, INT_MAX>;

  static long long Ssize(std::initializer_list<T> values) { return static_cast<long long>(values.size()); }

  long long Checked(int index) const {
    if (index < 0 || index >= length()) AfxThrowInvalidArgException();
    return index;
  }

  template <class U>
  AcArray& InsertOne(int index, U&& value) {
    if (index < 0 || index > length()) AfxThrowInvalidArgException();
    m_block.AppendOne(std::forward<U>(value), m_growLength);
    m_block.RotateTailTo(index, 1);
    return *this;
  }

  Block m_block;
  int m_growLength = 8;
};
