// Bulge arcs: joining, middles, centres and the same-circle test.
#include <quoin/planar/ZrGeFun.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>

#include "planar/ZrGeFunDetail.h"

#include <cmath>

namespace ZrGeFun {

using detail::kPi;
using detail::kTwoPi;

namespace {

template <class PointOrVector>
bool IsFinite(const PointOrVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class Arc>
auto ArcMiddle(const Arc& arc) {
  return arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0);
}

/// The middle of a line segment or circular arc of one dimension; 0 for a null or other curve.
template <class LineSeg, class CircArc, class Curve, class Point>
int CurveMiddle(const Curve* curve, AcGe::EntityId lineKind, AcGe::EntityId arcKind, Point& mid) {
  if (curve == nullptr) return 0;
  if (curve->isKindOf(lineKind)) {
    const auto& seg = static_cast<const LineSeg&>(*curve);
    mid = seg.startPoint() + (seg.endPoint() - seg.startPoint()) / 2.0;
    return 1;
  }
  if (curve->isKindOf(arcKind)) {
    mid = ArcMiddle(static_cast<const CircArc&>(*curve));
    return 1;
  }
  return 0;
}

}  // namespace

int JoinBulge(double bulge1, double bulge2, double& joined) {
  const int sense1 = zrcommon::CompareDbl(bulge1, 0.0);
  const int sense2 = zrcommon::CompareDbl(bulge2, 0.0);
  if (sense1 == 0 && sense2 == 0) {
    joined = 0.0;
    return 1;
  }
  if (sense1 == 0 || sense2 == 0 || (sense1 > 0) != (sense2 > 0)) return 0;
  const double sweep = 4.0 * std::atan(std::abs(bulge1)) + 4.0 * std::atan(std::abs(bulge2));
  // A full turn or more is no single arc; NaN fails here too.
  if (!(sweep < kTwoPi)) return 0;
  const double magnitude = std::tan(sweep / 4.0);
  joined = sense1 > 0 ? magnitude : -magnitude;
  return 1;
}

AcGeCircArc3d* CreateArc(AcGePoint3d start, AcGePoint3d end, double bulge, AcGeVector3d normal) {
  if (zrcommon::CompareDbl(bulge, 0.0) == 0 || !std::isfinite(bulge)) return nullptr;
  if (!IsFinite(start) || !IsFinite(end) || !IsFinite(normal)) return nullptr;
  if (normal.isZeroLength(AcGeContext::gTol)) return nullptr;
  if (bulge < 0.0) {
    normal = -normal;
    bulge = -bulge;
  }
  const double sweep = 4.0 * std::atan(bulge);
  const AcGeVector3d chord = end - start;
  const double halfChord = chord.length() / 2.0;
  const AcGePoint3d middle = start + chord / 2.0;
  // Towards the centre of a minor arc; a major arc has its centre on the other side. A zero
  // chord leaves this zero, and the arc shrinks to the point `start`.
  const AcGeVector3d across = normal.crossProduct(chord).normalize(AcGeContext::gTol);
  const AcGePoint3d centre = sweep > kPi ? middle - across * (halfChord / std::tan((kTwoPi - sweep) / 2.0))
                                         : middle + across * (halfChord / std::tan(sweep / 2.0));
  const double radius = centre.distanceTo(start);
  if (!IsFinite(centre) || !std::isfinite(radius)) return nullptr;
  return ZrHeap::Track(new AcGeCircArc3d(centre, normal, start - centre, radius, 0.0, sweep));
}

int GetLineCent(const AcGeCurve3d* curve, AcGePoint3d& mid) {
  return CurveMiddle<AcGeLineSeg3d, AcGeCircArc3d>(curve, AcGe::kLineSeg3d, AcGe::kCircArc3d, mid);
}

int GetLineCent(const AcGeCurve2d* curve, AcGePoint2d& mid) {
  return CurveMiddle<AcGeLineSeg2d, AcGeCircArc2d>(curve, AcGe::kLineSeg2d, AcGe::kCircArc2d, mid);
}

int GetLineCent(AcGePoint3d start, AcGePoint3d end, double bulge, AcGePoint3d& mid) {
  const AcGePoint2d middle = detail::BulgeArcMiddle({start.x, start.y}, {end.x, end.y}, bulge);
  mid.set(middle.x, middle.y, 0.0);
  return 1;
}

int GetArcCent(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, AcGePoint3d& mid) {
  // The arc turns about the vertical through the centre, so radii and angles are read in XY;
  // the middle keeps the height of the start.
  const AcGeVector3d fromCentre(start.x - centre.x, start.y - centre.y, 0.0);
  const AcGeVector3d toCentre(end.x - centre.x, end.y - centre.y, 0.0);
  if (zrcommon::CompareDbl(fromCentre.length(), toCentre.length()) != 0) return 0;
  const double sweep = toCentre.angleTo(fromCentre, -AcGeVector3d::kZAxis);
  mid = start;
  mid.rotateBy(sweep / 2.0, AcGeVector3d::kZAxis, AcGePoint3d(centre.x, centre.y, start.z));
  return 1;
}

int GetOrigin(AcGePoint2d start, AcGePoint2d end, double bulge, AcGePoint3d& centre) {
  if (bulge == 0.0) return 0;
  const AcGePoint2d found = detail::BulgeArcCentre(start, end, bulge);
  if (!std::isfinite(found.x) || !std::isfinite(found.y)) return 0;
  centre.set(found.x, found.y, 0.0);
  return 1;
}

int IsSameArc(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, double bulge1, double bulge2, double tol) {
  if (zrcommon::Compare(p1, p2) || zrcommon::Compare(p1, p3) || zrcommon::Compare(p2, p3)) return 1;
  if (zrcommon::CompareDbl(bulge1, 0.0) == 0 || zrcommon::CompareDbl(bulge2, 0.0) == 0) return 0;
  AcGePoint3d centre1;
  AcGePoint3d centre2;
  if (!GetOrigin({p1.x, p1.y}, {p2.x, p2.y}, bulge1, centre1) ||
      !GetOrigin({p2.x, p2.y}, {p3.x, p3.y}, bulge2, centre2)) {
    return 0;
  }
  return centre1.distanceTo(centre2) < tol ? 1 : 0;
}

}  // namespace ZrGeFun
