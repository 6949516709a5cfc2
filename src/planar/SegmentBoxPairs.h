// The pairs of boxes of two lists that overlap, found by a sweep along x instead of trying every
// pair, and listed in the order a loop over every pair would meet them.
#pragma once

#include <utility>
#include <vector>

namespace quoin::planar {

/// An axis-aligned box in XY. A box with a NaN bound has no known extent.
struct XYBox {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
};

/// For each box of `rows` in order, the indexes of the boxes of `columns` that it overlaps
/// (closed intervals on both axes, so touching boxes overlap), ascending. A row or column flagged
/// in `rowWide` or `columnWide` (sized like its list, or empty for none), and any box with a NaN
/// bound, is paired with every box of the other list, as the plain loop over all pairs would.
/// The result holds one list per row.
std::vector<std::vector<int>> OverlappingColumns(const std::vector<XYBox>& rows, const std::vector<bool>& rowWide,
                                                 const std::vector<XYBox>& columns,
                                                 const std::vector<bool>& columnWide);

}  // namespace quoin::planar
