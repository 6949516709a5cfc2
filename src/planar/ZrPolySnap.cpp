// Snapping one polyline onto another.
#include "planar/PolylineLocator.h"

#include "planar/ZrDbPLineSegments.h"

#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ZrPoly {

using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;
using quoin::planar::VertexPointXY;

namespace {

using quoin::planar::PolylineLocator;

AcGePoint2d InXY(const AcGePoint3d& point) {
  return AcGePoint2d(point.x, point.y);
}

/// The vertices of a polyline in XY, filed in square cells of side `tol` and re-filed when they
/// move, so that the vertices near a point are found without a scan.
class MovingVertexGrid {
 public:
  MovingVertexGrid(const ZrDbPLine& polyline, double tol) : m_tol(tol) {
    const int n = polyline.numVerts();
    m_points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) m_points.push_back(VertexPointXY(polyline, i));
    m_origin = m_points.empty() ? AcGePoint2d() : m_points.front();
    for (int i = 0; i < n; ++i) m_cells[KeyOf(m_points[static_cast<std::size_t>(i)])].push_back(i);
  }

  /// Every vertex less than `tol` from `point` in XY, in no particular order.
  void FindNear(const AcGePoint2d& point, std::vector<int>& near) const {
    near.clear();
    const Cell centre = CellOf(point);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto found = m_cells.find(Pack({centre.x + dx, centre.y + dy}));
        if (found == m_cells.end()) continue;
        for (const int i : found->second)
          if (m_points[static_cast<std::size_t>(i)].distanceTo(point) < m_tol) near.push_back(i);
      }
    }
  }

  void Move(int vertex, const AcGePoint2d& to) {
    AcGePoint2d& at = m_points[static_cast<std::size_t>(vertex)];
    std::vector<int>& from = m_cells[KeyOf(at)];
    from.erase(std::find(from.begin(), from.end(), vertex));
    at = to;
    m_cells[KeyOf(at)].push_back(vertex);
  }

 private:
  struct Cell {
    std::int64_t x;
    std::int64_t y;
  };
  /// Cells are counted from the first vertex and saturate far from it; a saturated cell only
  /// gathers more vertices, each still measured.
  static constexpr double kMaxCell = 1e9;

  std::int64_t CellOf(double coordinate, double origin) const {
    const double cell = std::floor((coordinate - origin) / m_tol);
    // A coordinate that is not a number is near nothing; any cell will do.
    if (std::isnan(cell)) return 0;
    return static_cast<std::int64_t>(std::clamp(cell, -kMaxCell, kMaxCell));
  }
  Cell CellOf(const AcGePoint2d& point) const {
    return {CellOf(point.x, m_origin.x), CellOf(point.y, m_origin.y)};
  }
  static std::uint64_t Pack(const Cell& cell) {
    return (std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32) | static_cast<std::uint32_t>(cell.y);
  }
  std::uint64_t KeyOf(const AcGePoint2d& point) const { return Pack(CellOf(point)); }

  double m_tol;
  AcGePoint2d m_origin;
  std::vector<AcGePoint2d> m_points;
  std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
};

/// Each vertex of src pulls onto itself the vertices of dst closer than tol in XY.
void PullVerticesOntoSource(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  MovingVertexGrid grid(dst, tol);
  std::vector<int> near;
  for (int s = 0; s < src.numVerts(); ++s) {
    const AcGePoint2d target = VertexPointXY(src, s);
    grid.FindNear(target, near);
    for (const int d : near) {
      dst.setPointAt(d, target);
      grid.Move(d, target);
    }
  }
}

/// Each vertex of dst off src moves onto its closest point of src when that is closer than tol.
void MoveVerticesOntoSource(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  const PolylineLocator onSrc(src, tol);
  for (int d = 0; d < dst.numVerts(); ++d) {
    const AcGePoint3d vertex = VertexPoint(dst, d);
    double param = 0.0;
    if (onSrc.ParamAtPoint(vertex, param)) continue;
    const auto closest = onSrc.ClosestWithin(vertex);
    if (closest && closest->distanceTo(vertex) < tol) dst.setPointAt(d, InXY(*closest));
  }
}

/// Each vertex of src off dst but closer than tol to it gets a vertex of dst, placed at its closest
/// point and moved onto it. The locator reads dst again after every change.
void InsertSourceVertices(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  PolylineLocator onDst(dst, tol);
  for (int s = 0; s < src.numVerts(); ++s) {
    const AcGePoint3d vertex = VertexPoint(src, s);
    double param = 0.0;
    if (onDst.ParamAtPoint(vertex, param)) continue;
    const auto closest = onDst.ClosestWithin(vertex);
    if (!closest || !(closest->distanceTo(vertex) < tol)) continue;
    int index = 0;
    if (InsertGripPt(*closest, dst, index) == 0) continue;
    dst.setPointAt(index, InXY(vertex));
    onDst.Rebuild();
  }
}

}  // namespace

void SuitSrcToDes(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  // No distance is below a tolerance that is not positive.
  if (src.numVerts() == 0 || !(tol > 0.0)) return;
  PullVerticesOntoSource(src, dst, tol);
  if (dst.numVerts() == 0) return;
  MoveVerticesOntoSource(src, dst, tol);
  InsertSourceVertices(src, dst, tol);
}

}  // namespace ZrPoly
