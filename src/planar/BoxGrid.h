// The window index of the layer: which boxes of a fixed list meet a box or hold a point. It
// lives in its header so that tests can hold it against a test of every box.
#pragma once

#include "planar/BoxXY.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace quoin::planar {

/// Which boxes of a fixed list meet a query box or hold a point, answered as a test of every box
/// would answer it, lowest index first. Boxes are filed in a uniform grid of square cells counted
/// from the lowest corner; cells are about as large as the boxes usually are, so that a few long
/// boxes do not coarsen the grid for all others. Those few, and boxes with a bound that is not
/// finite, are kept aside and tested by every query; a box that is not finite is named by every
/// query. A short list is not filed at all: a query tests each box, which costs less than
/// building and walking the grid.
class BoxGrid {
 public:
  BoxGrid() = default;
  explicit BoxGrid(std::vector<BoxXY> boxes) : BoxGrid(std::move(boxes), 0.0) {}
  /// The same with cells at least `leastCell` wide (ignored unless finite and positive): for
  /// boxes spread over the plane, where cells of the usual box would be mostly empty.
  BoxGrid(std::vector<BoxXY> boxes, double leastCell);

  /// Replaces `out` by the indexes, ascending, of the boxes that meet `query` and of those that
  /// are not finite. A query that is not finite names every box.
  void Query(const BoxXY& query, std::vector<int>& out) const;
  /// Replaces `out` by the indexes, ascending, of the boxes that hold (x, y) and of those that are
  /// not finite. A point that is not finite lies in no finite box.
  void Find(double x, double y, std::vector<int>& out) const;

  int Size() const { return static_cast<int>(m_boxes.size()); }
  /// Box `index` of the list.
  const BoxXY& Box(int index) const { return m_boxes[static_cast<std::size_t>(index)]; }

  /// Lists of at most this many boxes are searched box by box.
  static constexpr std::size_t kPlainLimit = 16;

 private:
  struct Entry {
    std::int64_t row;
    std::int64_t column;
    int box;
  };

  std::int64_t CellOf(double coordinate, double origin) const;
  /// Whether the box covers too many cells to be filed in each.
  bool IsWide(const BoxXY& box) const;
  double CountWide() const;
  /// Appends the filed boxes that meet the finite `query`, in no order and perhaps repeated.
  void CollectFiled(const BoxXY& query, std::vector<int>& out) const;
  /// Whether the list is short enough to go without a grid.
  bool IsPlain() const { return m_boxes.size() <= kPlainLimit; }
  /// Sorts the entries, filed box by box, by row, then column, then box: by counting when the
  /// rows and columns they span are not many more than the entries.
  void SortEntries();
  /// Moves the entries of `from` into `to` (of the same size) in ascending order of `key`, which
  /// is below `keys`, keeping the order of entries with equal keys.
  template <class Key>
  static void SortByCell(const std::vector<Entry>& from, std::vector<Entry>& to, std::size_t keys, Key key);
  /// Files the first entry of each row from the lowest occupied row to the highest, when those
  /// rows are not many more than the entries.
  void IndexRows();
  /// Appends the filed boxes of the rows `firstRow` to `lastRow` that meet `query`, row by row
  /// through the row index.
  void CollectByRows(const BoxXY& query, std::int64_t firstRow, std::int64_t lastRow,
                     std::int64_t firstColumn, std::int64_t lastColumn, std::vector<int>& out) const;

  std::vector<BoxXY> m_boxes;
  std::vector<Entry> m_entries;  ///< By row, then column, then box.
  std::vector<int> m_aside;      ///< Ascending.
  /// Where each row's entries begin, from `m_firstRow` on, with the end of the entries last;
  /// empty when the occupied rows lie too far apart for it.
  std::vector<std::size_t> m_rowStarts;
  std::int64_t m_firstRow = 0;
  double m_originX = 0.0;
  double m_originY = 0.0;
  double m_cell = 1.0;
};

// ---- Bodies ----

namespace box_grid {

/// A box covering more grid cells than this is kept aside and tested by every query, as long as
/// such boxes are no more than this few, or the square root of the count of boxes.
inline constexpr double kMaxCellsPerBox = 256.0;
inline constexpr double kFewAside = 64.0;
/// Cell numbers stay within this, so that they convert to integers exactly.
inline constexpr double kMaxCell = 1e15;
/// The rows from the lowest occupied to the highest are indexed, and entries are sorted by
/// counting, when the rows and columns they span are no more than this many per entry, plus a few.
inline constexpr std::size_t kRowsPerEntry = 2;
inline constexpr std::size_t kFewRows = 16;

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace box_grid

inline BoxGrid::BoxGrid(std::vector<BoxXY> boxes, double leastCell) : m_boxes(std::move(boxes)) {
  if (IsPlain()) return;
  std::vector<double> sizes;
  sizes.reserve(m_boxes.size());
  double lowX = box_grid::kInfinity;
  double lowY = box_grid::kInfinity;
  for (const BoxXY& box : m_boxes) {
    if (!box.IsFinite()) continue;
    lowX = std::min(lowX, box.minX);
    lowY = std::min(lowY, box.minY);
    sizes.push_back(std::max(box.maxX - box.minX, box.maxY - box.minY));
  }
  if (!sizes.empty()) {
    // Cells of the median size keep a few long boxes from coarsening the grid for all others;
    // those few are kept aside. When they are more than a few, the cells grow until they are not.
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    m_originX = lowX;
    m_originY = lowY;
    m_cell = *middle > 0.0 && std::isfinite(*middle) ? *middle : 1.0;
    if (leastCell > 0.0 && std::isfinite(leastCell)) m_cell = std::max(m_cell, leastCell);
    const double fewAside = std::max(box_grid::kFewAside, std::sqrt(static_cast<double>(sizes.size())));
    while (CountWide() > fewAside) m_cell *= 2.0;
  }
  for (int i = 0; i < Size(); ++i) {
    const BoxXY& box = m_boxes[static_cast<std::size_t>(i)];
    if (!box.IsFinite() || IsWide(box)) {
      m_aside.push_back(i);
      continue;
    }
    for (std::int64_t row = CellOf(box.minY, m_originY); row <= CellOf(box.maxY, m_originY); ++row)
      for (std::int64_t column = CellOf(box.minX, m_originX); column <= CellOf(box.maxX, m_originX); ++column)
        m_entries.push_back({row, column, i});
  }
  SortEntries();
  IndexRows();
}

inline void BoxGrid::SortEntries() {
  if (m_entries.empty()) return;
  std::int64_t firstRow = m_entries.front().row;
  std::int64_t lastRow = firstRow;
  std::int64_t firstColumn = m_entries.front().column;
  std::int64_t lastColumn = firstColumn;
  for (const Entry& entry : m_entries) {
    firstRow = std::min(firstRow, entry.row);
    lastRow = std::max(lastRow, entry.row);
    firstColumn = std::min(firstColumn, entry.column);
    lastColumn = std::max(lastColumn, entry.column);
  }
  const std::size_t fewCells = box_grid::kRowsPerEntry * m_entries.size() + box_grid::kFewRows;
  const auto rows = static_cast<std::uint64_t>(lastRow - firstRow) + 1;
  const auto columns = static_cast<std::uint64_t>(lastColumn - firstColumn) + 1;
  if (rows > fewCells || columns > fewCells) {
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.row, a.column, a.box) < std::tie(b.row, b.column, b.box);
    });
    return;
  }
  // The entries were filed box by box, so a stable sort by column and then by row leaves them by
  // row, column and box.
  std::vector<Entry> byColumn(m_entries.size());
  SortByCell(m_entries, byColumn, static_cast<std::size_t>(columns),
             [&](const Entry& entry) { return static_cast<std::size_t>(entry.column - firstColumn); });
  SortByCell(byColumn, m_entries, static_cast<std::size_t>(rows),
             [&](const Entry& entry) { return static_cast<std::size_t>(entry.row - firstRow); });
}

template <class Key>
void BoxGrid::SortByCell(const std::vector<Entry>& from, std::vector<Entry>& to, std::size_t keys, Key key) {
  std::vector<std::size_t> starts(keys + 1, 0);
  for (const Entry& entry : from) ++starts[key(entry) + 1];
  for (std::size_t k = 1; k <= keys; ++k) starts[k] += starts[k - 1];
  for (const Entry& entry : from) to[starts[key(entry)]++] = entry;
}

inline void BoxGrid::IndexRows() {
  if (m_entries.empty()) return;
  m_firstRow = m_entries.front().row;
  const auto span = static_cast<std::uint64_t>(m_entries.back().row - m_firstRow) + 1;
  if (span > box_grid::kRowsPerEntry * m_entries.size() + box_grid::kFewRows) return;
  m_rowStarts.assign(static_cast<std::size_t>(span) + 1, m_entries.size());
  for (std::size_t k = m_entries.size(); k-- > 0;) {
    m_rowStarts[static_cast<std::size_t>(m_entries[k].row - m_firstRow)] = k;
  }
  // A row without entries begins where the next occupied one does.
  for (std::size_t row = m_rowStarts.size() - 1; row-- > 0;) {
    m_rowStarts[row] = std::min(m_rowStarts[row], m_rowStarts[row + 1]);
  }
}

inline void BoxGrid::CollectByRows(const BoxXY& query, std::int64_t firstRow, std::int64_t lastRow,
                                   std::int64_t firstColumn, std::int64_t lastColumn,
                                   std::vector<int>& out) const {
  const std::int64_t rows = static_cast<std::int64_t>(m_rowStarts.size()) - 1;
  const std::int64_t from = std::max<std::int64_t>(firstRow - m_firstRow, 0);
  const std::int64_t to = std::min<std::int64_t>(lastRow - m_firstRow, rows - 1);
  for (std::int64_t row = from; row <= to; ++row) {
    const auto begin =
        m_entries.begin() + static_cast<std::ptrdiff_t>(m_rowStarts[static_cast<std::size_t>(row)]);
    const auto end =
        m_entries.begin() + static_cast<std::ptrdiff_t>(m_rowStarts[static_cast<std::size_t>(row) + 1]);
    auto entry = std::partition_point(begin, end, [&](const Entry& e) { return e.column < firstColumn; });
    for (; entry != end && entry->column <= lastColumn; ++entry) {
      if (m_boxes[static_cast<std::size_t>(entry->box)].Meets(query)) out.push_back(entry->box);
    }
  }
}

inline bool BoxGrid::IsWide(const BoxXY& box) const {
  const double across = static_cast<double>(CellOf(box.maxX, m_originX) - CellOf(box.minX, m_originX)) + 1.0;
  const double up = static_cast<double>(CellOf(box.maxY, m_originY) - CellOf(box.minY, m_originY)) + 1.0;
  return across * up > box_grid::kMaxCellsPerBox;
}

inline double BoxGrid::CountWide() const {
  double wide = 0.0;
  for (const BoxXY& box : m_boxes)
    if (box.IsFinite() && IsWide(box)) ++wide;
  return wide;
}

inline std::int64_t BoxGrid::CellOf(double coordinate, double origin) const {
  // Monotonic in the coordinate, so a box's cells always include those of the points it holds.
  // Rounded down after the clamp, which gives the same cell as clamping the rounded value, as the
  // bounds are whole; within them the conversion and its way back are exact.
  const double cell = std::clamp((coordinate - origin) / m_cell, -box_grid::kMaxCell, box_grid::kMaxCell);
  const auto truncated = static_cast<std::int64_t>(cell);
  return static_cast<double>(truncated) > cell ? truncated - 1 : truncated;
}

inline void BoxGrid::CollectFiled(const BoxXY& query, std::vector<int>& out) const {
  const std::int64_t lastRow = CellOf(query.maxY, m_originY);
  const std::int64_t firstColumn = CellOf(query.minX, m_originX);
  const std::int64_t lastColumn = CellOf(query.maxX, m_originX);
  if (!m_rowStarts.empty()) {
    CollectByRows(query, CellOf(query.minY, m_originY), lastRow, firstColumn, lastColumn, out);
    return;
  }
  const auto from = [&](auto first, std::int64_t row) {
    return std::lower_bound(first, m_entries.end(), std::pair(row, firstColumn),
                            [](const Entry& e, const std::pair<std::int64_t, std::int64_t>& cell) {
                              return std::tie(e.row, e.column) < std::tie(cell.first, cell.second);
                            });
  };
  // Walk the occupied rows of the query's band, skipping in each to the query's first column.
  auto entry = from(m_entries.begin(), CellOf(query.minY, m_originY));
  while (entry != m_entries.end() && entry->row <= lastRow) {
    if (entry->column < firstColumn) {
      entry = from(entry, entry->row);
    } else if (entry->column > lastColumn) {
      entry = from(entry, entry->row + 1);
    } else {
      if (m_boxes[static_cast<std::size_t>(entry->box)].Meets(query)) out.push_back(entry->box);
      ++entry;
    }
  }
}

inline void BoxGrid::Query(const BoxXY& query, std::vector<int>& out) const {
  out.clear();
  if (!query.IsFinite()) {
    out.resize(m_boxes.size());
    std::iota(out.begin(), out.end(), 0);
    return;
  }
  if (IsPlain()) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
      if (!m_boxes[i].IsFinite() || m_boxes[i].Meets(query)) out.push_back(static_cast<int>(i));
    }
    return;
  }
  CollectFiled(query, out);
  for (const int index : m_aside) {
    const BoxXY& box = m_boxes[static_cast<std::size_t>(index)];
    if (!box.IsFinite() || box.Meets(query)) out.push_back(index);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

inline void BoxGrid::Find(double x, double y, std::vector<int>& out) const {
  if (std::isfinite(x) && std::isfinite(y)) {
    Query({x, y, x, y}, out);
    return;
  }
  out.clear();
  if (IsPlain()) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
      if (!m_boxes[i].IsFinite()) out.push_back(static_cast<int>(i));
    }
    return;
  }
  for (const int index : m_aside) {
    if (!m_boxes[static_cast<std::size_t>(index)].IsFinite()) out.push_back(index);
  }
}

}  // namespace quoin::planar
