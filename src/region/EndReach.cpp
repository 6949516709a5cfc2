#include "region/EndReach.h"

#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "planar/GeBorderMath.h"

namespace quoin::region {

namespace {

using quoin::planar::FlatXY;

/// The whole line or circle of a border, relative to a local origin.
struct Carrier {
  bool circle = false;
  AcGeVector3d at;   ///< A point of the line, or the centre.
  AcGeVector3d dir;  ///< Unit direction of the line.
  double radius = 0.0;
};

/// What the reach needs of one border, worked out once: its ends, its box in XY and its carrier,
/// placed relative to its begin so that it stays exact at site coordinates.
struct Prepared {
  bool usable = false;  ///< Not null, and with a line or circle.
  AcGePoint3d begin;
  AcGePoint3d end;
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
  Carrier carrier;

  /// The carrier placed relative to `origin`.
  Carrier From(const AcGePoint3d& origin) const {
    Carrier moved = carrier;
    moved.at += FlatXY(begin - origin);
    return moved;
  }
  bool NearBox(const AcGePoint3d& point, double reach) const {
    return minX - reach <= point.x && point.x <= maxX + reach && minY - reach <= point.y &&
           point.y <= maxY + reach;
  }
};

Prepared Prepare(const CGeBorder& border) {
  Prepared prepared;
  prepared.begin = border.GetPointBegin();
  prepared.end = border.GetPointEnd();
  if (border.IsNull() != 0) return prepared;
  Carrier& carrier = prepared.carrier;
  if (border.IsArc() != 0) {
    AcGePoint3d centre;
    if (border.GetPointCent(centre) == 0) return prepared;
    carrier.circle = true;
    carrier.at = FlatXY(centre - prepared.begin);
    carrier.radius = carrier.at.length();
    AcGePoint3d min;
    AcGePoint3d max;
    border.GetGeomExtents(min, max, 0.0);
    prepared.minX = min.x;
    prepared.minY = min.y;
    prepared.maxX = max.x;
    prepared.maxY = max.y;
  } else {
    const AcGeVector3d chord = FlatXY(prepared.end - prepared.begin);
    const double length = chord.length();
    if (!(length > 0.0)) return prepared;
    carrier.dir = chord / length;
    prepared.minX = std::min(prepared.begin.x, prepared.end.x);
    prepared.minY = std::min(prepared.begin.y, prepared.end.y);
    prepared.maxX = std::max(prepared.begin.x, prepared.end.x);
    prepared.maxY = std::max(prepared.begin.y, prepared.end.y);
  }
  prepared.usable = true;
  return prepared;
}

double Cross(const AcGeVector3d& a, const AcGeVector3d& b) {
  return a.x * b.y - a.y * b.x;
}

/// Sine of the angle below which two carriers count as parallel where they cross: their crossing
/// would move with every rounding of their positions.
constexpr double kParallelSine = 1e-3;

/// The unit tangent of a carrier at one of its points.
AcGeVector3d TangentAt(const Carrier& carrier, const AcGeVector3d& point) {
  if (!carrier.circle) return carrier.dir;
  const AcGeVector3d radial = point - carrier.at;
  return AcGeVector3d(-radial.y, radial.x, 0.0) / carrier.radius;
}

/// Up to two points, without touching the heap.
class PointPair {
 public:
  void push_back(const AcGeVector3d& point) { m_points[m_count++] = point; }
  const AcGeVector3d* begin() const { return m_points.data(); }
  const AcGeVector3d* end() const { return m_points.data() + m_count; }
  template <class Predicate>
  void erase_if(Predicate unwanted) {
    m_count = static_cast<int>(std::remove_if(m_points.begin(), m_points.begin() + m_count, unwanted) -
                               m_points.begin());
  }

 private:
  std::array<AcGeVector3d, 2> m_points{};
  int m_count = 0;
};

/// Where two carriers cross at a clear angle: none for parallel lines, a line passing a circle,
/// circles apart or one inside the other, and none where they touch rather than cross.
PointPair Crossings(const Carrier& a, const Carrier& b) {
  PointPair out;
  if (!a.circle && !b.circle) {
    const double sine = Cross(a.dir, b.dir);
    if (std::abs(sine) < kParallelSine) return out;
    out.push_back(a.at + a.dir * (Cross(b.at - a.at, b.dir) / sine));
    return out;
  }
  if (a.circle != b.circle) {
    const Carrier& line = a.circle ? b : a;
    const Carrier& circle = a.circle ? a : b;
    const AcGeVector3d foot = line.at + line.dir * (circle.at - line.at).dotProduct(line.dir);
    const double apart = (circle.at - foot).length();
    if (apart > circle.radius) return out;
    const double half = std::sqrt((circle.radius - apart) * (circle.radius + apart));
    out.push_back(foot - line.dir * half);
    out.push_back(foot + line.dir * half);
  } else {
    const AcGeVector3d between = b.at - a.at;
    const double d = between.length();
    if (!(d > 0.0) || d > a.radius + b.radius || d < std::abs(a.radius - b.radius)) return out;
    const double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
    const double across = std::sqrt(std::max(0.0, a.radius * a.radius - along * along));
    const AcGeVector3d unit = between / d;
    const AcGeVector3d normal(-unit.y, unit.x, 0.0);
    const AcGeVector3d foot = a.at + unit * along;
    out.push_back(foot - normal * across);
    out.push_back(foot + normal * across);
  }
  out.erase_if([&](const AcGeVector3d& point) {
    return !(std::abs(Cross(TangentAt(a, point), TangentAt(b, point))) >= kParallelSine);
  });
  return out;
}

/// Moves the end of `border` (`atBegin`: the begin) onto `target`, a straight border keeping its
/// bulge of 0 and an arc its centre side and turning sense. False, with the border unchanged,
/// when that would turn a straight border round or leave an arc without sweep or past a full
/// turn.
bool MoveEnd(CGeBorder& border, bool atBegin, const AcGePoint3d& target) {
  const AcGePoint3d begin = atBegin ? target : border.GetPointBegin();
  const AcGePoint3d end = atBegin ? border.GetPointEnd() : target;
  if (border.IsArc() == 0) {
    if (FlatXY(end - begin).dotProduct(FlatXY(border.GetPointEnd() - border.GetPointBegin())) <= 0.0)
      return false;
    border.Set(begin, end, 0.0);
    return true;
  }
  AcGePoint3d centre;
  if (border.GetPointCent(centre) == 0) return false;
  const AcGePoint3d moved = atBegin ? border.GetPointBegin() : border.GetPointEnd();
  // The turn from the old end to the new one about the centre, counter-clockwise positive, and
  // what it adds to the sweep in the arc's own sense.
  const AcGeVector3d from = FlatXY(moved - centre);
  const AcGeVector3d to = FlatXY(target - centre);
  const double turn = std::atan2(Cross(from, to), from.dotProduct(to));
  const double sense = border.GetBulge() > 0.0 ? 1.0 : -1.0;
  const double sweep = border.GetAngle() + (atBegin ? -turn : turn) * sense;
  if (!(sweep > 0.0) || sweep >= 2.0 * std::numbers::pi) return false;
  border.Set(begin, end, sense * std::tan(sweep / 4.0));
  return true;
}

double SquaredXY(const AcGePoint3d& a, const AcGePoint3d& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

bool IsEndOf(const CGeBorder& border, const AcGePoint3d& point) {
  return SquaredXY(point, border.GetPointBegin()) < kAtEnd * kAtEnd ||
         SquaredXY(point, border.GetPointEnd()) < kAtEnd * kAtEnd;
}

/// The crossing of the end's carrier with a partner's carrier nearest to `end`, within `tol` of
/// it and of the partner, and nearer than either end of the partner. Collects in `near` the
/// partners that an end may also reach by their nearest point.
std::optional<AcGePoint3d> NearestCrossing(const BorderList& borders, const std::vector<Prepared>& prepared,
                                           int index, const AcGePoint3d& end, std::span<const int> partners,
                                           double tol, std::vector<const CGeBorder*>& near) {
  const Carrier own = prepared[static_cast<std::size_t>(index)].From(end);
  const int count = ZrCast::ToInt(borders.GetSize());
  bool found = false;
  AcGePoint3d crossing;
  double crossingDistance = tol;
  for (const int other : partners) {
    if (other == index || other < 0 || other >= count) continue;
    const Prepared& theirs = prepared[static_cast<std::size_t>(other)];
    // A crossing within `tol` of the end and of the border puts the end within twice `tol` of it.
    if (!theirs.usable || !theirs.NearBox(end, 2.0 * tol)) continue;
    // An end of the other border nearer than a crossing takes the end by snapping instead: where
    // a wall goes on in line past a flat arc, the crossings of the two with the arc lie apart. An
    // end on the other's end (a corner as drawn) has nothing to reach.
    const double snapSquared = std::min(SquaredXY(theirs.begin, end), SquaredXY(theirs.end, end));
    if (snapSquared < kAtEnd * kAtEnd) continue;
    const double snapDistance = std::sqrt(snapSquared);
    const CGeBorder& border = borders[other];
    near.push_back(&border);
    for (const AcGeVector3d& offset : Crossings(own, theirs.From(end))) {
      const double distance = offset.length();
      if (distance >= crossingDistance || distance >= snapDistance) continue;
      const AcGePoint3d point = end + offset;
      if (border.GetClosestDist(point, 0) > tol) continue;
      found = true;
      crossing = point;
      crossingDistance = distance;
    }
  }
  if (!found) return std::nullopt;
  return AcGePoint3d(crossing.x, crossing.y, end.z);
}

/// The point of one of `near` nearest to `end` within `tol`, other than an end of it: an end near
/// an end of the other border is left to the snapping of ends.
std::optional<AcGePoint3d> NearestPointOn(const std::vector<const CGeBorder*>& near, const AcGePoint3d& end,
                                          double tol) {
  std::optional<AcGePoint3d> nearest;
  double nearestDistance = tol;
  for (const CGeBorder* border : near) {
    const AcGePoint3d closest = border->GetClosestPoint(end, 0);
    const double distance = FlatXY(closest - end).length();
    if (distance < nearestDistance && !IsEndOf(*border, closest)) {
      nearest = AcGePoint3d(closest.x, closest.y, end.z);
      nearestDistance = distance;
    }
  }
  return nearest;
}

/// Where the end `end` of `borders[index]` should lie, if anywhere else: on the nearest crossing
/// of carriers, failing that on the nearest point of a partner.
std::optional<AcGePoint3d> TargetOf(const BorderList& borders, const std::vector<Prepared>& prepared,
                                    int index, const AcGePoint3d& end, std::span<const int> partners,
                                    double tol, std::vector<const CGeBorder*>& near) {
  near.clear();
  if (const auto crossing = NearestCrossing(borders, prepared, index, end, partners, tol, near))
    return crossing;
  return NearestPointOn(near, end, tol);
}

}  // namespace

void ReachEnds(BorderList& borders, const CandidateMap& candidates, double tol) {
  // Every target is found on the borders as drawn, so that the order of the borders does not
  // matter; a straight border moved along itself and an arc along its circle keep their carriers.
  struct Move {
    int index;
    bool atBegin;
    AcGePoint3d target;
  };
  std::vector<Move> moves;
  std::vector<const CGeBorder*> near;
  const int count = ZrCast::ToInt(borders.GetSize());
  std::vector<Prepared> prepared;
  prepared.reserve(static_cast<std::size_t>(count));
  for (const CGeBorder& border : borders) prepared.push_back(Prepare(border));
  for (int i = 0; i < std::min(candidates.BorderCount(), count); ++i) {
    const std::span<const int> partners = candidates.Of(i);
    const Prepared& own = prepared[static_cast<std::size_t>(i)];
    if (!own.usable) continue;
    for (const bool atBegin : {true, false}) {
      const AcGePoint3d end = atBegin ? own.begin : own.end;
      const std::optional<AcGePoint3d> target = TargetOf(borders, prepared, i, end, partners, tol, near);
      if (target && !target->isEqualTo(end)) moves.push_back({i, atBegin, *target});
    }
  }
  for (const Move& move : moves) {
    CGeBorder moved(borders[move.index]);
    if (MoveEnd(moved, move.atBegin, move.target)) borders[move.index] = moved;
  }
}

}  // namespace quoin::region
