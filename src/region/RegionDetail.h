// Building blocks shared by the sources of region analysis.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/region/CSeg.h>

#include <quoin/foundation/CZrGeExtents.h>

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <vector>

namespace quoin::region {

/// `out` becomes a copy of `borders`, in order.
inline void CopyBorders(const std::deque<CGeBorder>& borders, BorderList& out) {
  out.RemoveAll();
  out.SetSize(static_cast<INT_PTR>(borders.size()));
  INT_PTR i = 0;
  for (const CGeBorder& border : borders) out[i++] = border;
}

/// Drops the elements of `list` that are in `unwanted`, keeping the order of the rest, in one pass.
template <class T>
void Compact(CArray<T*, T*>& list, const std::unordered_set<const T*>& unwanted) {
  if (unwanted.empty()) return;
  INT_PTR kept = 0;
  const INT_PTR count = list.GetSize();
  for (INT_PTR i = 0; i < count; ++i) {
    if (!unwanted.contains(list[i])) list[kept++] = list[i];
  }
  if (kept < count) list.RemoveAt(kept, count - kept);
}

/// One segment holding the borders of `segs` (which must not be empty) as one chain: a copy of
/// the last, onto which the others are joined from the second-to-last back to the first.
inline CSeg JoinChain(const SegList& segs) {
  CSeg chain(*segs[segs.GetUpperBound()]);
  for (INT_PTR i = segs.GetUpperBound() - 1; i >= 0; --i) chain.Join(segs[i]);
  return chain;
}

/// An XY box.
struct Box {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;

  static Box Of(const CZrGeExtents& extents) {
    return Box{extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
  }
  /// Whether `inner` lies in this box grown by `margin`.
  bool Holds(const Box& inner, double margin) const {
    return inner.minX >= minX - margin && inner.minY >= minY - margin && inner.maxX <= maxX + margin &&
           inner.maxY <= maxY + margin;
  }
};

/// For every box of `queries`, the indexes of the boxes of `items` that overlap it once both are
/// grown by `margin`, ascending. A sweep along x: each pair is met when the later of the two opens.
inline std::vector<std::vector<int>> OverlappingBoxes(const std::vector<Box>& queries, const std::vector<Box>& items,
                                                      double margin) {
  std::vector<std::vector<int>> found(queries.size());
  struct Opening {
    double x;
    int index;
    bool isQuery;
  };
  std::vector<Opening> openings;
  openings.reserve(queries.size() + items.size());
  for (std::size_t i = 0; i < queries.size(); ++i) openings.push_back({queries[i].minX - margin, static_cast<int>(i), true});
  for (std::size_t i = 0; i < items.size(); ++i) openings.push_back({items[i].minX - margin, static_cast<int>(i), false});
  std::stable_sort(openings.begin(), openings.end(), [](const Opening& a, const Opening& b) { return a.x < b.x; });
  std::vector<int> openQueries;
  std::vector<int> openItems;
  auto meet = [&](std::vector<int>& open, const std::vector<Box>& boxes, const Box& box, double x, auto&& report) {
    std::size_t kept = 0;
    for (const int other : open) {
      const Box& candidate = boxes[static_cast<std::size_t>(other)];
      if (candidate.maxX + margin < x) continue;  // closed before this box opened
      open[kept++] = other;
      if (candidate.minY - margin <= box.maxY + margin && box.minY - margin <= candidate.maxY + margin) report(other);
    }
    open.resize(kept);
  };
  for (const Opening& opening : openings) {
    if (opening.isQuery) {
      const Box& box = queries[static_cast<std::size_t>(opening.index)];
      meet(openItems, items, box, opening.x, [&](int item) { found[static_cast<std::size_t>(opening.index)].push_back(item); });
      openQueries.push_back(opening.index);
    } else {
      const Box& box = items[static_cast<std::size_t>(opening.index)];
      meet(openQueries, queries, box, opening.x, [&](int query) { found[static_cast<std::size_t>(query)].push_back(opening.index); });
      openItems.push_back(opening.index);
    }
  }
  for (std::vector<int>& list : found) std::sort(list.begin(), list.end());
  return found;
}

}  // namespace quoin::region
