// Building blocks shared by the sources of region analysis.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/region/CAreaAnalyse.h>
#include <quoin/region/CSeg.h>

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/index/CBoundIntersect.h>
#include <quoin/index/_boundInItem.h>

#include "index/CoordinateRule.h"
#include "planar/BoxGrid.h"
#include "planar/BoxXY.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quoin::region {

/// A mark that no segment, node or region carries yet. The steps of an analysis tell the elements
/// they single out (those still to visit, those met, those to drop from a list) by a mark of their
/// own, so that no step clears another's, and test them in place: no set of pointers is hashed or
/// sorted for it.
inline std::uint64_t NewMark() {
  static std::atomic<std::uint64_t> marks{1};
  return marks.fetch_add(1, std::memory_order_relaxed);
}

/// The order in which the region operations hand out the types of regions asked for.
inline constexpr std::array<int, 7> kRegionTypeOrder{
    kRegionLonely,      kRegionSmallest, kRegionSmallestRing, kRegionLargest,
    kRegionLargestRing, kRegionMiddle,   kRegionMiddleRing};

/// Finds the regions of the borders that `breakInto` writes into the list it is given, points
/// within `pointTol` one, and appends each type of region, in the order of `kRegionTypeOrder`, to
/// the list `listOf(flag)` names (none where it is null). The broken borders go as soon as the
/// regions are found. 0 when the analysis finds none, else 1.
template <class BreakInto, class ListOf>
int FindRegions(BreakInto breakInto, double pointTol, int markOuter, ListOf listOf) {
  CAreaAnalyse analyse;
  analyse.SetTol(pointTol);
  {
    BorderList broken;
    breakInto(broken);
    if (analyse.Anayse(broken, markOuter) == 0) return 0;
  }
  for (const int flag : kRegionTypeOrder) {
    if (auto* list = listOf(flag); list != nullptr) analyse.GetArea(*list, flag);
  }
  return 1;
}

/// Drops the elements of `list` for which `unwanted` holds, keeping the order of the rest, in one
/// pass.
template <class T, class Unwanted>
void CompactIf(CArray<T*, T*>& list, Unwanted unwanted) {
  INT_PTR kept = 0;
  const INT_PTR count = list.GetSize();
  for (INT_PTR i = 0; i < count; ++i) {
    if (!unwanted(list[i])) list[kept++] = list[i];
  }
  if (kept < count) list.RemoveAt(kept, count - kept);
}

/// Drops the elements of `list` that are in `unwanted`, keeping the order of the rest, in one pass.
template <class T>
void Compact(CArray<T*, T*>& list, const std::unordered_set<const T*>& unwanted) {
  if (unwanted.empty()) return;
  CompactIf(list, [&unwanted](const T* item) { return unwanted.contains(item); });
}

/// One segment holding the borders of `segs` (which must not be empty) as one chain: a copy of
/// the last, onto which the others are joined from the second-to-last back to the first.
inline CSeg JoinChain(const SegList& segs) {
  CSeg chain(*segs[segs.GetUpperBound()]);
  for (INT_PTR i = segs.GetUpperBound() - 1; i >= 0; --i) chain.Join(segs[i]);
  return chain;
}

using Box = quoin::planar::BoxXY;

/// The boxes of `OverlappingBoxes` found for each query, in order of the queries, in one list.
struct BoxOverlaps {
  /// The indexes found for query `i`, ascending.
  std::span<const int> operator[](std::size_t i) const {
    return std::span<const int>(found).subspan(starts[i], starts[i + 1] - starts[i]);
  }

  std::vector<std::size_t> starts{0};  ///< Where each query's indexes begin, then the end.
  std::vector<int> found;
};

namespace overlapping_boxes {

/// The least cell for a grid over boxes that tile an area rather than string along lines: about
/// one cell per box over the boxes' extent, and never more cells across a side than boxes.
inline double SpreadCell(const std::vector<Box>& boxes) {
  Box extent{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  double count = 0.0;
  for (const Box& box : boxes) {
    if (!box.IsFinite()) continue;
    extent = {std::min(extent.minX, box.minX), std::min(extent.minY, box.minY),
              std::max(extent.maxX, box.maxX), std::max(extent.maxY, box.maxY)};
    ++count;
  }
  if (count == 0.0) return 0.0;
  const double width = extent.maxX - extent.minX;
  const double height = extent.maxY - extent.minY;
  return std::max(std::sqrt(width * height / count), std::max(width, height) / count);
}

}  // namespace overlapping_boxes

/// For every box of `queries`, the indexes of the boxes of `items` that overlap it once both are
/// grown by `margin`, ascending: overlap as the box index rules it (closed, within its coordinate
/// tolerance; a box with a NaN bound overlaps nothing). A grid over `items` names a few boxes
/// around each query, and the rule decides among them.
inline BoxOverlaps OverlappingBoxes(const std::vector<Box>& queries, const std::vector<Box>& items,
                                    double margin) {
  BoxOverlaps overlaps;
  overlaps.starts.reserve(queries.size() + 1);
  if (items.empty()) {
    overlaps.starts.resize(queries.size() + 1, 0);
    return overlaps;
  }
  using Bounds = std::array<double, 4>;
  // Minima first, as the index sets its boxes: a pair that is not in order is swapped.
  const auto grown = [margin](const Box& box) {
    Bounds bounds{box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
    quoin::index::NormaliseBox(bounds.data());
    return bounds;
  };
  std::vector<Bounds> itemBounds;
  std::vector<Box> filed;
  itemBounds.reserve(items.size());
  filed.reserve(items.size());
  for (const Box& item : items) {
    const Bounds& bounds = itemBounds.emplace_back(grown(item));
    filed.push_back({bounds[0], bounds[1], bounds[2], bounds[3]});
  }
  const double leastCell = overlapping_boxes::SpreadCell(filed);
  const quoin::planar::BoxGrid grid(std::move(filed), leastCell);
  overlaps.found.reserve(queries.size());
  std::vector<int> near;
  for (const Box& query : queries) {
    const Bounds bounds = grown(query);
    // The rule lets boxes apart by less than its tolerance overlap; the grid's wider search also
    // covers the rounding of the rule's differences far from the origin.
    const double scale =
        std::max({std::abs(bounds[0]), std::abs(bounds[1]), std::abs(bounds[2]), std::abs(bounds[3])});
    const double reach = 2.0 * quoin::index::kTolerance + 1e-12 * (1.0 + scale);
    grid.Query(Box{bounds[0], bounds[1], bounds[2], bounds[3]}.Grown(reach), near);
    for (const int j : near) {
      if (quoin::index::BoxesOverlap(bounds.data(), itemBounds[static_cast<std::size_t>(j)].data()))
        overlaps.found.push_back(j);
    }
    overlaps.starts.push_back(overlaps.found.size());
  }
  return overlaps;
}

}  // namespace quoin::region
