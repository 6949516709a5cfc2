#include "planar/GeAreaDetail.h"

#include "planar/SignedRingArea.h"
#include "planar/XYShadow.h"

#include <quoin/planar/ZrDbPLine.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace quoin::planar {

namespace {

/// A point in XY relative to the point being located, so that site coordinates keep their digits.
struct Local {
  double x = 0.0;
  double y = 0.0;
};

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

Local Relative(const AcGePoint3d& p, const AcGePoint3d& origin) {
  return {p.x - origin.x, p.y - origin.y};
}

double Cross(const Local& a, const Local& b) {
  return a.x * b.y - a.y * b.x;
}

// The parity is taken for the point moved by (d, e), 0 < d << e infinitely small, so that it lies
// on no chord, circle or ray through a vertex: chords of arcs are no part of the outline, and the
// point may lie on one. Every test below breaks its ties as that move does.

/// Whether the straight edge a -> b crosses the ray from the moved origin towards +X.
bool EdgeCrossesRay(const Local& a, const Local& b) {
  // An end at the ray's height lies below the moved origin.
  if ((a.y > 0.0) == (b.y > 0.0)) return false;
  const double rise = b.y - a.y;
  // The edge meets the height 0 at x = cross(a, b) / rise; when that is the origin itself, the
  // edge's slope decides on which side of the moved origin it passes.
  const double cross = Cross(a, b);
  if (cross != 0.0) return (cross > 0.0) == (rise > 0.0);
  const double run = b.x - a.x;
  return run != 0.0 && (run > 0.0) == (rise > 0.0);
}

/// Whether the moved origin lies inside the segment between the chord a -> b and its arc of
/// bulge k: on the arc's side of the chord and inside the circle. The circle test is written as
/// k * (|x - c|^2 - R^2), which stays well conditioned as the arc flattens.
bool SegmentHoldsOrigin(const Local& a, const Local& b, double k) {
  const Local chord{b.x - a.x, b.y - a.y};
  const Local middle{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  // cross(chord, middle - origin), negative on the right of the chord where a positive bulge
  // bows; on the chord's line the move decides.
  double side = Cross(chord, middle);
  if (side == 0.0) side = chord.x != 0.0 ? -chord.x : chord.y;
  if (!(k * side > 0.0)) return false;
  const double halfChordSquared = (chord.x * chord.x + chord.y * chord.y) / 4.0;
  const double scaledPower = k * (middle.x * middle.x + middle.y * middle.y - halfChordSquared) +
                             (1.0 - k * k) / 2.0 * Cross(chord, middle);
  return scaledPower * k < 0.0;
}

}  // namespace

BoxXY BoxOf(const CGeBorder& border) {
  const CZrGeExtents box = border.getGeomExtents();
  return {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
}

// ---- Box pairs ---------------------------------------------------------------------------------

std::vector<std::vector<int>> NearColumns(const BorderList& outer, const BorderList& inner, double reach) {
  std::vector<BoxXY> rows;
  std::vector<bool> rowWide;
  rows.reserve(static_cast<std::size_t>(outer.GetSize()));
  for (const CGeBorder& border : outer) {
    rows.push_back(BoxOf(border).Grown(reach));
    rowWide.push_back(!rows.back().IsFinite());
  }
  const std::vector<BoxXY> columns = BorderBoxes(inner, false);
  std::vector<bool> columnWide;
  columnWide.reserve(columns.size());
  for (const BoxXY& box : columns) columnWide.push_back(!box.IsFinite());
  return OverlappingColumns(rows, rowWide, columns, columnWide);
}

// ---- Chains ------------------------------------------------------------------------------------

bool IsChainGap(const AcGePoint3d& end, const AcGePoint3d& nextBegin) {
  const double dx = std::abs(nextBegin.x - end.x);
  const double dy = std::abs(nextBegin.y - end.y);
  return dx < kChainGapTolerance && dy < kChainGapTolerance && (dx > 0.0 || dy > 0.0);
}

std::vector<BoxXY> BorderBoxes(const BorderList& borders, bool withGaps) {
  const int n = static_cast<int>(borders.GetSize());
  const CGeBorder* data = borders.GetData();
  std::vector<BoxXY> boxes;
  boxes.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    BoxXY box = BoxOf(data[i]);
    if (withGaps) {
      const AcGePoint3d nextBegin = data[(i + 1) % n].GetPointBegin();
      if (IsChainGap(data[i].GetPointEnd(), nextBegin)) box.Add(nextBegin);
    }
    boxes.push_back(box);
  }
  return boxes;
}

bool TogglesParity(const CGeBorder& border, const CGeBorder& next, const AcGePoint3d& pt) {
  const Local a = Relative(border.GetPointBegin(), pt);
  const Local b = Relative(border.GetPointEnd(), pt);
  bool toggles = EdgeCrossesRay(a, b);
  if (border.IsArc() && SegmentHoldsOrigin(a, b, border.GetBulge())) toggles = !toggles;
  if (IsChainGap(border.GetPointEnd(), next.GetPointBegin()) &&
      EdgeCrossesRay(b, Relative(next.GetPointBegin(), pt))) {
    toggles = !toggles;
  }
  return toggles;
}

namespace {

/// The chain of a closed ring of `count` vertices (`AppendOutlineBorders`).
template <class Vertex, class Bulge>
void AppendRingBorders(int count, Vertex vertex, Bulge bulge, BorderList& out) {
  // The start of the run of null segments being skipped, if any.
  std::optional<AcGePoint3d> runStart;
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d begin = vertex(i);
    const AcGePoint3d end = vertex((i + 1) % count);
    const CGeBorder border(begin, end, bulge(i));
    if (!border.IsNull()) {
      out.Add(border);
      runStart.reset();
      continue;
    }
    if (!runStart) runStart = begin;
    const CGeBorder span(*runStart, end, 0.0);
    if (!span.IsNull()) {
      out.Add(span);
      runStart.reset();
    }
  }
}

}  // namespace

void AppendOutlineBorders(const ZrDbPLine& polyline, BorderList& out) {
  if (polyline.isClosed() == 0) return;
  const XYShadow shadow(polyline);
  const auto vertex = [&](int i) {
    const AcGePoint2d p = shadow.PointXY(i);
    return AcGePoint3d(p.x, p.y, 0.0);
  };
  AppendRingBorders(
      shadow.numVerts(), vertex, [&](int i) { return shadow.Bulge(i); }, out);
}

void AppendOutlineBorders(const OutlineRing& ring, BorderList& out) {
  AppendRingBorders(
      ring.Count(), [&](int i) { return ring.Vertex(i); }, [&](int i) { return ring.Bulge(i); }, out);
}

bool OutlineRing::IsOwnChain() const {
  // The ring's chain is then one border per begin point, from it to the next begin point with
  // its bulge: the very points and bulge of each border, as its end is that next begin point.
  if (m_borders == 0) return false;
  for (int i = 0; i < m_borders; ++i) {
    const CGeBorder& border = m_data[i];
    const AcGePoint3d end = border.GetPointEnd();
    const AcGePoint3d next = m_data[(i + 1) % m_borders].GetPointBegin();
    if (!SameBits(end.x, next.x) || !SameBits(end.y, next.y) || !SameBits(end.z, 0.0) ||
        !SameBits(border.GetPointBegin().z, 0.0) || border.IsNull() != 0) {
      return false;
    }
  }
  return true;
}

bool ChainCloses(const BorderList& borders) {
  const int n = static_cast<int>(borders.GetSize());
  return zrcommon::IsSamePt(borders[0].GetPointBegin(), borders[n - 1].GetPointEnd(),
                            kOutlineCloseTolerance) != 0;
}

double SignedChainArea(const BorderList& borders) {
  const int n = static_cast<int>(borders.GetSize());
  if (n == 0) return 0.0;
  const CGeBorder* data = borders.GetData();
  const AcGePoint3d origin = data[0].GetPointBegin();
  double twiceChords = 0.0;
  double segments = 0.0;
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d begin = data[i].GetPointBegin();
    const AcGePoint3d end = data[i].GetPointEnd();
    twiceChords += (begin.x - origin.x) * (end.y - origin.y) - (end.x - origin.x) * (begin.y - origin.y);
    segments += SignedChordArea(begin, end, data[i].GetBulge());
  }
  return twiceChords / 2.0 + segments;
}

bool IsOutsideBox(const CZrGeExtents& box, const AcGePoint3d& pt, double tol) {
  const AcGePoint3d low = box.minPoint();
  const AcGePoint3d high = box.maxPoint();
  return pt.x < low.x - tol || pt.y < low.y - tol || pt.x > high.x + tol || pt.y > high.y + tol;
}

CZrGeExtents ExtentsOf(const BorderList& borders) {
  CZrGeExtents extents;
  for (const CGeBorder& border : borders) extents.addExt(border.getGeomExtents());
  return extents;
}

// ---- Chain locator -----------------------------------------------------------------------------

template <class Outline>
BorderList ChainLocator::Build(const Outline& outline) {
  BorderList borders;
  AppendOutlineBorders(outline, borders);
  return borders;
}

ChainLocator::ChainLocator(BorderList borders, const BorderList* shared)
    : m_owned(std::move(borders)),
      m_borders(shared != nullptr ? *shared : m_owned),
      m_extents(ExtentsOf(m_borders)),
      m_grid(BorderBoxes(m_borders, true)) {}

ChainLocator::ChainLocator(const ZrDbPLine& outline) : ChainLocator(Build(outline), nullptr) {}

ChainLocator::ChainLocator(const OutlineRing& outline)
    : ChainLocator(outline.IsOwnChain() ? BorderList() : Build(outline),
                   outline.IsOwnChain() ? &outline.Borders() : nullptr) {}

int ChainLocator::Mode(const AcGePoint3d& pt, double tol) const {
  // The answer depends on nothing but the point, z included, and the tolerance, taken bit for bit
  // so that a zero's sign is no exception.
  for (std::size_t k = 0; k < m_keptCount; ++k) {
    const Located& kept = m_kept[k];
    if (SameBits(kept.pt.x, pt.x) && SameBits(kept.pt.y, pt.y) && SameBits(kept.pt.z, pt.z) &&
        SameBits(kept.tol, tol)) {
      return kept.mode;
    }
  }
  const int mode = Locate(pt, tol);
  m_kept[m_nextKept] = Located{pt, tol, mode};
  m_nextKept = (m_nextKept + 1) % kKept;
  if (m_keptCount < kKept) ++m_keptCount;
  return mode;
}

int ChainLocator::Locate(const AcGePoint3d& pt, double tol) const {
  if (IsOutsideBox(m_extents, pt, tol)) return 0;
  const BoxXY spot = BoxXY{pt.x, pt.y, pt.x, pt.y}.Grown(QueryReach(tol));
  // Every box the ray meets lies within the extents, a chain gap at most beyond them.
  const double far = std::max(pt.x, m_extents.maxPoint().x) + 2.0 * kChainGapTolerance;
  const BoxXY ray{pt.x, pt.y, far, pt.y};
  int index = 0;
  if (!spot.IsFinite() || !ray.IsFinite()) {
    m_grid.Query(spot, m_candidates);
    if (FindCarrier(m_borders, m_candidates, pt, tol, index) != 0) return 2;
    m_grid.Query(ray, m_candidates);
    return HasOddCrossings(m_borders, m_candidates, pt) ? 1 : 0;
  }
  // One query over both boxes; each test then takes the boxes that meet its own, which are the
  // ones a query of its box would name.
  m_grid.Query({spot.minX, spot.minY, std::max(spot.maxX, ray.maxX), spot.maxY}, m_near);
  const auto meeting = [&](const BoxXY& box) -> const std::vector<int>& {
    m_candidates.clear();
    for (const int i : m_near) {
      const BoxXY& near = m_grid.Box(i);
      if (!near.IsFinite() || near.Meets(box)) m_candidates.push_back(i);
    }
    return m_candidates;
  };
  if (FindCarrier(m_borders, meeting(spot), pt, tol, index) != 0) return 2;
  return HasOddCrossings(m_borders, meeting(ray), pt) ? 1 : 0;
}

}  // namespace quoin::planar
