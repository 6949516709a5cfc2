// The planar shapes behind the curve classes and the measures and intersections they share.
// The spatial curves reduce to these in a frame of their own, so the tolerance rules below hold
// for both.
//
// Tolerance rules. A distance test passes within the caller's equalPoint plus a few units in the
// last place of the largest coordinate involved (`Tolerance::slack`): a coordinate of 5e8 already
// carries 6e-8 of rounding, far above the default equalPoint of 1e-10. Bounds of segments, rays and
// arcs are widened by the same length. Every measure is taken relative to a point of the shape, so
// that its rounding follows the size of the shape and not the size of its coordinates.
#pragma once

#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "GeNumerics.h"

class AcGeLinearEnt2d;
class AcGeCircArc2d;

namespace quoin::gekernel {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Units in the last place of the largest coordinate that a distance test allows on top of the
/// caller's tolerance: the rounding the stored coordinates may carry already, and that of the few
/// operations that measure the distance.
constexpr double kUlpsAllowed = 4.0;

inline double slackOf(double magnitude) {
  return kUlpsAllowed * std::numeric_limits<double>::epsilon() * magnitude;
}

/// The largest cross product of two difference vectors of lengths `a` and `b`, between points
/// with coordinates up to `magnitude`, that rounding alone can produce: below it the points lie
/// on one line as far as their coordinates tell.
inline double crossNoise(double a, double b, double magnitude) {
  return 8.0 * std::numeric_limits<double>::epsilon() * a * b + slackOf(magnitude) * (a + b);
}

inline double magnitudeOf(const AcGePoint2d& p) {
  return std::fmax(std::abs(p.x), std::abs(p.y));
}

inline bool isFinite(const AcGePoint2d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

inline bool isFinite(const AcGeVector2d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

inline double magnitudeOf(const AcGePoint3d& p) {
  return std::fmax(std::abs(p.x), std::fmax(std::abs(p.y), std::abs(p.z)));
}

inline bool isFinite(const AcGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

inline bool isFinite(const AcGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

using quoin::ge::unitOrZero;

/// The point halfway between `a` and `b`, also when their difference overflows.
AcGePoint2d midpointOf(const AcGePoint2d& a, const AcGePoint2d& b);

inline double cross(const AcGeVector2d& a, const AcGeVector2d& b) {
  return a.x * b.y - a.y * b.x;
}

/// The vector turned a quarter turn counter-clockwise.
inline AcGeVector2d leftOf(const AcGeVector2d& v) {
  return {-v.y, v.x};
}

/// The tolerances of one query.
struct Tolerance {
  double point = 0.0;   ///< the caller's equalPoint, a length
  double vector = 0.0;  ///< the caller's equalVector, a sine
  double slack = 0.0;   ///< the rounding of the coordinates involved, a length

  /// The distance within which two points meet.
  double reach() const { return point + slack; }
};

/// The caller's tolerance with the slack of coordinates up to `magnitude`.
Tolerance toleranceFor(const AcGeTol& tol, double magnitude);

/// A linear entity, in the plane or in space: origin + t * vector. A segment runs over t in
/// [0, 1] and ends exactly at `end`; a ray runs over t >= 0; a line has no bound.
enum class LinearKind { kLine, kRay, kSegment };

template <class Point, class Vector>
struct LinearOf {
  using Kind = LinearKind;

  Point origin;
  Vector vector;
  Kind kind = Kind::kLine;
  Point end;  ///< the point at t = 1 of a segment

  bool hasStart() const { return kind != Kind::kLine; }
  bool hasEnd() const { return kind == Kind::kSegment; }
  double length() const { return vector.length(); }
  /// The point at parameter t; exactly `origin` at 0 and exactly `end` at 1 on a segment.
  Point at(double t) const {
    if (t == 0.0) return origin;
    if (t == 1.0 && kind == Kind::kSegment) return end;
    return origin + vector * t;
  }
  /// The parameter of the foot of the perpendicular from `p`, unbounded; 0 for a zero vector.
  double paramOf(const Point& p) const {
    const double lengthSqrd = vector.lengthSqrd();
    if (!(lengthSqrd > 0.0)) return 0.0;
    return (p - origin).dotProduct(vector) / lengthSqrd;
  }
  /// `t` moved into the bounds.
  double clamp(double t) const {
    if (hasStart() && t < 0.0) return 0.0;
    if (hasEnd() && t > 1.0) return 1.0;
    return t;
  }
  /// True when `t` lies within the bounds widened by `widening` (a parameter difference).
  bool contains(double t, double widening) const {
    if (hasStart() && !(t >= -widening)) return false;
    if (hasEnd() && !(t <= 1.0 + widening)) return false;
    return !std::isnan(t);
  }
  double magnitude() const {
    return hasEnd() ? std::fmax(magnitudeOf(origin), magnitudeOf(end)) : magnitudeOf(origin);
  }
};

using Linear = LinearOf<AcGePoint2d, AcGeVector2d>;

/// A circular arc: it leaves `start` and turns by `sweep` about `center`, counter-clockwise when
/// `ccw`, and stops exactly at `end`. A sweep of 2pi is the full circle; a radius of 0 is a point.
struct Arc {
  AcGePoint2d center;
  double radius = 0.0;
  AcGePoint2d start;
  AcGePoint2d end;
  double sweep = 0.0;
  bool ccw = true;

  bool isFull() const { return sweep >= kTwoPi; }
  /// The angle in [0, 2pi) from the start direction to `fromCenter`, turning with the arc. The
  /// centre itself lies at angle 0.
  double angleFromStart(const AcGeVector2d& fromCenter) const;
  double magnitude() const;
};

double distance(const Linear& line, const AcGePoint2d& p);
AcGePoint2d closestPoint(const Linear& line, const AcGePoint2d& p);
/// From the bounded arc; the nearer end for a point beyond it, the start for the centre.
double distance(const Arc& arc, const AcGePoint2d& p);
AcGePoint2d closestPoint(const Arc& arc, const AcGePoint2d& p);

/// Where two linear entities meet. `end` is -1 for a crossing of the carriers at `param1` on the
/// first and `param2` on the second; 0 and 1 name the start and end of the first entity, 2 and 3
/// those of the second, when the entities meet only because that end lies within reach of the
/// other one.
struct LinearHit {
  bool found = false;
  AcGePoint2d point;
  double param1 = 0.0;
  double param2 = 0.0;
  int end = -1;
};

/// Up to two meeting points, in a fixed order.
struct Hits {
  int count = 0;
  AcGePoint2d points[2];

  /// Appends `p` when it is finite and there is room.
  void add(const AcGePoint2d& p);
};

/// Two linear entities. In order: zero-length entities meet nothing; a true crossing (each
/// entity reaches beyond the slack on both sides of the other's carrier) is a hit whatever the
/// angle; directions parallel within `tol.vector` (or within what the rounding of the ends
/// allows) meet nowhere else, collinear ones included; otherwise the crossing of the carriers is a
/// hit when it lies within both bounds widened by reach; failing that, the end that lies nearest
/// the other entity within reach is the meeting point.
LinearHit intersect(const Linear& a, const Linear& b, const Tolerance& tol);

/// A linear entity and an arc, ordered along the linear entity. A carrier passing within the
/// slack of tangency, or missing the circle by no more than reach, gives one point, halfway
/// between the line and the circle; a true secant gives two, however shallow. Points outside
/// either widened bound are dropped; when none is left, an end of either shape that lies within
/// reach of the other is the one meeting point. A zero vector or radius meets nothing.
Hits intersect(const Linear& line, const Arc& arc, const Tolerance& tol);

/// Two arcs, ordered counter-clockwise from the start of `a`. Centres within reach of each other
/// (concentric arcs) meet nowhere; otherwise the rules of the linear form hold, with tangency
/// inner or outer.
Hits intersect(const Arc& a, const Arc& b, const Tolerance& tol);

/// The shapes of the public curves.
Linear shapeOf(const AcGeLinearEnt2d& line);
Arc shapeOf(const AcGeCircArc2d& arc);

/// The sweep from `startAng` to `endAng` brought into [0, 2pi]: whole turns are dropped, a
/// non-zero multiple of a turn, up to the rounding `snapFullTurn` allows, is the full circle, and
/// equal (or not finite) angles give 0.
double sweepBetween(double startAng, double endAng);

/// `sweep` as 2pi when it falls short of a full turn by no more than the rounding of angles of
/// the size of `angle`.
double snapFullTurn(double sweep, double angle);

}  // namespace quoin::gekernel
