// Where the polyline meets another polyline or a platform curve.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>

#include "planar/BoxPairs.h"
#include "planar/XYShadow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

using quoin::planar::BoxXY;

namespace {

/// Relative to the size of the numbers involved. Boxes grow by this much beyond the caller's
/// tolerance, so that a crossing the curve kernel accepts within its rounding is never skipped.
constexpr double kBoxRounding = 1e-9;

/// How border `index` of a list of `count` is prolonged: the first beyond its begin, the last
/// beyond its end, a lone border both ways, when its polyline is to be extended at all.
CGeBorder::EXTENDSIDE SideOf(int index, int count, bool extended) {
  if (!extended) return CGeBorder::kExtendSideNone;
  if (count == 1) return CGeBorder::kExtendSideBoth;
  if (index == 0) return CGeBorder::kExtendSideBegin;
  if (index == count - 1) return CGeBorder::kExtendSideEnd;
  return CGeBorder::kExtendSideNone;
}

/// Every crossing the curve kernel reports for `border`, prolonged by `side`, lies within `tol` of
/// it: the box of the border (of its full circle when a prolonged arc) grown by that much. A
/// prolonged straight border has no box (`wide`).
struct Reach {
  BoxXY box;
  bool wide = false;
};

Reach ReachOf(const CGeBorder& border, CGeBorder::EXTENDSIDE side, double tol) {
  Reach reach;
  AcGePoint3d low;
  AcGePoint3d high;
  border.GetGeomExtents(low, high, 0.0);
  AcGePoint3d centre;
  double radius = 0.0;
  const bool arc = border.GetPointCent(centre) != 0 && border.GetRadius(radius) != 0;
  if (side != CGeBorder::kExtendSideNone) {
    if (!arc) {
      reach.wide = true;
      return reach;
    }
    low.set(centre.x - radius, centre.y - radius, 0.0);
    high.set(centre.x + radius, centre.y + radius, 0.0);
  }
  double size = std::max({std::abs(low.x), std::abs(low.y), std::abs(high.x), std::abs(high.y)});
  if (arc) size = std::max(size, std::max(std::abs(centre.x), std::abs(centre.y)) + radius);
  const double grow = (tol > 0.0 ? tol : 0.0) + kBoxRounding * (1.0 + size);
  reach.box = {low.x - grow, low.y - grow, high.x + grow, high.y + grow};
  return reach;
}

struct Reaches {
  std::vector<BoxXY> boxes;
  std::vector<bool> wide;
  std::vector<CGeBorder::EXTENDSIDE> sides;
};

Reaches ReachesOf(const BorderList& borders, bool extended, double tol) {
  Reaches reaches;
  const int count = static_cast<int>(borders.GetSize());
  for (int i = 0; i < count; ++i) {
    const CGeBorder::EXTENDSIDE side = SideOf(i, count, extended);
    const Reach reach = ReachOf(borders[i], side, tol);
    reaches.boxes.push_back(reach.box);
    reaches.wide.push_back(reach.wide);
    reaches.sides.push_back(side);
  }
  return reaches;
}

/// Whether the polyline lies in the XY plane itself, facing up or down, so that its shadow is the
/// polyline and a curve of that plane can meet it.
bool LiesInXYPlane(const ZrDbPLine& polyline) {
  if (!quoin::planar::XYShadow(polyline).IsLevel()) return false;
  AcGePoint3d first;
  return polyline.getPointAt(0, first) != Acad::kStatusOk || first.z == 0.0;
}

}  // namespace

Acad::ErrorStatus ZrDbPLine::intersectWith(const ZrDbPLine* other, UlAx::Intersect mode,
                                           AcArray<AcGePoint3d>& pts, double tol) const {
  if (other == nullptr) return Acad::kStatusNoResult;
  BorderList mine;
  BorderList theirs;
  AreaOpr::GetBorderFrom(*this, mine);
  AreaOpr::GetBorderFrom(*other, theirs);
  const Reaches myReaches =
      ReachesOf(mine, mode == UlAx::kIntersectExtendSelf || mode == UlAx::kIntersectExtendBoth, tol);
  const Reaches theirReaches =
      ReachesOf(theirs, mode == UlAx::kIntersectExtendOther || mode == UlAx::kIntersectExtendBoth, tol);

  // Pairs whose reaches do not meet have no crossing, so visiting only the others, in the order of
  // the loop over every pair, gives the same points in the same order.
  const std::vector<std::vector<int>> candidates = quoin::planar::OverlappingColumns(
      myReaches.boxes, myReaches.wide, theirReaches.boxes, theirReaches.wide);
  AcArray<AcGePoint3d> crossings;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CGeBorder& border = mine[static_cast<INT_PTR>(i)];
    for (int j : candidates[i]) {
      border.IntersectWith(theirs[j], myReaches.sides[i], theirReaches.sides[static_cast<std::size_t>(j)],
                           crossings, tol);
      pts.append(crossings);
    }
  }
  ZrGeFun::MoveSamePoints(pts, tol);
  return pts.isEmpty() ? Acad::kStatusNoResult : Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::intersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint3d>& pts,
                                           double tol) const {
  pts.removeAll();
  if (curve == nullptr || !LiesInXYPlane(*this)) return Acad::kStatusNoResult;
  BorderList borders;
  AreaOpr::GetBorderFrom(*this, borders);
  AcArray<AcGePoint2d> found;
  AcArray<AcGePoint2d> hits;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    borders[i].IntersectWith(curve, hits);
    found.append(hits);
  }
  ZrGeFun::MoveSamePoints(found, tol);
  zrcommon::Change2DptsTo3D(found, pts);
  return Acad::kStatusOk;
}
