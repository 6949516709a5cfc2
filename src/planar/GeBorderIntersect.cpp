// Where two borders meet, where a border meets a platform curve, and how two borders lie on a
// shared line or circle.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "planar/GeBorderMath.h"

namespace {

using quoin::planar::kTwoPi;

/// Drawing units. Crossings found closer together than this are one crossing.
constexpr double kSameCrossingDistance = 1e-6;

/// Drawing units. Borders that share no line or circle are related by whether they cross within
/// this, whatever tolerance the caller gave for the shared-carrier test.
constexpr double kRelationCrossTolerance = 1.0;

AcGeTol PointTolerance(double tol) {
  AcGeTol result;
  result.setEqualPoint(tol);
  return result;
}

AcGePoint3d OnXY(const AcGePoint2d& pt) {
  return {pt.x, pt.y, 0.0};
}

AcGePoint2d XYOf(const AcGePoint3d& pt) {
  return {pt.x, pt.y};
}

bool IsOnCurve(const AcGeCurve2d& curve, const AcGePoint2d& pt, const AcGeTol& tol) {
  return curve.isOn(pt, tol);
}

/// Parts of the largest coordinate. Rounding in the on-test of a segment stays far below this.
constexpr double kBoxTestRounding = 1e-9;

/// The on-test of the ends of two curves against each other.
template <class Curve>
class EndOnTest {
 public:
  EndOnTest(const Curve& /*mine*/, const Curve& /*theirs*/, const AcGeTol& tol) : m_tol(tol) {}
  bool operator()(const Curve& curve, const AcGePoint2d& end) const { return IsOnCurve(curve, end, m_tol); }

 private:
  const AcGeTol& m_tol;
};

/// The on-test of the ends of two segments, an end off the other's box answered without it: the
/// box test is cheap, the on-test is not, and most ends of a pair lie far from the other border.
template <>
class EndOnTest<AcGeLineSeg2d> {
 public:
  EndOnTest(const AcGeLineSeg2d& mine, const AcGeLineSeg2d& theirs, const AcGeTol& tol)
      : m_tol(tol), m_margin(tol.equalPoint() + kBoxTestRounding * LargestCoordinate(mine, theirs)) {}

  bool operator()(const AcGeLineSeg2d& segment, const AcGePoint2d& end) const {
    return !IsOffBox(segment, end) && (IsOwnEnd(segment, end) || IsOnCurve(segment, end, m_tol));
  }

  /// Whether `end` is one of the segment's own ends exactly, the segment having a finite,
  /// non-zero length and the tolerance being not negative: such an end lies on it at distance
  /// zero. Ends that meet at a node are mostly the very same point.
  bool IsOwnEnd(const AcGeLineSeg2d& segment, const AcGePoint2d& end) const {
    const AcGePoint2d from = segment.startPoint();
    const AcGePoint2d to = segment.endPoint();
    const bool own = (end.x == from.x && end.y == from.y) || (end.x == to.x && end.y == to.y);
    if (!own || !(m_tol.equalPoint() >= 0.0)) return false;
    const double lengthSqrd = (to - from).lengthSqrd();
    return lengthSqrd > 0.0 && std::isfinite(lengthSqrd);
  }

  /// Whether `end` lies outside the segment's box grown by the tolerance and a rounding margin, so
  /// that it lies further from the segment than `IsOnCurve` allows: the segment lies within its
  /// box.
  bool IsOffBox(const AcGeLineSeg2d& segment, const AcGePoint2d& end) const {
    const AcGePoint2d from = segment.startPoint();
    const AcGePoint2d to = segment.endPoint();
    return end.x < std::min(from.x, to.x) - m_margin || end.x > std::max(from.x, to.x) + m_margin ||
           end.y < std::min(from.y, to.y) - m_margin || end.y > std::max(from.y, to.y) + m_margin;
  }

 private:
  /// The largest coordinate of the ends of both segments, and at least 1.
  static double LargestCoordinate(const AcGeLineSeg2d& mine, const AcGeLineSeg2d& theirs) {
    double largest = 1.0;
    for (const AcGePoint2d& end :
         {mine.startPoint(), mine.endPoint(), theirs.startPoint(), theirs.endPoint()})
      largest = std::max({largest, std::abs(end.x), std::abs(end.y)});
    return largest;
  }

  const AcGeTol& m_tol;
  double m_margin;
};

/// The crossings of two borders, collected on the stack: at most four, the two ends of each
/// curve where they share a stretch.
class CrossingList {
 public:
  void Append(const AcGePoint2d& pt) {
    if (m_count < kCapacity) m_points[m_count++] = pt;
  }
  int Count() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }
  const AcGePoint2d& operator[](int i) const { return m_points[static_cast<std::size_t>(i)]; }

  /// Drops every point that a later one lies closer to than `tol`, so that the last of a cluster
  /// stays; the others keep their order.
  void DropRepeats(double tol) {
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
      bool repeated = false;
      for (int j = i + 1; j < m_count && !repeated; ++j) repeated = (*this)[i].distanceTo((*this)[j]) < tol;
      if (!repeated) m_points[static_cast<std::size_t>(kept++)] = m_points[static_cast<std::size_t>(i)];
    }
    m_count = kept;
  }

  void AppendTo(AcArray<AcGePoint2d>& pts) const {
    for (int i = 0; i < m_count; ++i) pts.append((*this)[i]);
  }

  /// The first two as the count and point pair of the two-point form.
  void TakeFirstTwo(int& n, AcGePoint2d& q1, AcGePoint2d& q2) const {
    n = std::min(m_count, 2);
    if (m_count >= 1) q1 = m_points[0];
    if (m_count >= 2) q2 = m_points[1];
  }

 private:
  static constexpr int kCapacity = 4;
  std::array<AcGePoint2d, kCapacity> m_points{};
  int m_count = 0;
};

/// The common stretch of two curves on one carrier, given by its ends: the ends of `theirs` that
/// lie on `mine`, then the ends of `mine` that lie on `theirs`, a repeated point kept in its last
/// place. Curves that only touch give one point, curves apart none.
template <class Curve>
void CollectSharedEnds(const Curve& mine, const Curve& theirs, const AcGeTol& tol, CrossingList& found) {
  const EndOnTest<Curve> isOn(mine, theirs, tol);
  for (const AcGePoint2d& end : {theirs.startPoint(), theirs.endPoint()}) {
    if (isOn(mine, end)) found.Append(end);
  }
  for (const AcGePoint2d& end : {mine.startPoint(), mine.endPoint()}) {
    if (isOn(theirs, end)) found.Append(end);
  }
  found.DropRepeats(kSameCrossingDistance);
}

/// Arc with arc, `mine` first. Concentric arcs share at most a stretch of one circle: radii that
/// differ put the ends off the other arc.
void CollectArcCrossings(const AcGeCircArc2d& mine, const AcGeCircArc2d& theirs, const AcGeTol& tol,
                         CrossingList& found) {
  if (zrcommon::IsSamePt(mine.center(), theirs.center(), tol.equalPoint())) {
    CollectSharedEnds(mine, theirs, tol, found);
    return;
  }
  int n = 0;
  AcGePoint2d q1;
  AcGePoint2d q2;
  bool met = theirs.intersectWith(mine, n, q1, q2, tol);
  if (met && !IsOnCurve(mine, q1, tol)) met = mine.intersectWith(theirs, n, q1, q2, tol);
  if (met && n >= 1) found.Append(q1);
  if (met && n == 2) found.Append(q2);
  found.DropRepeats(kSameCrossingDistance);
}

/// Whether two ends of the segments, each not ruled off the other by its box, lie further apart
/// than the tolerance: without two such ends, `CollectSharedEnds` can find none, and two segments
/// that meet at a corner are told so without an on-test.
bool MayShareStretch(const AcGeLineSeg2d& mine, const AcGeLineSeg2d& theirs, const AcGeTol& tol) {
  const EndOnTest<AcGeLineSeg2d> test(mine, theirs, tol);
  CrossingList near;
  for (const AcGePoint2d& end : {theirs.startPoint(), theirs.endPoint()}) {
    if (!test.IsOffBox(mine, end)) near.Append(end);
  }
  for (const AcGePoint2d& end : {mine.startPoint(), mine.endPoint()}) {
    if (!test.IsOffBox(theirs, end)) near.Append(end);
  }
  for (int i = 0; i < near.Count(); ++i) {
    for (int j = i + 1; j < near.Count(); ++j) {
      if (!(near[i].distanceTo(near[j]) <= tol.equalPoint())) return true;
    }
  }
  return false;
}

/// Collects into `found` the ends of the stretch that two segments share within the tolerance,
/// when they share one longer than it: two ends of theirs, that far apart, lie on the other (as
/// `CollectSharedEnds` orders them). Segments on one line with the drawing's noise share such a
/// stretch though their carriers, turned apart by the noise, cross somewhere inside it.
bool CollectSharedStretch(const AcGeLineSeg2d& mine, const AcGeLineSeg2d& theirs, const AcGeTol& tol,
                          CrossingList& found) {
  if (!MayShareStretch(mine, theirs, tol)) return false;
  // Two ends on the other segment lie on its line first: that costs a cross product each.
  const auto onLine = [&tol](const AcGeLineSeg2d& line, const AcGePoint2d& p) {
    return quoin::planar::SideOfLine(line.startPoint(), line.endPoint(), p, tol.equalPoint()) == 0 ? 1 : 0;
  };
  if (onLine(mine, theirs.startPoint()) + onLine(mine, theirs.endPoint()) +
          onLine(theirs, mine.startPoint()) + onLine(theirs, mine.endPoint()) <
      2)
    return false;
  CrossingList ends;
  CollectSharedEnds(mine, theirs, tol, ends);
  for (int i = 0; i < ends.Count(); ++i) {
    for (int j = i + 1; j < ends.Count(); ++j) {
      if (ends[i].distanceTo(ends[j]) <= tol.equalPoint()) continue;
      for (int k = 0; k < ends.Count(); ++k) found.Append(ends[k]);
      return true;
    }
  }
  return false;
}

/// Whether two straight borders share a stretch longer than `tol` within it.
bool ShareStretch(const CGeBorder& mine, const CGeBorder& theirs, double tol) {
  CrossingList ends;
  return CollectSharedStretch(AcGeLineSeg2d(XYOf(mine.GetPointBegin()), XYOf(mine.GetPointEnd())),
                              AcGeLineSeg2d(XYOf(theirs.GetPointBegin()), XYOf(theirs.GetPointEnd())),
                              PointTolerance(tol), ends);
}

/// The sine of the angle between two directions, found from them as they are, and the one the
/// platform's parallel test finds from their unit vectors each lie within this of the true one:
/// rounding costs them a few units in the last place of 1.
constexpr double kSineRounding = 1e-14;

/// The sine between two directions, squared, and the product of their squared lengths, which it
/// is compared against as a fraction of it: no root, no division.
struct SineTest {
  double crossSqrd;
  double lengthsSqrd;
};

SineTest SineOf(const AcGeVector2d& mine, const AcGeVector2d& theirs) {
  const double cross = mine.x * theirs.y - mine.y * theirs.x;
  return {cross * cross, mine.lengthSqrd() * theirs.lengthSqrd()};
}

/// Whether the platform's parallel test, with `tol`, surely finds the directions not parallel:
/// the sine between them lies clearly above its tolerance. Zero, tiny or non-finite directions
/// give false here and are left to the platform.
bool SurelyTurned(const AcGeVector2d& mine, const AcGeVector2d& theirs, const AcGeTol& tol) {
  const SineTest sine = SineOf(mine, theirs);
  const double bound = 2.0 * (std::max(tol.equalVector(), 0.0) + kSineRounding);
  return sine.crossSqrd > bound * bound * sine.lengthsSqrd;
}

/// Whether the platform's parallel test, with `tol`, surely finds the directions parallel: both
/// are finite and clearly longer than its tolerance, and the sine between them lies far below
/// it. Anything else, and a tolerance too small to tell from rounding, is left to the platform.
bool SurelyAligned(const AcGeVector2d& mine, const AcGeVector2d& theirs, const AcGeTol& tol) {
  const double tolerance = tol.equalVector();
  if (!(tolerance >= 4.0 * kSineRounding)) return false;
  const double shortest = 2.0 * tolerance;
  const SineTest sine = SineOf(mine, theirs);
  if (!(mine.lengthSqrd() > shortest * shortest && theirs.lengthSqrd() > shortest * shortest &&
        std::isfinite(sine.lengthsSqrd)))
    return false;
  const double bound = tolerance / 2.0;
  return sine.crossSqrd <= bound * bound * sine.lengthsSqrd;
}

/// The platform's parallel test of two directions in the plane, with `SurelyTurned` and
/// `SurelyAligned` answering the common cases of a clear angle and of one direction first.
bool IsParallel(const AcGeVector2d& mine, const AcGeVector2d& theirs, const AcGeTol& tol) {
  if (SurelyTurned(mine, theirs, tol)) return false;
  if (SurelyAligned(mine, theirs, tol)) return true;
  return AcGeVector3d(mine.x, mine.y, 0.0).isParallelTo(AcGeVector3d(theirs.x, theirs.y, 0.0), tol);
}

/// Segment with segment, `mine` first.
void CollectSegmentCrossings(const AcGeLineSeg2d& mine, const AcGeLineSeg2d& theirs, const AcGeTol& tol,
                             CrossingList& found) {
  const AcGeVector2d myDirection = mine.endPoint() - mine.startPoint();
  const AcGeVector2d theirDirection = theirs.endPoint() - theirs.startPoint();
  if (IsParallel(myDirection, theirDirection, AcGeContext::gTol)) {
    // Parallel carriers share a stretch only when they are one line; its ends are the answer.
    CollectSharedEnds(mine, theirs, tol, found);
    return;
  }
  if (CollectSharedStretch(mine, theirs, tol, found)) return;
  AcGePoint2d crossing;
  if (theirs.intersectWith(mine, crossing, tol)) {
    found.Append(crossing);
    return;
  }
  // Far from the origin the directions of collinear segments differ by the rounding of their
  // points, more than the parallel test above allows, and the platform finds no crossing of what
  // it takes for parallel carriers: their common stretch is there all the same.
  CollectSharedEnds(mine, theirs, tol, found);
}

/// Drops the crossings of an arc with a segment that do not lie on the segment, so that a border
/// pair reports only points of both borders whichever of them is the arc.
bool KeepPointsOnSegment(const AcGeLineSeg2d& segment, const AcGeTol& tol, int& n, AcGePoint2d& q1,
                         AcGePoint2d& q2) {
  const AcGePoint2d reported[2] = {q1, q2};
  const int count = std::clamp(n, 0, 2);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (!IsOnCurve(segment, reported[i], tol)) continue;
    (kept == 0 ? q1 : q2) = reported[i];
    ++kept;
  }
  n = kept;
  return kept > 0;
}

/// Appends the points an intersection call reported, as many as its count says.
void AppendReported(bool found, int count, const AcGePoint2d& q1, const AcGePoint2d& q2,
                    AcArray<AcGePoint2d>& pts) {
  if (!found) return;
  if (count >= 1) pts.append(q1);
  if (count == 2) pts.append(q2);
}

void AppendReported(bool found, int count, const AcGePoint2d& q1, const AcGePoint2d& q2,
                    AcArray<AcGePoint3d>& pts) {
  if (!found) return;
  if (count >= 1) pts.append(OnXY(q1));
  if (count == 2) pts.append(OnXY(q2));
}

/// Intersects two platform curves that are each a circular arc or a linear entity, as far as the
/// platform's forms allow, the arc always receiving the call; appends the points reported.
template <class Points>
void AppendCrossings(const AcGeCurve2d& first, const AcGeCurve2d& second, const AcGeTol& tol, Points& pts) {
  const bool firstIsArc = first.isKindOf(AcGe::kCircArc2d);
  const bool secondIsArc = second.isKindOf(AcGe::kCircArc2d);
  int count = 0;
  AcGePoint2d q1;
  AcGePoint2d q2;
  bool found = false;
  if (firstIsArc && secondIsArc) {
    found = static_cast<const AcGeCircArc2d&>(first).intersectWith(static_cast<const AcGeCircArc2d&>(second),
                                                                   count, q1, q2, tol);
  } else if (firstIsArc && second.isKindOf(AcGe::kLinearEnt2d)) {
    found = static_cast<const AcGeCircArc2d&>(first).intersectWith(
        static_cast<const AcGeLinearEnt2d&>(second), count, q1, q2, tol);
  } else if (secondIsArc && first.isKindOf(AcGe::kLinearEnt2d)) {
    found = static_cast<const AcGeCircArc2d&>(second).intersectWith(
        static_cast<const AcGeLinearEnt2d&>(first), count, q1, q2, tol);
  } else if (first.isKindOf(AcGe::kLinearEnt2d) && second.isKindOf(AcGe::kLinearEnt2d)) {
    found = static_cast<const AcGeLinearEnt2d&>(first).intersectWith(
        static_cast<const AcGeLinearEnt2d&>(second), q1, tol);
    count = 1;
  }
  AppendReported(found, count, q1, q2, pts);
}

/// Whether angles `x` and `y` name one direction, also across 0 and 2pi.
bool IsSameAngle(double x, double y) {
  const double apart = std::fmod(std::fabs(x - y), kTwoPi);
  return zrcommon::CompareDbl(std::fmin(apart, kTwoPi - apart), 0.0) == 0;
}

/// The polar angles of an arc's ends about `centre`, ordered so that the arc runs
/// counter-clockwise from the first to the second.
struct AngleRange {
  double from;
  double to;
};

AngleRange CounterClockwiseRange(const CGeBorder& arc, const AcGePoint3d& centre) {
  const double begin = zrcommon::GetAngleOnXY(quoin::planar::FlatXY(centre, arc.GetPointBegin()));
  const double end = zrcommon::GetAngleOnXY(quoin::planar::FlatXY(centre, arc.GetPointEnd()));
  if (arc.GetBulge() < 0) return {end, begin};
  return {begin, end};
}

/// The carrier of a border as a platform curve that lives on the stack: its infinite line, or the
/// full circle of an arc. Empty when an arc has no centre.
struct WholeCarrier {
  AcGeLine2d line;
  AcGeCircArc2d circle;
  const AcGeCurve2d* curve = nullptr;
};

void MakeWholeCarrier(const CGeBorder& border, WholeCarrier& carrier) {
  if (!border.IsArc()) {
    carrier.line.set(XYOf(border.GetPointBegin()), XYOf(border.GetPointEnd()));
    carrier.curve = &carrier.line;
    return;
  }
  AcGePoint3d centre;
  double radius = 0.0;
  if (border.GetPointCent(centre) == 0 || border.GetRadius(radius) == 0) return;
  carrier.circle.set(XYOf(centre), radius);
  carrier.curve = &carrier.circle;
}

int HasCrossing(const CGeBorder& a, const CGeBorder& b) {
  int n = 0;
  AcGePoint3d p1;
  AcGePoint3d p2;
  return a.IntersectWith(b, n, p1, p2, kRelationCrossTolerance) == 1 && n > 0 ? 1 : 0;
}

}  // namespace

int CGeBorder::IntersectWith(const CGeBorder& other, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                             double tol) const {
  if (IsNull() || other.IsNull() || !IsGeomExtentIntersect(other, tol)) return 0;

  n = 0;
  AcGePoint2d q1(0.0, 0.0);
  AcGePoint2d q2(0.0, 0.0);
  const AcGeTol t = PointTolerance(tol);
  // Each curve is made once; the kinds are then read from the caches.
  GetCurve();
  other.GetCurve();
  const AcGeCircArc2d* myArc = std::get_if<AcGeCircArc2d>(m_curve.get());
  const AcGeCircArc2d* theirArc = std::get_if<AcGeCircArc2d>(other.m_curve.get());
  const AcGeLineSeg2d* mySegment = std::get_if<AcGeLineSeg2d>(m_curve.get());
  const AcGeLineSeg2d* theirSegment = std::get_if<AcGeLineSeg2d>(other.m_curve.get());
  bool met = false;
  if (myArc != nullptr && theirArc != nullptr) {
    CrossingList found;
    CollectArcCrossings(*myArc, *theirArc, t, found);
    found.TakeFirstTwo(n, q1, q2);
    met = !found.IsEmpty();
  } else if (theirArc != nullptr && mySegment != nullptr) {
    met = theirArc->intersectWith(*mySegment, n, q1, q2, t);
  } else if (myArc != nullptr && theirSegment != nullptr) {
    met = myArc->intersectWith(*theirSegment, n, q1, q2, t);
    met = KeepPointsOnSegment(*theirSegment, t, n, q1, q2) && met;
  } else if (mySegment != nullptr && theirSegment != nullptr) {
    CrossingList found;
    CollectSegmentCrossings(*mySegment, *theirSegment, t, found);
    found.TakeFirstTwo(n, q1, q2);
    met = !found.IsEmpty();
  }
  p1 = OnXY(q1);
  p2 = OnXY(q2);
  return met ? 1 : 0;
}

int CGeBorder::GetArcIntersecPoints(const AcGeCircArc2d* thisArc, const AcGeCircArc2d* otherArc,
                                    AcArray<AcGePoint2d>& pts, const AcGeTol& tol) const {
  pts.setLogicalLength(0);
  if (thisArc == nullptr || otherArc == nullptr) return 0;
  CrossingList found;
  CollectArcCrossings(*thisArc, *otherArc, tol, found);
  found.AppendTo(pts);
  return found.IsEmpty() ? 0 : 1;
}

int CGeBorder::GetLineIntersecPoints(const AcGeLineSeg2d* thisSeg, const AcGeLineSeg2d* otherSeg,
                                     AcArray<AcGePoint2d>& pts, const AcGeTol& tol) const {
  if (thisSeg == nullptr || otherSeg == nullptr) return 0;
  CrossingList found;
  CollectSegmentCrossings(*thisSeg, *otherSeg, tol, found);
  found.AppendTo(pts);
  return found.IsEmpty() ? 0 : 1;
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& n, AcArray<AcGePoint3d>& pts, double tol) const {
  pts.setLogicalLength(0);
  AcGePoint3d p1;
  AcGePoint3d p2;
  if (IntersectWith(other, n, p1, p2, tol) == 0) return 0;
  if (n != 1 && n != 2) return 0;
  pts.append(p1);
  if (n == 2) pts.append(p2);
  return 1;
}

int CGeBorder::IntersectWith(const CGeBorder& other, EXTENDSIDE thisSide, EXTENDSIDE otherSide,
                             AcArray<AcGePoint3d>& pts, double tol) const {
  pts.setLogicalLength(0);
  // Straight borders on one line within tol meet nowhere here, as exactly collinear ones do: the
  // carriers that the drawing's noise turns apart would cross at some arbitrary point of the line.
  if (IsArc() == 0 && other.IsArc() == 0 && ShareStretch(*this, other, tol)) return 0;
  const ZrHeap::Owned<AcGeCurve2d> mine(CreateGeExtend(thisSide));
  const ZrHeap::Owned<AcGeCurve2d> theirs(other.CreateGeExtend(otherSide));
  if (mine == nullptr || theirs == nullptr) return 0;
  AppendCrossings(*mine, *theirs, PointTolerance(tol), pts);
  return pts.isEmpty() ? 0 : 1;
}

void CGeBorder::IntersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint2d>& pts) const {
  pts.setLogicalLength(0);
  if (IsNull() || curve == nullptr) return;
  const AcGeCurve2d* mine = GetCurve();
  if (mine == nullptr) return;
  // The curve receives the call, so two arcs report their crossings from the curve's start.
  AppendCrossings(*curve, *mine, AcGeContext::gTol, pts);
}

void CGeBorder::IntersectSides(const CGeBorder& other, EXTENDSIDE thisSide, EXTENDSIDE otherSide,
                               AcArray<AcGePoint2d>& pts) const {
  pts.setLogicalLength(0);
  if (IsNull() || other.IsNull()) return;

  // A clockwise arc is cached from its end to its begin, so its begin and end codes trade places.
  const auto asCached = [](const CGeBorder& border, EXTENDSIDE side) {
    if (border.CachedArc() == nullptr || zrcommon::CompareDbl(border.GetBulge(), 0.0) > 0)
      return static_cast<int>(side);
    if (side == kExtendSideBegin) return static_cast<int>(kExtendSideEnd);
    if (side == kExtendSideEnd) return static_cast<int>(kExtendSideBegin);
    return static_cast<int>(side);
  };
  const int mySide = asCached(*this, thisSide);
  const int theirSide = asCached(other, otherSide);

  const AcGeCircArc2d* myArc = CachedArc();
  const AcGeCircArc2d* theirArc = other.CachedArc();
  const AcGeLineSeg2d* mySegment = CachedSegment();
  const AcGeLineSeg2d* theirSegment = other.CachedSegment();
  if (mySegment != nullptr && theirSegment != nullptr) {
    ZrGeFun::IntersectExtend(mySegment, theirSegment, mySide, theirSide, pts);
  } else if (myArc != nullptr && theirSegment != nullptr) {
    ZrGeFun::IntersectExtend(myArc, theirSegment, mySide, theirSide, pts);
  } else if (theirArc != nullptr && mySegment != nullptr) {
    ZrGeFun::IntersectExtend(theirArc, mySegment, theirSide, mySide, pts);
  } else if (myArc != nullptr && theirArc != nullptr) {
    ZrGeFun::IntersectExtend(myArc, theirArc, mySide, theirSide, pts);
  }
}

void CGeBorder::IntersectSides(const CGeBorder& other, EXTENDSIDE thisSide, EXTENDSIDE otherSide,
                               AcArray<AcGePoint3d>& pts) const {
  AcArray<AcGePoint2d> flat;
  IntersectSides(other, thisSide, otherSide, flat);
  zrcommon::Change2DptsTo3D(flat, pts);
}

void CGeBorder::IntersectExtend(const CGeBorder& other, int extendThis, int extendOther,
                                AcArray<AcGePoint3d>& pts) const {
  pts.setLogicalLength(0);
  IntersectSides(other, extendThis != 0 ? kExtendSideBoth : kExtendSideNone,
                 extendOther != 0 ? kExtendSideBoth : kExtendSideNone, pts);
}

void CGeBorder::IntersectExtendBoth(const CGeBorder& other, AcArray<AcGePoint3d>& pts) const {
  pts.setLogicalLength(0);
  if (IsNull() || other.IsNull()) return;
  WholeCarrier mine;
  WholeCarrier theirs;
  MakeWholeCarrier(*this, mine);
  MakeWholeCarrier(other, theirs);
  if (mine.curve == nullptr || theirs.curve == nullptr) return;
  AppendCrossings(*mine.curve, *theirs.curve, AcGeContext::gTol, pts);
}

int CGeBorder::IsIntersect(const CGeBorder& other, double tol) const {
  if (!IsGeomExtentIntersect(other, tol)) return 0;
  if (IsArc() || other.IsArc()) {
    int n = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    return IntersectWith(other, n, p1, p2, tol) == 1 && n > 0 ? 1 : 0;
  }
  // Strict straddling both ways, an end within tol of the other's line counting as on it:
  // touching at an end, collinear overlap and zero length give 0.
  const auto straddles = [tol](const CGeBorder& line, const CGeBorder& border) {
    const AcGePoint2d from = XYOf(line.m_ptBegin);
    const AcGePoint2d to = XYOf(line.m_ptEnd);
    return quoin::planar::SideOfLine(from, to, XYOf(border.m_ptBegin), tol) *
               quoin::planar::SideOfLine(from, to, XYOf(border.m_ptEnd), tol) <
           0;
  };
  return straddles(*this, other) && straddles(other, *this) && !ShareStretch(*this, other, tol) ? 1 : 0;
}

int CGeBorder::GetRelationWith(const CGeBorder& other, double tol) const {
  const bool mineIsArc = IsArc() != 0;
  const bool theirsIsArc = other.IsArc() != 0;
  if (mineIsArc != theirsIsArc) return HasCrossing(*this, other);

  if (!mineIsArc) {
    const bool sameLine = ZrGeFun::IsSameLine(m_ptBegin, m_ptEnd, other.m_ptBegin, tol) != 0 &&
                          ZrGeFun::IsSameLine(m_ptBegin, m_ptEnd, other.m_ptEnd, tol) != 0;
    if (!sameLine) return HasCrossing(*this, other);
    const bool otherBeginOnThis = IsPtOn(other.m_ptBegin, tol) != 0;
    const bool otherEndOnThis = IsPtOn(other.m_ptEnd, tol) != 0;
    const bool beginOnOther = other.IsPtOn(m_ptBegin, tol) != 0;
    const bool endOnOther = other.IsPtOn(m_ptEnd, tol) != 0;
    if (otherBeginOnThis && otherEndOnThis) return 3;
    if (beginOnOther && endOnOther) return 4;
    if (otherBeginOnThis || otherEndOnThis || beginOnOther || endOnOther) return 2;
    return 0;
  }

  AcGePoint3d myCentre;
  AcGePoint3d theirCentre;
  if (GetPointCent(myCentre) == 0 || other.GetPointCent(theirCentre) == 0) return HasCrossing(*this, other);
  const double radiusGap = quoin::planar::DistanceXY(myCentre, m_ptBegin) -
                           quoin::planar::DistanceXY(theirCentre, other.m_ptBegin);
  const bool sameCircle =
      zrcommon::IsSamePt(myCentre, theirCentre, tol) != 0 && -tol <= radiusGap && radiusGap <= tol;
  if (!sameCircle) return HasCrossing(*this, other);

  const AngleRange mine = CounterClockwiseRange(*this, myCentre);
  const AngleRange theirs = CounterClockwiseRange(other, theirCentre);
  switch (GetRelOfAng(mine.from, mine.to, theirs.from, theirs.to)) {
    case kRelApart:
      return 0;
    case kRelSame:
    case kRelOtherInThis:
      return 3;
    case kRelThisInOther:
      return 4;
    case kRelOverlap:
    case kRelTouchBoth:
    case kRelTouchOne:
      return 2;
  }
  return 0;
}

int CGeBorder::IsInRange(double a, double b, double c) const {
  if (IsSameAngle(c, a)) return 1;
  if (IsSameAngle(c, b)) return 2;
  const bool inside = a > b ? (c > a || c < b) : (a < c && c < b);
  return inside ? 3 : 0;
}

CGeBorder::REL CGeBorder::GetRelOfAng(double a, double b, double c, double d) const {
  const int start = IsInRange(a, b, c);
  const int end = IsInRange(a, b, d);
  switch (start) {
    case 0:
      if (end == 0) return IsInRange(c, d, a) != 0 ? kRelThisInOther : kRelApart;
      if (end == 1) return kRelTouchOne;
      if (end == 2) return kRelThisInOther;
      return kRelOverlap;
    case 1:
      if (end == 0) return kRelThisInOther;
      if (end == 2) return kRelSame;
      return kRelOtherInThis;
    case 2:
      if (end == 0) return kRelTouchOne;
      if (end == 1) return kRelTouchBoth;
      if (end == 2) return kRelOtherInThis;
      return kRelOverlap;
    default:
      if (end == 0 || end == 1) return kRelOverlap;
      if (end == 2) return kRelOtherInThis;
      return IsInRange(a, c, d) != 0 ? kRelOverlap : kRelOtherInThis;
  }
}
