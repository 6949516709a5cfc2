/*
 * Finds which loops hold which by testing each ordered pair, using boxes to rule out pairs before
 * the point tests.
 */
#include "solid/LoopNesting.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/planar/ZrGeFun.h>

#include "solid/LoopMeasure.h"

namespace quoin::solid {

namespace {

/// Drawing units. A loop whose box reaches farther than this beyond another's cannot lie in it.
constexpr double kNestingBoxTolerance = 1.0;

bool LiesInside(const PlanarLoop& inner, const PlanarLoop& outer) {
  if (ZrGeFun::IsGeExtendsIn(inner.box, outer.box, kNestingBoxTolerance) == 0) return false;
  const AcArray<AcGePoint3d>& points = inner.points;
  const int count = points.length();
  // Even steps probe a corner, odd ones the middle of the edge after it: with 4 points, step 7 is
  // the midpoint between points 3 and 0. The first probe off the outline decides.
  for (int i = 0; i < 2 * count; ++i) {
    const AcGePoint3d& corner = points[i / 2];
    const AcGePoint3d probe = i % 2 == 0 ? corner : corner + (points[(i / 2 + 1) % count] - corner) / 2;
    switch (CGeoBaseCalculate::GetPtOnLoopType(probe, outer.points)) {
      case CGeoBaseCalculate::kPtInLoop:
        return true;
      case CGeoBaseCalculate::kPtOutLoop:
        return false;
      case CGeoBaseCalculate::kPtOnLoop:
        break;
    }
  }
  return false;
}

}  // namespace

PlanarLoop MakeLoop(const AcArray<AcGePoint3d>& points) {
  return {points, BoxOf(points), LoopArea(points)};
}

Nesting NestLoops(const std::vector<PlanarLoop>& loops) {
  const std::size_t count = loops.size();
  Nesting nesting{std::vector<int>(count, 0), std::vector<int>(count, -1)};
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      if (i == j || !LiesInside(loops[i], loops[j])) continue;
      ++nesting.depth[i];
      const int owner = nesting.owner[i];
      // Depth counts every holder, while the owner is the smallest. Nested loops of area 100, 36
      // and 4 get depths 0, 1, 2 and owners -1, 0, 1; on equal areas the earlier loop stays owner.
      if (owner < 0 || loops[j].area < loops[static_cast<std::size_t>(owner)].area)
        nesting.owner[i] = static_cast<int>(j);
    }
  }
  return nesting;
}

}  // namespace quoin::solid
