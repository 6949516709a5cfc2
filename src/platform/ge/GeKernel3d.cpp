#include "GeKernel3d.h"

#include <algorithm>
#include <utility>

namespace quoin::gekernel {

AcGePoint3d midpointOf(const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGeVector3d half = (b - a) * 0.5;
  if (isFinite(half)) return a + half;
  return {a.x * 0.5 + b.x * 0.5, a.y * 0.5 + b.y * 0.5, a.z * 0.5 + b.z * 0.5};
}

AcGeVector3d perpendicularTo(const AcGeVector3d& normal) {
  // Crossing with the axis farthest from the normal keeps the result well conditioned; a normal
  // close to Z takes Y, so that +Z gives +X.
  constexpr double kNearZ = 1.0 / 64.0;
  const AcGeVector3d axis = std::abs(normal.x) < kNearZ && std::abs(normal.y) < kNearZ
                                ? AcGeVector3d(0.0, 1.0, 0.0)
                                : AcGeVector3d(0.0, 0.0, 1.0);
  const AcGeVector3d perpendicular = unitOrZero(axis.crossProduct(normal));
  return perpendicular.isZeroLength() ? AcGeVector3d(1.0, 0.0, 0.0) : perpendicular;
}

AcGePoint2d Arc3::toPlane(const AcGePoint3d& p) const {
  const AcGeVector3d offset = p - center;
  return {offset.dotProduct(refVec), offset.dotProduct(side())};
}

AcGePoint3d Arc3::fromPlane(const AcGePoint2d& q) const {
  return center + refVec * q.x + side() * q.y;
}

double Arc3::height(const AcGePoint3d& p) const {
  return (p - center).dotProduct(normal);
}

Arc Arc3::planar() const {
  return {AcGePoint2d(0.0, 0.0), radius, toPlane(start), toPlane(end), sweep, true};
}

double Arc3::magnitude() const {
  return std::fmax(magnitudeOf(center) + radius, std::fmax(magnitudeOf(start), magnitudeOf(end)));
}

double distance(const Linear3& line, const AcGePoint3d& p) {
  const double t = line.clamp(line.paramOf(p));
  if (t == 1.0 && line.hasEnd()) return (p - line.end).length();
  return ((p - line.origin) - line.vector * t).length();
}

AcGePoint3d closestPoint(const Linear3& line, const AcGePoint3d& p) {
  return line.at(line.clamp(line.paramOf(p)));
}

namespace {

/// True when the point `q` of the arc's plane lies within the arc's angular range.
bool spans(const Arc& planar, const AcGePoint2d& q) {
  return planar.isFull() || planar.angleFromStart(q - planar.center) <= planar.sweep;
}

}  // namespace

double distance(const Arc3& arc, const AcGePoint3d& p) {
  const Arc planar = arc.planar();
  const AcGePoint2d q = arc.toPlane(p);
  if (spans(planar, q)) return std::hypot((q - planar.center).length() - arc.radius, arc.height(p));
  return std::fmin((p - arc.start).length(), (p - arc.end).length());
}

AcGePoint3d closestPoint(const Arc3& arc, const AcGePoint3d& p) {
  const Arc planar = arc.planar();
  const AcGePoint2d q = arc.toPlane(p);
  const AcGeVector2d fromCenter = q - planar.center;
  const double length = fromCenter.length();
  if (!(length > 0.0)) return arc.start;
  if (spans(planar, q)) return arc.fromPlane(planar.center + fromCenter * (arc.radius / length));
  return (p - arc.start).length() <= (p - arc.end).length() ? arc.start : arc.end;
}

void Hits3::add(const AcGePoint3d& p) {
  if (count < 2 && isFinite(p)) points[count++] = p;
}

namespace {

/// How many sides an entity is bounded on: the ranking of `intersect` for linear entities.
int boundedSides(const Linear3& line) {
  return (line.hasStart() ? 1 : 0) + (line.hasEnd() ? 1 : 0);
}

/// The linear entity in the frame with origin `base`, first axis `x` and second axis `y`.
Linear inFrame(const Linear3& line, const AcGePoint3d& base, const AcGeVector3d& x, const AcGeVector3d& y) {
  auto toFrame = [&](const AcGePoint3d& p) {
    const AcGeVector3d offset = p - base;
    return AcGePoint2d(offset.dotProduct(x), offset.dotProduct(y));
  };
  Linear planar;
  planar.origin = toFrame(line.origin);
  planar.vector = AcGeVector2d(line.vector.dotProduct(x), line.vector.dotProduct(y));
  planar.kind = line.kind;
  planar.end = line.hasEnd() ? toFrame(line.end) : planar.origin;
  return planar;
}

/// The candidate nearest to the other shape, when it lies within reach.
class NearestPoint {
 public:
  explicit NearestPoint(double reach) : m_best(reach) {}

  void offer(const AcGePoint3d& point, double distance) {
    if (m_found ? distance < m_best : distance <= m_best) {
      m_found = true;
      m_best = distance;
      m_point = point;
    }
  }

  void addTo(Hits3& hits) const {
    if (m_found) hits.add(m_point);
  }

 private:
  bool m_found = false;
  double m_best;
  AcGePoint3d m_point;
};

/// Orders two hits counter-clockwise about the arc's normal from its start.
void orderFromStart(const Arc3& arc, Hits3& hits) {
  if (hits.count < 2) return;
  const Arc planar = arc.planar();
  auto angle = [&](const AcGePoint3d& p) { return planar.angleFromStart(arc.toPlane(p) - planar.center); };
  if (angle(hits.points[1]) < angle(hits.points[0])) std::swap(hits.points[0], hits.points[1]);
}

/// Where the circle of `arc` crosses the plane through `origin` with the unit `normal`, as points
/// of the arc; a point within reach of the plane counts. The planes must not be parallel.
Hits3 crossingsWithPlane(const Arc3& arc, const AcGePoint3d& origin, const AcGeVector3d& normal,
                         const Tolerance& tol) {
  // In the arc's plane the other plane leaves the line of points q with
  // along . q + level = 0, where `along` is the normal's trace and `level` the centre's height.
  const AcGeVector2d along(arc.refVec.dotProduct(normal), arc.side().dotProduct(normal));
  const double level = (arc.center - origin).dotProduct(normal);
  const double steepness = along.length();
  Hits3 hits;
  if (!(steepness > 0.0)) return hits;
  const AcGeVector2d across = along / steepness;
  Linear trace;
  trace.origin = AcGePoint2d(0.0, 0.0) + across * (-level / steepness);
  trace.vector = leftOf(across);
  trace.kind = Linear::Kind::kLine;
  // A distance d from the trace in the arc's plane is a distance d * steepness from the plane.
  const Tolerance scaled{tol.point / steepness, tol.vector, tol.slack / steepness};
  const Hits planarHits = intersect(trace, arc.planar(), scaled);
  for (int i = 0; i < planarHits.count; ++i) hits.add(arc.fromPlane(planarHits.points[i]));
  return hits;
}

}  // namespace

bool intersect(const Linear3& a, const Linear3& b, const Tolerance& tol, AcGePoint3d& point) {
  const double lengthA = a.length();
  const double lengthB = b.length();
  if (!(lengthA > 0.0 && lengthB > 0.0 && std::isfinite(lengthA) && std::isfinite(lengthB))) return false;
  const AcGeVector3d directionA = a.vector / lengthA;
  const AcGeVector3d directionB = b.vector / lengthB;
  const AcGeVector3d common = directionA.crossProduct(directionB);
  const double sine = common.length();
  const double noise = tol.slack / lengthA + tol.slack / lengthB;
  // Parallel carriers meet nowhere, collinear ones included; a true crossing needs an angle.
  if (!(sine > noise)) return false;
  const AcGeVector3d normal = common / sine;
  const double reach = tol.reach();
  if (!(std::abs((b.origin - a.origin).dotProduct(normal)) <= reach)) return false;

  const AcGeVector3d inPlane = normal.crossProduct(directionA);
  const LinearHit hit =
      intersect(inFrame(a, a.origin, directionA, inPlane), inFrame(b, a.origin, directionA, inPlane), tol);
  if (!hit.found) return false;

  AcGePoint3d found;
  switch (hit.end) {
    case 0:
      found = a.origin;
      break;
    case 1:
      found = a.end;
      break;
    case 2:
      found = b.origin;
      break;
    case 3:
      found = b.end;
      break;
    default: {
      const AcGePoint3d onA = a.at(hit.param1);
      const AcGePoint3d onB = b.at(hit.param2);
      const int rankA = boundedSides(a);
      const int rankB = boundedSides(b);
      found = rankA > rankB ? onA : rankB > rankA ? onB : midpointOf(onA, onB);
      break;
    }
  }
  if (!isFinite(found) || !(distance(a, found) <= reach && distance(b, found) <= reach)) return false;
  point = found;
  return true;
}

bool intersect(const Linear3& line, const Plane3& plane, const Tolerance& tol, AcGePoint3d& point) {
  const double length = line.length();
  if (!(length > 0.0 && std::isfinite(length)) || plane.normal.isZeroLength()) return false;
  const double rise = (line.vector / length).dotProduct(plane.normal);  // height gained per length
  const double noise = tol.slack / length;
  const double atOrigin = plane.height(line.origin);
  const double t = -atOrigin / (rise * length);
  auto onPlane = [&](const AcGePoint3d& p) { return p - plane.normal * plane.height(p); };
  auto accept = [&](const AcGePoint3d& p) {
    if (!isFinite(p)) return false;
    point = p;
    return true;
  };

  // Points on both sides of the plane, each beyond the slack: a true crossing.
  double low = atOrigin;
  double high = atOrigin;
  if (line.hasEnd()) {
    low = std::fmin(low, plane.height(line.end));
    high = std::fmax(high, plane.height(line.end));
  }
  if (std::abs(rise) > noise) {
    const double ahead = rise > 0.0 ? kInfinity : -kInfinity;
    if (!line.hasEnd()) {
      low = std::fmin(low, ahead);
      high = std::fmax(high, ahead);
    }
    if (!line.hasStart()) {
      low = std::fmin(low, -ahead);
      high = std::fmax(high, -ahead);
    }
  }
  if (low < -tol.slack && high > tol.slack && std::isfinite(line.clamp(t))) {
    return accept(onPlane(line.at(line.clamp(t))));
  }
  if (!(std::abs(rise) > std::fmax(tol.vector, noise))) return false;

  const double reach = tol.reach();
  if (line.contains(t, reach / length)) return accept(onPlane(line.at(t)));
  // An end within reach of the plane, the nearer one first.
  const AcGePoint3d* nearest = nullptr;
  double best = reach;
  auto offer = [&](const AcGePoint3d& end) {
    const double level = std::abs(plane.height(end));
    if (nearest ? level < best : level <= best) {
      nearest = &end;
      best = level;
    }
  };
  if (line.hasStart()) offer(line.origin);
  if (line.hasEnd()) offer(line.end);
  return nearest != nullptr && accept(onPlane(*nearest));
}

Hits3 intersect(const Linear3& line, const Arc3& arc, const Tolerance& tol) {
  Hits3 hits;
  const double length = line.length();
  if (!(length > 0.0 && std::isfinite(length) && arc.radius > 0.0)) return hits;
  const double rise = (line.vector / length).dotProduct(arc.normal);
  const double noise = tol.slack / length;
  const double reach = tol.reach();

  if (!(std::abs(rise) > std::fmax(tol.vector, noise))) {
    // Parallel to the arc's plane: the planar rules, when within reach of it.
    const double level = std::fmin(std::abs(arc.height(line.origin)),
                                   line.hasEnd() ? std::abs(arc.height(line.end)) : kInfinity);
    if (!(level <= reach)) return hits;
    const Hits planarHits = intersect(inFrame(line, arc.center, arc.refVec, arc.side()), arc.planar(), tol);
    for (int i = 0; i < planarHits.count; ++i) {
      const AcGePoint3d p = arc.fromPlane(planarHits.points[i]);
      if (distance(line, p) <= reach) hits.add(p);
    }
    return hits;
  }

  // Crossing the plane: only the crossing point can lie on the arc.
  const double t = -arc.height(line.origin) / (rise * length);
  const AcGePoint3d crossing = line.at(t);
  if (line.contains(t, reach / length) && distance(arc, crossing) <= reach) {
    hits.add(crossing);
    return hits;
  }
  NearestPoint nearest(reach);
  if (line.hasStart()) nearest.offer(line.origin, distance(arc, line.origin));
  if (line.hasEnd()) nearest.offer(line.end, distance(arc, line.end));
  nearest.offer(arc.start, distance(line, arc.start));
  nearest.offer(arc.end, distance(line, arc.end));
  nearest.addTo(hits);
  return hits;
}

Hits3 intersect(const Arc3& a, const Arc3& b, const Tolerance& tol) {
  Hits3 hits;
  if (!(a.radius > 0.0 && b.radius > 0.0)) return hits;
  const double reach = tol.reach();
  const double sine = a.normal.crossProduct(b.normal).length();
  const double noise = tol.slack / a.radius + tol.slack / b.radius;

  if (!(sine > std::fmax(tol.vector, noise))) {
    // Parallel planes: the planar rules in the plane of `a`, when within reach of each other.
    if (!(std::abs(a.height(b.center)) <= reach)) return hits;
    const Arc other{a.toPlane(b.center), b.radius, a.toPlane(b.start),
                    a.toPlane(b.end),    b.sweep,  a.normal.dotProduct(b.normal) > 0.0};
    const Hits planarHits = intersect(a.planar(), other, tol);
    for (int i = 0; i < planarHits.count; ++i) {
      const AcGePoint3d p = a.fromPlane(planarHits.points[i]);
      if (distance(b, p) <= reach) hits.add(p);
    }
    return hits;
  }

  const Hits3 crossings = crossingsWithPlane(b, a.center, a.normal, tol);
  for (int i = 0; i < crossings.count; ++i) {
    if (distance(a, crossings.points[i]) <= reach) hits.add(crossings.points[i]);
  }
  orderFromStart(a, hits);
  if (hits.count > 0) return hits;
  NearestPoint nearest(reach);
  nearest.offer(a.start, distance(b, a.start));
  nearest.offer(a.end, distance(b, a.end));
  nearest.offer(b.start, distance(a, b.start));
  nearest.offer(b.end, distance(a, b.end));
  nearest.addTo(hits);
  return hits;
}

Hits3 intersect(const Arc3& arc, const Plane3& plane, const Tolerance& tol) {
  if (!(arc.radius > 0.0) || plane.normal.isZeroLength()) return {};
  const double sine = arc.normal.crossProduct(plane.normal).length();
  if (!(sine > std::fmax(tol.vector, tol.slack / arc.radius))) return {};
  Hits3 hits = crossingsWithPlane(arc, plane.origin, plane.normal, tol);
  orderFromStart(arc, hits);
  return hits;
}

}  // namespace quoin::gekernel
