#include <quoin/message/CZRArchive.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <type_traits>

namespace {

/// Bytes each element of an array takes, to reserve no more than the archive can still fill.
template <typename T>
constexpr std::size_t kElementBytes = 0;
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
template <>
constexpr std::size_t kElementBytes<CZrDbHandle> = 8;

template <typename Array>
void WriteArray(CZRArchive& archive, const Array& values) {
  using T = typename std::remove_cvref_t<decltype(values[0])>;
  archive.AddData(static_cast<unsigned long>(values.length()));
  for (int i = 0; i < values.length(); ++i) {
    const T& value = values[i];
    if constexpr (std::is_same_v<T, int>)
      archive.AddData(static_cast<long>(value));
    else
      archive.AddData(value);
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
  values.setLogicalLength(0);
  unsigned long count = 0;
  if (!archive.ReadData(count)) return false;
  const std::size_t room = std::min<std::size_t>({count, archive.GetBytesLeft() / kElementBytes<T>, INT_MAX});
  if (static_cast<std::size_t>(values.physicalLength()) < room)
    values.setPhysicalLength(static_cast<int>(room));
  for (unsigned long i = 0; i < count; ++i) {
    T value{};
    if (!ReadElement(archive, value)) return false;
    values.append(value);
  }
  return true;
}

template <int Rows>
void WriteMatrix(CZRArchive& archive, const double (&entry)[Rows][Rows]) {
  for (const auto& row : entry)
    for (double value : row) archive.AddData(value);
}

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
  if (ReadData(high) && ReadData(low)) {
    handle.setHigh(static_cast<ULONG>(high));
    handle.setLow(static_cast<ULONG>(low));
    return true;
  }
  handle.setNull();
  return false;
}

bool CZRArchive::ReadData(ZrArray<CZrDbHandle>& handles) const {
  return ReadArray(*this, handles);
}
