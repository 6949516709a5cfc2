// The pairs of boxes of two lists that overlap, found by a sweep along x instead of trying every
// pair, and listed in the order a loop over every pair would meet them. Every pair loop of the
// layer that skips pairs by their boxes goes through here.
#pragma once

#include "planar/BoxXY.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace quoin::planar {

namespace box_sweep {

inline bool IsFlagged(const std::vector<bool>& flags, std::size_t index) {
  return index < flags.size() && flags[index];
}

/// One box entering the sweep: where it starts along x, which list, and its index there.
struct Entry {
  double minX;
  int index;
  bool isRow;
};

/// A box the sweep has reached and not yet left, with a copy of its bounds so that the scans of
/// the active boxes stay in one block of memory.
struct Active {
  BoxXY box;
  int index;
};

/// Tests `box` against the boxes still active in `active`, dropping those the sweep has left
/// behind (they end before `box` begins, so before every box still to come), and reports the
/// index of each box it overlaps.
template <class Report>
inline void MeetActive(const BoxXY& box, std::vector<Active>& active, Report report) {
  for (std::size_t k = 0; k < active.size();) {
    const BoxXY& other = active[k].box;
    if (other.maxX < box.minX) {
      active[k] = active.back();
      active.pop_back();
      continue;
    }
    if (box.minY <= other.maxY && other.minY <= box.maxY) report(active[k].index);
    ++k;
  }
}

}  // namespace box_sweep

/// For each box of `rows` in order, the indexes of the boxes of `columns` that it overlaps
/// (closed intervals on both axes, so touching boxes overlap), ascending. A row or column flagged
/// in `rowWide` or `columnWide` (sized like its list, or empty for none), and any box with a NaN
/// bound, is paired with every box of the other list, as the plain loop over all pairs would.
/// The result holds one list per row.
inline std::vector<std::vector<int>> OverlappingColumns(const std::vector<BoxXY>& rows,
                                                        const std::vector<bool>& rowWide,
                                                        const std::vector<BoxXY>& columns,
                                                        const std::vector<bool>& columnWide) {
  using namespace box_sweep;
  std::vector<bool> wideRow(rows.size());
  std::vector<int> wideColumns;
  std::vector<Entry> entries;
  entries.reserve(rows.size() + columns.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    wideRow[i] = IsFlagged(rowWide, i) || rows[i].HasNaN();
    if (!wideRow[i]) entries.push_back({rows[i].minX, static_cast<int>(i), true});
  }
  for (std::size_t j = 0; j < columns.size(); ++j) {
    if (IsFlagged(columnWide, j) || columns[j].HasNaN()) {
      wideColumns.push_back(static_cast<int>(j));
    } else {
      entries.push_back({columns[j].minX, static_cast<int>(j), false});
    }
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.minX < b.minX; });

  // The pairs as the sweep meets them, row first; then gathered row by row.
  std::vector<std::pair<int, int>> pairs;
  std::vector<Active> activeRows;
  std::vector<Active> activeColumns;
  for (const Entry& entry : entries) {
    if (entry.isRow) {
      const BoxXY& box = rows[static_cast<std::size_t>(entry.index)];
      MeetActive(box, activeColumns, [&](int column) { pairs.emplace_back(entry.index, column); });
      activeRows.push_back({box, entry.index});
    } else {
      const BoxXY& box = columns[static_cast<std::size_t>(entry.index)];
      MeetActive(box, activeRows, [&](int row) { pairs.emplace_back(row, entry.index); });
      activeColumns.push_back({box, entry.index});
    }
  }

  std::vector<std::size_t> counts(rows.size(), wideColumns.size());
  for (const auto& [row, column] : pairs) ++counts[static_cast<std::size_t>(row)];
  std::vector<std::vector<int>> found(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (wideRow[i]) {
      found[i].resize(columns.size());
      std::iota(found[i].begin(), found[i].end(), 0);
    } else if (counts[i] > 0) {
      found[i].reserve(counts[i]);
      found[i].assign(wideColumns.begin(), wideColumns.end());
    }
  }
  for (const auto& [row, column] : pairs) found[static_cast<std::size_t>(row)].push_back(column);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!wideRow[i]) std::sort(found[i].begin(), found[i].end());
  return found;
}

}  // namespace quoin::planar
