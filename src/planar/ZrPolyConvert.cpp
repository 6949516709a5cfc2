// Point and bulge arrays to and from polylines, and the copies between polylines.
#include "planar/XYShadow.h"

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrPoly.h>

namespace ZrPoly {

namespace {

AcGePoint2d InXY(const AcGePoint3d& point) {
  return AcGePoint2d(point.x, point.y);
}
AcGePoint2d InXY(const AcGePoint2d& point) {
  return point;
}

/// Appends the points in XY with their bulges; the counts are the caller's to check.
template <class Point>
void AppendInXY(const AcArray<Point>& points, const AcArray<double>& bulges, ZrDbPLine& out) {
  for (int i = 0; i < points.length(); ++i) out.addVertexAt(out.numVerts(), InXY(points[i]), bulges[i]);
}

template <class Point>
int CreateInXY(const AcArray<Point>& points, const AcArray<double>& bulges, int closed, ZrDbPLine& out) {
  out.reset(0, 0);
  if (points.length() < 2 || bulges.length() != points.length()) return 0;
  AppendInXY(points, bulges, out);
  out.setClosed(closed);
  return 1;
}

}  // namespace

int CreatePoly(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, int closed,
               ZrDbPLine& out) {
  return CreateInXY(points, bulges, closed, out);
}

int CreatePoly(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, int closed,
               ZrDbPLine& out) {
  return CreateInXY(points, bulges, closed, out);
}

void AssignPoly(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, ZrDbPLine& out) {
  out.reset(0, 0);
  if (points.length() == bulges.length()) {
    out.setClosed(1);
    AppendInXY(points, bulges, out);
  } else if (points.length() == bulges.length() + 1) {
    AcArray<double> padded(bulges);
    padded.append(0.0);
    AppendInXY(points, padded, out);
  }
}

int GetPlPtAndBugle(const ZrDbPLine* polyline, AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                    int& closed) {
  if (polyline == nullptr) return 0;
  AcArray<AcGePoint2d> flat;
  GetPlPtAndBugle(*polyline, flat, bulges, closed);
  points.removeAll();
  for (const AcGePoint2d& point : flat) points.append(AcGePoint3d(point.x, point.y, 0.0));
  return 1;
}

int GetPlPtAndBugle(const ZrDbPLine* polyline, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  int closed = 0;
  return GetPlPtAndBugle(polyline, points, bulges, closed);
}

void GetPlPtAndBugle(const ZrDbPLine& polyline, AcArray<AcGePoint2d>& points, AcArray<double>& bulges,
                     int& closed) {
  const quoin::planar::XYShadow shadow(polyline);
  points.removeAll();
  bulges.removeAll();
  for (int i = 0; i < shadow.numVerts(); ++i) {
    points.append(shadow.PointXY(i));
    bulges.append(shadow.Bulge(i));
  }
  closed = shadow.isClosed();
}

int GetPlPtAndBugle(const ZrDbPLine* polyline, AcArray<AcGePoint2d>& points, AcArray<double>& bulges) {
  if (polyline == nullptr) return 0;
  int closed = 0;
  GetPlPtAndBugle(*polyline, points, bulges, closed);
  return 1;
}

int ResetPlPtAndBugle(ZrDbPLine* polyline, const AcArray<AcGePoint2d>& points,
                      const AcArray<double>& bulges) {
  if (polyline == nullptr || points.isEmpty() || points.length() != bulges.length()) return 0;
  if (polyline->numVerts() > 0) polyline->reset(0, 0);
  AppendInXY(points, bulges, *polyline);
  return 1;
}

int ResetPlPtAndBugle(ZrDbPLine* polyline, const AcArray<AcGePoint3d>& points,
                      const AcArray<double>& bulges) {
  AcArray<AcGePoint2d> flat;
  zrcommon::Change3DptsTo2D(points, flat);
  return ResetPlPtAndBugle(polyline, flat, bulges);
}

// The polyline's own assignment reads the source in full before it changes the destination, and
// it keeps the destination's plane copy alive until then.
void AssignPoly(const ZrDbPLine& source, ZrDbPLine& destination) {
  destination = source;
}

void ChangePoly(const ZrDbPLine& source, ZrDbPLine& destination) {
  AssignPoly(source, destination);
}

void ChangePoly3d(const ZrDbPLine& source, ZrDbPLine& destination) {
  AssignPoly(source, destination);
}

void GetPLine(const ZrDbPLine& source, ZrDbPLine& destination) {
  AssignPoly(source, destination);
}

void CopyPolyNoWidth(const ZrDbPLine& source, ZrDbPLine& destination) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  int closed = 0;
  source.GetPoly(points, bulges, closed);
  destination.SetPoly(points, bulges, closed);
}

}  // namespace ZrPoly
