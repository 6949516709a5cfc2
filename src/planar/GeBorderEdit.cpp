// Changing a border's extent along its own line or circle: bulges of parts, re-fits, extending,
// trimming, splitting and moving sideways.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "planar/GeBorderMath.h"

namespace {

using quoin::planar::AngleAboutXY;
using quoin::planar::FlatXY;
using quoin::planar::kHalfPi;
using quoin::planar::kPi;
using quoin::planar::kTwoPi;

/// Drawing units. A moved arc whose end comes this close to its centre (on both axes, in XY) has
/// collapsed.
constexpr double kCollapseDistance = 1.0;

constexpr AcGeVector3d kUp(0.0, 0.0, 1.0);
constexpr AcGeVector3d kDown(0.0, 0.0, -1.0);

/// The bulge of an arc that sweeps `angle` in the turning sense of `sign` (+1 or -1).
double BulgeOfSweep(double angle, double sign) {
  return sign * std::tan(angle / 4.0);
}

double SignOf(double bulge) {
  return bulge < 0.0 ? -1.0 : 1.0;
}

AcGePoint2d XYOf(const AcGePoint3d& pt) {
  return {pt.x, pt.y};
}

/// An angle about the centre brought into (-pi, pi], so that a small step back is negative.
double AsTurnFromHere(double angle) {
  return zrcommon::CompareDbl(angle, kPi) > 0 ? angle - kTwoPi : angle;
}

/// A cut point kept for `Split`, with its parameter and the bulge of the piece that starts at it.
struct Cut {
  AcGePoint3d point;
  double param = 0.0;
  double bulgeToNext = 0.0;
};

/// `pt` in its XY place at the height the border has there: the border's own z, interpolated
/// along the border (and beyond its ends, along its carrier) when the ends differ in height.
AcGePoint3d AtHeightOf(const CGeBorder& border, const AcGePoint3d& pt) {
  const AcGePoint3d begin = border.GetPointBegin();
  const AcGePoint3d end = border.GetPointEnd();
  if (begin.z == end.z) return {pt.x, pt.y, begin.z};
  double t = 0.0;
  if (border.IsArc() != 0) {
    t = border.GetParamAtExtend(pt, 0.0, 1);
  } else {
    const AcGeVector3d chord = FlatXY(begin, end);
    const double squared = chord.lengthSqrd();
    if (squared > 0.0) t = FlatXY(begin, pt).dotProduct(chord) / squared;
  }
  return {pt.x, pt.y, begin.z + t * (end.z - begin.z)};
}

}  // namespace

double CGeBorder::GetBulgeBetween(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
  if (IsArc() == 0) return 0.0;
  double t1 = 0.0;
  double t2 = 0.0;
  if (GetParamAtPoint(p1, t1) == 0 || GetParamAtPoint(p2, t2) == 0) return 0.0;
  // Points snapped to one end may lie on either side of it; measured round the circle they would
  // make a near-full turn of what is no part at all.
  if (t1 == t2) return 0.0;
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0.0;
  const bool backwards = t1 > t2;
  const double sweep = AngleAboutXY(centre, p1, p2, backwards ? -TurnAxis() : TurnAxis());
  const double magnitude = std::tan(sweep / 4.0);
  return (m_bulge < 0.0) != backwards ? -magnitude : magnitude;
}

double CGeBorder::GetBulgeBetween(double t1, double t2) const {
  AcGePoint3d centre;
  if (IsArc() == 0 || GetPointCent(centre) == 0) return 0.0;
  // The included angle from the bulge itself, so that parts of the whole add up to it exactly.
  const double magnitude = std::tan(std::fabs(t2 - t1) * GetAngle() / 4.0);
  const bool backwards = !(t1 < t2);
  return (m_bulge < 0.0) != backwards ? -magnitude : magnitude;
}

int CGeBorder::ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  if (zrcommon::CompareDbl(m_bulge, 0.0) == 0) {
    Set(p1, p2, m_bulge);
    return 1;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0;
  double t1 = 0.0;
  double t2 = 0.0;
  if (GetParamAtPoint(p1, t1) == 0 || GetParamAtPoint(p2, t2) == 0) return 0;
  AcGePoint3d from = p1;
  AcGePoint3d to = p2;
  if (t1 > t2) std::swap(from, to);
  const double bulge =
      t1 == t2 ? 0.0 : BulgeOfSweep(AngleAboutXY(centre, from, to, TurnAxis()), SignOf(m_bulge));
  Set(from, to, bulge);
  return 1;
}

int CGeBorder::ResetOnExtend(const AcGePoint3d& p1, const AcGePoint3d& p2, int clockwise) {
  const AcGePoint3d q1 = GetClosestPoint(p1, 1);
  const AcGePoint3d q2 = GetClosestPoint(p2, 1);
  if (IsArc() == 0) {
    Set(q1, q2, m_bulge);
    return 1;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0;
  const double bulge = clockwise != 0 ? BulgeOfSweep(AngleAboutXY(centre, q1, q2, kDown), -1.0)
                                      : BulgeOfSweep(AngleAboutXY(centre, q1, q2, kUp), 1.0);
  Set(q1, q2, bulge);
  return 1;
}

int CGeBorder::ReSetInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  if (IsArc() == 0) {
    Set(p1, p2, m_bulge);
    return 1;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0;
  const AcGeVector3d axis = TurnAxis();
  const double sweep = AngleAboutXY(centre, p1, p2, axis);
  const double included = AngleAboutXY(centre, m_ptBegin, m_ptEnd, axis);
  const double beginMoved = AsTurnFromHere(AngleAboutXY(centre, m_ptBegin, p1, axis));
  const double endMoved = AsTurnFromHere(AngleAboutXY(centre, m_ptEnd, p2, axis));
  const double sign = SignOf(m_bulge);
  // Ends that keep their order along the arc bound a part of it turning the old way; ends that
  // come reversed are joined back along the same circle, the rest of the turn the other way.
  const bool keepsOrder = zrcommon::CompareDbl(beginMoved - endMoved - included, 0.0) <= 0;
  const double bulge = keepsOrder ? BulgeOfSweep(sweep, sign) : BulgeOfSweep(kTwoPi - sweep, -sign);
  Set(p1, p2, bulge);
  return 1;
}

int CGeBorder::Extend(double d, int side, AcGePoint3d& moved) {
  if (!std::isfinite(d)) return 0;
  if (GetCurve() == nullptr) return 0;

  if (const AcGeCircArc2d* arc = CachedArc()) {
    const double radius = arc->radius();
    // A point arc has no length to walk along.
    if (!(radius > 0.0)) return 0;
    const AcGePoint3d centre(arc->center().x, arc->center().y, 0.0);
    const double turn = std::fabs(d) / radius;
    AcGeVector3d forward = m_bulge < 0.0 ? kDown : kUp;
    if (d < 0.0) forward.negate();
    const bool counterClockwise = m_bulge > 0.0;
    AcGePoint3d point;
    double bulge = 0.0;
    if (side != 0) {
      point = m_ptEnd;
      point.rotateBy(turn, forward, centre);
      bulge = counterClockwise ? BulgeOfSweep(AngleAboutXY(centre, m_ptBegin, point, kUp), 1.0)
                               : BulgeOfSweep(AngleAboutXY(centre, point, m_ptBegin, kUp), -1.0);
      m_ptEnd = point;
    } else {
      point = m_ptBegin;
      point.rotateBy(turn, -forward, centre);
      bulge = counterClockwise ? BulgeOfSweep(AngleAboutXY(centre, point, m_ptEnd, kUp), 1.0)
                               : BulgeOfSweep(AngleAboutXY(centre, m_ptEnd, point, kUp), -1.0);
      m_ptBegin = point;
    }
    m_bulge = bulge;
    moved = point;
    ReleaseCurve();
    return 1;
  }

  if (CachedSegment() != nullptr) {
    const AcGeVector3d along = (m_ptEnd - m_ptBegin).normal();
    if (side == 0) {
      m_ptBegin -= along * d;
      moved = m_ptBegin;
    } else {
      m_ptEnd += along * d;
      moved = m_ptEnd;
    }
    ReleaseCurve();
    return 1;
  }
  ReleaseCurve();
  return 0;
}

int CGeBorder::ExtendDist(double d, int side) {
  AcGePoint3d moved;
  return Extend(d, side, moved);
}

int CGeBorder::Extend(int side, const AcGePoint3d& pt) {
  const AcGePoint3d begin = side != 0 ? pt : m_ptBegin;
  const AcGePoint3d end = side != 0 ? m_ptEnd : pt;
  if (IsArc() == 0) {
    Set(begin, end, m_bulge);
    return 1;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0;
  Set(begin, end, BulgeOfSweep(AngleAboutXY(centre, begin, end, TurnAxis()), SignOf(m_bulge)));
  return 1;
}

int CGeBorder::TrimBy(const CGeBorder* other, int atBegin, int extendOther) {
  if (other == nullptr) return 0;
  AcArray<AcGePoint2d> crossings;
  IntersectSides(*other, atBegin != 0 ? kExtendSideBegin : kExtendSideEnd,
                 extendOther != 0 ? kExtendSideBoth : kExtendSideNone, crossings);
  if (crossings.isEmpty()) return 0;
  return Extend(atBegin, AtHeightOf(*this, AcGePoint3d(crossings[0].x, crossings[0].y, 0.0)));
}

void CGeBorder::Split(const AcArray<AcGePoint3d>& cuts, CArray<CGeBorder, CGeBorder&>& pieces,
                      double tol) const {
  // `pieces` may hold this very border and move it when it grows, so everything is read from it
  // before the first piece is appended, and its value fields come from a copy.
  const CGeBorder whole(*this);

  // Crossings come at z = 0; a cut lies on the border, at its height there.
  AcArray<AcGePoint3d> inner;
  inner.setPhysicalLength(cuts.length());
  for (const AcGePoint3d& cut : cuts) inner.append(AtHeightOf(whole, cut));
  ZrGeFun::MoveSamePoints(inner, tol);
  std::vector<AcGePoint3d> candidates;
  candidates.reserve(static_cast<std::size_t>(inner.length()) + 2);
  candidates.push_back(m_ptBegin);
  for (const AcGePoint3d& cut : inner) {
    if (zrcommon::IsSamePt(cut, m_ptBegin, tol) == 0 && zrcommon::IsSamePt(cut, m_ptEnd, tol) == 0) {
      candidates.push_back(cut);
    }
  }
  candidates.push_back(m_ptEnd);

  std::vector<Cut> kept;
  if (candidates.size() > 2) {
    kept.reserve(candidates.size());
    for (const AcGePoint3d& point : candidates) {
      double param = 0.0;
      if (GetParamAtPoint(point, param) != 0) kept.push_back({point, param, 0.0});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Cut& a, const Cut& b) { return a.param < b.param; });
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
      kept[k].bulgeToNext = GetBulgeBetween(kept[k].param, kept[k + 1].param);
    }
  }

  // With no cut left, or none usable (a null border keeps not even its ends), the border stays
  // whole.
  if (kept.size() < 2) {
    pieces.Add(whole);
    return;
  }
  for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
    CGeBorder piece(kept[k].point, kept[k + 1].point, kept[k].bulgeToNext);
    piece.CloneProp(whole);
    pieces.Add(piece);
  }
}

int CGeBorder::MoveByZoom(const AcGeVector3d& dir, double d) {
  if (!std::isfinite(d)) return 0;
  const AcGeVector3d unit = dir.normal();
  if (zrcommon::CompareDbl(m_bulge, 0.0) == 0) {
    Set(m_ptBegin + unit * d, m_ptEnd + unit * d, m_bulge);
    return 1;
  }
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0;
  // Outwards when `dir` points away from the centre at the arc's middle, inwards otherwise.
  const double outwards = FlatXY(centre, GetPointLCent()).normal().angleTo(unit) < kHalfPi ? 1.0 : -1.0;
  const double step = outwards * d;
  const AcGePoint3d begin = m_ptBegin + FlatXY(centre, m_ptBegin).normal() * step;
  const AcGePoint3d end = m_ptEnd + FlatXY(centre, m_ptEnd).normal() * step;
  // An arc moved inwards by its radius or more has passed through its centre: its points turn
  // inside out, which callers must not take for an offset.
  const bool collapsed = !(ArcRadius() + step > 0.0) ||
                         zrcommon::IsSamePt(XYOf(begin), XYOf(centre), kCollapseDistance) != 0 ||
                         zrcommon::IsSamePt(XYOf(end), XYOf(centre), kCollapseDistance) != 0;
  Set(begin, end, m_bulge);
  return collapsed ? 0 : 1;
}

int ZrGeFun::IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol) {
  const bool aIsArc = zrcommon::CompareDbl(a.GetBulge(), 0.0) != 0;
  const bool bIsArc = zrcommon::CompareDbl(b.GetBulge(), 0.0) != 0;
  if (aIsArc || bIsArc) {
    if (!(aIsArc && bIsArc)) return 0;
    AcGePoint3d aCentre;
    AcGePoint3d bCentre;
    if (GetOrigin(XYOf(a.GetPointBegin()), XYOf(a.GetPointEnd()), a.GetBulge(), aCentre) == 0 ||
        GetOrigin(XYOf(b.GetPointBegin()), XYOf(b.GetPointEnd()), b.GetBulge(), bCentre) == 0) {
      return 0;
    }
    return aCentre.distanceTo(bCentre) < distTol ? 1 : 0;
  }
  const AcGeVector3d aDir = a.GetDirectVct().normal();
  const AcGeVector3d bDir = b.GetDirectVct().normal();
  AcGeTol tol;
  tol.setEqualVector(angTol);
  return aDir.isEqualTo(bDir, tol) || aDir.isEqualTo(-bDir, tol) ? 1 : 0;
}
