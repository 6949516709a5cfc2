// The one-class sweep of a box index, handed out as flat arrays.
#pragma once

#include <quoin/index/CBoundIntersect.h>
#include <quoin/platform/Types.h>

#include <cstddef>
#include <span>
#include <vector>

namespace quoin::index {

/// What one sweep found, by box number (the order in which the boxes first start): each box's id,
/// the ids of the boxes overlapping it in the order `CBoundIntersect::GetInBound` lists them,
/// and the boxes in the order that lists its results.
struct SweptIds {
  std::vector<__int64> keys;       ///< By box: its id.
  std::vector<int> ended;          ///< The boxes in the order of their right edges.
  std::vector<std::size_t> first;  ///< By box: where its ids start in `ids`; one more at the end.
  std::vector<__int64> ids;

  /// The ids of the boxes overlapping `box`.
  std::span<const __int64> IdsOf(int box) const;
};

/// Sorts `boxes` and sweeps them as `CBoundIntersect::GetInBound` does, without a heap result per
/// box.
SweptIds SweepBoxes(CBoundIntersect& boxes);

}  // namespace quoin::index
