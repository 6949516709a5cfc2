// Which boxes of a set overlap a query window, through four sorted lists of box sides.
#pragma once

#include <quoin/index/CIntersectIndex.h>
#include <quoin/index/_regionItem.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>

#include <map>
#include <vector>

/// A set of axis-aligned 2D boxes under the caller's ids, queried by windows.
///
/// Overlap is closed and tolerant on both axes (see `CIntersectIndex`): a box that touches the
/// window, or misses it by less than the tolerance, is reported; a box with a NaN coordinate
/// never is. A query reports exactly the boxes that testing each box would. It counts by binary
/// search how many boxes each side's list could deliver and, when the cheaper list in X and the
/// cheaper in Y together hold fewer entries than there are boxes, walks those two; otherwise it
/// tests every box.
///
/// The index owns its box records and cannot be copied. One query at a time: a query marks the
/// records it visits (and clears the marks before it returns).
class QUOIN_API CRegionIntersect {
 public:
  /// What `ClearMem` calls for each id.
  using ReleaseFunction = void (*)(__int64);

  CRegionIntersect() = default;
  CRegionIntersect(const CRegionIntersect&) = delete;
  CRegionIntersect& operator=(const CRegionIntersect&) = delete;
  virtual ~CRegionIntersect();

  /// Adds the box {xmin, ymin, xmax, ymax} under `id`. The caller's four doubles are first put in
  /// order in place (each minimum before its maximum). An id already present keeps its earlier box.
  void AddRegion(__int64 id, double* box);
  /// Removes the box of `id` from every list; an absent id changes nothing. Sorted lists stay
  /// sorted, so removals between queries cost linear time each.
  void RemoveRgion(__int64 id);
  /// Gives the box of `id` the new coordinates, put in order in the caller's array first. Each of
  /// its four entries moves to its new place, so sorted lists stay sorted. An absent id changes
  /// nothing but that order.
  void ModifyRegion(__int64 id, double* box);
  /// Sorts the four lists by coordinate when a box was added since the last sort.
  void Sort();

  /// Appends the ids of the boxes that overlap `window`, except `excludeId`. The caller's window
  /// is first put in order in place. On the walk through the lists the ids come by ascending ymin
  /// or by ascending ymax, whichever list was cheaper; when every box is tested they come in the
  /// order the boxes were added. `out` is not emptied first.
  void GetIntersects(double* window, __int64 excludeId, std::vector<__int64>& out);

  /// Removes every box.
  void Clear();
  /// Calls `release`(id) for every box in ascending id order, just before removing it, and
  /// returns true; a null `release` returns false and changes nothing.
  bool ClearMem(ReleaseFunction release);

 private:
  /// The running bounds of the lists, rebuilt on the next query after a change.
  void PrepareBounds();
  /// Deletes every record, calling `release` (unless null) with each id first, and empties the lists.
  void RemoveAll(ReleaseFunction release);
  void RemoveEntry(int list, _regionItem* region);
  void MoveEntry(int list, _regionItem* region, double newKey);

  std::map<__int64, _regionItem*> regions;
  /// xmin, ymin, xmax and ymax of every box, one entry (kind 0) per box in each.
  CIntersectIndex lists[4];
  /// Every record, in the order the boxes were added.
  std::vector<_regionItem*> regionList;
  /// 1 when the lists need sorting.
  int needSort = 0;
  /// For the lists of minima the lowest key from each entry to the end, for the lists of maxima
  /// the highest key up to each entry: what the walks' bounds are searched in.
  std::vector<double> m_reach[4];
  bool m_reachValid = false;
};
