// A border cut where a polyline crosses it.
#include <quoin/planar/AreaOpr.h>

namespace {

/// Drawing units. A border is cut where it crosses a polyline within this.
constexpr double kSliceCrossingTolerance = 1.0;

}  // namespace

namespace AreaOpr {

void SliceBorderByPoly(const CGeBorder& border, const ZrDbPLine& polyline, BorderList& out, double tol) {
  // `border` may live in `out`, which is emptied below.
  const CGeBorder sliced = border;  // NOLINT(performance-unnecessary-copy-initialization)
  AcArray<AcGePoint3d> cuts;
  int count = 0;
  sliced.IntersectWith(&polyline, count, cuts, kSliceCrossingTolerance);
  out.RemoveAll();
  sliced.Split(cuts, out, tol);
}

void SliceBorderByPoly(const CGeBorder& border, const ZrDbPLine* polyline, BorderList& out, double tol) {
  if (polyline == nullptr) return;
  SliceBorderByPoly(border, *polyline, out, tol);
}

}  // namespace AreaOpr
