// The host's general-purpose growable array, with pointer-sized counts and indexes.
#pragma once

#include <quoin/platform/Types.h>
#include <quoin/platform/containers/ArrayBlock.h>
#include <quoin/platform/containers/CException.h>

#include <algorithm>
#include <utility>

/// A growable array of `TYPE`. `ARG_TYPE` names how the host passes elements; whatever it is,
/// every member here takes `const TYPE&` (or a temporary), so const values, temporaries and
/// elements of this very array are all accepted, also when the block is replaced.
///
/// - Every index is checked in every build: a bad index or count throws `CInvalidArgException`
///   and changes nothing; `operator[]`, `GetAt` and `ElementAt` are checked alike.
/// - The block grows geometrically, by its own size and at least by the grow-by of `SetSize`.
/// - Elements are moved by their constructors; new elements are value-initialised (zero for
///   numbers and pointers).
/// - An allocation that fails throws `CMemoryException`.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  using value_type = TYPE;
  using iterator = TYPE*;
  using const_iterator = const TYPE*;

  CArray() = default;
  CArray(const CArray&) = default;
  CArray(CArray&&) noexcept = default;
  CArray& operator=(const CArray& other) {
    Copy(other);
    return *this;
  }
  CArray& operator=(CArray&&) noexcept = default;
  ~CArray() = default;

  INT_PTR GetSize() const { return m_block.Size(); }
  INT_PTR GetCount() const { return m_block.Size(); }
  INT_PTR GetUpperBound() const { return m_block.Size() - 1; }
  bool IsEmpty() const { return m_block.Size() == 0; }

  /// Sets the number of elements; new ones are value-initialised, those beyond it destroyed.
  /// A `growBy` of 0 or more becomes the smallest growth step; -1 keeps the current one.
  /// A negative size throws `CInvalidArgException`.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    if (newSize < 0 || growBy < -1) AfxThrowInvalidArgException();
    if (growBy >= 0) m_growBy = growBy;
    m_block.Resize(newSize, m_growBy);
  }
  /// Releases the slots beyond the last element.
  void FreeExtra() { m_block.SetCapacity(m_block.Size()); }
  /// Removes every element and releases the block.
  void RemoveAll() { m_block.SetCapacity(0); }

  TYPE& GetAt(INT_PTR index) { return m_block.Data()[Checked(index)]; }
  const TYPE& GetAt(INT_PTR index) const { return m_block.Data()[Checked(index)]; }
  TYPE& ElementAt(INT_PTR index) { return GetAt(index); }
  const TYPE& ElementAt(INT_PTR index) const { return GetAt(index); }
  TYPE& operator[](INT_PTR index) { return GetAt(index); }
  const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
  void SetAt(INT_PTR index, const TYPE& value) { GetAt(index) = value; }

  /// The block; null while the array has none. Valid until the block is replaced.
  TYPE* GetData() { return m_block.Data(); }
  const TYPE* GetData() const { return m_block.Data(); }

  /// Sets element `index`, first growing the array to `index` + 1 elements when it is shorter.
  void SetAtGrow(INT_PTR index, const TYPE& value) {
    if (index < 0) AfxThrowInvalidArgException();
    if (index < GetSize()) {
      SetAt(index, value);
      return;
    }
    TYPE copy(value);  // growing may release the block that `value` lives in
    m_block.AppendCopies(index - GetSize(), TYPE(), m_growBy);
    m_block.AppendOne(std::move(copy), m_growBy);
  }

  /// Appends `value` and returns its index.
  INT_PTR Add(const TYPE& value) {
    m_block.AppendOne(value, m_growBy);
    return GetUpperBound();
  }
  INT_PTR Add(TYPE&& value) {
    m_block.AppendOne(std::move(value), m_growBy);
    return GetUpperBound();
  }

  /// Appends every element of `other`, which may be this array; returns the index of the first
  /// appended element (the old size).
  INT_PTR Append(const CArray& other) {
    const INT_PTR oldSize = GetSize();
    m_block.AppendRange(other.m_block.Data(), other.m_block.Size(), m_growBy);
    return oldSize;
  }
  /// Replaces the content by a copy of `other`'s.
  void Copy(const CArray& other) {
    if (this != &other) m_block.Assign(other.m_block.Data(), other.m_block.Size());
  }

  /// Inserts `count` copies of `value` before element `index`. An `index` at or beyond the size
  /// appends, first filling the gap with value-initialised elements. A negative index or count
  /// throws `CInvalidArgException`.
  void InsertAt(INT_PTR index, const TYPE& value, INT_PTR count = 1) {
    if (index < 0 || count < 0) AfxThrowInvalidArgException();
    if (count == 0) return;
    const INT_PTR size = GetSize();
    if (index >= size) {
      // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): growing may move `value`
      const TYPE copy(value);
      m_block.AppendCopies(index - size, TYPE(), m_growBy);
      m_block.AppendCopies(count, copy, m_growBy);
      return;
    }
    m_block.AppendCopies(count, value, m_growBy);
    m_block.RotateTailTo(index, count);
  }
  /// Inserts every element of `other` before element `start`, as `InsertAt` does for one value.
  /// `other` may be this array; null throws `CInvalidArgException`.
  void InsertAt(INT_PTR start, const CArray* other) {
    if (other == nullptr || start < 0) AfxThrowInvalidArgException();
    const INT_PTR count = other->GetSize();
    if (count == 0) return;
    const INT_PTR size = GetSize();
    if (start > size) m_block.Resize(start, m_growBy);
    m_block.AppendRange(other->m_block.Data(), count, m_growBy);  // read after any growth above
    m_block.RotateTailTo(start, count);
  }

  /// Removes `count` elements from `index` on; the range must lie inside the array.
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || index > GetSize() - count) AfxThrowInvalidArgException();
    m_block.Erase(index, count);
  }

  iterator begin() { return m_block.Data(); }
  iterator end() { return m_block.Data() + m_block.Size(); }
  const_iterator begin() const { return m_block.Data(); }
  const_iterator end() const { return m_block.Data() + m_block.Size(); }

 private:
  using Block = quoin::detail::ArrayBlock<TYPE, (1LL << 62) / static_cast<long long>(sizeof(TYPE))>;

  INT_PTR Checked(INT_PTR index) const {
    if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
    return index;
  }

  Block m_block;
  INT_PTR m_growBy = 0;
};
