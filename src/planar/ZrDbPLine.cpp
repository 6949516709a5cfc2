// Construction, copy and vertex access of the polyline.
#include <quoin/foundation/ZrCommonFun.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <type_traits>
#include <utility>

// Keeps a polyline as an array of separately allocated vertex records that it owns, each holding a
// point and the bulge of the segment starting there, beside a closed flag and a normal. Public
// edits end by calling `ReleasePLineOnPlane`, so that a plane copy made from the former shape is
// not used for the new one. Access by index goes through `CheckedIndex`, which turns a bad index
// into a status, a null record or 0.0. Bulk reads and writes in 2D and 3D share two templates, and
// the writes resize through the same helper as assignment.
ZrDbPLine::ZrDbPLine() = default;

ZrDbPLine::ZrDbPLine(const ZrDbPLine& source) {
  *this = source;
}

// Copies values into this polyline's own records and shares none with the source, since each
// polyline deletes its records on destruction. Existing records are reused and only the difference
// in count is allocated or freed.
ZrDbPLine& ZrDbPLine::operator=(const ZrDbPLine& source) {
  if (&source == this) return *this;
  // The source may be this polyline's plane copy or belong to it: keep the copy alive until its
  // vertices have been read.
  const ZrHeap::Owned<ZrDbPLine> formerPlaneCopy = std::move(m_planeCopy);
  // The matrix belonged to the plane copy that has just been moved out, so it must not outlast it.
  m_planeMatrix.setToIdentity();
  const int count = source.numVerts();
  ResizeVertices(count);
  for (int i = 0; i < count; ++i) {
    const PLineVertex& from = *source.m_vertices[i];
    PLineVertex& to = *m_vertices[i];
    // Only the point and the bulge are carried over; the flag of a source record is not.
    to.SetPoint(from.GetPoint());
    to.SetBulge(from.GetBulge());
  }
  m_closed = source.m_closed;
  m_normal = source.m_normal;
  ReleasePLineOnPlane();
  return *this;
}

// The array holds raw pointers, so the records have to be freed explicitly before it goes.
ZrDbPLine::~ZrDbPLine() {
  ClearPtrArray(m_vertices);
}

ZrDbPLine* ZrDbPLine::clone() const {
  return Clone();
}

// The result is a deep copy on the heap, and freeing it is up to the caller.
ZrDbPLine* ZrDbPLine::Clone() const {
  return ZrHeap::Track(new ZrDbPLine(*this));
}

void ZrDbPLine::GetPoly(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int& closed) const {
  ReadVertices(points, bulges, closed);
}

void ZrDbPLine::GetPoly(AcArray<AcGePoint2d>& points, AcArray<double>& bulges, int& closed) const {
  ReadVertices(points, bulges, closed);
}

void ZrDbPLine::SetPoly(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, int closed) {
  WriteVertices(points, bulges, closed);
}

void ZrDbPLine::SetPoly(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, int closed) {
  WriteVertices(points, bulges, closed);
}

// With five vertices, reset(1, 3) keeps vertices 0 to 2, reset(1, 8) keeps all five, and reset(0,
// 3) removes all. The polyline is open afterwards in each case, while its normal stays.
void ZrDbPLine::reset(int keep, int count) {
  TruncateVertices(keep != 0 ? count : 0);
  m_closed = 0;
  ReleasePLineOnPlane();
}

int ZrDbPLine::numVerts() const {
  return m_vertices.length();
}

Acad::ErrorStatus ZrDbPLine::addVertexAt(__int64 index, const AcGePoint2d& point, double bulge) {
  return addVertexAt(index, AcGePoint3d(point.x, point.y, 0.0), bulge);
}

Acad::ErrorStatus ZrDbPLine::addVertexAt(__int64 index, const AcGePoint3d& point, double bulge) {
  // The limit is one past the last vertex because inserting at the count appends: with 3 vertices,
  // 0 to 3 are valid.
  const std::optional<int> position = CheckedIndex(index, numVerts() + 1);
  if (!position) return Acad::kStatusBadIndex;
  // The record stays owned here until the array has stored its pointer, so it is not leaked if
  // `insertAt` throws. Releasing it earlier would lose that.
  ZrHeap::Owned<PLineVertex> record(ZrHeap::Track(new PLineVertex(point, bulge)));
  m_vertices.insertAt(*position, record.get());
  static_cast<void>(record.release());
  ReleasePLineOnPlane();
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::removeVertexAt(__int64 index) {
  const std::optional<int> position = CheckedIndex(index, numVerts());
  if (!position) return Acad::kStatusBadIndex;
  // Removing the array entry drops only the pointer, so the record must be deleted first, while it
  // can still be reached.
  ZrHeap::Delete(m_vertices[*position]);
  m_vertices.removeAt(*position);
  ReleasePLineOnPlane();
  return Acad::kStatusOk;
}

// On a bad index `point` keeps its former value, so callers must look at the status before using
// it.
Acad::ErrorStatus ZrDbPLine::getPointAt(__int64 index, AcGePoint3d& point) const {
  const PLineVertex* record = VertexAt(index);
  if (record == nullptr) return Acad::kStatusBadIndex;
  point = record->GetPoint();
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getPointAt(__int64 index, AcGePoint2d& point) const {
  const PLineVertex* record = VertexAt(index);
  if (record == nullptr) return Acad::kStatusBadIndex;
  const AcGePoint3d stored = record->GetPoint();
  point.set(stored.x, stored.y);
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::setPointAt(__int64 index, const AcGePoint3d& point) {
  PLineVertex* record = VertexAt(index);
  if (record == nullptr) return Acad::kStatusBadIndex;
  record->SetPoint(point);
  ReleasePLineOnPlane();
  return Acad::kStatusOk;
}

// The stored z is overwritten with 0, not kept.
Acad::ErrorStatus ZrDbPLine::setPointAt(__int64 index, const AcGePoint2d& point) {
  return setPointAt(index, AcGePoint3d(point.x, point.y, 0.0));
}

Acad::ErrorStatus ZrDbPLine::getBulgeAt(__int64 index, double& bulge) const {
  const PLineVertex* record = VertexAt(index);
  if (record == nullptr) return Acad::kStatusBadIndex;
  bulge = record->GetBulge();
  return Acad::kStatusOk;
}

// A bad index gives the same 0.0 as a straight segment; the overload returning a status tells them
// apart.
double ZrDbPLine::getBulgeAt(__int64 index) const {
  const PLineVertex* record = VertexAt(index);
  return record == nullptr ? 0.0 : record->GetBulge();
}

Acad::ErrorStatus ZrDbPLine::setBulgeAt(__int64 index, double bulge) {
  PLineVertex* record = VertexAt(index);
  if (record == nullptr) return Acad::kStatusBadIndex;
  record->SetBulge(bulge);
  ReleasePLineOnPlane();
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getStartPoint(AcGePoint3d& point) const {
  return getPointAt(0, point);
}

Acad::ErrorStatus ZrDbPLine::getEndPoint(AcGePoint3d& point) const {
  // An empty polyline asks for index -1, which is refused as a bad index instead of reading before
  // the array.
  return getPointAt(static_cast<__int64>(numVerts()) - 1, point);
}

int ZrDbPLine::isClosed() const {
  return m_closed;
}

void ZrDbPLine::setClosed(int closed) {
  m_closed = closed;
  ReleasePLineOnPlane();
}

AcGeVector3d ZrDbPLine::normal() const {
  return m_normal;
}

void ZrDbPLine::setNormal(AcGeVector3d n) {
  m_normal = n;
  m_normal.normalize(AcGeContext::gTol);
  ReleasePLineOnPlane();
}

// Bulges are compared with 0 within a tolerance, so a nearly flat arc counts as a line. An empty
// polyline gives 1.
int ZrDbPLine::isOnlyLines() const {
  for (int i = 0; i < numVerts(); ++i) {
    if (zrcommon::CompareDbl(m_vertices[i]->GetBulge(), 0.0) != 0) return 0;
  }
  return 1;
}

template <class Point>
void ZrDbPLine::ReadVertices(AcArray<Point>& points, AcArray<double>& bulges, int& closed) const {
  const int count = numVerts();
  points.removeAll();
  bulges.removeAll();
  // Reserving once avoids repeated reallocation while appending; an array that already has the
  // room keeps its block.
  if (points.physicalLength() < count) points.setPhysicalLength(count);
  if (bulges.physicalLength() < count) bulges.setPhysicalLength(count);
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d point = m_vertices[i]->GetPoint();
    // The choice is made at compile time, and the 2D form drops z.
    if constexpr (std::is_same_v<Point, AcGePoint2d>) {
      points.append(AcGePoint2d(point.x, point.y));
    } else {
      points.append(point);
    }
    bulges.append(m_vertices[i]->GetBulge());
  }
  closed = m_closed;
}

template <class Point>
void ZrDbPLine::WriteVertices(const AcArray<Point>& points, const AcArray<double>& bulges, int closed) {
  // The shorter list decides: 5 points with 4 bulges write 4 vertices, and the fifth point is
  // ignored. The normal is left alone.
  const int count = std::min(points.length(), bulges.length());
  ResizeVertices(count);
  for (int i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<Point, AcGePoint2d>) {
      m_vertices[i]->SetPoint(AcGePoint3d(points[i].x, points[i].y, 0.0));
    } else {
      m_vertices[i]->SetPoint(points[i]);
    }
    m_vertices[i]->SetBulge(bulges[i]);
  }
  m_closed = closed;
  ReleasePLineOnPlane();
}

// Hands out a modifiable record even from a const polyline, so a caller that changes it must also
// release the plane copy.
PLineVertex* ZrDbPLine::VertexAt(__int64 index) const {
  const std::optional<int> position = CheckedIndex(index, numVerts());
  return position ? m_vertices[*position] : nullptr;
}

std::optional<int> ZrDbPLine::CheckedIndex(__int64 index, int limit) {
  // The range is tested on the 64-bit value before narrowing; 4294967296 cut to 32 bits first
  // could pass as index 0.
  if (index < 0 || index >= limit) return std::nullopt;
  return ZrCast::ToInt(index);
}

// Brings the array to exactly `count` records, but kept ones still hold their old point and bulge,
// so callers must overwrite every record afterwards.
void ZrDbPLine::ResizeVertices(int count) {
  TruncateVertices(count);
  for (int i = 0; i < m_vertices.length(); ++i) m_vertices[i]->SetFlag(1);
  if (m_vertices.physicalLength() < count) m_vertices.setPhysicalLength(count);
  // The block now holds every record to come, so appending cannot fail after a record is made.
  while (m_vertices.length() < count) m_vertices.append(ZrHeap::Track(new PLineVertex()));
}

// Only ever shortens: a count at or above the present length does nothing, and a negative one
// removes all. Releasing the plane copy is left to the caller.
void ZrDbPLine::TruncateVertices(int count) {
  const int kept = std::max(count, 0);
  if (kept >= m_vertices.length()) return;
  for (int i = m_vertices.length() - 1; i >= kept; --i) ZrHeap::Delete(m_vertices[i]);
  m_vertices.setLogicalLength(kept);
}
