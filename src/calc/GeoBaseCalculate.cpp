/*
 * Supplies geometry helpers for planar CAD work: face normals and dominant axes, box and point
 * tests with tolerances, arc boxes and bulges, sorting along an axis, and mirror detection. The
 * helpers keep no state and hand results back through return values or reference parameters. Arc
 * questions are passed to the angle classes, and the mirror test to the ring orientation test. The
 * directional sorts first reduce a direction to its dominant axis and then order the points by
 * that coordinate alone.
 */
#include <quoin/calc/CArcAngleRangeCal.h>
#include <quoin/calc/CClockWiseJudge.h>
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CXYPlaneAngleCal.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
/// Radians. The end angles of an arc snap to the X axis within this when its bulge is read.
constexpr double kArcAngleSnap = 1e-4;
/// Drawing units and a cosine: a foot within this of the segment is the point itself, and a
/// closest point is a perpendicular foot when its offset is square to the segment within it.
constexpr double kProjectionPointTol = 0.1;
constexpr double kProjectionCosineTol = 0.001;
/// `IsOutExtents2d` takes a tolerance that is not positive as this.
constexpr double kDefaultBoxGap = 0.1;

bool Between(double low, double value, double high) {
  return low <= value && value <= high;
}

// Both borders count as inside, and `tol` widens the box on every side. With `axes` 2 the z
// coordinate is ignored.
bool InBox(const CZrGeExtents& box, const AcGePoint3d& point, double tol, int axes) {
  const AcGePoint3d low = box.minPoint();
  const AcGePoint3d high = box.maxPoint();
  for (int axis = 0; axis < axes; ++axis) {
    const auto a = static_cast<unsigned int>(axis);
    if (!Between(low[a] - tol, point[a], high[a] + tol)) return false;
  }
  return true;
}

// A gap on a single axis is enough to separate two boxes. The comparison is strict: with a.max 10,
// b.min 10.5 and `tol` 0.5 the boxes still count as touching.
bool Apart(const CZrGeExtents& a, const CZrGeExtents& b, double tol, int axes) {
  for (int axis = 0; axis < axes; ++axis) {
    const auto i = static_cast<unsigned int>(axis);
    if (b.minPoint()[i] > a.maxPoint()[i] + tol || b.maxPoint()[i] < a.minPoint()[i] - tol) return true;
  }
  return false;
}

// ---- Sorting ------------------------------------------------------------------------------------

/// Lists up to this long are sorted by the plain selection loop.
constexpr std::size_t kShortSortList = 16;

using KeyList = std::vector<double>;

/// The selection loop itself: the first smallest key from position i on moves to i.
template <class Swap>
void SelectBySweep(KeyList& keys, Swap swapPoints) {
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      // The strict comparison keeps the earliest of equal keys. The exchange can still reorder
      // equals: keys 2, 2, 1 swap positions 0 and 2, which puts the first 2 behind the second.
      if (keys[j] < keys[best]) best = j;
    }
    if (best != i) {
      std::swap(keys[i], keys[best]);
      swapPoints(i, best);
    }
  }
}

/// The same exchanges as `SelectBySweep`, found by a tournament tree in n log n: every node holds
/// the first position of the smallest key below it among the positions not yet placed. Keys must
/// be ordered (no NaN), so that the tree's grouping of comparisons agrees with the sweep.
template <class Swap>
void SelectByTournament(KeyList& keys, Swap swapPoints) {
  constexpr std::ptrdiff_t kPlaced = -1;
  const std::size_t count = keys.size();
  std::size_t leaves = 1;
  while (leaves < count) leaves *= 2;
  // Heap layout: the root is node 1, node n has children 2n and 2n + 1, and position p sits at
  // leaf `leaves` + p. For 17 keys there are 32 leaves, and the unused ones stay `kPlaced`, so
  // they lose every comparison.
  std::vector<std::ptrdiff_t> winner(2 * leaves, kPlaced);
  auto better = [&](std::ptrdiff_t left, std::ptrdiff_t right) {
    if (left == kPlaced) return right;
    if (right == kPlaced) return left;
    // On equal keys the left child wins, which is the lower position. The sweep picks the same
    // one, so both routes leave equal points in the same order.
    return keys[static_cast<std::size_t>(right)] < keys[static_cast<std::size_t>(left)] ? right : left;
  };
  auto replay = [&](std::size_t position) {
    for (std::size_t node = (leaves + position) / 2; node >= 1; node /= 2) {
      winner[node] = better(winner[2 * node], winner[2 * node + 1]);
    }
  };
  for (std::size_t i = 0; i < count; ++i) winner[leaves + i] = static_cast<std::ptrdiff_t>(i);
  for (std::size_t node = leaves - 1; node >= 1; --node) {
    winner[node] = better(winner[2 * node], winner[2 * node + 1]);
  }
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const auto best = static_cast<std::size_t>(winner[1]);
    if (best != i) {
      std::swap(keys[i], keys[best]);
      swapPoints(i, best);
      replay(best);  // position `best` now holds the key that stood at i
    }
    // Position i is final now. Its leaf must be retired before the replay, or its key, the
    // smallest, would win the next round again.
    winner[leaves + i] = kPlaced;
    replay(i);
  }
}

template <class Point>
void SortOnAxis(int axis, int dimensions, AcArray<Point>& points) {
  // An axis the points don't have leaves the list untouched, as does a list with nothing to sort.
  if (points.length() < 2 || axis < 0 || axis >= dimensions) return;
  KeyList keys;
  keys.reserve(static_cast<std::size_t>(points.length()));
  bool ordered = true;
  for (int i = 0; i < points.length(); ++i) {
    keys.push_back(points[i][static_cast<unsigned int>(axis)]);
    ordered = ordered && !std::isnan(keys.back());
  }
  // Points follow each exchange of their keys, so keys[i] stays the coordinate of points[i]
  // throughout.
  auto swapPoints = [&](std::size_t i, std::size_t j) {
    std::swap(points[static_cast<int>(i)], points[static_cast<int>(j)]);
  };
  // A NaN compares false with everything, so the winner would depend on how the comparisons are
  // grouped; such lists take the sweep at any length.
  if (keys.size() <= kShortSortList || !ordered) {
    SelectBySweep(keys, swapPoints);
  } else {
    SelectByTournament(keys, swapPoints);
  }
}

}  // namespace

// ---- Face normal and axes ----------------------------------------------------------------------

void CGeoBaseCalculate::GetFaceVer(const AcArray<AcGePoint3d>& loop, AcGeVector3d& normal) {
  // This default stands when no corner bends, as with fewer than three distinct points or a
  // straight row.
  normal = AcGeVector3d::kZAxis;
  std::vector<AcGePoint3d> points;
  points.reserve(static_cast<std::size_t>(loop.length()));
  for (int i = 0; i < loop.length(); ++i) {
    // A repeated point makes a zero edge, which is parallel to nothing and would end the search
    // with a zero normal.
    if (points.empty() || !loop[i].isEqualTo(points.back())) points.push_back(loop[i]);
  }
  for (std::size_t i = 0; i + 2 < points.size(); ++i) {
    const AcGeVector3d e1 = points[i] - points[i + 1];
    const AcGeVector3d e2 = points[i + 2] - points[i + 1];
    if (!e2.isParallelTo(e1)) {
      // The first bent corner alone decides the normal, and its length is not 1 in general. For
      // (0,0,0), (1,0,0), (1,1,0), e1 = (-1,0,0) and e2 = (0,1,0) give (0,0,1), so a
      // counter-clockwise turn seen from above points up.
      normal = e2.crossProduct(e1);
      return;
    }
  }
}

unsigned int CGeoBaseCalculate::GetXYZ(const AcGeVector3d& direction) {
  unsigned int axis = 0;
  double largest = std::abs(direction.x);
  for (unsigned int candidate = 1; candidate <= 2; ++candidate) {
    // Strictly greater, so a tie goes to the lower axis: (-5, 5, 3) gives 0, and so does a zero
    // vector.
    if (std::abs(direction[candidate]) > largest) {
      axis = candidate;
      largest = std::abs(direction[candidate]);
    }
  }
  return axis;
}

unsigned int CGeoBaseCalculate::GetXYZ(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  return GetXYZ(p2 - p1);
}

unsigned int CGeoBaseCalculate::GetXY(const AcGeVector3d& direction) {
  return std::abs(direction.y) > std::abs(direction.x) ? 1 : 0;
}

unsigned int CGeoBaseCalculate::GetXY(const AcGeVector2d& direction) {
  return std::abs(direction.y) > std::abs(direction.x) ? 1 : 0;
}

unsigned int CGeoBaseCalculate::GetXY(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  return GetXY(p2 - p1);
}

unsigned int CGeoBaseCalculate::GetXY(const AcGePoint2d& p1, const AcGePoint2d& p2) {
  return GetXY(p2 - p1);
}

// ---- Boxes and points --------------------------------------------------------------------------

bool CGeoBaseCalculate::IsPointInExtents(const CZrGeExtents& box, const AcGePoint3d& point, double tol) {
  return InBox(box, point, tol, 3);
}

bool CGeoBaseCalculate::IsPointInExtents2d(const CZrGeExtents& box, const AcGePoint3d& point, double tol) {
  return InBox(box, point, tol, 2);
}

bool CGeoBaseCalculate::IsOutExtents3d(const CZrGeExtents& a, const CZrGeExtents& b, double tol) {
  return Apart(a, b, tol, 3);
}

bool CGeoBaseCalculate::IsOutExtents2d(const CZrGeExtents& a, const CZrGeExtents& b, double tol) {
  // Zero is replaced too: with `tol` 0, boxes 0.05 apart are not out here, though `IsOutExtents3d`
  // would separate them.
  return Apart(a, b, tol > 0.0 ? tol : kDefaultBoxGap, 2);
}

bool CGeoBaseCalculate::IsEqualPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol) {
  // A negative tolerance compares exactly, so that identical points still match.
  if (tol < 0.0) tol = 0.0;
  return std::abs(p1.x - p2.x) <= tol && std::abs(p1.y - p2.y) <= tol && std::abs(p1.z - p2.z) <= tol;
}

bool CGeoBaseCalculate::IsEqualPoint(const AcGePoint2d& p1, const AcGePoint2d& p2, double tol) {
  return std::abs(p1.x - p2.x) <= tol && std::abs(p1.y - p2.y) <= tol;
}

bool CGeoBaseCalculate::IsEqualPoint2d(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol) {
  return std::abs(p1.x - p2.x) <= tol && std::abs(p1.y - p2.y) <= tol;
}

bool CGeoBaseCalculate::CetProjection(const AcGePoint3d& point, const AcGeLineSeg3d& segment,
                                      AcGePoint3d& foot) {
  AcGeTol tol;
  tol.setEqualPoint(kProjectionPointTol);
  tol.setEqualVector(kProjectionCosineTol);
  if (segment.isOn(point, tol)) {
    foot = point;
    return true;
  }
  // The closest point is held to the segment, so beyond an end it is that end point and the offset
  // is no longer square. For (0,0,0)-(10,0,0) and the point (12,5,0) the foot is (10,0,0) and the
  // result false. `foot` is written in either case.
  foot = segment.closestPointTo(point);
  return (foot - point).isPerpendicularTo(segment.endPoint() - segment.startPoint(), tol);
}

// ---- Arcs --------------------------------------------------------------------------------------

void CGeoBaseCalculate::GetArcExtents(const AcGeCircArc3d& arc, CZrGeExtents& box) {
  CZrGeExtents extents;
  // The end points alone miss any bulge past them. An arc of radius 10 about the origin from 45 to
  // 135 degrees ends at y = 7.07, and only the quadrant point at 90 degrees raises the box to y =
  // 10.
  extents.addPoint(arc.startPoint());
  extents.addPoint(arc.endPoint());
  CArcAngleRangeCal range;
  range.SetAngleRange(arc);
  const AcGePoint3d centre = arc.center();
  const double radius = arc.radius();
  const struct {
    double angle;
    double dx;
    double dy;
  } quadrants[] = {{0.0, 1.0, 0.0}, {kPi / 2, 0.0, 1.0}, {kPi, -1.0, 0.0}, {3 * kPi / 2, 0.0, -1.0}};
  for (const auto& quadrant : quadrants) {
    if (range.IsInRange(quadrant.angle)) {
      extents.addPoint({centre.x + quadrant.dx * radius, centre.y + quadrant.dy * radius, centre.z});
    }
  }
  // Replaces whatever the caller's box held rather than growing it.
  box = extents;
}

void CGeoBaseCalculate::GetBulgeData(const AcGeCircArc3d& arc, AcGePoint3d& start, AcGePoint3d& end,
                                     double& bulge) {
  start = arc.startPoint();
  end = arc.endPoint();
  const double startAngle = CXYPlaneAngleCal::Get2PIXAngle(arc.center(), start, kArcAngleSnap);
  const double endAngle = CXYPlaneAngleCal::Get2PIXAngle(arc.center(), end, kArcAngleSnap);
  bulge = GetBulge(startAngle, endAngle, arc.normal().z < 0.0);
}

double CGeoBaseCalculate::GetBulge(double start, double end, bool clockwise) {
  double sweep = end - start;
  if (clockwise) sweep = -sweep;
  // One added turn is enough only while both angles lie within the same turn, as `GetBulgeData`
  // passes them. Equal angles give a sweep and a bulge of 0.
  if (sweep < 0.0) sweep += kTwoPi;
  // A bulge is the tangent of a quarter of the sweep, negative when clockwise. From 0 to pi/2
  // counter-clockwise gives tan(pi/8) = 0.414; the same angles clockwise sweep 3pi/2 and give
  // -2.414.
  const double quarterTangent = std::tan(sweep / 4);
  return clockwise ? -quarterTangent : quarterTangent;
}

// ---- Sorting and mirrors -----------------------------------------------------------------------

void CGeoBaseCalculate::Sort(int axis, AcArray<AcGePoint3d>& points) {
  SortOnAxis(axis, 3, points);
}

void CGeoBaseCalculate::Sort(int axis, AcArray<AcGePoint2d>& points) {
  SortOnAxis(axis, 2, points);
}

void CGeoBaseCalculate::Sort2d(const AcGeVector3d& direction, AcArray<AcGePoint3d>& points) {
  Sort(static_cast<int>(GetXY(direction)), points);
}

void CGeoBaseCalculate::Sort3d(const AcGeVector3d& direction, AcArray<AcGePoint3d>& points) {
  Sort(static_cast<int>(GetXYZ(direction)), points);
}

bool CGeoBaseCalculate::IsMirrorMatrix(const AcGeMatrix3d& transform) {
  AcArray<AcGePoint3d> image;
  image.append(transform * AcGePoint3d(0.0, 0.0, 0.0));
  image.append(transform * AcGePoint3d(100.0, 0.0, 0.0));
  image.append(transform * AcGePoint3d(100.0, 100.0, 0.0));
  // The three source points turn counter-clockwise, so an image that doesn't has been flipped.
  // Negating x gives (0,0), (-100,0), (-100,100), which turns clockwise. An image with zero area
  // is reported as mirrored as well.
  return !CClockWiseJudge::IsConterClock(image);
}
