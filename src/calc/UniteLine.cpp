#include <quoin/calc/CUniteLine.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

/// How one form of the thinning compares: on x and y only, or on x, y and z; how far points may
/// differ per axis to be repeats, and unit directions for a point to be straight.
struct Comparison {
  bool spatial;
  double pointTol;
  double directionTol;
  /// How far a straight point may lie off the line through its neighbours.
  double offsetTol = std::numeric_limits<double>::infinity();
};

/// The 2D forms demand far closer directions than the 3D ones.
constexpr double kPlanarDirectionShare = 1.0 / 1000.0;

Comparison Planar(double tol) {
  return {false, tol, tol * kPlanarDirectionShare};
}

Comparison Spatial(double tol) {
  return {true, tol, tol};
}

using PointList = std::vector<AcGePoint3d>;

bool Within(const AcGeVector3d& difference, double tol, bool spatial) {
  return std::abs(difference.x) <= tol && std::abs(difference.y) <= tol &&
         (!spatial || std::abs(difference.z) <= tol);
}

bool Repeated(const AcGePoint3d& a, const AcGePoint3d& b, const Comparison& rule) {
  return Within(b - a, rule.pointTol, rule.spatial);
}

AcGeVector3d UnitDirection(const AcGePoint3d& from, const AcGePoint3d& to, const Comparison& rule) {
  AcGeVector3d direction = to - from;
  if (!rule.spatial) direction.z = 0.0;
  return direction.normalize();
}

/// The distance of `here` from the line through `before` and `after`.
double OffLine(const AcGePoint3d& before, const AcGePoint3d& here, const AcGePoint3d& after,
               const Comparison& rule) {
  const AcGeVector3d along = UnitDirection(before, after, rule);
  AcGeVector3d off = here - before;
  if (!rule.spatial) off.z = 0.0;
  return (off - along * off.dotProduct(along)).length();
}

/// `here` is straight between `before` and `after`.
bool Straight(const AcGePoint3d& before, const AcGePoint3d& here, const AcGePoint3d& after,
              const Comparison& rule) {
  return Within(UnitDirection(here, after, rule) - UnitDirection(before, here, rule), rule.directionTol,
                rule.spatial) &&
         !(OffLine(before, here, after, rule) > rule.offsetTol);
}

/// The points that do not repeat the point before them; the first point stays.
PointList WithoutRepeatsOfPrevious(const AcArray<AcGePoint3d>& points, const Comparison& rule) {
  PointList kept;
  kept.reserve(static_cast<std::size_t>(points.length()));
  for (int i = 0; i < points.length(); ++i) {
    if (i == 0 || !Repeated(points[i], points[i - 1], rule)) kept.push_back(points[i]);
  }
  return kept;
}

/// The points of a ring that do not repeat the point after them. The last point is compared with
/// the first point that stays, so a ring of equal points keeps one.
PointList WithoutRepeatsOfNextAround(const AcArray<AcGePoint3d>& ring, const Comparison& rule) {
  PointList kept;
  kept.reserve(static_cast<std::size_t>(ring.length()));
  const int last = ring.length() - 1;
  for (int i = 0; i < last; ++i) {
    if (!Repeated(ring[i], ring[i + 1], rule)) kept.push_back(ring[i]);
  }
  if (kept.empty() || !Repeated(ring[last], kept.front(), rule)) kept.push_back(ring[last]);
  return kept;
}

/// Marks which points of a list stay while straight points are taken out.
class StraightSweep {
 public:
  StraightSweep(const PointList& points, const Comparison& rule)
      : m_points(points),
        m_rule(rule),
        m_kept(points.size(), true),
        m_count(static_cast<int>(points.size())) {}

  int Count() const { return m_count; }

  /// Visits `from` down to `to`. Each point is measured against the one before it, which the
  /// backward sweep has not touched yet, and the next point that stays, `next` at first; so a
  /// removal makes the direction out of the point before span the gap it leaves.
  /// Returns the first point that stays after `to - 1` when the sweep ran to the end.
  int Sweep(int from, int to, int next, int minimumCount) {
    for (int i = from; i >= to && m_count >= minimumCount; --i) {
      if (IsStraight(i - 1, i, next)) {
        Remove(i);
      } else {
        next = i;
      }
    }
    return next;
  }

  bool IsStraight(int before, int here, int after) const {
    return Straight(At(before), At(here), At(after), m_rule);
  }
  void Remove(int i) {
    m_kept[static_cast<std::size_t>(i)] = false;
    --m_count;
  }
  int LastKept() const {
    int i = static_cast<int>(m_kept.size()) - 1;
    while (i > 0 && !m_kept[static_cast<std::size_t>(i)]) --i;
    return i;
  }

  void WriteTo(AcArray<AcGePoint3d>& out) const {
    out.setLogicalLength(m_count);
    int written = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
      if (m_kept[i]) out[written++] = m_points[i];
    }
  }

 private:
  const AcGePoint3d& At(int i) const { return m_points[static_cast<std::size_t>(i)]; }

  const PointList& m_points;
  Comparison m_rule;
  std::vector<bool> m_kept;
  int m_count;
};

/// A ring needs three points for a point to lie between two others.
constexpr int kRingMinimum = 3;

void DropStraightAround(const PointList& points, const Comparison& rule, AcArray<AcGePoint3d>& out) {
  StraightSweep sweep(points, rule);
  const int size = static_cast<int>(points.size());
  if (size >= kRingMinimum) {
    const int afterFirst = sweep.Sweep(size - 1, 1, 0, kRingMinimum);
    if (sweep.Count() >= kRingMinimum && sweep.IsStraight(sweep.LastKept(), 0, afterFirst)) sweep.Remove(0);
  }
  sweep.WriteTo(out);
}

void DropStraightBetweenEnds(const PointList& points, const Comparison& rule, AcArray<AcGePoint3d>& out) {
  StraightSweep sweep(points, rule);
  const int size = static_cast<int>(points.size());
  if (size >= 3) sweep.Sweep(size - 2, 1, size - 1, 0);
  sweep.WriteTo(out);
}

}  // namespace

void CUniteLine::UniteLoopLine2d(AcArray<AcGePoint3d>& ring, double tol) {
  UniteLoopLine2dNear(ring, tol, std::numeric_limits<double>::infinity());
}

void CUniteLine::UniteLoopLine2dNear(AcArray<AcGePoint3d>& ring, double tol, double offsetTol) {
  if (ring.length() < 3) return;
  Comparison rule = Planar(tol);
  rule.offsetTol = offsetTol;
  DropStraightAround(WithoutRepeatsOfPrevious(ring, rule), rule, ring);
}

void CUniteLine::UniteLoopLine3d(AcArray<AcGePoint3d>& ring, double tol) {
  if (ring.length() < 4) return;
  const Comparison rule = Spatial(tol);
  DropStraightAround(WithoutRepeatsOfNextAround(ring, rule), rule, ring);
}

void CUniteLine::UniteLine2d(AcArray<AcGePoint3d>& line, double tol) {
  if (line.length() < 3) return;
  const Comparison rule = Planar(tol);
  DropStraightBetweenEnds(WithoutRepeatsOfPrevious(line, rule), rule, line);
}

void CUniteLine::UniteLine3d(AcArray<AcGePoint3d>& line, double tol) {
  if (line.length() < 3) return;
  const Comparison rule = Spatial(tol);
  DropStraightBetweenEnds(WithoutRepeatsOfPrevious(line, rule), rule, line);
}
