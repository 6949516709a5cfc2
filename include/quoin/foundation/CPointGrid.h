// The point grid: which of the points added so far lie within a tolerance of a given point.
// It serves node snapping, vertex welding and duplicate removal.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// A hash grid of square cells of side twice `tol` over the points added so far, so that a query
/// visits two cells along each axis, rarely three. It answers the same as a loop over every added
/// point would, whatever the coordinates: cells are counted from
/// the first point added, saturate instead of overflowing, and a query box is widened by a few
/// rounding errors so that no point near a cell's side is missed. A query that would cover more
/// cells than there are points (a huge or infinite tolerance) runs the plain loop instead.
///
/// Points are numbered in the order they are added, from 0. A point with a NaN coordinate is
/// within no tolerance of anything. A tolerance that is negative or NaN makes nothing near; 0
/// with `Bound::kUpTo` finds exact repeats only.
class QUOIN_API CPointGrid {
 public:
  /// How far apart two points are.
  enum class Metric {
    kDistance,   ///< Euclidean distance, as `distanceTo`.
    kEveryAxis,  ///< Largest coordinate difference: near when near on every axis, as `zrcommon::IsSamePt`.
  };
  /// Whether a point exactly `tol` away is near.
  enum class Bound {
    kBelow,  ///< Nearer than `tol`, strictly.
    kUpTo,   ///< At most `tol` away.
  };
  /// Which coordinates count; with `kXY` z is ignored and 2D points behave as in the plane.
  enum class Axes { kXY, kXYZ };

  explicit CPointGrid(double tol, Metric metric = Metric::kDistance, Bound bound = Bound::kBelow,
                      Axes axes = Axes::kXYZ);

  /// Makes room for `count` points without growing again.
  void Reserve(int count);

  /// Adds the point and returns its number.
  int Add(const AcGePoint3d& point);
  int Add(const AcGePoint2d& point) { return Add(AcGePoint3d(point.x, point.y, 0.0)); }

  /// The lowest number of an added point near `point`; -1 when there is none.
  int FindLowest(const AcGePoint3d& point) const;
  int FindLowest(const AcGePoint2d& point) const { return FindLowest(AcGePoint3d(point.x, point.y, 0.0)); }

  /// Whether some added point is near `point`.
  bool HasNear(const AcGePoint3d& point) const;
  bool HasNear(const AcGePoint2d& point) const { return HasNear(AcGePoint3d(point.x, point.y, 0.0)); }

  /// The lowest number of an added point near `point`; when there is none, `point` is added and
  /// its new number returned. Snapping every point this way maps each one to its first neighbour.
  int FindOrAdd(const AcGePoint3d& point);

  /// Whether some two of `points` are near each other, as this grid measures it, whatever it
  /// holds; a point with a NaN coordinate is near nothing, as in a query. Nothing when too many of
  /// them lie within the tolerance of one another along x, where filling the grid answers faster.
  /// One sort of the points: cheaper than filling the grid where most points have no neighbour.
  std::optional<bool> HasNearPair(std::span<const AcGePoint3d> points) const;

  /// Moves point `index`, which must be valid, to `point`; its number stays. Queries from then on
  /// see it only at its new place.
  void Move(int index, const AcGePoint3d& point);

  int Size() const { return static_cast<int>(m_entries.size()); }
  /// The point with number `index`, which must be valid.
  const AcGePoint3d& Point(int index) const { return m_entries[static_cast<std::size_t>(index)].point; }

  /// Forgets every point; the next one added starts the cell count afresh.
  void Clear();

 private:
  /// A slot that no cell has claimed, and one whose cell has lost every point by `Move`: it keeps
  /// the probe chains through it intact, matches no key, and is dropped when the table grows.
  static constexpr int kUnusedSlot = -1;
  static constexpr int kEmptiedCell = -2;
  struct CellKey {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t z = 0;
    bool operator==(const CellKey&) const = default;
  };
  /// Eight bytes, so that a query's few cells cost few cache lines. The slot keeps no key: the key
  /// of a claimed cell is that of its head point, checked only when the tag, the high half of the
  /// key's hash, agrees.
  struct Slot {
    std::uint32_t tag = 0;
    int head = kUnusedSlot;  ///< Newest point of the cell, or one of the two marks above.
  };
  /// Which points a query accepts, and whether it stops at the first.
  enum class Want { kAny, kLowest };

  int Query(const AcGePoint3d& point, Want want) const;
  int QueryAll(const AcGePoint3d& point) const;
  /// The query's answer once the cell of `key` is read, given `best` from the cells before it.
  int ScanCell(const CellKey& key, const AcGePoint3d& point, Want want, int best) const;
  bool IsNear(const AcGePoint3d& a, const AcGePoint3d& b) const;
  bool Within(double apart) const;
  std::int64_t CellOf(double coordinate, double origin) const;
  CellKey KeyOf(const AcGePoint3d& point) const;
  /// The slot of the cell of `key`, or the unused slot where it would go.
  std::size_t SlotIndex(const CellKey& key) const;
  /// Refiles the cells that hold points into a table of `size` slots, a power of two.
  void Rehash(std::size_t size);
  /// Puts point `index` at the head of the cell of `key`.
  void Link(int index, const CellKey& key);
  /// The filter's bit for the cell of `key`, and setting and reading it.
  std::size_t FilterBit(const CellKey& key) const;
  void MarkFilled(const CellKey& key);
  bool MayBeFilled(const CellKey& key) const;

  double m_tol;
  double m_perCell;  ///< The reciprocal of the cell side.
  Metric m_metric;
  Bound m_bound;
  Axes m_axes;
  AcGePoint3d m_origin;
  /// A point beside the link of its cell's chain, so that walking a chain reads one line per point.
  struct Entry {
    AcGePoint3d point;
    int next = -1;  ///< Next older point of the same cell, -1 at the end.
  };
  std::vector<Entry> m_entries;
  std::vector<Slot> m_slots;
  std::size_t m_usedSlots = 0;
  /// One bit per group of cells, set for every cell that a point was filed under since the table
  /// last grew or was cleared: a query passes over a cell whose bit is clear without hashing it,
  /// and most of the cells a query meets hold nothing. Sized with the table, read from the top
  /// `64 - m_filterShift` bits of a cell's filter hash.
  std::vector<std::uint64_t> m_filled;
  int m_filterShift = 64;
  /// The lowest and highest cell numbers, per axis, that a point was filed under since the last
  /// `Clear`: a query needs no cell outside them.
  static constexpr CellKey kNoLow{INT64_MAX, INT64_MAX, INT64_MAX};
  static constexpr CellKey kNoHigh{INT64_MIN, INT64_MIN, INT64_MIN};
  CellKey m_filledLow = kNoLow;
  CellKey m_filledHigh = kNoHigh;
};
