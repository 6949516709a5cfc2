// The pairs of boxes of two lists that overlap, found by a sweep along x instead of trying every
// pair, and listed in the order a loop over every pair would meet them. Every pair loop of the
// layer that skips pairs by their boxes goes through here.
#pragma once

#include "planar/BoxXY.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace quoin::planar {

namespace box_sweep {

inline bool IsFlagged(const std::vector<bool>& flags, std::size_t index) {
  return index < flags.size() && flags[index];
}

inline bool OverlapInY(const BoxXY& a, const BoxXY& b) {
  return a.minY <= b.maxY && b.minY <= a.maxY;
}

/// One box entering the sweep: which list, and its index there.
struct Entry {
  bool isRow;
  int index;
};

/// Tests `box` against the boxes still active in `active`, dropping those the sweep has left
/// behind (they end before `box` begins, so before every box still to come), and reports each
/// overlap.
template <class Report>
inline void MeetActive(const BoxXY& box, const std::vector<BoxXY>& boxes, std::vector<int>& active,
                       Report report) {
  for (std::size_t k = 0; k < active.size();) {
    const BoxXY& other = boxes[static_cast<std::size_t>(active[k])];
    if (other.maxX < box.minX) {
      active[k] = active.back();
      active.pop_back();
      continue;
    }
    if (OverlapInY(box, other)) report(active[k]);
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
  std::vector<std::vector<int>> found(rows.size());
  std::vector<bool> wideRow(rows.size());
  std::vector<int> wideColumns;
  std::vector<Entry> entries;
  entries.reserve(rows.size() + columns.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    wideRow[i] = IsFlagged(rowWide, i) || rows[i].HasNaN();
    if (!wideRow[i]) entries.push_back({true, static_cast<int>(i)});
  }
  for (std::size_t j = 0; j < columns.size(); ++j) {
    if (IsFlagged(columnWide, j) || columns[j].HasNaN()) {
      wideColumns.push_back(static_cast<int>(j));
    } else {
      entries.push_back({false, static_cast<int>(j)});
    }
  }

  const auto boxOf = [&](const Entry& e) -> const BoxXY& {
    return e.isRow ? rows[static_cast<std::size_t>(e.index)] : columns[static_cast<std::size_t>(e.index)];
  };
  std::sort(entries.begin(), entries.end(),
            [&](const Entry& a, const Entry& b) { return boxOf(a).minX < boxOf(b).minX; });

  std::vector<int> activeRows;
  std::vector<int> activeColumns;
  for (const Entry& entry : entries) {
    const BoxXY& box = boxOf(entry);
    if (entry.isRow) {
      MeetActive(box, columns, activeColumns,
                 [&](int column) { found[static_cast<std::size_t>(entry.index)].push_back(column); });
      activeRows.push_back(entry.index);
    } else {
      MeetActive(box, rows, activeRows,
                 [&](int row) { found[static_cast<std::size_t>(row)].push_back(entry.index); });
      activeColumns.push_back(entry.index);
    }
  }

  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<int>& list = found[i];
    if (wideRow[i]) {
      list.resize(columns.size());
      std::iota(list.begin(), list.end(), 0);
      continue;
    }
    list.insert(list.end(), wideColumns.begin(), wideColumns.end());
    std::sort(list.begin(), list.end());
  }
  return found;
}

}  // namespace quoin::planar
