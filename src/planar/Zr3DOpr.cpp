// Factories of polylines in space.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/Zr3DOpr.h>
#include <quoin/planar/ZrPoly.h>

#include <cstddef>
#include <span>

namespace Zr3DOpr {
namespace {

using PointSpan = std::span<const AcGePoint3d>;
using BulgeSpan = std::span<const double>;

// The span points into the array's own storage without copying, so the array must outlive it and
// must not be resized while it is in use.
PointSpan AsSpan(const AcArray<AcGePoint3d>& points) {
  return {points.asArrayPtr(), static_cast<std::size_t>(points.length())};
}

BulgeSpan AsSpan(const AcArray<double>& bulges) {
  return {bulges.asArrayPtr(), static_cast<std::size_t>(bulges.length())};
}

/// A closed polyline needs one bulge per point, an open one at least one per segment.
bool IsRefused(std::size_t pointCount, std::size_t bulgeCount, int closed) {
  if (pointCount < 2) return true;
  // With 4 points, a closed polyline is accepted with exactly 4 bulges and an open one with 3 or
  // more, because its last point starts no segment.
  return closed != 0 ? bulgeCount != pointCount : bulgeCount + 1 < pointCount;
}

/// Inserts point i with bulge i (0.0 past the last bulge) at position i of `out`, then sets the
/// closed flag and the normal.
void Fill(PointSpan points, BulgeSpan bulges, const AcGeVector3d& normal, int closed, ZrDbPLine& out) {
  // `out` is not emptied first: vertices it already holds are pushed behind the inserted ones.
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Three points with two bulges give the third vertex 0.0, and an empty bulge span makes every
    // segment straight.
    out.addVertexAt(static_cast<__int64>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
  }
  out.setClosed(closed);
  out.setNormal(normal.normal(AcGeContext::gTol));
}

/// The heap form of `Fill` over input the caller has already accepted.
ZrDbPLine* Create(PointSpan points, BulgeSpan bulges, const AcGeVector3d& normal, int closed) {
  // The owner frees the half-built polyline if filling it throws; `release` then hands the
  // finished one to the caller, who must free it.
  ZrHeap::Owned<ZrDbPLine> polyline(ZrPoly::CreatePolyline());
  Fill(points, bulges, normal, closed, *polyline);
  return polyline.release();
}

}  // namespace

ZrDbPLine* CreatePolyline(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                          const AcGeVector3d& normal, int closed) {
  if (IsRefused(AsSpan(points).size(), AsSpan(bulges).size(), closed)) return nullptr;
  return Create(AsSpan(points), AsSpan(bulges), normal, closed);
}

// Only the point count is checked here. The empty bulge list would fail `IsRefused`, although it
// simply means straight segments.
ZrDbPLine* CreatePolyline(const AcArray<AcGePoint3d>& points, const AcGeVector3d& normal, int closed) {
  if (points.length() < 2) return nullptr;
  return Create(AsSpan(points), {}, normal, closed);
}

// One bulge for two points satisfies only the open rule (1 + 1 is not below 2), so a non-zero
// `closed` returns nullptr.
ZrDbPLine* CreatePolyline(AcGePoint3d start, AcGePoint3d end, double bulge, const AcGeVector3d& normal,
                          int closed) {
  const AcGePoint3d points[] = {start, end};
  const double bulges[] = {bulge};
  if (IsRefused(std::size(points), std::size(bulges), closed)) return nullptr;
  return Create(points, bulges, normal, closed);
}

// The counts are checked before `Fill` runs, so a return of 0 leaves `out` as it was.
int CreatePolyline(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                   const AcGeVector3d& normal, int closed, ZrDbPLine& out) {
  if (IsRefused(AsSpan(points).size(), AsSpan(bulges).size(), closed)) return 0;
  Fill(AsSpan(points), AsSpan(bulges), normal, closed, out);
  return 1;
}

int CreatePolyline(const AcArray<AcGePoint3d>& points, const AcGeVector3d& normal, int closed,
                   ZrDbPLine& out) {
  if (points.length() < 2) return 0;
  Fill(AsSpan(points), {}, normal, closed, out);
  return 1;
}

// As in the heap form for two points, a non-zero `closed` is refused: it returns 0 and `out` stays
// unchanged.
int CreatePolyline(AcGePoint3d start, AcGePoint3d end, double bulge, const AcGeVector3d& normal, int closed,
                   ZrDbPLine& out) {
  const AcGePoint3d points[] = {start, end};
  const double bulges[] = {bulge};
  if (IsRefused(std::size(points), std::size(bulges), closed)) return 0;
  Fill(points, bulges, normal, closed, out);
  return 1;
}

}  // namespace Zr3DOpr
