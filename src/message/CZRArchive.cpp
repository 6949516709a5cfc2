/*
 * Encodes and decodes geometry, handles and arrays on top of the archive's primitive calls.
 * Points, vectors and matrices are broken into their doubles, while arrays pass through the shared
 * WriteArray and ReadArray templates, which put a count first and then the elements. Traits of the
 * element type pick the path: doubles, ints, points and vectors go through a stack buffer in
 * little-endian form, handles one at a time. Writer and reader must take the same fields in the
 * same order, so a change to one side needs the matching change on the other.
 */
#include <quoin/message/CZRArchive.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/storage/LittleEndian.h"

namespace {

/// Bytes each element of an array takes, to reserve no more than the archive can still fill.
template <typename T>
constexpr std::size_t kElementBytes = 0;
// A new element type needs its own entry, since ReadArray divides by this value and the primary
// template gives 0.
template <>
constexpr std::size_t kElementBytes<double> = 8;
template <>
constexpr std::size_t kElementBytes<int> = 4;
template <>
constexpr std::size_t kElementBytes<AcGePoint3d> = 24;
template <>
constexpr std::size_t kElementBytes<AcGeVector3d> = 24;
template <>
constexpr std::size_t kElementBytes<AcGePoint2d> = 16;
template <>
constexpr std::size_t kElementBytes<AcGeVector2d> = 16;
// The high and low halves of a handle, four bytes each.
template <>
constexpr std::size_t kElementBytes<CZrDbHandle> = 8;

/// The doubles of an element in the order they travel, or its one integer.
template <typename T>
constexpr int kDoubleCount = 0;
// A type that leaves this at 0 and is not int, as CZrDbHandle does, travels one element at a time.
template <>
constexpr int kDoubleCount<double> = 1;
template <>
constexpr int kDoubleCount<AcGePoint3d> = 3;
template <>
constexpr int kDoubleCount<AcGeVector3d> = 3;
template <>
constexpr int kDoubleCount<AcGePoint2d> = 2;
template <>
constexpr int kDoubleCount<AcGeVector2d> = 2;

/// Elements that are doubles or an int travel as a run of fixed-width fields: they are encoded
/// into a chunk and handed over a chunk at a time instead of one primitive call per field.
template <typename T>
constexpr bool kTravelsInChunks = kDoubleCount<T> > 0 || std::is_same_v<T, int>;

/// Bytes encoded or decoded at a time.
constexpr std::size_t kChunkBytes = 4096;

double* Fields(double& value) {
  return &value;
}
const double* Fields(const double& value) {
  return &value;
}
// Gives the address of x, from which Encode and Decode step on to y and z, so the coordinates must
// be adjacent doubles in that order. The constraint leaves plain doubles to the two overloads
// above.
template <typename Point>
requires(!std::is_same_v<std::remove_const_t<Point>, double>) auto* Fields(Point& point) {
  return &point.x;
}

template <typename T>
void Encode(const T& value, unsigned char* bytes) {
  if constexpr (std::is_same_v<T, int>) {
    const auto encoded = quoin::storage::ToLittleEndian(static_cast<std::uint32_t>(value));
    std::memcpy(bytes, encoded.data(), encoded.size());
  } else {
    const double* fields = Fields(value);
    for (int k = 0; k < kDoubleCount<T>; ++k) {
      // The bit pattern is copied rather than converted, so values such as -0.0 or an infinity
      // come back unchanged.
      const auto encoded = quoin::storage::ToLittleEndian(std::bit_cast<std::uint64_t>(fields[k]));
      std::memcpy(bytes + std::ptrdiff_t{8} * k, encoded.data(), encoded.size());
    }
  }
}

// Inverse of Encode. It does no bounds check: the caller must supply kElementBytes<T> bytes.
template <typename T>
void Decode(const unsigned char* bytes, T& value) {
  if constexpr (std::is_same_v<T, int>) {
    value = static_cast<std::int32_t>(quoin::storage::FromLittleEndian<std::uint32_t>(bytes));
  } else {
    double* fields = Fields(value);
    for (int k = 0; k < kDoubleCount<T>; ++k)
      fields[k] = std::bit_cast<double>(
          quoin::storage::FromLittleEndian<std::uint64_t>(bytes + std::ptrdiff_t{8} * k));
  }
}

template <typename Array>
void WriteArray(CZRArchive& archive, const Array& values) {
  using T = typename std::remove_cvref_t<decltype(values[0])>;
  archive.AddData(static_cast<unsigned long>(values.length()));
  if constexpr (kTravelsInChunks<T>) {
    // Division rounds down so that no element straddles two chunks: 4096 / 24 gives 170 points, or
    // 4080 bytes, and the last 16 bytes of the buffer stay unused.
    constexpr std::size_t perChunk = kChunkBytes / kElementBytes<T>;
    unsigned char chunk[kChunkBytes];
    // An empty array writes its count and nothing more. With 400 points the runs are 170, 170 and
    // 60.
    for (int first = 0; first < values.length();) {
      const int last = std::min<int>(values.length(), first + static_cast<int>(perChunk));
      for (int i = first; i < last; ++i)
        Encode(values[i], chunk + static_cast<std::size_t>(i - first) * kElementBytes<T>);
      archive.AddData(chunk,
                      static_cast<unsigned int>(static_cast<std::size_t>(last - first) * kElementBytes<T>));
      first = last;
    }
  } else {
    for (int i = 0; i < values.length(); ++i) archive.AddData(values[i]);
  }
}

template <typename T>
bool ReadElement(const CZRArchive& archive, T& value) {
  if constexpr (std::is_same_v<T, int>) {
    long wide = 0;
    if (!archive.ReadData(wide)) return false;
    value = static_cast<int>(wide);
    return true;
  } else {
    return archive.ReadData(value);
  }
}

/// Empties `values`, then appends elements until n are read or one cannot be. The count is not
/// refused against the bytes left, so a cut array keeps what arrived; only the room reserved is
/// bounded by them.
template <typename Array>
bool ReadArray(const CZRArchive& archive, Array& values) {
  using T = typename std::remove_cvref_t<decltype(values[0])>;
  // Done before the count is read, so a missing count leaves an empty array rather than the old
  // contents.
  values.setLogicalLength(0);
  unsigned long count = 0;
  if (!archive.ReadData(count)) return false;
  // A count of 1000000 points with 240 bytes left reserves room for 10. INT_MAX keeps the cast to
  // int below in range.
  const std::size_t room = std::min<std::size_t>({count, archive.GetBytesLeft() / kElementBytes<T>, INT_MAX});
  if (static_cast<std::size_t>(values.physicalLength()) < room)
    values.setPhysicalLength(static_cast<int>(room));
  if constexpr (kTravelsInChunks<T>) {
    // Whole elements only: those that arrived are kept, and a cut one stays unread.
    constexpr std::size_t perChunk = kChunkBytes / kElementBytes<T>;
    unsigned char chunk[kChunkBytes];
    for (std::size_t left = count; left > 0;) {
      // With a count of 5 points and 60 bytes left, the first pass takes 2 and the second finds 12
      // / 24 = 0 and fails; the two points are kept and 12 bytes stay unread.
      const std::size_t take = std::min({left, perChunk, archive.GetBytesLeft() / kElementBytes<T>});
      if (take == 0) return false;
      // The result is not tested because take was already limited to the bytes left.
      archive.ReadData(chunk, static_cast<unsigned int>(take * kElementBytes<T>));
      for (std::size_t i = 0; i < take; ++i) {
        T value{};
        Decode(chunk + i * kElementBytes<T>, value);
        values.append(value);
      }
      left -= take;
    }
  } else {
    // Reached for handles. One that cannot be read whole is not appended, and those before it stay
    // in the array.
    for (unsigned long i = 0; i < count; ++i) {
      T value{};
      if (!ReadElement(archive, value)) return false;
      values.append(value);
    }
  }
  return true;
}

template <int Rows>
void WriteMatrix(CZRArchive& archive, const double (&entry)[Rows][Rows]) {
  for (const auto& row : entry)
    for (double value : row) archive.AddData(value);
}

// Entries are overwritten as they arrive, so after a failure the matrix mixes new values with old
// ones.
template <int Rows>
bool ReadMatrix(const CZRArchive& archive, double (&entry)[Rows][Rows]) {
  for (auto& row : entry)
    for (double& value : row)
      if (!archive.ReadData(value)) return false;
  return true;
}

}  // namespace

void CZRArchive::AddData(const AcGePoint3d& point) {
  AddData(point.x, point.y, point.z);
}
void CZRArchive::AddData(const AcGeVector3d& vector) {
  AddData(vector.x, vector.y, vector.z);
}
void CZRArchive::AddData(const AcGePoint2d& point) {
  AddData(point.x, point.y);
}
void CZRArchive::AddData(const AcGeVector2d& vector) {
  AddData(vector.x, vector.y);
}
// Goes row by row: 16 doubles for this 4 by 4 matrix, 9 for the 3 by 3 one below.
void CZRArchive::AddData(const AcGeMatrix3d& matrix) {
  WriteMatrix(*this, matrix.entry);
}
void CZRArchive::AddData(const AcGeMatrix2d& matrix) {
  WriteMatrix(*this, matrix.entry);
}
void CZRArchive::AddData(const AcArray<double>& values) {
  WriteArray(*this, values);
}
void CZRArchive::AddData(const AcArray<int>& values) {
  WriteArray(*this, values);
}
void CZRArchive::AddData(const AcArray<AcGePoint3d>& points) {
  WriteArray(*this, points);
}
void CZRArchive::AddData(const AcArray<AcGeVector3d>& vectors) {
  WriteArray(*this, vectors);
}
void CZRArchive::AddData(const AcArray<AcGePoint2d>& points) {
  WriteArray(*this, points);
}
void CZRArchive::AddData(const AcArray<AcGeVector2d>& vectors) {
  WriteArray(*this, vectors);
}

bool CZRArchive::ReadData(AcGePoint3d& point) const {
  return ReadData(point.x, point.y, point.z);
}
bool CZRArchive::ReadData(AcGeVector3d& vector) const {
  return ReadData(vector.x, vector.y, vector.z);
}
bool CZRArchive::ReadData(AcGePoint2d& point) const {
  return ReadData(point.x, point.y);
}
bool CZRArchive::ReadData(AcGeVector2d& vector) const {
  return ReadData(vector.x, vector.y);
}
bool CZRArchive::ReadData(AcGeMatrix3d& matrix) const {
  return ReadMatrix(*this, matrix.entry);
}
bool CZRArchive::ReadData(AcGeMatrix2d& matrix) const {
  return ReadMatrix(*this, matrix.entry);
}
bool CZRArchive::ReadData(AcArray<double>& values) const {
  return ReadArray(*this, values);
}
bool CZRArchive::ReadData(AcArray<int>& values) const {
  return ReadArray(*this, values);
}
bool CZRArchive::ReadData(AcArray<AcGePoint3d>& points) const {
  return ReadArray(*this, points);
}
bool CZRArchive::ReadData(AcArray<AcGeVector3d>& vectors) const {
  return ReadArray(*this, vectors);
}
bool CZRArchive::ReadData(AcArray<AcGePoint2d>& points) const {
  return ReadArray(*this, points);
}
bool CZRArchive::ReadData(AcArray<AcGeVector2d>& vectors) const {
  return ReadArray(*this, vectors);
}

// The high half goes first, and the reader below depends on that order.
void CZRArchive::AddData(const CZrDbHandle& handle) {
  AddData(static_cast<unsigned long>(handle.high()));
  AddData(static_cast<unsigned long>(handle.low()));
}

void CZRArchive::AddData(const ZrArray<CZrDbHandle>& handles) {
  WriteArray(*this, handles);
}

bool CZRArchive::ReadData(CZrDbHandle& handle) const {
  unsigned long high = 0;
  unsigned long low = 0;
  // Both halves go into locals first, so the handle is never built from one half alone.
  if (ReadData(high) && ReadData(low)) {
    handle.setHigh(static_cast<ULONG>(high));
    handle.setLow(static_cast<ULONG>(low));
    return true;
  }
  // A failed read clears the handle instead of leaving its former value, which could be mistaken
  // for the one sent.
  handle.setNull();
  return false;
}

bool CZRArchive::ReadData(ZrArray<CZrDbHandle>& handles) const {
  return ReadArray(*this, handles);
}
