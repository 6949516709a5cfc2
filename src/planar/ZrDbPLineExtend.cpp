// Lengthening, shortening and cutting back the ends of an open polyline.
//
// Every edit decides on a copy of the end segment before it touches the polyline, so a refused
// edit changes nothing.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>

#include "planar/ZrDbPLineSegments.h"

#include <cmath>
#include <numbers>

using quoin::planar::kPointOnPolylineTolerance;
using quoin::planar::PlaneCopy;
using quoin::planar::SegmentAt;

namespace {

/// Drawing units. A point this close to an end segment's line or circle can become its end.
constexpr double kOnCarrierTolerance = 1.0;

/// The border edits name the begin and the end by opposite codes.
constexpr int kDistanceAtBegin = 0;
constexpr int kDistanceAtEnd = 1;
constexpr int kPointAtBegin = 1;
constexpr int kPointAtEnd = 0;

bool IsEditable(const ZrDbPLine& polyline) {
  return polyline.isClosed() == 0 && polyline.numVerts() >= 2;
}

/// Segment `consumed` counted from the start, or from the end, of the polyline.
CGeBorder EndSegment(const ZrDbPLine& polyline, bool atStart, int consumed = 0) {
  return SegmentAt(polyline, atStart ? consumed : polyline.numVerts() - 2 - consumed);
}

/// Whether moving one end of `border` by d along its carrier still gives a part of its circle: an
/// arc may neither shrink to nothing or past its other end, nor close into a full turn, where its
/// bulge would wrap round. Any straight border can.
bool StaysOnItsArc(const CGeBorder& border, double d) {
  if (border.IsArc() == 0) return true;
  double radius = 0.0;
  if (border.GetRadius(radius) == 0 || !(radius > 0.0)) return false;
  const double length = border.GetLength() + d;
  return zrcommon::CompareDbl(length, 0.0) > 0 &&
         zrcommon::CompareDbl(length, 2.0 * std::numbers::pi * radius) < 0;
}

/// Writes the edited end segment back: its begin into vertex 0, or its end into the last vertex,
/// and its bulge into the vertex it starts at.
void WriteBack(ZrDbPLine& polyline, bool atStart, const CGeBorder& segment) {
  const int n = polyline.numVerts();
  if (atStart) {
    polyline.setPointAt(0, segment.GetPointBegin());
    polyline.setBulgeAt(0, segment.GetBulge());
  } else {
    polyline.setPointAt(n - 1, segment.GetPointEnd());
    polyline.setBulgeAt(n - 2, segment.GetBulge());
  }
}

/// Runs `edit` on a copy of the plane copy and, when it succeeds, moves the result back into the
/// polyline's own plane and takes it over. Any failure there is `kStatusNoResult`.
template <class Edit>
Acad::ErrorStatus EditOnPlaneCopy(ZrDbPLine& polyline, Edit edit) {
  const PlaneCopy plane(polyline);
  if (plane.flat() == nullptr) return Acad::kStatusNoResult;
  ZrDbPLine working(*plane.flat());
  if (edit(working, plane) != Acad::kStatusOk) return Acad::kStatusNoResult;
  working.transformBy(plane.BackMatrix());
  polyline = working;
  return Acad::kStatusOk;
}

}  // namespace

Acad::ErrorStatus ZrDbPLine::extend(double x) {
  if (IsOnXYPlane() == 0) {
    return EditOnPlaneCopy(*this, [x](ZrDbPLine& flat, const PlaneCopy&) { return flat.extend(x); });
  }
  if (!IsEditable(*this) || std::isnan(x)) return Acad::kStatusBadInput;
  if (x == 0.0) return Acad::kStatusOk;
  const bool atStart = x < 0.0;
  CGeBorder segment = EndSegment(*this, atStart);
  const double by = std::abs(segment.GetLength() * x);
  AcGePoint3d moved;
  if (!StaysOnItsArc(segment, by) ||
      segment.Extend(by, atStart ? kDistanceAtBegin : kDistanceAtEnd, moved) == 0)
    return Acad::kStatusBadInput;
  WriteBack(*this, atStart, segment);
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::extend(int side, AcGePoint3d pt) {
  if (IsOnXYPlane() == 0) {
    return EditOnPlaneCopy(*this, [side, pt](ZrDbPLine& flat, const PlaneCopy& plane) {
      return flat.extend(side, plane.Moved(pt));
    });
  }
  if (!IsEditable(*this)) return Acad::kStatusBadInput;
  const bool atStart = side != 0;
  CGeBorder segment = EndSegment(*this, atStart);
  if (segment.IsPtOnExtend(pt, kOnCarrierTolerance) == 0) return Acad::kStatusBadInput;
  const AcGePoint3d onCarrier = segment.GetClosestPoint(pt, 1);
  if (segment.Extend(atStart ? kPointAtBegin : kPointAtEnd, onCarrier) == 0) return Acad::kStatusBadInput;
  WriteBack(*this, atStart, segment);
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::extendDist(int side, double d) {
  if (IsOnXYPlane() == 0) {
    return EditOnPlaneCopy(*this,
                           [side, d](ZrDbPLine& flat, const PlaneCopy&) { return flat.extendDist(side, d); });
  }
  if (!IsEditable(*this) || !std::isfinite(d)) return Acad::kStatusBadInput;
  const bool atStart = side != 0;
  const int n = numVerts();
  // Walk inwards over the end segments that the shortening covers, keeping 2 vertices at least. A
  // segment covered to within rounding goes, rather than leave a stub of no length behind.
  int consumed = 0;
  double rest = d;
  CGeBorder segment = EndSegment(*this, atStart);
  for (;;) {
    const double length = segment.GetLength();
    if (zrcommon::CompareDbl(rest + length, 0.0) > 0 || n - consumed <= 2) break;
    ++consumed;
    rest += length;
    segment = EndSegment(*this, atStart, consumed);
  }
  AcGePoint3d moved;
  if (segment.IsNull() != 0 || !StaysOnItsArc(segment, rest) ||
      segment.Extend(rest, atStart ? kDistanceAtBegin : kDistanceAtEnd, moved) == 0)
    return Acad::kStatusBadInput;
  EraseVertices(atStart ? 0 : n - consumed, consumed);
  WriteBack(*this, atStart, segment);
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::extendDeep(int side, AcGePoint3d pt) {
  if (IsOnXYPlane() == 0) {
    return EditOnPlaneCopy(*this, [side, pt](ZrDbPLine& flat, const PlaneCopy& plane) {
      return flat.extendDeep(side, plane.Moved(pt));
    });
  }
  if (!IsEditable(*this)) return Acad::kStatusBadInput;
  const bool atStart = side != 0;
  const int n = numVerts();
  int holding = -1;
  for (int k = 0; k < n - 1 && holding < 0; ++k) {
    if (EndSegment(*this, atStart, k).IsPtOn(pt, kPointOnPolylineTolerance) != 0) holding = k;
  }
  if (holding < 0) return Acad::kStatusBadInput;
  CGeBorder segment = EndSegment(*this, atStart, holding);
  if (segment.Extend(atStart ? kPointAtBegin : kPointAtEnd, pt) == 0) return Acad::kStatusBadInput;
  EraseVertices(atStart ? 0 : n - holding, holding);
  WriteBack(*this, atStart, segment);
  // Cut back to within reach of the segment's other vertex: that vertex becomes the end.
  if (segment.IsNull() != 0) removeVertexAt(atStart ? 0 : numVerts() - 1);
  return Acad::kStatusOk;
}

void ZrDbPLine::EraseVertices(int first, int count) {
  if (count <= 0) return;
  const int n = numVerts();
  for (int i = first; i < first + count; ++i) ZrHeap::Delete(m_vertices[i]);
  for (int i = first + count; i < n; ++i) m_vertices[i - count] = m_vertices[i];
  m_vertices.setLogicalLength(n - count);
  ReleasePLineOnPlane();
}
