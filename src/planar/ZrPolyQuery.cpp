// Questions about one polyline, its projection onto a plane and the matrices between planes.
#include <quoin/foundation/zrcommon.h>

#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGeRay2d.h>
#include "planar/XYShadow.h"
#include "planar/ZrDbPLineSegments.h"

#include <algorithm>
#include <cmath>

namespace ZrPoly {

using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;
using quoin::planar::VertexPointXY;

namespace {

/// The farthest candidate so far in one direction; the first one offered sets it, a later one
/// replaces it only when strictly farther.
class FarthestInDirection {
 public:
  /// A zero or non-finite `dir` measures every point 0.
  explicit FarthestInDirection(const AcGeVector2d& dir) {
    const double length = dir.length();
    if (length > 0.0 && std::isfinite(length)) m_unit = dir / length;
  }

  bool HasDirection() const { return m_unit.x != 0.0 || m_unit.y != 0.0; }
  const AcGeVector2d& Unit() const { return m_unit; }

  void Offer(const AcGePoint2d& point, AcGePoint2d& far) {
    const double measure = Measure(point);
    if (m_found && !(measure > m_best)) return;
    m_found = true;
    m_best = measure;
    far = point;
  }

  double Best() const { return m_best; }

 private:
  /// The projection on the direction as seen from the origin; a point at the origin measures 0.
  double Measure(const AcGePoint2d& point) const {
    const AcGeVector2d v = point.asVector();
    if (zrcommon::Compare(AcGeVector3d(v.x, v.y, 0.0), AcGeVector3d::kIdentity) != 0) return 0.0;
    return v.dotProduct(m_unit);
  }

  AcGeVector2d m_unit;
  bool m_found = false;
  double m_best = 0.0;
};

}  // namespace

int HasArcSeg(const ZrDbPLine& polyline) {
  return polyline.isOnlyLines() != 0 ? 0 : 1;
}

double GetFarPoint(const ZrDbPLine& polyline, AcGeVector2d dir, AcGePoint2d& far) {
  const quoin::planar::XYShadow shadow(polyline);
  const int n = shadow.numVerts();
  FarthestInDirection farthest(dir);
  const int segments = SegmentCount(polyline);
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d vertex = shadow.PointXY(i);
    farthest.Offer(vertex, far);
    const double bulge = shadow.Bulge(i);
    if (i >= segments || zrcommon::CompareDbl(bulge, 0.0) == 0 || !farthest.HasDirection()) continue;
    // The arc's extreme point in the direction, if the arc passes it: where the ray from its
    // centre meets it.
    const AcGeCircArc2d arc(vertex, shadow.PointXY((i + 1) % n), bulge, false);
    const AcGeRay2d ray(arc.center(), farthest.Unit());
    int count = 0;
    AcGePoint2d first;
    AcGePoint2d second;
    if (arc.intersectWith(ray, count, first, second, AcGeContext::gTol) && count > 0)
      farthest.Offer(first, far);
  }
  return farthest.Best();
}

int GetPtIndexStrict(const ZrDbPLine& polyline, AcGePoint3d pt) {
  double param = 0.0;
  if (polyline.getParamAtPoint(pt, param) != Acad::kStatusOk || !(param >= 0.0)) return -1;
  // The end of the last segment (an open polyline's end point) belongs to that segment.
  return std::min(static_cast<int>(std::trunc(param)), SegmentCount(polyline) - 1);
}

int GetPtIndex(const ZrDbPLine& polyline, AcGePoint3d pt, AcGePoint3d& onPt) {
  double param = 0.0;
  if (polyline.getParamAtPoint(pt, param) == Acad::kStatusOk) {
    onPt = pt;
  } else {
    polyline.getClosestPointTo(pt, onPt);
  }
  return GetPtIndexStrict(polyline, onPt);
}

int IsPointPoly(const ZrDbPLine& polyline, double tol) {
  if (polyline.numVerts() == 0) return 1;
  const AcGePoint2d first = VertexPointXY(polyline, 0);
  for (int i = 1; i < polyline.numVerts(); ++i)
    if (!(VertexPointXY(polyline, i).distanceTo(first) <= tol)) return 0;
  return 1;
}

void ProjectZrPoly(const ZrDbPLine& line, const AcGePlane& plane, AcGeVector3d dir, ZrDbPLine& out) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  int closed = 0;
  line.GetPoly(points, bulges, closed);
  for (AcGePoint3d& point : points) point = point.project(plane, dir);
  AcGeVector3d normal = plane.normal();
  if (zrcommon::CompareDbl(normal.z, 0.0) < 0) normal = -normal;
  // The bulges turn about the line's normal; about a normal that faces the other way each arc
  // keeps its shape only with its bulge negated.
  if (normal.dotProduct(line.normal()) < 0.0)
    for (double& bulge : bulges) bulge = -bulge;
  out.reset(0, 0);
  out.SetPoly(points, bulges, closed);
  out.setNormal(normal);
}

void ProjectPoly(const ZrDbPLine& line, const AcGePlane& plane, ZrDbPLine& out, AcGeVector3d dir) {
  ZrDbPLine copy;
  GetPLine(line, copy);
  ProjectZrPoly(copy, plane, dir, out);
}

AcGeMatrix3d GetMatrixToPlane(const ZrDbPLine& polyline) {
  AcGeVector3d normal = polyline.normal();
  const AcGePoint3d base = polyline.numVerts() > 0 ? VertexPoint(polyline, 0) : AcGePoint3d::kOrigin;
  AcGeMatrix3d turn;
  if (std::abs(normal.z) != 1.0) {
    if (normal.z < 0.0) normal = -normal;
    const AcGeVector3d axis = normal.crossProduct(AcGeVector3d::kZAxis);
    turn.setToRotation(normal.angleTo(AcGeVector3d::kZAxis, axis), axis, base);
  }
  AcGeMatrix3d shift;
  if (base.z != 0.0) shift.setToTranslation(AcGeVector3d(0.0, 0.0, -base.z));
  return shift * turn;
}

AcGeMatrix3d TransformToNorm(ZrDbPLine& polyline, const AcGeVector3d& v) {
  const AcGeVector3d normal = polyline.normal();
  const AcGeVector3d axis = normal.crossProduct(v);
  if (axis.isZeroLength(AcGeContext::gTol)) return AcGeMatrix3d::kIdentity;
  const AcGePoint3d base = polyline.numVerts() > 0 ? VertexPoint(polyline, 0) : AcGePoint3d::kOrigin;
  AcGeMatrix3d turn;
  turn.setToRotation(normal.angleTo(v, axis), axis, base);
  polyline.transformBy(turn);
  return turn;
}

}  // namespace ZrPoly
