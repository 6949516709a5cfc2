// One planar face: its points and plane, and the face that also carries edge flags.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CUniteLine.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>

namespace {

/// A plane normal shorter than this has no direction.
constexpr double kLeastNormalLength = 0.001;
/// Drawing units. Repeated and straight points within this go before a normal is taken from the
/// first three left.
constexpr double kPlaneCleaning = 0.1;

/// The plane through the first point with the face normal of the points; the XY plane for none.
AcGePlane FacePlane(const AcArray<AcGePoint3d>& points) {
  if (points.isEmpty()) return AcGePlane();
  AcGeVector3d normal;
  CGeoBaseCalculate::GetFaceVer(points, normal);
  return AcGePlane(points[0], normal);
}

}  // namespace

void EntFaceData::Set(const AcArray<AcGePoint3d>& points) {
  m_ptArr = points;
  m_ptIndexArr.setLogicalLength(0);
  for (int i = 0; i < points.length(); ++i) m_ptIndexArr.append(i);
  m_plane = FacePlane(points);
}

void EntFaceData::Set(const EntFaceData& other) {
  m_ptIndexArr = other.m_ptIndexArr;
  m_ptArr = other.m_ptArr;
  m_plane = other.m_plane;
}

bool EntFaceData::TransFormByPoint(const AcGeMatrix3d& transform) {
  for (AcGePoint3d& point : m_ptArr) point.transformBy(transform);
  return true;
}

bool EntFaceData::transformBy(const AcGeMatrix3d& transform) {
  return TransFormByPoint(transform);
}

void EntFaceData::reversePts() {
  m_ptArr.reverse();
  m_plane = FacePlane(m_ptArr);
}

AcGeVector3d EntFaceData::GetPlaneVer() const {
  const AcGeVector3d normal = m_plane.normal();
  if (normal.length() > kLeastNormalLength) return normal;
  AcArray<AcGePoint3d> points = m_ptArr;
  CUniteLine::UniteLoopLine3d(points, kPlaneCleaning);
  if (points.length() < 3) return AcGeVector3d(0.0, 0.0, 1.0);
  return AcGePlane(points[0], points[1], points[2]).normal();
}

void EntFaceData_EdgeVis::Set(const AcArray<AcGePoint3d>& points) {
  EntFaceData::Set(points);
  m_edgeVisArr.setLogicalLength(points.length());
  m_edgeVisArr.setAll(true);
}

void EntFaceData_EdgeVis::Set(const EntFaceData& other) {
  EntFaceData::Set(other);
  m_edgeVisArr.setAll(true);
}

void EntFaceData_EdgeVis::Set(const EntFaceData_EdgeVis& other) {
  EntFaceData::Set(other);
  m_edgeVisArr = other.m_edgeVisArr;
}
