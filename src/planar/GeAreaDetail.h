// Building blocks shared by the area's sources: box queries and box pairs over borders, the
// on-outline and crossing-parity cores of point location, and the border chain of a closed
// polyline.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include "planar/BoxGrid.h"
#include "planar/BoxPairs.h"
#include "planar/BoxXY.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ranges>
#include <vector>

class ZrDbPLine;

namespace quoin::planar {

using BorderList = CArray<CGeBorder, CGeBorder&>;

/// Drawing units. A border shorter than this on every axis is null, and a gap in a chain that is
/// this short on every axis is the trace of a dropped null border.
inline constexpr double kChainGapTolerance = 1.0;

/// The XY box of a border (its cached extents).
BoxXY BoxOf(const CGeBorder& border);

/// How far beyond a tolerance a box query reaches, so that the exact tests behind it decide alone:
/// boxes only ever leave out what lies clearly apart. A negative or NaN tolerance reaches as 0.
inline double QueryReach(double tol) {
  return (tol > 0.0 ? tol : 0.0) + 1.0;
}

/// Every index of a list, ascending: the candidates of a query without an index.
inline auto AllIndexes(const BorderList& borders) {
  return std::views::iota(0, static_cast<int>(borders.GetSize()));
}

/// The boxes of the borders; with `withGaps` each one also holds the straight gap from the
/// border's end to the next border's begin, when that gap counts as a chain edge.
std::vector<BoxXY> BorderBoxes(const BorderList& borders, bool withGaps);

/// 1 when the gap from `end` to `nextBegin` is shorter than `kChainGapTolerance` on both axes of
/// XY and not empty: such a gap is read as a straight edge of the chain.
bool IsChainGap(const AcGePoint3d& end, const AcGePoint3d& nextBegin);

/// The on-outline test over candidate borders taken in ascending order. A border whose begin
/// point matches pt (each axis, z included, within `tol`) is passed over, so that a vertex belongs
/// to the border that ends there; when no border takes pt, the first one passed over does.
template <class Range>
int FindCarrier(const BorderList& borders, const Range& candidates, const AcGePoint3d& pt, double tol,
                int& index) {
  int passedOver = -1;
  const CGeBorder* data = borders.GetData();
  for (const int i : candidates) {
    const CGeBorder& border = data[i];
    if (zrcommon::IsSamePt(border.GetPointBegin(), pt, tol)) {
      if (passedOver < 0) passedOver = i;
      continue;
    }
    if (zrcommon::IsSamePt(border.GetPointEnd(), pt, tol) || border.IsPtOn(pt, tol)) {
      index = i;
      return 1;
    }
  }
  if (passedOver < 0) return 0;
  index = passedOver;
  return 1;
}

/// Whether the crossings of one border, and of the chain gap after it, with the ray from pt
/// towards +X toggle the parity (see `HasOddCrossings`).
bool TogglesParity(const CGeBorder& border, const CGeBorder& next, const AcGePoint3d& pt);

/// Whether the candidate borders (with the chain gaps that follow them) cross the ray from pt
/// towards +X an odd number of times: the chords by the half-open rule, each arc's segment
/// (between chord and arc) toggling the points it holds. Exact for a closed chain whatever pt;
/// candidates must include every border whose box, gap included, meets the ray.
template <class Range>
bool HasOddCrossings(const BorderList& borders, const Range& candidates, const AcGePoint3d& pt) {
  const int n = static_cast<int>(borders.GetSize());
  const CGeBorder* data = borders.GetData();
  bool odd = false;
  for (const int i : candidates) {
    if (TogglesParity(data[i], data[(i + 1) % n], pt)) odd = !odd;
  }
  return odd;
}

/// Drawing units. A chain whose last end lies this far from its first begin (on some axis) gets
/// a closing vertex in its outline polyline.
inline constexpr double kOutlineCloseTolerance = 1.0;

/// Whether the outline of the borders closes without a closing vertex; the borders must not be
/// empty.
bool ChainCloses(const BorderList& borders);

/// The ring of the outline polyline of an area with these borders, read vertex by vertex without
/// building it: what `CGeArea::GetPoly` writes into a polyline facing +Z and what reading that
/// polyline in XY gives back. Each border's begin point in XY (z = 0) with its bulge, then, when
/// the chain does not close, the last end point with bulge 0. The borders must outlive the ring.
class OutlineRing {
 public:
  explicit OutlineRing(const BorderList& borders)
      : m_list(borders),
        m_data(borders.GetData()),
        m_borders(static_cast<int>(borders.GetSize())),
        m_count(m_borders == 0 || ChainCloses(borders) ? m_borders : m_borders + 1) {}

  int Count() const { return m_count; }
  AcGePoint3d Vertex(int i) const {
    const AcGePoint3d p = i < m_borders ? m_data[i].GetPointBegin() : m_data[m_borders - 1].GetPointEnd();
    return {p.x, p.y, 0.0};
  }
  double Bulge(int i) const { return i < m_borders ? m_data[i].GetBulge() : 0.0; }

  /// The borders the ring is read from.
  const BorderList& Borders() const { return m_list; }
  /// Whether the chain of the ring (`AppendOutlineBorders`) is the borders themselves, point for
  /// point and bit for bit: none is null, each ends where the next begins, and all lie at z = +0.
  bool IsOwnChain() const;

 private:
  const BorderList& m_list;
  const CGeBorder* m_data;
  int m_borders;
  int m_count;
};

/// Appends to `out` the chain of a closed polyline read in XY (z = 0): one border per segment
/// with its bulge, null ones dropped; a run of null segments becomes one straight border from the
/// run's start as soon as that span is no longer null. Nothing for an open polyline.
void AppendOutlineBorders(const ZrDbPLine& polyline, BorderList& out);
/// The same for the outline polyline of an area, read through its ring.
void AppendOutlineBorders(const OutlineRing& ring, BorderList& out);

/// The signed area of the chain: each border's chord about the first begin point plus its arc's
/// segment. Positive counter-clockwise.
double SignedChainArea(const BorderList& borders);

/// Point location against a chain that closes (gaps as `IsChainGap` reads them), through a box
/// grid, answering as the area with these borders answers: the box test, the on-outline test,
/// then the crossing parity. Built once, it serves many points in O(local) time each. The last
/// few answers are kept: the borders of a chain, tested in turn, share their ends, and the last
/// one ends where the first began.
class ChainLocator {
 public:
  /// Takes the borders of the closed polyline `outline` (`AppendOutlineBorders`).
  explicit ChainLocator(const ZrDbPLine& outline);
  /// Takes the borders of an area's outline polyline, read through its ring. When they are the
  /// area's borders themselves (`OutlineRing::IsOwnChain`) it reads those, which must then outlive
  /// the locator, instead of a copy.
  explicit ChainLocator(const OutlineRing& outline);
  ChainLocator(const ChainLocator&) = delete;
  ChainLocator& operator=(const ChainLocator&) = delete;
  ~ChainLocator() = default;

  /// 0 outside, 1 inside, 2 on the outline within `tol`.
  int Mode(const AcGePoint3d& pt, double tol) const;
  int IsPtOut(const AcGePoint3d& pt, double tol) const { return Mode(pt, tol) == 0 ? 1 : 0; }
  int IsPtIn(const AcGePoint3d& pt, double tol) const { return Mode(pt, tol) == 1 ? 1 : 0; }

 private:
  /// A point located, with its tolerance and answer.
  struct Located {
    AcGePoint3d pt;
    double tol = 0.0;
    int mode = 0;
  };

  /// Reads `shared` when given, else its own `borders`.
  ChainLocator(BorderList borders, const BorderList* shared);
  template <class Outline>
  static BorderList Build(const Outline& outline);
  int Locate(const AcGePoint3d& pt, double tol) const;

  BorderList m_owned;
  const BorderList& m_borders;
  CZrGeExtents m_extents;
  BoxGrid m_grid;
  mutable std::vector<int> m_near;
  mutable std::vector<int> m_candidates;
  /// Room for the corners of a square: the ends of four borders that close.
  static constexpr std::size_t kKept = 4;
  mutable std::array<Located, kKept> m_kept;
  mutable std::size_t m_keptCount = 0;
  mutable std::size_t m_nextKept = 0;
};

/// 1 when pt lies beyond the box grown by `tol` in x or y (strict comparisons; z not tested).
bool IsOutsideBox(const CZrGeExtents& box, const AcGePoint3d& pt, double tol);

/// The union of the borders' boxes; the all-zero invalid box without borders.
CZrGeExtents ExtentsOf(const BorderList& borders);

/// Lists with at most this many pairs are visited by the plain double loop.
inline constexpr long long kPlainPairLimit = 256;

/// For each border of `outer`, the indexes, ascending, of the borders of `inner` whose boxes lie
/// within `reach` of its own. A border whose box, grown by `reach`, is not finite is near every
/// border, and so is every border of `inner` whose box is not finite.
std::vector<std::vector<int>> NearColumns(const BorderList& outer, const BorderList& inner, double reach);

/// Calls `visitRow(i, columns)` for each border i of `outer` in ascending order, `columns` being
/// the ascending indexes of the borders of `inner` to pair it with: every one when the lists are
/// short, otherwise all but those whose boxes lie more than `reach` apart (`NearColumns`). Stops
/// as soon as `visitRow` returns true, and then returns true.
template <class VisitRow>
bool VisitNearRows(const BorderList& outer, const BorderList& inner, double reach, VisitRow visitRow) {
  const int n = static_cast<int>(outer.GetSize());
  if (static_cast<long long>(n) * inner.GetSize() <= kPlainPairLimit) {
    for (int i = 0; i < n; ++i) {
      if (visitRow(i, AllIndexes(inner))) return true;
    }
    return false;
  }
  const std::vector<std::vector<int>> near = NearColumns(outer, inner, reach);
  for (int i = 0; i < n; ++i) {
    if (visitRow(i, near[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

/// Calls `visit(i, j)` for border i of `outer` and j of `inner`, i ascending and j ascending
/// within each i, as the double loop would, leaving out only pairs whose boxes lie more than
/// `reach` apart (`VisitNearRows`). Stops as soon as `visit` returns true, and then returns true.
template <class Visit>
bool VisitNearPairs(const BorderList& outer, const BorderList& inner, double reach, Visit visit) {
  return VisitNearRows(outer, inner, reach, [&](int i, const auto& columns) {
    for (const int j : columns) {
      if (visit(i, j)) return true;
    }
    return false;
  });
}

/// Appends to `pts` the crossings of `a` with `b` as `a.IntersectWith(b, ..., tol)` reports them
/// (one or two points, or none).
inline void AppendCrossings(const CGeBorder& a, const CGeBorder& b, double tol, AcArray<AcGePoint3d>& pts) {
  int count = 0;
  AcGePoint3d p1;
  AcGePoint3d p2;
  a.IntersectWith(b, count, p1, p2, tol);
  if (count == 1 || count == 2) pts.append(p1);
  if (count == 2) pts.append(p2);
}

/// Appends to `pts` the crossings of `b` with the candidate borders in ascending order, as
/// `CGeBorder::IntersectWith` with `tol` reports them (one or two points each).
template <class Range>
void CollectCrossings(const BorderList& borders, const Range& candidates, const CGeBorder& b, double tol,
                      AcArray<AcGePoint3d>& pts) {
  const CGeBorder* data = borders.GetData();
  for (const int i : candidates) AppendCrossings(data[i], b, tol, pts);
}

}  // namespace quoin::planar
