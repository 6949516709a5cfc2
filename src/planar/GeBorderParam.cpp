// Parameters, distances and sampling along a border and its carrier.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>

#include "planar/GeBorderMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

using quoin::planar::AngleAboutXY;
using quoin::planar::DistanceXY;
using quoin::planar::FlatXY;
using quoin::planar::kHalfPi;
using quoin::planar::kPi;
using quoin::planar::kTwoPi;

namespace {

/// 1 when t lies in [0, 1]; NaN does not.
bool IsUnitParam(double t) {
  return t >= 0.0 && t <= 1.0;
}

}  // namespace

int CGeBorder::GetParamAtPoint(const AcGePoint3d& pt, double& t) const {
  if (IsPtOn(pt, kOnBorderTolerance) == 0) return 0;
  if (IsArc() == 0) {
    // The on-test is in XY, so the ratio is too: a point at another height gets the parameter of
    // its shadow. Only a chord without XY length is measured in 3D.
    const double chord = DistanceXY(m_ptBegin, m_ptEnd);
    const double ratio = chord > 0.0 ? DistanceXY(m_ptBegin, pt) / chord
                                     : m_ptBegin.distanceTo(pt) / m_ptBegin.distanceTo(m_ptEnd);
    t = std::min(ratio, 1.0);
    return 1;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0;
  const double theta = GetAngle();
  const double swept = AngleAboutXY(centre, m_ptBegin, pt, TurnAxis()) / theta;
  // A point that passed the on-test only thanks to the tolerance lies in the gap; the gap's middle
  // decides which end it belongs to.
  const double gapMiddle = kPi / theta + 0.5;
  if (swept > gapMiddle) {
    t = 0.0;
  } else if (swept > 1.0) {
    t = 1.0;
  } else {
    t = swept;
  }
  return 1;
}

int CGeBorder::GetPointAtParam(double t, AcGePoint3d& pt) const {
  if (!IsUnitParam(t)) return 0;
  if (zrcommon::CompareDbl(t, 0.0) == 0) {
    pt = m_ptBegin;
    return 1;
  }
  if (zrcommon::CompareDbl(t, 1.0) == 0) {
    pt = m_ptEnd;
    return 1;
  }
  if (IsArc() != 0) {
    AcGePoint3d centre;
    if (GetPointCent(centre) == 0) return 0;
    pt = m_ptBegin;
    pt.rotateBy(GetAngle() * t, TurnAxis(), centre);
    return 1;
  }
  pt = m_ptBegin + GetVectorLCent() * (t * m_ptBegin.distanceTo(m_ptEnd));
  return 1;
}

int CGeBorder::GetDistAtParam(double t, double& d) const {
  AcGePoint3d centre;
  if (!IsUnitParam(t) || (IsArc() != 0 && GetPointCent(centre) == 0)) return 0;
  d = t * GetLength();
  return 1;
}

int CGeBorder::GetParamAtDist(double d, double& t) const {
  AcGePoint3d centre;
  if (IsArc() != 0 && GetPointCent(centre) == 0) return 0;
  const double length = GetLength();
  if (length == 0.0) {
    t = 0.0;
    return 0;
  }
  // A distance within the rounding of the length is an end: a caller's own measure of the same
  // length (an arc's radius times its sweep) differs from this one by the rounding of the end
  // points carried into it, a dozen ulps for arcs of a few degrees or nearly a full turn.
  constexpr double kLengthUlps = 64.0;
  const double slack = kLengthUlps * std::numeric_limits<double>::epsilon() * length;
  if (std::abs(d - length) <= slack) {
    t = 1.0;
  } else if (std::abs(d) <= slack) {
    t = 0.0;
  } else {
    t = d / length;
  }
  return IsUnitParam(t) ? 1 : 0;
}

int CGeBorder::GetDistAtPoint(const AcGePoint3d& pt, double& d) const {
  double t = 0.0;
  if (GetParamAtPoint(pt, t) == 0) return 0;
  return GetDistAtParam(t, d);
}

int CGeBorder::GetPointAtDist(double d, AcGePoint3d& pt) const {
  double t = 0.0;
  if (GetParamAtDist(d, t) == 0) return 0;
  return GetPointAtParam(t, pt);
}

namespace {

/// 1 when `foot`, a point of the border's line, lies behind its begin point.
bool IsBehindBegin(const CGeBorder& border, const AcGePoint3d& foot) {
  return zrcommon::IsSameDirc(border.GetVectorBegin(), foot - border.GetPointBegin(), kHalfPi) == 0;
}

}  // namespace

double CGeBorder::GetParamAtExtend(const AcGePoint3d& pt, double fallback, int wrap) const {
  if (IsNull() != 0) return fallback;
  if (IsArc() == 0) {
    const AcGePoint3d foot = GetClosestPoint(pt, 1);
    const double ratio = foot.distanceTo(m_ptBegin) / m_ptEnd.distanceTo(m_ptBegin);
    return IsBehindBegin(*this, foot) ? -ratio : ratio;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return fallback;
  const double theta = GetAngle();
  double swept = AngleAboutXY(centre, m_ptBegin, pt, TurnAxis());
  if (wrap != 0 && swept > kPi + 0.5 * theta) swept -= kTwoPi;
  return swept / theta;
}

double CGeBorder::GetSortParamAtPoint(const AcGePoint3d& pt, int wrap) const {
  return GetParamAtExtend(pt, 0.0, wrap);
}

double CGeBorder::GetDistAtExtend(const AcGePoint3d& pt) const {
  const AcGePoint3d foot = GetClosestPoint(pt, 1);
  const double distance = foot.distanceTo(m_ptBegin);
  if (zrcommon::CompareDbl(distance, 0.0) == 0) return 0.0;
  if (IsArc() == 0) return IsBehindBegin(*this, foot) ? -distance : distance;
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0.0;
  double swept = AngleAboutXY(centre, m_ptBegin, foot, TurnAxis());
  if (swept > kPi + 0.5 * GetAngle()) swept -= kTwoPi;
  return swept * ArcRadius();
}

int CGeBorder::GetPtAtDist(const AcGePoint3d& from, double d, AcGePoint3d& to, double& bulge) const {
  if (zrcommon::CompareDbl(d, 0.0) == 0) {
    to = from;
    return 1;
  }
  if (IsArc() == 0) {
    to = from + GetVectorLCent() * d;
    return 1;
  }
  AcGePoint3d centre;
  const double radius = ArcRadius();
  if (GetPointCent(centre) == 0 || !(radius > 0.0)) return 0;
  const double turn = d / radius;
  to = from;
  to.rotateBy(turn, TurnAxis(), centre);
  bulge = m_bulge > 0.0 ? std::tan(turn / 4.0) : -std::tan(turn / 4.0);
  return 1;
}

AcGePoint3d CGeBorder::GetPtAtExtend(double d) const {
  AcGePoint3d reached = m_ptBegin;
  double bulge = 0.0;
  GetPtAtDist(m_ptBegin, d, reached, bulge);
  return reached;
}

AcGePoint3d CGeBorder::GetPtAtPerpDist(const AcGePoint3d& pt, double d) const {
  AcGePoint3d centre;
  if (IsArc() == 0 || GetPointCent(centre) == 0) return pt + GetLeftVector() * d;
  // Along the radius through pt: the left of travel is inwards for a counter-clockwise arc.
  const AcGeVector3d outwards = FlatXY(centre, pt).normal();
  return pt + (m_bulge > 0.0 ? -outwards : outwards) * d;
}

void CGeBorder::GetSamplePoints(int n, AcArray<AcGePoint3d>& pts) const {
  if (IsNull() != 0 || n < 2) return;
  const double step = 1.0 / n;
  for (int i = 1; i < n; ++i) {
    AcGePoint3d pt;
    if (GetPointAtParam(i * step, pt) != 0) pts.append(pt);
  }
}

void CGeBorder::GetNearSamplePoints(double tol, AcArray<AcGePoint3d>& pts) const {
  pts.removeAll();
  if (IsArc() == 0) {
    pts.append(m_ptBegin);
    pts.append(m_ptEnd);
    return;
  }
  double radius = 0.0;
  if (GetRadius(radius) == 0) return;
  pts.append(m_ptBegin);
  if (tol > 0.0 && tol <= 2.0 * radius) {
    // A chord over the angle acos(1 - tol / R), half of what tol would allow, strays well under
    // tol from its arc. The count is capped before it becomes an int, so a tolerance too small to move the
    // step off 0 cannot ask for an unbounded (or undefined) number of points.
    const double step = std::acos(1.0 - tol / radius);
    const double count = std::ceil(GetAngle() / step);
    if (count > 1.0) GetSamplePoints(static_cast<int>(std::min(count, double{kMaxSampleCount})), pts);
  }
  pts.append(m_ptEnd);
}

int ZrGeFun::SortPoints(AcArray<AcGePoint3d>& pts, const CGeBorder& border) {
  const int count = pts.length();
  if (count < 2) return 1;
  std::vector<double> params(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (border.GetParamAtPoint(pts[i], params[static_cast<std::size_t>(i)]) == 0) return 0;
  }
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return params[static_cast<std::size_t>(a)] < params[static_cast<std::size_t>(b)];
  });
  const AcArray<AcGePoint3d> original = pts;
  for (int i = 0; i < count; ++i) pts[i] = original[order[static_cast<std::size_t>(i)]];
  return 1;
}
