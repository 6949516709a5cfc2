// The geometric overlap splits of two straight borders and of two arcs.
#include <quoin/region/CMergeNode.h>

#include "region/MergeDetail.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// One of the four end points of a pair and its place along the pair's common carrier.
struct Stop {
  double at = 0.0;
  AcGePoint3d point;
};

/// Where a piece of a split comes from.
enum class Kind { kOwn, kOthers, kShared };

/// The pieces a split will make, worked out before any border is made: a pair that turns out to
/// share nothing costs no allocation.
class PiecePlan {
 public:
  /// A piece from `begin` to `end`; with a bulge it is an arc, otherwise the clone keeps its own.
  void Add(Kind kind, const AcGePoint3d& begin, const AcGePoint3d& end,
           std::optional<double> bulge = std::nullopt) {
    m_pieces[m_count++] = Piece{kind, begin, end, bulge};
    m_shared = m_shared || kind == Kind::kShared;
  }

  bool HasShared() const { return m_shared; }

  /// Makes the pieces, clones of `mine` or (those of the other alone) of `theirs` with the
  /// planned geometry, and hands them over when one is shared; 0 without a shared piece.
  int HandOver(const CGeBorder& mine, const CGeBorder& theirs, BorderPtrList& own, BorderPtrList& others,
               BorderPtrList& shared) const {
    if (!m_shared) return 0;
    for (int i = 0; i < m_count; ++i) {
      const Piece& piece = m_pieces[static_cast<std::size_t>(i)];
      CGeBorder* border = (piece.kind == Kind::kOthers ? theirs : mine).Clone();
      border->Set(piece.begin, piece.end, piece.bulge.value_or(border->GetBulge()));
      (piece.kind == Kind::kShared ? shared : piece.kind == Kind::kOwn ? own : others).Add(border);
    }
    return 1;
  }

 private:
  struct Piece {
    Kind kind = Kind::kOwn;
    AcGePoint3d begin;
    AcGePoint3d end;
    std::optional<double> bulge;
  };

  std::array<Piece, 4> m_pieces{};
  int m_count = 0;
  bool m_shared = false;
};

Kind KindOf(bool inX) {
  return inX ? Kind::kOwn : Kind::kOthers;
}

/// The four stops in ascending order; equal places keep the order b1, e1, b2, e2. Sorted by
/// insertion, which is stable and needs no buffer: a stop below the first goes to the front,
/// any other moves down past the stops above it.
void SortStops(std::array<Stop, 4>& stops) {
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const Stop moving = stops[i];
    std::size_t at = i;
    if (moving.at < stops[0].at) {
      at = 0;
      std::copy_backward(stops.begin(), stops.begin() + static_cast<std::ptrdiff_t>(i),
                         stops.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      for (; moving.at < stops[at - 1].at; --at) stops[at] = stops[at - 1];
    }
    stops[at] = moving;
  }
}

bool Between(double value, double a, double b) {
  return std::min(a, b) <= value && value <= std::max(a, b);
}

/// Whether `angle` lies in the counter-clockwise range from `start` to `end`, which passes angle 0
/// when start > end.
bool InRange(double angle, double start, double end) {
  return start <= end ? start <= angle && angle <= end : angle >= start || angle <= end;
}

/// Whether each point lies within `tol` of the carrier of `border`.
template <std::size_t N>
bool OnCarrier(const CGeBorder& border, const std::array<AcGePoint3d, N>& points, double tol) {
  return std::all_of(points.begin(), points.end(),
                     [&](const AcGePoint3d& p) { return p.distanceTo(border.GetClosestPoint(p, 1)) <= tol; });
}

/// Whether each end of the straight border `a` whose foot falls on the straight border `b`, or
/// within `tol` beyond its ends, lies within `tol` of it; `found` counts the ends looked at. Both
/// ways, with an end looked at, the two lie within `tol` of each other along their whole common
/// stretch, since their distance changes linearly along it, however long either is: a short piece
/// whose ends came from two borders, and so leans a little, still merges with a long border whose
/// far end its own line misses.
bool CloseAlongCommonStretch(const CGeBorder& a, const CGeBorder& b, double tol, int& found) {
  const AcGePoint3d origin = b.GetPointBegin();
  const AcGeVector3d along = b.GetPointEnd() - origin;
  const double length = along.length();
  if (!(length > 0.0)) return false;
  const AcGeVector3d unit = along / length;
  for (const AcGePoint3d& end : {a.GetPointBegin(), a.GetPointEnd()}) {
    const AcGeVector3d offset = end - origin;
    const double at = offset.dotProduct(unit);
    if (at < -tol || at > length + tol) continue;
    ++found;
    if ((offset - unit * at).length() > tol) return false;
  }
  return true;
}

/// Place of p along the unit direction `dir` from `origin`; 0 within `tol` of the origin.
double PlaceAlong(const AcGePoint3d& p, const AcGePoint3d& origin, const AcGeVector3d& dir, double tol) {
  const AcGeVector3d offset = p - origin;
  return offset.length() < tol ? 0.0 : offset.dotProduct(dir);
}

/// Radians. `SurelyTurnedBeyond` answers for angle tolerances up to this, below a right angle.
constexpr double kLargestQuickAngleTolerance = 1.0;

/// How far the sine of the angle between two directions must lie above the sine of the angle
/// tolerance for `SurelyTurnedBeyond` to answer: the platform's angle, from unit vectors, is off
/// the true one by some 1e-15 at most.
constexpr double kTurnedSineMargin = 1e-9;

/// Whether the angle between `d1` and `d2`, as the platform measures it, surely lies strictly
/// between `angleTol` and pi less it: the sine of the true angle lies clearly above the sine of
/// the tolerance. Zero or non-finite directions, and tolerances beyond
/// `kLargestQuickAngleTolerance`, give false and are left to the platform.
bool SurelyTurnedBeyond(const AcGeVector3d& d1, const AcGeVector3d& d2, double angleTol) {
  if (!(angleTol >= 0.0 && angleTol <= kLargestQuickAngleTolerance)) return false;
  const double sine = std::sin(angleTol) + kTurnedSineMargin;
  return d1.crossProduct(d2).lengthSqrd() > sine * sine * d1.lengthSqrd() * d2.lengthSqrd();
}

/// The pieces of two straight borders on one line; false when they are not parallel within
/// `angleTol`, do not lie within `tol` of each other along their common stretch, or lie apart
/// along it.
bool PlanLineOverlap(const CGeBorder& l1, const CGeBorder& l2, double tol, double angleTol, PiecePlan& plan) {
  const AcGeVector3d d1 = l1.GetDirectVct();
  const AcGeVector3d d2 = l2.GetDirectVct();
  if (SurelyTurnedBeyond(d1, d2, angleTol)) return false;
  const double angle = d1.angleTo(d2);
  if (angleTol < angle && angle < std::numbers::pi - angleTol) return false;

  const AcGePoint3d b1 = l1.GetPointBegin();
  const AcGePoint3d e1 = l1.GetPointEnd();
  const AcGePoint3d b2 = l2.GetPointBegin();
  const AcGePoint3d e2 = l2.GetPointEnd();
  int found = 0;
  if (!CloseAlongCommonStretch(l1, l2, tol, found) || !CloseAlongCommonStretch(l2, l1, tol, found) ||
      found == 0) {
    return false;
  }

  const double length = d1.length();
  if (length == 0.0) return false;
  const AcGeVector3d dir = d1 / length;
  std::array<Stop, 4> stops{{{PlaceAlong(b1, b1, dir, tol), b1},
                             {PlaceAlong(e1, b1, dir, tol), e1},
                             {PlaceAlong(b2, b1, dir, tol), b2},
                             {PlaceAlong(e2, b1, dir, tol), e2}}};
  const double tb1 = stops[0].at;
  const double te1 = stops[1].at;
  const double tb2 = stops[2].at;
  const double te2 = stops[3].at;
  SortStops(stops);

  for (std::size_t k = 1; k < stops.size(); ++k) {
    const Stop& prev = stops[k - 1];
    const Stop& cur = stops[k];
    // A gap shorter than the tolerance is closed.
    if (std::abs(prev.at - cur.at) < tol) continue;
    const double mid = cur.at + (prev.at - cur.at) / 2.0;
    const bool inX = Between(mid, tb1, te1);
    const bool inY = Between(mid, tb2, te2);
    if (!inX && !inY) return false;  // the borders lie apart along the line
    plan.Add(inX && inY ? Kind::kShared : KindOf(inX), prev.point, cur.point);
  }
  return true;
}

/// The pieces of two arcs on one circle; false when an end or middle lies off the other's circle.
bool PlanArcOverlap(const CGeBorder& a1, const CGeBorder& a2, double tol, PiecePlan& plan) {
  AcGePoint3d c1;
  AcGePoint3d c2;
  if (a1.GetPointCent(c1) == 0 || a2.GetPointCent(c2) == 0) return false;
  const AcGePoint3d b1 = a1.GetPointBegin();
  const AcGePoint3d e1 = a1.GetPointEnd();
  const AcGePoint3d b2 = a2.GetPointBegin();
  const AcGePoint3d e2 = a2.GetPointEnd();
  const double r1 = b1.distanceTo(c1);
  const double r2 = b2.distanceTo(c2);
  if (!OnCarrier(a1, std::array{b2, e2, a2.GetPointLCent()}, tol) ||
      !OnCarrier(a2, std::array{b1, e1, a1.GetPointLCent()}, tol)) {
    return false;
  }

  const auto angleOf = [&c1](const AcGePoint3d& p) { return zrcommon::GetAngleOnXY(p - c1); };
  std::array<Stop, 4> stops{{{angleOf(b1), b1}, {angleOf(e1), e1}, {angleOf(b2), b2}, {angleOf(e2), e2}}};
  // Each range runs counter-clockwise from its first angle to its second.
  const bool clockwise1 = a1.GetBulge() < 0.0;
  const bool clockwise2 = a2.GetBulge() < 0.0;
  const double start1 = clockwise1 ? stops[1].at : stops[0].at;
  const double end1 = clockwise1 ? stops[0].at : stops[1].at;
  const double start2 = clockwise2 ? stops[3].at : stops[2].at;
  const double end2 = clockwise2 ? stops[2].at : stops[3].at;
  SortStops(stops);

  const double sweepTol = tol / std::max(r1, r2);
  // The last step closes the circle from the largest angle to the smallest.
  for (std::size_t k = 1; k <= stops.size(); ++k) {
    const Stop& prev = stops[k - 1];
    const Stop& cur = stops[k % stops.size()];
    double sweep = cur.at - prev.at;
    if (sweep < 0.0) sweep += kTwoPi;
    // A gap shorter than the tolerance is closed, also where it passes angle 0.
    if (std::abs(prev.at - cur.at) < sweepTol || sweep < sweepTol) continue;
    double mid = prev.at + sweep / 2.0;
    if (mid > kTwoPi) mid -= kTwoPi;
    const bool inX = InRange(mid, start1, end1);
    const bool inY = InRange(mid, start2, end2);
    if (!inX && !inY) continue;
    const Kind kind = inX && inY ? Kind::kShared : KindOf(inX);
    const double bulge = std::tan(sweep / 4.0);
    if ((inX ? a1 : a2).GetBulge() > 0.0) {
      plan.Add(kind, prev.point, cur.point, bulge);
    } else {
      plan.Add(kind, cur.point, prev.point, -bulge);
    }
  }
  return true;
}

}  // namespace

int CMergeNode::SplitLineOverlap(const CGeBorder& l1, const CGeBorder& l2, BorderPtrList& own,
                                 BorderPtrList& others, BorderPtrList& shared, double tol, double angleTol) {
  PiecePlan plan;
  return PlanLineOverlap(l1, l2, tol, angleTol, plan) ? plan.HandOver(l1, l2, own, others, shared) : 0;
}

int CMergeNode::SplitArcOverlap(const CGeBorder& a1, const CGeBorder& a2, BorderPtrList& own,
                                BorderPtrList& others, BorderPtrList& shared, double tol) {
  PiecePlan plan;
  return PlanArcOverlap(a1, a2, tol, plan) ? plan.HandOver(a1, a2, own, others, shared) : 0;
}

bool quoin::region::SharesStretch(const CGeBorder& mine, const CGeBorder& theirs, double tol,
                                  double angleTol) {
  const bool arc = mine.IsArc() != 0;
  if (arc != (theirs.IsArc() != 0)) return false;
  PiecePlan plan;
  const bool planned =
      arc ? PlanArcOverlap(mine, theirs, tol, plan) : PlanLineOverlap(mine, theirs, tol, angleTol, plan);
  return planned && plan.HasShared();
}
