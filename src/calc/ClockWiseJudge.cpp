/*
 * Tells the turning direction of a ring from the sign of its area, positive meaning
 * counter-clockwise. Bare points are measured as a straight ring, while points with bulges and
 * polylines pass their bulges into the area as well. Each `IsClockWise` negates its
 * `IsConterClock` counterpart, so a zero area counts as clockwise.
 */
#include <quoin/calc/CClockWiseJudge.h>

#include <quoin/planar/ZrDbPLine.h>

#include "planar/SignedRingArea.h"
#include "planar/XYShadow.h"

double CClockWiseJudge::AreaOfPolygon(const AcArray<AcGePoint2d>& points) {
  return quoin::SignedStraightRingArea(points);
}

double CClockWiseJudge::AreaOfPolygon(const AcArray<AcGePoint3d>& points) {
  return quoin::SignedStraightRingArea(points);
}

bool CClockWiseJudge::IsConterClock(const AcArray<AcGePoint2d>& points) {
  return AreaOfPolygon(points) > 0.0;
}

bool CClockWiseJudge::IsConterClock(const AcArray<AcGePoint3d>& points) {
  return AreaOfPolygon(points) > 0.0;
}

bool CClockWiseJudge::IsConterClock(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges) {
  const int count = points.length();
  // Input that forms no ring, or bulges that don't pair up with the points, is reported as
  // counter-clockwise. Two points go on, because two arcs can enclose an area.
  if (count <= 1 || bulges.length() != count) return true;
  const double area = quoin::SignedRingArea(
      count, [&](int i) { return quoin::InSpace(points[i]); }, [&](int i) { return bulges[i]; });
  return area > 0.0;
}

bool CClockWiseJudge::IsConterClock(const ZrDbPLine* polyline) {
  if (polyline == nullptr) return true;
  const int count = polyline->numVerts();
  if (count <= 1) return true;
  const quoin::planar::XYShadow shadow(*polyline);
  const double area = quoin::SignedRingArea(
      count, [&](int i) { return quoin::InSpace(shadow.PointXY(i)); },
      [&](int i) { return shadow.Bulge(i); });
  return area > 0.0;
}

bool CClockWiseJudge::IsClockWise(const AcArray<AcGePoint2d>& points) {
  return !IsConterClock(points);
}

bool CClockWiseJudge::IsClockWise(const AcArray<AcGePoint3d>& points) {
  return !IsConterClock(points);
}

bool CClockWiseJudge::IsClockWise(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges) {
  return !IsConterClock(points, bulges);
}

bool CClockWiseJudge::IsClockWise(const ZrDbPLine* polyline) {
  // A null polyline or one with fewer than two vertices therefore gives false.
  return !IsConterClock(polyline);
}
