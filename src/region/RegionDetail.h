// Building blocks shared by the sources of region analysis.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/region/CSeg.h>

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/index/CBoundIntersect.h>
#include <quoin/index/_boundInItem.h>

#include "planar/BoxXY.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace quoin::region {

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

using Box = quoin::planar::BoxXY;

/// For every box of `queries`, the indexes of the boxes of `items` that overlap it once both are
/// grown by `margin`, ascending.
inline std::vector<std::vector<int>> OverlappingBoxes(const std::vector<Box>& queries,
                                                      const std::vector<Box>& items, double margin) {
  std::vector<std::vector<int>> found(queries.size());
  if (queries.empty() || items.empty()) return found;
  CBoundIntersect index;
  auto add = [&index, margin](__int64 id, const Box& box, int side) {
    double grown[4] = {box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
    index.AddRegion(id, grown, side);
  };
  const auto first = static_cast<__int64>(queries.size());
  for (std::size_t i = 0; i < queries.size(); ++i) add(static_cast<__int64>(i), queries[i], 0);
  for (std::size_t i = 0; i < items.size(); ++i) add(first + static_cast<__int64>(i), items[i], 1);
  std::vector<_boundInItem> ofQueries;
  std::vector<_boundInItem> ofItems;
  index.GetInBound(ofQueries, ofItems);
  for (const _boundInItem& result : ofQueries) {
    std::vector<int>& list = found[static_cast<std::size_t>(result.key)];
    for (const __int64 id : result.ids) list.push_back(static_cast<int>(id - first));
    std::sort(list.begin(), list.end());
  }
  return found;
}

}  // namespace quoin::region
