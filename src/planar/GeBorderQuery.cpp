// Queries that relate a point, a line or another border to a border: nearest points, on-tests,
// overlaps, directions, sides, tangents, axis-parallel cuts and the chord area.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>

#include "planar/GeBorderMath.h"

#include <algorithm>
#include <cmath>

using quoin::planar::DistanceXY;
using quoin::planar::FlatXY;
using quoin::planar::kHalfPi;
using quoin::planar::XY;

namespace {

/// An `AcGeTol` with the given point tolerance and the default vector tolerance.
AcGeTol PointTol(double tol) {
  AcGeTol result;
  result.setEqualPoint(tol);
  return result;
}

/// An `AcGeTol` with the given vector tolerance and the default point tolerance.
AcGeTol VectorTol(double tol) {
  AcGeTol result;
  result.setEqualVector(tol);
  return result;
}

/// The unit tangent of a circle about `centre` at the point in the direction of `at`, in the
/// turning sense of `bulge` (plain sign); z = 0.
AcGeVector3d CircleTangent(const AcGePoint3d& centre, const AcGePoint3d& at, double bulge) {
  const AcGeVector3d radial = FlatXY(centre, at).normal();
  const AcGeVector3d tangent(-radial.y, radial.x, 0.0);
  return bulge < 0.0 ? -tangent : tangent;
}

}  // namespace

// ---- Nearest points and ends --------------------------------------------------------------

void CGeBorder::GetClosestPoint(const AcGePoint3d& pt, AcGePoint3d& out) const {
  const AcGePoint2d found = GetCurve()->closestPointTo(XY(pt));
  out.set(found.x, found.y, 0.0);
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& pt, int onCarrier) const {
  if (IsNull() != 0) return m_ptBegin;
  if (onCarrier == 0) {
    AcGePoint3d out;
    GetClosestPoint(pt, out);
    return out;
  }
  if (IsArc() != 0) {
    AcGePoint3d centre;
    if (GetPointCent(centre) == 0) return m_ptBegin;
    // The nearest point of a circle in z = 0 lies in the XY direction of pt from the centre; a
    // point right above the centre is equally near to all of it and gets the begin direction.
    AcGeVector3d radial = FlatXY(centre, pt);
    if (radial.isZeroLength()) radial = FlatXY(centre, m_ptBegin);
    return centre + radial.normal() * ArcRadius();
  }
  const AcGeVector3d along = GetVectorLCent();
  return m_ptBegin + along * along.dotProduct(pt - m_ptBegin);
}

double CGeBorder::GetClosestDist(const AcGePoint3d& pt, int onCarrier) const {
  if (IsNull() != 0) return pt.distanceTo(m_ptBegin);
  return pt.distanceTo(GetClosestPoint(pt, onCarrier));
}

CGeBorder::EXTENDSIDE CGeBorder::GetClosestSide(const AcGePoint3d& pt) const {
  const int order = zrcommon::CompareDbl(pt.distanceTo(m_ptBegin), pt.distanceTo(m_ptEnd));
  if (order == 0) return kExtendSideBoth;
  return order < 0 ? kExtendSideBegin : kExtendSideEnd;
}

void CGeBorder::GetCloseSide(const CGeBorder& other, EXTENDSIDE& thisSide, EXTENDSIDE& otherSide) const {
  struct Pair {
    double distance;
    EXTENDSIDE mine;
    EXTENDSIDE theirs;
  };
  const Pair pairs[] = {
      {m_ptBegin.distanceTo(other.m_ptBegin), kExtendSideBegin, kExtendSideBegin},
      {m_ptBegin.distanceTo(other.m_ptEnd), kExtendSideBegin, kExtendSideEnd},
      {m_ptEnd.distanceTo(other.m_ptBegin), kExtendSideEnd, kExtendSideBegin},
      {m_ptEnd.distanceTo(other.m_ptEnd), kExtendSideEnd, kExtendSideEnd},
  };
  const Pair* best = &pairs[0];
  for (const Pair& pair : pairs) {
    if (best->distance > pair.distance) best = &pair;
  }
  thisSide = best->mine;
  otherSide = best->theirs;
}

int CGeBorder::GetClosestSidePt(EXTENDSIDE side, AcGePoint3d& pt) const {
  if (side == kExtendSideBegin) {
    pt = m_ptBegin;
    return 1;
  }
  if (side == kExtendSideEnd) {
    pt = m_ptEnd;
    return 1;
  }
  return 0;
}

// ---- On-tests and overlaps --------------------------------------------------------------

int CGeBorder::IsPtOn(const AcGePoint3d& pt, double tol) const {
  if (IsNull() != 0) return 0;
  if (zrcommon::IsSamePt(pt, m_ptBegin, tol) != 0 || zrcommon::IsSamePt(pt, m_ptEnd, tol) != 0) return 1;
  return GetCurve()->isOn(XY(pt), PointTol(tol)) ? 1 : 0;
}

int CGeBorder::IsPtOnExtend(const AcGePoint3d& pt, double tol) const {
  if (IsNull() != 0) return 0;
  if (IsArc() != 0) {
    AcGePoint3d centre;
    if (GetPointCent(centre) == 0) return 0;
    return std::abs(DistanceXY(centre, pt) - ArcRadius()) <= tol ? 1 : 0;
  }
  // Distance of pt from the line through the ends, in XY.
  const AcGeVector3d chord = FlatXY(m_ptBegin, m_ptEnd);
  const AcGeVector3d offset = FlatXY(m_ptBegin, pt);
  const double length = chord.length();
  if (length == 0.0) return offset.length() <= tol ? 1 : 0;
  return std::abs(chord.x * offset.y - chord.y * offset.x) / length <= tol ? 1 : 0;
}

int CGeBorder::IsBorderOn(const CGeBorder& other, double tol) const {
  return (IsPtOn(other.m_ptBegin, tol) != 0 && IsPtOn(other.GetPointLCent(), tol) != 0 &&
          IsPtOn(other.m_ptEnd, tol) != 0)
             ? 1
             : 0;
}

namespace {

/// Only the other's end `onThis` lies on `self`: they share a stretch unless they merely meet at
/// that end.
int SharesFromOneEnd(const CGeBorder& self, const CGeBorder& other, const AcGePoint3d& onThis, double tol) {
  const AcGePoint3d begin = self.GetPointBegin();
  const AcGePoint3d end = self.GetPointEnd();
  if (zrcommon::IsSamePt(begin, onThis, tol) == 0 && other.IsPtOn(begin, tol) != 0) return 1;
  if (zrcommon::IsSamePt(end, onThis, tol) != 0) return 0;
  return other.IsPtOn(end, tol);
}

}  // namespace

int CGeBorder::IsBorderSubOn(const CGeBorder& other, double tol) const {
  if (IsParallelTo(other, 0.001, tol) == 0) return 0;
  const int beginOn = IsPtOn(other.m_ptBegin, tol);
  const int endOn = IsPtOn(other.m_ptEnd, tol);
  if (beginOn != 0 && endOn != 0) {
    // Two borders with the same pair of ends share a stretch only if they run along each other;
    // two arcs that complete one circle meet at both ends and share nothing else.
    const bool sameEnds = (zrcommon::IsSamePt(other.m_ptBegin, m_ptBegin, tol) != 0 &&
                           zrcommon::IsSamePt(other.m_ptEnd, m_ptEnd, tol) != 0) ||
                          (zrcommon::IsSamePt(other.m_ptBegin, m_ptEnd, tol) != 0 &&
                           zrcommon::IsSamePt(other.m_ptEnd, m_ptBegin, tol) != 0);
    return sameEnds ? IsPtOn(other.GetPointLCent(), tol) : 1;
  }
  if (beginOn == 0 && endOn == 0) return other.IsBorderOn(*this, tol);
  return SharesFromOneEnd(*this, other, beginOn != 0 ? other.m_ptBegin : other.m_ptEnd, tol);
}

int CGeBorder::IsJoinWith(const CGeBorder& other, double tol) const {
  return (zrcommon::IsSamePt(m_ptBegin, other.m_ptBegin, tol) != 0 ||
          zrcommon::IsSamePt(m_ptBegin, other.m_ptEnd, tol) != 0 ||
          zrcommon::IsSamePt(m_ptEnd, other.m_ptBegin, tol) != 0 ||
          zrcommon::IsSamePt(m_ptEnd, other.m_ptEnd, tol) != 0)
             ? 1
             : 0;
}

int CGeBorder::IsJoinWith(const CGeBorder& other, AcArray<AcGePoint3d>& pts, double tol) const {
  int joined = 0;
  for (const AcGePoint3d* mine : {&m_ptBegin, &m_ptEnd}) {
    if (zrcommon::IsSamePt(*mine, other.m_ptBegin, tol) != 0 ||
        zrcommon::IsSamePt(*mine, other.m_ptEnd, tol) != 0) {
      joined = 1;
      pts.append(*mine);
    }
  }
  return joined;
}

int CGeBorder::IsRangeInsect(double a, double b, double c, double d, double tol) const {
  const double lo1 = std::min(a, b);
  const double hi1 = std::max(a, b);
  const double lo2 = std::min(c, d);
  const double hi2 = std::max(c, d);
  // Closed bounds: ranges that touch, or coincide as single values, overlap also for tol 0, so
  // borders that meet at an end or lie on one axis line reach the exact tests behind this gate.
  return (lo1 - tol <= hi2 && lo2 - tol <= hi1) ? 1 : 0;
}

int CGeBorder::IsGeomExtentIntersect(const CGeBorder& other, double tol) const {
  // Read in place from the caches, beside the range test: the test runs for every pair of
  // borders a breaker looks at.
  if (!m_hasExtents) getGeomExtents();
  if (!other.m_hasExtents) other.getGeomExtents();
  const XYBox& box1 = m_box;
  const XYBox& box2 = other.m_box;
  return (IsRangeInsect(box1.minX, box1.maxX, box2.minX, box2.maxX, tol) != 0 &&
          IsRangeInsect(box1.minY, box1.maxY, box2.minY, box2.maxY, tol) != 0)
             ? 1
             : 0;
}

// ---- Direction relations ------------------------------------------------------------------

namespace {

/// Two straight borders: chords parallel under `tol`, either way. Two arcs: `concentric` of their
/// centres. A straight border and an arc: 0.
template <class Concentric>
int ParallelOrConcentric(const CGeBorder& a, const CGeBorder& b, const AcGeTol& tol, Concentric concentric) {
  const int arcs = a.IsArc() + b.IsArc();
  if (arcs == 1) return 0;
  if (arcs == 2) {
    AcGePoint3d centreA;
    AcGePoint3d centreB;
    if (a.GetPointCent(centreA) == 0 || b.GetPointCent(centreB) == 0) return 0;
    return concentric(centreA, centreB) ? 1 : 0;
  }
  const AcGeVector3d chordA = a.GetPointBegin() - a.GetPointEnd();
  return chordA.isParallelTo(b.GetPointBegin() - b.GetPointEnd(), tol) ? 1 : 0;
}

}  // namespace

int CGeBorder::IsParallelTo(const CGeBorder& other, double vecTol, double ptTol) const {
  return ParallelOrConcentric(
      *this, other, VectorTol(vecTol),
      [ptTol](const AcGePoint3d& a, const AcGePoint3d& b) { return zrcommon::IsSamePt(a, b, ptTol) != 0; });
}

int CGeBorder::IsParallelTo(const CGeBorder& other, const AcGeTol& tol) const {
  return ParallelOrConcentric(*this, other, tol, [&tol](const AcGePoint3d& a, const AcGePoint3d& b) {
    return a.distanceTo(b) < tol.equalPoint();
  });
}

int CGeBorder::IsSameDirc(const CGeBorder& other) const {
  const int arcs = IsArc() + other.IsArc();
  if (arcs == 1) return 0;
  if (arcs == 2) return ((m_bulge > 0.0) == (other.m_bulge > 0.0)) ? 1 : 0;
  return zrcommon::IsSameDirc(GetDirectVct(), other.GetDirectVct(), kHalfPi);
}

int CGeBorder::IsPerpTo(const CGeBorder& other, double tol) const {
  if (IsArc() != 0 && other.IsArc() != 0) return 0;
  return GetVectorLCent().isPerpendicularTo(other.GetVectorLCent(), VectorTol(tol)) ? 1 : 0;
}

// ---- Side, tangents and normals ---------------------------------------------------------

int CGeBorder::IsLeft(const AcGePoint3d& pt) const {
  AcGePoint3d centre;
  if (IsArc() != 0 && GetPointCent(centre) != 0) {
    const double radius = ArcRadius();
    const double distance = DistanceXY(pt, centre);
    if (m_bulge > 0.0) return distance <= radius ? 1 : 0;
    return distance >= radius ? 1 : 0;
  }
  const double side = (m_ptBegin.x - pt.x) * (m_ptEnd.y - pt.y) - (m_ptEnd.x - pt.x) * (m_ptBegin.y - pt.y);
  return side >= 0.0 ? 1 : 0;
}

AcGeVector3d CGeBorder::GetVectorBegin() const {
  if (IsArc() == 0) return GetVectorLCent();
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return AcGeVector3d::kXAxis;
  return CircleTangent(centre, m_ptBegin, m_bulge);
}

AcGeVector3d CGeBorder::GetVectorEnd() const {
  if (IsArc() == 0) return GetVectorLCent();
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return AcGeVector3d::kXAxis;
  return CircleTangent(centre, m_ptEnd, m_bulge);
}

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& pt) const {
  AcGePoint3d centre;
  if (IsArc() == 0 || GetPointCent(centre) == 0) return GetVectorLCent();
  return CircleTangent(centre, pt, m_bulge);
}

AcGeVector3d CGeBorder::GetTanLeftVct(const AcGePoint3d& pt) const {
  const AcGeVector3d tangent = GetTanVct(pt);
  return AcGeVector3d(-tangent.y, tangent.x, 0.0).normal();
}

AcGeVector3d CGeBorder::GetRecogniseVct() const {
  if (IsArc() != 0) return m_bulge > 0.0 ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis;
  const AcGeVector3d chord = GetDirectVct();
  return AcGeVector3d(chord.y, -chord.x, chord.z).normal();
}

// ---- Cuts with axis-parallel lines and area ---------------------------------------------

namespace {

/// Coordinate `axis` (0 x, 1 y) of p, and the other one.
double Along(const AcGePoint3d& p, int axis) {
  return axis == 0 ? p.x : p.y;
}
double Across(const AcGePoint3d& p, int axis) {
  return axis == 0 ? p.y : p.x;
}
/// Writes the coordinate `axis` and the other one of p (z untouched).
void SetCoordinates(AcGePoint3d& p, int axis, double along, double across) {
  (axis == 0 ? p.x : p.y) = along;
  (axis == 0 ? p.y : p.x) = across;
}

/// Drawing units. A crossing of the circle counts as a point of the arc this close to it.
constexpr double kAxisCutOnTolerance = 1.0;

/// Where the line on which coordinate `fixedAxis` (0 x, 1 y) keeps its value in pt meets the
/// border; the crossings differ along the other axis.
int AxisCut(const CGeBorder& border, const AcGePoint3d& pt, int fixedAxis, AcGePoint3d& p1, AcGePoint3d& p2) {
  const int freeAxis = 1 - fixedAxis;
  const double level = Along(pt, fixedAxis);
  const AcGePoint3d begin = border.GetPointBegin();
  const AcGePoint3d end = border.GetPointEnd();
  if (border.IsArc() != 0) {
    AcGePoint3d centre;
    double radius = 0.0;
    if (border.GetPointCent(centre) == 0 || border.GetRadius(radius) == 0) return 0;
    const double offset = std::abs(level - Along(centre, fixedAxis));
    double half = 0.0;
    if (zrcommon::CompareDbl(offset, radius) != 0) {
      if (!(offset < radius)) return 0;
      half = std::sqrt((radius - offset) * (radius + offset));
    }
    const double middle = Along(centre, freeAxis);
    AcGePoint3d first(0.0, 0.0, 0.0);
    AcGePoint3d second(0.0, 0.0, 0.0);
    SetCoordinates(first, freeAxis, middle - half, level);
    SetCoordinates(second, freeAxis, middle + half, level);
    p1 = first;
    p2 = second;
    const bool firstOn = border.IsPtOn(first, kAxisCutOnTolerance) != 0;
    const bool secondOn = border.IsPtOn(second, kAxisCutOnTolerance) != 0;
    if (firstOn && secondOn) return 2;
    if (firstOn) return 1;
    if (secondOn) {
      p1 = second;
      return 1;
    }
    return 0;
  }
  const double from = Along(begin, fixedAxis);
  const double to = Along(end, fixedAxis);
  if (zrcommon::CompareDbl(from, level) == 0) {
    p1 = begin;
    return 1;
  }
  if (!(std::min(from, to) <= level && level <= std::max(from, to))) return 0;
  const double share = (level - from) / (to - from);
  SetCoordinates(p1, freeAxis,
                 Across(begin, fixedAxis) + share * (Across(end, fixedAxis) - Across(begin, fixedAxis)),
                 level);
  return 1;
}

}  // namespace

int CGeBorder::GetHorizonPt(const AcGePoint3d& pt, AcGePoint3d& p1, AcGePoint3d& p2) const {
  return AxisCut(*this, pt, 1, p1, p2);
}

int CGeBorder::GetVertPt(const AcGePoint3d& pt, AcGePoint3d& p1, AcGePoint3d& p2) const {
  return AxisCut(*this, pt, 0, p1, p2);
}

double CGeBorder::GetChordArea() const {
  AcGePoint3d centre;
  if (IsArc() == 0 || GetPointCent(centre) == 0) return 0.0;
  // Sector minus (or, beyond a half turn, plus) the triangle on the chord: R^2 (theta - sin theta)
  // / 2 in one stable expression.
  const double radius = ArcRadius();
  const double theta = GetAngle();
  return 0.5 * radius * radius * (theta - std::sin(theta));
}

CString CGeBorder::TraceBorder() const {
  return CString();
}
