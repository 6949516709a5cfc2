// Every pair of overlapping boxes of a set, by a sweep along X.
#pragma once

#include <quoin/index/CIntersectIndex.h>
#include <quoin/index/_boundInItem.h>
#include <quoin/index/_regionItem.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>

#include <deque>
#include <vector>

/// A set of axis-aligned 2D boxes under the caller's ids, and the pairs of them that overlap.
///
/// Overlap is closed and tolerant on both axes (see `CIntersectIndex`): boxes whose edges meet,
/// or miss each other by less than the tolerance, overlap; a box with a NaN coordinate overlaps
/// nothing. Each sweep reports exactly the pairs that testing every pair would, and costs
/// O(n log n) plus the pairs it reports.
///
/// The index owns its box records and cannot be copied.
class QUOIN_API CBoundIntersect {
 public:
  CBoundIntersect() = default;
  CBoundIntersect(const CBoundIntersect&) = delete;
  CBoundIntersect& operator=(const CBoundIntersect&) = delete;
  virtual ~CBoundIntersect();

  /// The same as with tag 0.
  void AddRegion(__int64 id, double* box);
  /// Adds the box {xmin, ymin, xmax, ymax} under `id`, with the low 16 bits of `tag` as its class
  /// for the two-class sweep. The caller's four doubles are first put in order in place (each
  /// minimum before its maximum). An id already present keeps its earlier box.
  void AddRegion(__int64 id, double* box, int tag);
  /// Removes the box of `id`; an absent id changes nothing.
  void RemoveRgion(__int64 id);
  /// Gives the box of `id` the new coordinates, put in order in the caller's array first; its tag
  /// stays. An absent id changes nothing but that order.
  void ModifyRegion(__int64 id, double* box);
  /// Removes every box.
  void Clear();
  /// Rebuilds the coordinate list after a change of the boxes: the xmin entry (kind 0) and then
  /// the xmax entry (kind 1) of every box in ascending id order, sorted with `QXSort`. Does
  /// nothing when no box changed since the last sort.
  void Sort();
  /// The coordinate list, valid after `Sort`.
  CIntersectIndex* GetIntersectIndex();

  /// Appends one new heap result per box, which the caller owns (see `FreeMem_BoundVector`): the
  /// box's id and the ids of the boxes overlapping it. Results come in the order of the boxes'
  /// right edges (xmin/xmax entries as `QXSort` orders them). A box's list holds first the boxes
  /// already open when it starts, by ascending top edge (boxes of one top edge in the order they
  /// started), then the boxes that start while it is open, in the order they start. A box that
  /// overlaps nothing gets an empty list. `out` is not emptied first.
  void GetInBound(std::vector<_boundInItem*>& out);
  /// The same sweep, reporting only pairs of boxes of different classes (tag 0 and not 0): the
  /// results of class 0 are appended to `out0`, the others to `out1`, by value.
  void GetInBound(std::vector<_boundInItem>& out0, std::vector<_boundInItem>& out1);
  /// Deletes and unregisters every result (a null one is only unregistered) and empties `items`.
  static void FreeMem_BoundVector(std::vector<_boundInItem*>& items);

 private:
  /// One box by id: `record` is null once the box is removed.
  struct IdEntry {
    __int64 id;
    _regionItem* record;
  };

  /// Puts `byId` in ascending id order, dropping removed boxes and, of two boxes under one id,
  /// the one added first.
  void OrderById();
  void DropRemoved();
  /// The entry of the box of `id`, or null when there is none.
  IdEntry* Find(__int64 id);
  void Release(_regionItem* record);

  /// Every box by id. Boxes come mostly in ascending id order and are appended; one that does not
  /// leaves the list to be put in order before the next lookup or sort. So adding costs constant
  /// time, and a duplicate id added out of order is dropped only then.
  std::vector<IdEntry> byId;
  bool byIdOrdered = true;
  /// Entries of removed boxes still in `byId`.
  std::size_t removedCount = 0;
  /// Every record, at an address fixed while its box stays, so that the coordinate list can point
  /// at it; those of removed boxes wait in `freeRecords` for the next box.
  std::deque<_regionItem> records;
  std::vector<_regionItem*> freeRecords;
  CIntersectIndex index;
  int needSort = 0;
};
