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

namespace box_sweep {

/// Consecutive boxes taken together by `OverlappingColumnsInRuns`.
inline constexpr std::size_t kRunLength = 16;
/// Box tests per box of both lists beyond which pairing runs first does not pay.
inline constexpr std::size_t kTestsPerBox = 8;

/// Whether the box has no NaN bound and is not turned inside out on either axis.
inline bool IsOrdinary(const BoxXY& box) {
  return !box.HasNaN() && box.minX <= box.maxX && box.minY <= box.maxY;
}

/// The box around each run of `kRunLength` consecutive boxes, the last run perhaps shorter.
inline std::vector<BoxXY> RunBoxes(const std::vector<BoxXY>& boxes) {
  std::vector<BoxXY> runs;
  runs.reserve((boxes.size() + kRunLength - 1) / kRunLength);
  for (std::size_t first = 0; first < boxes.size(); first += kRunLength) {
    BoxXY run = boxes[first];
    for (std::size_t i = first + 1; i < std::min(first + kRunLength, boxes.size()); ++i) {
      run.minX = std::min(run.minX, boxes[i].minX);
      run.minY = std::min(run.minY, boxes[i].minY);
      run.maxX = std::max(run.maxX, boxes[i].maxX);
      run.maxY = std::max(run.maxY, boxes[i].maxY);
    }
    runs.push_back(run);
  }
  return runs;
}

}  // namespace box_sweep

/// `OverlappingColumns(rows, {}, columns, {})`, found faster where consecutive boxes of each list
/// lie near each other, as the edges of a contour in order do: runs of consecutive boxes are
/// paired by the boxes around them first, and only the boxes of runs that overlap are tried
/// against each other. Where that would try too many pairs, or a box is not ordinary, the sweep
/// over all the boxes answers.
inline std::vector<std::vector<int>> OverlappingColumnsInRuns(const std::vector<BoxXY>& rows,
                                                              const std::vector<BoxXY>& columns) {
  using namespace box_sweep;
  const auto allOrdinary = [](const std::vector<BoxXY>& boxes) {
    return std::all_of(boxes.begin(), boxes.end(), IsOrdinary);
  };
  if (!allOrdinary(rows) || !allOrdinary(columns)) return OverlappingColumns(rows, {}, columns, {});
  const std::vector<std::vector<int>> runPairs =
      OverlappingColumns(RunBoxes(rows), {}, RunBoxes(columns), {});
  const auto runSize = [](std::size_t run, std::size_t count) {
    return std::min(kRunLength, count - run * kRunLength);
  };
  std::size_t tests = 0;
  for (std::size_t r = 0; r < runPairs.size(); ++r) {
    for (const int c : runPairs[r])
      tests += runSize(r, rows.size()) * runSize(static_cast<std::size_t>(c), columns.size());
  }
  if (tests > kTestsPerBox * (rows.size() + columns.size())) return OverlappingColumns(rows, {}, columns, {});

  // Runs of columns come in ascending order, and so do the columns within each: every row's list
  // is ascending as it is built.
  std::vector<std::vector<int>> found(rows.size());
  for (std::size_t r = 0; r < runPairs.size(); ++r) {
    const std::size_t lastRow = r * kRunLength + runSize(r, rows.size());
    for (const int c : runPairs[r]) {
      const std::size_t firstColumn = static_cast<std::size_t>(c) * kRunLength;
      const std::size_t lastColumn = firstColumn + runSize(static_cast<std::size_t>(c), columns.size());
      for (std::size_t i = r * kRunLength; i < lastRow; ++i) {
        for (std::size_t j = firstColumn; j < lastColumn; ++j) {
          if (rows[i].Meets(columns[j])) found[i].push_back(static_cast<int>(j));
        }
      }
    }
  }
  return found;
}

}  // namespace quoin::planar
