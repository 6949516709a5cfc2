// The entry points of shape recognition: the outline forms, and the choice of recogniser by
// vertex count and by whether the edges turn at right angles.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/section/CGeoTypeManage.h>

#include "planar/XYShadow.h"
#include "section/Recognition.h"

#include <cmath>
#include <vector>

using quoin::recognition::IsPerpendicularTo;

namespace {

using EdgeList = std::vector<AcGeLineSeg2d>;

AcArray<AcGePoint2d> Planar(const AcArray<AcGePoint3d>& points) {
  AcArray<AcGePoint2d> planar;
  planar.setLogicalLength(points.length());
  for (int i = 0; i < points.length(); ++i) planar[i].set(points[i].x, points[i].y);
  return planar;
}

/// The points less `origin`: the recognisers measure near the origin, so that outlines at site
/// coordinates keep their digits.
AcArray<AcGePoint2d> Relative(const AcArray<AcGePoint2d>& points, const AcGePoint2d& origin) {
  AcArray<AcGePoint2d> relative;
  relative.setLogicalLength(points.length());
  for (int i = 0; i < points.length(); ++i) relative[i] = AcGePoint2d::kOrigin + (points[i] - origin);
  return relative;
}

/// Moves a placement found relative to `origin` back to the drawing.
void MoveBack(CGeoTypeParam& param, const AcGePoint2d& origin) {
  param.m_ptBase.x += origin.x;
  param.m_ptBase.y += origin.y;
  param.m_matrix(0, 3) += origin.x;
  param.m_matrix(1, 3) += origin.y;
}

/// Every edge is perpendicular to the one before it; the closing pair is not looked at.
bool IsAllPerpendicular(const EdgeList& edges) {
  for (std::size_t i = 1; i < edges.size(); ++i) {
    if (!IsPerpendicularTo(edges[i], edges[i - 1])) return false;
  }
  return true;
}

bool IsAllZero(const AcArray<double>& values, double zero) {
  for (int i = 0; i < values.length(); ++i) {
    if (!(std::abs(values[i]) <= zero)) return false;
  }
  return true;
}

CGeoTypeParam::GeometricalType TypeOf(bool recognised, const CGeoTypeParam& param) {
  return recognised ? param.m_type : CGeoTypeParam::kGeoNone;
}

}  // namespace

bool CGeoTypeManage::RecogniseStraight(CGeoTypeParam& param, const AcArray<AcGePoint2d>& points) {
  const int count = points.length();
  // Kept on the heap and registered while the call lives, like every object the library creates.
  const ZrHeap::Owned<EdgeList> edgeList(ZrHeap::Track(new EdgeList()));
  EdgeList& edges = *edgeList;
  edges.reserve(count);
  for (int i = 0; i < count; ++i) edges.emplace_back(points[i], points[(i + 1) % count]);
  const AcGeLineSeg2d* ring = edges.data();

  if (IsAllPerpendicular(edges)) {
    switch (count) {
      case 4:
        return CreateRectangeParam(param, ring);
      case 6:
        return CreateLParam(param, ring);
      case 8:
        return CreateTParam(param, ring) || CreateZParam(param, ring);
      case 10:
        return CreateFParam(param, ring);
      case 12:
        return CreateCrossParam(param, ring) || CreateI1Param(param, ring);
      default:
        return false;
    }
  }
  switch (count) {
    case 4:
      return CreateIsoscelesTrapezoidParam(param, ring) || CreateOrthogonalTrapezoidParam(param, ring);
    case 5:
      if (!IsPolygon(points)) return false;
      param.m_type = CGeoTypeParam::kGeoPentagon;
      return true;
    case 6:
      if (!IsPolygon(points)) return CreateSZCTParam(param, ring);
      param.m_type = CGeoTypeParam::kGeoHexagon;
      return CreateEvenPolygonParam(param, ring, 6);
    case 8:
      if (!IsPolygon(points)) return false;
      param.m_type = CGeoTypeParam::kGeoOctagon;
      return CreateEvenPolygonParam(param, ring, 8);
    case 12:
      return CreateI2Param(param, ring);
    default:
      return false;
  }
}

bool CGeoTypeManage::GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint2d>& points) {
  if (points.length() < 3) return false;
  const AcGePoint2d origin = points[0];
  CGeoTypeParam found = param;
  if (!RecogniseStraight(found, Relative(points, origin))) return false;
  // A pentagon is recognised by its type alone and carries no placement.
  if (found.m_type != CGeoTypeParam::kGeoPentagon) MoveBack(found, origin);
  param = found;
  return true;
}

bool CGeoTypeManage::GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint3d>& points) {
  return GetGeoParam(param, Planar(points));
}

bool CGeoTypeManage::GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint2d>& points,
                                 const AcArray<double>& bulges) {
  const int count = points.length();
  if (bulges.length() != count || count <= 1) return false;
  if (IsAllZero(bulges, s_maxZero)) return GetGeoParam(param, points);
  if (count != 2) return false;
  const AcGePoint2d origin = points[0];
  const AcGePoint2d relative[2] = {AcGePoint2d::kOrigin, AcGePoint2d::kOrigin + (points[1] - origin)};
  const double arcs[2] = {bulges[0], bulges[1]};
  CGeoTypeParam found = param;
  if (!GetCircArcParam(found, relative, arcs)) return false;
  MoveBack(found, origin);
  param = found;
  return true;
}

bool CGeoTypeManage::GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint3d>& points,
                                 const AcArray<double>& bulges) {
  return GetGeoParam(param, Planar(points), bulges);
}

bool CGeoTypeManage::GetGeoParam(CGeoTypeParam& param, const ZrDbPLine& polyline) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  const quoin::planar::XYShadow shadow(polyline);
  for (int i = 0; i < shadow.numVerts(); ++i) {
    points.append(shadow.PointXY(i));
    bulges.append(shadow.Bulge(i));
  }
  return GetGeoParam(param, points, bulges);
}

CGeoTypeParam::GeometricalType CGeoTypeManage::GetGeoType(const AcArray<AcGePoint2d>& points) {
  CGeoTypeParam param;
  return TypeOf(GetGeoParam(param, points), param);
}

CGeoTypeParam::GeometricalType CGeoTypeManage::GetGeoType(const AcArray<AcGePoint3d>& points) {
  CGeoTypeParam param;
  return TypeOf(GetGeoParam(param, points), param);
}

CGeoTypeParam::GeometricalType CGeoTypeManage::GetGeoType(const AcArray<AcGePoint2d>& points,
                                                          const AcArray<double>& bulges) {
  CGeoTypeParam param;
  return TypeOf(GetGeoParam(param, points, bulges), param);
}

CGeoTypeParam::GeometricalType CGeoTypeManage::GetGeoType(const AcArray<AcGePoint3d>& points,
                                                          const AcArray<double>& bulges) {
  CGeoTypeParam param;
  return TypeOf(GetGeoParam(param, points, bulges), param);
}

CGeoTypeParam::GeometricalType CGeoTypeManage::GetGeoType(const ZrDbPLine& polyline) {
  CGeoTypeParam param;
  return TypeOf(GetGeoParam(param, polyline), param);
}
