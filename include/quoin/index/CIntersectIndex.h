// A list of box coordinates, sorted and searched under the index's tolerance rule.
#pragma once

#include <quoin/index/_indexItem.h>
#include <quoin/platform/Export.h>

#include <vector>

/// Entries of box coordinates, held by value; the boxes they point at are not owned.
///
/// The coordinate rule of the whole index: a and b are equal when |a - b| < kCoordinateTolerance,
/// otherwise a is below b when a < b. So boxes that touch, or miss each other by less than the
/// tolerance, overlap. The rule is not transitive (1.0 equals 1.0000008, which equals 1.0000016,
/// which does not equal 1.0), so the sorts take keys joined by a chain of equal steps as one
/// coordinate. Where no such chain spans the tolerance, the order is exactly the one the rule
/// gives, and entries the rule cannot tell apart keep the order they had.
///
/// The list keeps no flag that says whether it is sorted: the searches assume `QSort` or `QXSort`
/// ran since the last change of order, and give no reliable answer otherwise.
class QUOIN_API CIntersectIndex {
 public:
  using Items = std::vector<_indexItem>;
  using iterator = Items::iterator;

  /// Drawing units. Coordinates closer than this are one coordinate, so that boxes built from
  /// points that should coincide, but differ by rounding, still meet.
  static constexpr double kCoordinateTolerance = 1e-6;

  CIntersectIndex() = default;
  /// `count` entries with key 0.0, no region and kind 0; a negative count gives none.
  explicit CIntersectIndex(int count);
  CIntersectIndex(const CIntersectIndex&) = default;
  CIntersectIndex& operator=(const CIntersectIndex&) = default;
  virtual ~CIntersectIndex() = default;

  /// The entry vector itself.
  Items& GetIndex() { return items; }
  int GetCount() const;
  iterator begin() { return items.begin(); }
  iterator end() { return items.end(); }

  /// Appends a copy of `item`; nothing is sorted.
  void Add(_indexItem item);
  /// Makes the list `count` entries long: entries beyond are dropped, missing ones added as in the
  /// counting constructor.
  void Init(int count);
  /// Empty the list; the two are the same.
  void Reset();
  void EraseAll();

  /// Orders the entries by key.
  void QSort();
  /// Orders the entries by key; at one coordinate every start (kind 0) before every end (kind 1),
  /// and entries of one kind there by the ymin of their boxes. Entries without a box come first
  /// among those of their coordinate and kind.
  void QXSort();

  /// The first entry whose key is not below x; the end when there is none.
  iterator Lowerbound(double x);
  /// The first entry whose key is above x (x below the key); the end when there is none.
  iterator Upperbound(double x);
  /// The number of entries before `Lowerbound`(x), those below x; -1 when every key is below x.
  int FindLowerbound(double x);
  /// The number of entries from `Upperbound`(x) on, those above x; -1 when no key is above x.
  int FindUpperbound(double x);

  /// Sets the key of the entry of item's box at `oldKey` (see `FindItem`) to `newKey` and returns
  /// true; the list is not re-sorted. False, with nothing changed, when there is no such entry.
  bool Mod(double oldKey, double newKey, _indexItem item);
  /// Erases the entry of item's box at `key` (see `FindItem`), the others keeping their order,
  /// and returns true; false, with nothing changed, when there is no such entry.
  bool Del(double key, _indexItem item);

 protected:
  /// The entry at coordinate x whose box has the id of item's box, or the end. The walk starts at
  /// `Lowerbound`(x) and stops at the first entry whose key differs from x by 1e-8 or more, so it
  /// misses an entry that such a neighbour stands before. Boxes are told apart by id only; an item
  /// without a box, and entries without one, match nothing.
  iterator FindItem(double x, _indexItem item);

 private:
  Items items;
};
