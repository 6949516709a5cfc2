// Projections, planes through points, plane comparison and the corner of two offset lines.
#include <quoin/planar/ZrGeFun.h>

#include <quoin/foundation/zrcommon.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/services/Trigon.h>

#include "planar/ZrGeFunDetail.h"

#include <cmath>

namespace ZrGeFun {

namespace {

/// Three points closer than this to the line through two of them span no plane (drawing units).
constexpr double kCollinearTol = 0.001;
/// Points of the second triple may lie this far off the plane of the first (drawing units).
constexpr double kSamePlaneDistance = 1.0;

bool IsLevel(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  return zrcommon::CompareDbl(a.z, c.z) == 0 && zrcommon::CompareDbl(a.z, b.z) == 0;
}

AcGeTol PointTolerance(double distance) {
  AcGeTol tol;
  tol.setEqualPoint(distance);
  return tol;
}

}  // namespace

double GetProjectionDist(AcGePoint2d origin, AcGeVector2d dir, AcGePoint2d pt) {
  if (zrcommon::Compare(pt, origin)) return 0.0;
  return pt.distanceTo(origin) * std::cos((pt - origin).angleTo(dir));
}

AcGePoint3d GetProjectionPoint(const AcGePlane& plane, AcGePoint3d pt, int vertical) {
  if (vertical == 0) return plane.closestPointTo(pt, AcGeContext::gTol);
  AcGePoint3d hit;
  if (plane.intersectWith(AcGeLine3d(pt, AcGeVector3d::kZAxis), hit, AcGeContext::gTol)) return hit;
  return AcGePoint3d::kOrigin;
}

int GetPlane(const AcArray<AcGePoint3d>& points, AcGePlane& plane) {
  const int count = points.length();
  if (count <= 2) return 0;
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d& a = points[i];
    const AcGePoint3d& b = points[(i + 1) % count];
    const AcGePoint3d& c = points[(i + 2) % count];
    if (!IsSameLine(a, b, c, kCollinearTol)) {
      plane.set(a, b, c);
      return 1;
    }
  }
  return 0;
}

int IsSamePlane(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcGePoint3d q1, AcGePoint3d q2,
                AcGePoint3d q3) {
  const bool firstLevel = IsLevel(p1, p2, p3);
  const bool secondLevel = IsLevel(q1, q2, q3);
  if (firstLevel && secondLevel) return zrcommon::CompareDbl(p1.z, q1.z) == 0 ? 1 : 0;
  if (firstLevel != secondLevel) return 0;
  const AcGePlane plane(p1, p2, p3);
  // Three points on one line span no plane to compare with.
  if (plane.normal().isZeroLength(AcGeContext::gTol)) return 0;
  const AcGeTol within = PointTolerance(kSamePlaneDistance);
  return plane.isOn(q1, within) && plane.isOn(q2, within) && plane.isOn(q3, within) ? 1 : 0;
}

int IsSamePlane(const AcGePlane& a, const AcGePlane& b, double angTol, double distTol) {
  if (!zrcommon::IsParallel(a.normal(), b.normal(), angTol)) return 0;
  return b.isOn(a.pointOnPlane(), PointTolerance(distTol)) ? 1 : 0;
}

AcGeVector3d GetDiaVct(AcGeVector3d dirA, AcGeVector3d dirB, double d1, double d2) {
  dirA.normalize(AcGeContext::gTol);
  dirB.normalize(AcGeContext::gTol);
  double along = 0.0;
  double alongB = 0.0;
  Trigon::GetDistToAngPt(dirA.angleTo(dirB), d1, d2, along, alongB);
  const AcGeVector3d turnAxis = dirA.crossProduct(dirB);
  if (turnAxis.isZeroLength(AcGeContext::gTol)) return AcGeVector3d::kIdentity;
  AcGeVector3d offset = dirA * d1;
  offset.rotateBy(detail::kHalfPi, turnAxis);
  return dirA * along + offset;
}

}  // namespace ZrGeFun
