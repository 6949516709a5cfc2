// Point lists, mirror matrices, ring orientation, the winding test and boxes.
#include <quoin/planar/ZrGeFun.h>

#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGePlane.h>

#include "planar/SignedRingArea.h"
#include "planar/ZrGeFunDetail.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace ZrGeFun {

using detail::kPi;
using detail::kTwoPi;

namespace {

/// Up to this many points the quadratic loop is cheaper than building a grid.
constexpr int kPlainLoopLimit = 24;

/// Turns below this count as none when a normal is compared with +Z or -Z (radians).
constexpr double kLevelNormalAngle = 0.001;
constexpr double kDownNormalAngle = 0.0001;

// Flags each point that has a later one nearer than tol. Both branches use a strict bound, so that
// the result does not depend on the number of points.
template <class Point>
std::vector<bool> PointsWithLaterNeighbour(const AcArray<Point>& points, double tol) {
  const int count = points.length();
  std::vector<bool> hasLater(static_cast<std::size_t>(count), false);
  if (count <= kPlainLoopLimit) {
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count && !hasLater[static_cast<std::size_t>(i)]; ++j) {
        hasLater[static_cast<std::size_t>(i)] = points[i].distanceTo(points[j]) < tol;
      }
    }
    return hasLater;
  }
  constexpr auto kAxes = std::is_same_v<Point, AcGePoint2d> ? CPointGrid::Axes::kXY : CPointGrid::Axes::kXYZ;
  CPointGrid later(tol, CPointGrid::Metric::kDistance, CPointGrid::Bound::kBelow, kAxes);
  later.Reserve(count);
  // Going backwards, the grid holds only the points after i. Asking before adding keeps a point
  // from finding itself.
  for (int i = count - 1; i >= 0; --i) {
    hasLater[static_cast<std::size_t>(i)] = later.HasNear(points[i]);
    later.Add(points[i]);
  }
  return hasLater;
}

// Of points close together the last one stays. Closeness runs along a chain: with tol 1 and points
// at x = 0, 0.6 and 1.2, the first two each have a later neighbour and only 1.2 is kept, although
// 0 and 1.2 are further apart than tol.
template <class Point>
void RemoveEarlierRepeats(AcArray<Point>& points, double tol) {
  if (points.length() < 2 || !(tol > 0.0)) return;
  const std::vector<bool> drop = PointsWithLaterNeighbour(points, tol);
  int kept = 0;
  for (int i = 0; i < points.length(); ++i) {
    // `kept` never passes i, so no point is overwritten before it has been read. The flags were
    // worked out beforehand on the full list.
    if (!drop[static_cast<std::size_t>(i)]) points[kept++] = points[i];
  }
  points.setLogicalLength(kept);
}

template <class Point>
int Closest(const AcArray<Point>& points, const Point& pt) {
  if (points.isEmpty()) return -1;
  int best = 0;
  double bestDistance = points[0].distanceTo(pt);
  for (int i = 1; i < points.length(); ++i) {
    const double distance = points[i].distanceTo(pt);
    // Nothing compares less than NaN, so without the second test a first point with a NaN distance
    // would stay the best. On a tie the lower index is kept.
    if (distance < bestDistance || (std::isnan(bestDistance) && !std::isnan(distance))) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void MoveSamePoints(AcArray<AcGePoint3d>& points, double tol) {
  RemoveEarlierRepeats(points, tol);
}

void MoveSamePoints(AcArray<AcGePoint2d>& points, double tol) {
  RemoveEarlierRepeats(points, tol);
}

int GetClosestPoint(const AcArray<AcGePoint3d>& points, AcGePoint3d pt) {
  return Closest(points, pt);
}

int GetClosestPoint(const AcArray<AcGePoint2d>& points, AcGePoint2d pt) {
  return Closest(points, pt);
}

// tol applies only to the distance of p3 from the line; the test for coinciding points uses the
// default of Compare. That test also comes first because the line needs two distinct points.
int IsSameLine(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, double tol) {
  if (zrcommon::Compare(p1, p2) || zrcommon::Compare(p1, p3) || zrcommon::Compare(p2, p3)) return 1;
  AcGeTol within;
  within.setEqualPoint(tol);
  return AcGeLine3d(p1, p2).isOn(p3, within) ? 1 : 0;
}

// The sign of the upper 3x3 determinant tells whether handedness flips; translation has no part in
// it. Scaling x by -1 gives -1 and so a mirror, while a singular matrix gives 0 and counts as
// none.
bool IsMirrorMatrix(const AcGeMatrix3d& m) {
  const auto& e = m.entry;
  const double determinant = e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
                             e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
                             e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
  return determinant < 0.0;
}

// The mirror plane passes through pt and contains dir and the Z axis. For dir (1,0,0) the normal
// is (0,1,0), so y is mirrored. On 0, m is left as it was.
int GetMirrorMatrix(AcGePoint3d pt, AcGeVector3d dir, AcGeMatrix3d& m) {
  dir.normalize(AcGeContext::gTol);
  // The mirror plane is vertical: a direction without an XY part leaves it without a normal.
  const AcGeVector3d normal(-dir.y, dir.x, 0.0);
  if (dir.isZeroLength(AcGeContext::gTol) || normal.isZeroLength(AcGeContext::gTol)) return 0;
  m.setToMirroring(AcGePlane(pt, normal));
  return 1;
}

double AreaOfPolygon(const AcArray<AcGePoint2d>& points) {
  return quoin::SignedStraightRingArea(points);
}

double AreaOfPolygon(const AcArray<AcGePoint3d>& points) {
  return quoin::SignedStraightRingArea(points);
}

bool IsConterClock(const AcArray<AcGePoint2d>& points) {
  return AreaOfPolygon(points) > 0.0;
}

bool IsConterClock(const AcArray<AcGePoint3d>& points) {
  return AreaOfPolygon(points) > 0.0;
}

// The plain opposite of the test above, so a ring with zero area counts as clockwise.
bool IsClockWise(const AcArray<AcGePoint2d>& points) {
  return !IsConterClock(points);
}

bool IsClockWise(const AcArray<AcGePoint3d>& points) {
  return !IsConterClock(points);
}

// Turns the ring about its first point until the normal points to +Z, then takes the sign of its
// area in XY. The orientation is therefore the one seen from the side the normal points to.
bool IsConterClock_Plane(const AcGeVector3d& normal, const AcArray<AcGePoint3d>& points) {
  if (points.length() < 3) return false;
  const double tilt = normal.angleTo(AcGeVector3d::kZAxis);
  if (std::abs(tilt) < kLevelNormalAngle) return IsConterClock(points);
  // Close to -Z the cross product with Z nearly vanishes and gives no reliable axis; a half turn
  // about X does the same job.
  const AcGeVector3d axis = std::abs(tilt - kPi) < kDownNormalAngle
                                ? AcGeVector3d::kXAxis
                                : normal.crossProduct(AcGeVector3d::kZAxis);
  AcGeMatrix3d toLevel;
  toLevel.setToRotation(tilt, axis, points[0]);
  AcArray<AcGePoint3d> level(points);
  for (AcGePoint3d& p : level) p.transformBy(toLevel);
  return IsConterClock(level);
}

// Adds up the signed angles under which pt sees the edges, in XY only. From the centre of a square
// four turns of pi/2 make 2 pi, which is inside; from outside the turns cancel to 0.
int IsPtIn(const AcGePoint3d& pt, const AcArray<AcGePoint3d>& polygon, double tol) {
  const int count = polygon.length();
  if (count < 3) return 0;
  auto rayTo = [&pt](const AcGePoint3d& q) { return AcGeVector3d(q.x - pt.x, q.y - pt.y, 0.0); };
  auto onVertex = [tol](const AcGeVector3d& ray) {
    return zrcommon::CompareDbl(std::abs(ray.x), tol) == -1 &&
           zrcommon::CompareDbl(std::abs(ray.y), tol) == -1;
  };
  const AcGeVector3d first = rayTo(polygon[0]);
  AcGeVector3d ray = first;
  double winding = 0.0;
  for (int i = 0; i < count; ++i) {
    // A point within tol of a vertex in both x and y counts as not inside. This also keeps a ray
    // without length, which has no direction, out of the angle below.
    if (onVertex(ray)) return 0;
    const AcGeVector3d next = i + 1 < count ? rayTo(polygon[i + 1]) : first;
    double turn = ray.angleTo(next, AcGeVector3d::kZAxis);
    // With a reference vector the angle runs from 0 to 2 pi. Angles above pi are turns the other
    // way: 3 pi/2 becomes -pi/2.
    if (turn > kPi) turn -= kTwoPi;
    winding += turn;
    ray = next;
  }
  // Either winding sense counts: a ring listed clockwise still encloses what it encloses.
  return zrcommon::CompareDbl(std::abs(winding), kTwoPi) == 0 ? 1 : 0;
}

int IsPtInGeExtends(const CZrGeExtents& box, const AcGePoint3d& pt, double tol) {
  const AcGePoint3d lo = box.minPoint();
  const AcGePoint3d hi = box.maxPoint();
  for (unsigned int axis = 0; axis < 3; ++axis) {
    // Strict on both sides, so with tol 0 a point on a face is outside. The negated form makes a
    // NaN coordinate fail as well.
    if (!(lo[axis] - tol < pt[axis] && pt[axis] < hi[axis] + tol)) return 0;
  }
  return 1;
}

// Boxes that share a face, or are equal, count as contained, because only a definite "less" fails.
int IsGeExtendsIn(const CZrGeExtents& inner, const CZrGeExtents& outer, double tol) {
  const AcGePoint3d innerLo = inner.minPoint();
  const AcGePoint3d innerHi = inner.maxPoint();
  const AcGePoint3d outerLo = outer.minPoint();
  const AcGePoint3d outerHi = outer.maxPoint();
  for (unsigned int axis = 0; axis < 3; ++axis) {
    if (zrcommon::CompareDbl(innerLo[axis], outerLo[axis], tol) < 0 ||
        zrcommon::CompareDbl(outerHi[axis], innerHi[axis], tol) < 0) {
      return 0;
    }
  }
  return 1;
}

// Ties go to X before Y and to Y before Z: a cube gives X, and sizes 2, 5, 5 give Y. The result is
// always a positive axis.
AcGeVector3d GetMaxAxis(const CZrGeExtents& box) {
  const AcGeVector3d size = box.maxPoint() - box.minPoint();
  const double x = std::abs(size.x);
  const double y = std::abs(size.y);
  const double z = std::abs(size.z);
  if (z > std::max(x, y)) return AcGeVector3d::kZAxis;
  if (y > x && y >= z) return AcGeVector3d::kYAxis;
  return AcGeVector3d::kXAxis;
}

// The boxes meet only if their ranges meet on all three axes, so one separated axis settles it.
// `closed` and tol are handed on to the range test unchanged.
int IsGeExtendsInsect(const CZrGeExtents& a, const CZrGeExtents& b, int closed, double tol) {
  const AcGePoint3d aLo = a.minPoint();
  const AcGePoint3d aHi = a.maxPoint();
  const AcGePoint3d bLo = b.minPoint();
  const AcGePoint3d bHi = b.maxPoint();
  for (unsigned int axis = 0; axis < 3; ++axis) {
    if (!zrcommon::IsRangeInsect(aLo[axis], aHi[axis], bLo[axis], bHi[axis], closed, tol)) return 0;
  }
  return 1;
}

}  // namespace ZrGeFun
