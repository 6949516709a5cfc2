// The segments of a polyline as borders, and the way its queries reach the plane copy.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <algorithm>

namespace quoin::planar {

/// Drawing units. A point this close to a segment lies on the polyline for the point queries.
inline constexpr double kPointOnPolylineTolerance = 1.0;

/// n segments when closed, n - 1 when open, never fewer than 0.
inline int SegmentCount(const ZrDbPLine& polyline) {
  const int n = polyline.numVerts();
  return std::max(polyline.isClosed() != 0 ? n : n - 1, 0);
}

inline AcGePoint3d VertexPoint(const ZrDbPLine& polyline, int index) {
  AcGePoint3d point;
  polyline.getPointAt(index, point);
  return point;
}

/// Vertex `index` in XY.
inline AcGePoint2d VertexPointXY(const ZrDbPLine& polyline, int index) {
  AcGePoint2d point;
  polyline.getPointAt(index, point);
  return point;
}

/// Segment `index`: vertex `index` to vertex (index + 1) mod n with the bulge of vertex `index`,
/// 3D points as stored. `index` must be a vertex index.
inline CGeBorder SegmentAt(const ZrDbPLine& polyline, int index) {
  const int next = (index + 1) % polyline.numVerts();
  return {VertexPoint(polyline, index), VertexPoint(polyline, next), polyline.getBulgeAt(index)};
}

/// What a query of a polyline off the XY plane works with: the plane copy, and the moves between
/// the polyline's own plane and the XY plane.
class PlaneCopy {
 public:
  explicit PlaneCopy(const ZrDbPLine& polyline)
      : m_flat(polyline.GetPLineOnPlane()),
        m_toPlane(polyline.GetMatrixToPlane()),
        m_back(m_toPlane.inverse()) {}

  /// The copy; null when there is none to work on.
  const ZrDbPLine* flat() const { return m_flat; }
  /// A point argument moved onto the XY plane, z = 0.
  AcGePoint3d ToPlane(const AcGePoint3d& pt) const {
    AcGePoint3d moved = m_toPlane * pt;
    moved.z = 0.0;
    return moved;
  }
  /// A point argument moved by the plane matrix, its z kept.
  AcGePoint3d Moved(const AcGePoint3d& pt) const { return m_toPlane * pt; }
  /// A result moved back into the polyline's own plane.
  AcGePoint3d Back(const AcGePoint3d& pt) const { return m_back * pt; }
  AcGeVector3d Back(AcGeVector3d v) const { return v.transformBy(m_back); }
  const AcGeMatrix3d& BackMatrix() const { return m_back; }

 private:
  const ZrDbPLine* m_flat;
  AcGeMatrix3d m_toPlane;
  AcGeMatrix3d m_back;
};

/// The answer of a query asked of the plane copy of `polyline`, moved back into the polyline's
/// own plane: `query(flat, plane, answer)` fills a point or a vector of the copy and returns its
/// status. kStatusNoResult, and `answer` untouched, when there is no copy or the query fails.
template <class Value, class Query>
Acad::ErrorStatus AnswerOnPlaneCopy(const ZrDbPLine& polyline, Value& answer, Query query) {
  const PlaneCopy plane(polyline);
  Value onFlat;
  if (plane.flat() == nullptr || query(*plane.flat(), plane, onFlat) != Acad::kStatusOk)
    return Acad::kStatusNoResult;
  answer = plane.Back(onFlat);
  return Acad::kStatusOk;
}

}  // namespace quoin::planar
