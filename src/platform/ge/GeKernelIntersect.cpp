#include "GeKernel.h"

#include <algorithm>
#include <utility>

namespace quoin::gekernel {

namespace {

/// The lowest and highest signed distance of the points of a linear entity from a carrier.
struct SideRange {
  double low = 0.0;
  double high = 0.0;

  void include(double value) {
    low = std::fmin(low, value);
    high = std::fmax(high, value);
  }

  /// Points lie on both sides of the carrier, each farther than `slack` from it.
  bool straddles(double slack) const { return low < -slack && high > slack; }
};

/// Signed distances of `other` from the carrier through `base` along the unit `direction`;
/// `sine` is that of the angle from the carrier to `other`. An unbounded end lies at infinite
/// distance unless `other` runs parallel within `noise`, when it keeps the distance of its origin.
SideRange sidesOf(const Linear& other, const AcGePoint2d& base, const AcGeVector2d& direction, double sine,
                  double noise) {
  const double atOrigin = cross(direction, other.origin - base);
  SideRange range{atOrigin, atOrigin};
  if (other.hasEnd()) range.include(cross(direction, other.end - base));
  if (std::abs(sine) > noise) {
    const double ahead = sine > 0.0 ? kInfinity : -kInfinity;
    if (!other.hasEnd()) range.include(ahead);
    if (!other.hasStart()) range.include(-ahead);
  }
  return range;
}

/// The point of a crossing at `t` on `a` and `u` on `b`, snapped onto a defining end that lies
/// within the rounding of it, so that meeting at an end gives that end exactly.
AcGePoint2d crossingPoint(const Linear& a, double t, const Linear& b, double u, double slack) {
  const double lengthA = a.length();
  const double lengthB = b.length();
  if (a.hasStart() && std::abs(t) * lengthA <= slack) return a.origin;
  if (a.hasEnd() && std::abs(t - 1.0) * lengthA <= slack) return a.end;
  if (b.hasStart() && std::abs(u) * lengthB <= slack) return b.origin;
  if (b.hasEnd() && std::abs(u - 1.0) * lengthB <= slack) return b.end;
  return a.at(t);
}

/// The candidate nearest to the other shape, when it lies within reach.
class NearestEnd {
 public:
  explicit NearestEnd(double reach) : m_best(reach) {}

  void offer(const AcGePoint2d& point, double distance, int end) {
    if (m_found ? distance < m_best : distance <= m_best) {
      m_found = true;
      m_best = distance;
      m_point = point;
      m_end = end;
    }
  }

  bool found() const { return m_found; }
  const AcGePoint2d& point() const { return m_point; }
  int end() const { return m_end; }

 private:
  bool m_found = false;
  double m_best;
  AcGePoint2d m_point;
  int m_end = -1;
};

/// The ends of `a` against `b`, then those of `b` against `a`, numbered as in `LinearHit`.
NearestEnd nearestEnd(const Linear& a, const Linear& b, double reach) {
  NearestEnd nearest(reach);
  if (a.hasStart()) nearest.offer(a.origin, distance(b, a.origin), 0);
  if (a.hasEnd()) nearest.offer(a.end, distance(b, a.end), 1);
  if (b.hasStart()) nearest.offer(b.origin, distance(a, b.origin), 2);
  if (b.hasEnd()) nearest.offer(b.end, distance(a, b.end), 3);
  return nearest;
}

/// The counter-clockwise angle in [0, 2pi) from the start direction of `arc` to `p`.
double counterClockwiseFromStart(const Arc& arc, const AcGePoint2d& p) {
  Arc counterClockwise = arc;
  counterClockwise.ccw = true;
  return counterClockwise.angleFromStart(p - arc.center);
}

}  // namespace

LinearHit intersect(const Linear& a, const Linear& b, const Tolerance& tol) {
  const double lengthA = a.length();
  const double lengthB = b.length();
  if (!(lengthA > 0.0 && lengthB > 0.0 && std::isfinite(lengthA) && std::isfinite(lengthB))) return {};

  const AcGeVector2d directionA = a.vector / lengthA;
  const AcGeVector2d directionB = b.vector / lengthB;
  const double sine = cross(directionA, directionB);
  // How far the directions may be off because their ends are rounded.
  const double noise = tol.slack / lengthA + tol.slack / lengthB;

  const AcGeVector2d offset = b.origin - a.origin;
  const double t = cross(offset, directionB) / (lengthA * sine);
  const double u = cross(offset, directionA) / (lengthB * sine);

  const bool trueCrossing = sidesOf(b, a.origin, directionA, sine, noise).straddles(tol.slack) &&
                            sidesOf(a, b.origin, directionB, -sine, noise).straddles(tol.slack);
  if (trueCrossing) {
    const double onA = a.clamp(t);
    const double onB = b.clamp(u);
    if (std::isfinite(onA) && std::isfinite(onB)) {
      return {true, crossingPoint(a, onA, b, onB, tol.slack), onA, onB, -1};
    }
  }
  if (!(std::abs(sine) > std::fmax(tol.vector, noise))) return {};

  const double reach = tol.reach();
  if (std::isfinite(t) && std::isfinite(u) && a.contains(t, reach / lengthA) &&
      b.contains(u, reach / lengthB)) {
    return {true, crossingPoint(a, t, b, u, tol.slack), t, u, -1};
  }
  const NearestEnd nearest = nearestEnd(a, b, reach);
  if (!nearest.found()) return {};
  const AcGePoint2d& point = nearest.point();
  return {true, point, a.paramOf(point), b.paramOf(point), nearest.end()};
}

Hits intersect(const Linear& line, const Arc& arc, const Tolerance& tol) {
  Hits hits;
  const double length = line.length();
  if (!(length > 0.0 && std::isfinite(length) && arc.radius > 0.0)) return hits;

  const AcGeVector2d direction = line.vector / length;
  const AcGeVector2d toCenter = arc.center - line.origin;
  const double footAlong = toCenter.dotProduct(direction);
  const double side = cross(direction, toCenter);
  const AcGeVector2d footFromCenter = leftOf(direction) * -side;
  const double offset = std::abs(side);
  const double radius = arc.radius;
  const double reach = tol.reach();
  if (!(offset <= radius + reach)) return hits;

  auto offer = [&](const AcGePoint2d& point, double along) {
    if (line.contains(along / length, reach / length) && distance(arc, point) <= reach) hits.add(point);
  };
  if (offset >= radius - tol.slack) {
    // Tangent, or a miss within reach: one point, halfway between the carrier and the circle.
    const double scale = offset > 0.0 ? (offset + radius) / (2.0 * offset) : 1.0;
    offer(arc.center + footFromCenter * scale, footAlong);
  } else {
    const double halfChord = std::sqrt((radius - offset) * (radius + offset));
    offer(arc.center + footFromCenter - direction * halfChord, footAlong - halfChord);
    offer(arc.center + footFromCenter + direction * halfChord, footAlong + halfChord);
  }
  if (hits.count > 0) return hits;

  NearestEnd nearest(reach);
  if (line.hasStart()) nearest.offer(line.origin, distance(arc, line.origin), 0);
  if (line.hasEnd()) nearest.offer(line.end, distance(arc, line.end), 1);
  nearest.offer(arc.start, distance(line, arc.start), 2);
  nearest.offer(arc.end, distance(line, arc.end), 3);
  if (nearest.found()) hits.add(nearest.point());
  return hits;
}

Hits intersect(const Arc& a, const Arc& b, const Tolerance& tol) {
  Hits hits;
  if (!(a.radius > 0.0 && b.radius > 0.0)) return hits;
  const AcGeVector2d between = b.center - a.center;
  const double gap = between.length();
  const double reach = tol.reach();
  if (!(gap > reach && std::isfinite(gap))) return hits;

  const double radiusA = a.radius;
  const double radiusB = b.radius;
  const double outer = radiusA + radiusB;
  const double inner = std::abs(radiusA - radiusB);
  if (!(gap <= outer + reach && gap >= inner - reach)) return hits;

  const AcGeVector2d axis = between / gap;
  AcGePoint2d candidates[2];
  int count = 0;
  if (gap >= outer - tol.slack) {
    // Touching from outside, or apart by no more than reach: halfway across the gap.
    candidates[count++] = a.center + axis * (radiusA + (gap - outer) / 2.0);
  } else if (gap <= inner + tol.slack) {
    // One inside the other, touching or apart by no more than reach.
    candidates[count++] = radiusA >= radiusB ? a.center + axis * ((radiusA + gap + radiusB) / 2.0)
                                             : a.center - axis * ((radiusA + radiusB - gap) / 2.0);
  } else {
    // The half chord from the four factors of the triangle of the centres and a crossing, each
    // a difference of nearby numbers formed exactly, so a shallow secant keeps its two points.
    const double along = (gap + (radiusA - radiusB) * (outer / gap)) / 2.0;
    const double halfChord =
        std::sqrt((outer - gap) * (gap - inner)) * std::sqrt((gap + inner) * (gap + outer)) / (2.0 * gap);
    candidates[count++] = a.center + axis * along - leftOf(axis) * halfChord;
    candidates[count++] = a.center + axis * along + leftOf(axis) * halfChord;
  }
  for (int i = 0; i < count; ++i) {
    if (distance(a, candidates[i]) <= reach && distance(b, candidates[i]) <= reach) hits.add(candidates[i]);
  }
  if (hits.count == 2 &&
      counterClockwiseFromStart(a, hits.points[1]) < counterClockwiseFromStart(a, hits.points[0])) {
    std::swap(hits.points[0], hits.points[1]);
  }
  if (hits.count > 0) return hits;

  NearestEnd nearest(reach);
  nearest.offer(a.start, distance(b, a.start), 0);
  nearest.offer(a.end, distance(b, a.end), 1);
  nearest.offer(b.start, distance(a, b.start), 2);
  nearest.offer(b.end, distance(a, b.end), 3);
  if (nearest.found()) hits.add(nearest.point());
  return hits;
}

}  // namespace quoin::gekernel
