// Operations on closed outlines built on the breaker and the region search: regions of a border
// set, the relation of two outlines, their intersection, slicing and splitting.
#pragma once

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/ge/AcGeLine3d.h>

class ZrDbPLine;

/// Every operation breaks its inputs, finds their regions and appends the regions it keeps to
/// the caller's list, which is not emptied first unless an operation says so; entries the list
/// held before are never removed or changed. Tolerances are `kTolerance`. Open outlines act
/// as empty areas. The object holds only the snapping setting of `SplitArea`.
class QUOIN_API CAreaAnalyseOpr {
 public:
  using AreaList = CArray<CGeArea, CGeArea&>;
  using PolylineList = CArray<ZrDbPLine*, ZrDbPLine*>;

  /// The region types each query hands out.
  static constexpr int kPresetRegions = 119;  ///< Every type but the largest that is not a ring.
  static constexpr int kPresetSmallest = 7;   ///< Lonely and smallest.
  static constexpr int kPresetLargest = 25;   ///< Lonely and largest.
  static constexpr int kPresetEvery = 127;    ///< Every type.
  /// Drawing units. Every cover and point test of these operations, and the tolerance with which
  /// `GetAreaRelation` breaks and searches.
  static constexpr double kTolerance = 1.0;
  /// Drawing units. The default tolerance of the splitters' snapping onto the source.
  static constexpr double kDefaultSuitTolerance = 1e-7;

  /// With `selfSuit` not 0, `SplitArea` snaps each splitter onto the source outline within `tol`
  /// before splitting.
  void SetSelfSuitOfSplit(int selfSuit, double tol);

  /// How two closed outlines lie: 0 apart, 1 overlapping in a region of some area, 2 touching
  /// (the largest region is their union, or no common region is found), 3 one covering the other
  /// or both the same.
  int GetAreaRelation(const ZrDbPLine& a, const ZrDbPLine& b) const;

  /// The regions of the borders, of every type but the largest non-ring outlines; `markOuter`
  /// as for `CAreaAnalyse::Anayse`. 1 when a region was found.
  int AnalyseAreas(const BorderList& borders, AreaList& out, int markOuter) const;
  int AnalyseAreas(ZrDbPLine& polyline, AreaList& out, int markOuter) const;
  /// The lonely and smallest regions.
  int AnalyseAreas_Smallest(ZrDbPLine& polyline, AreaList& out, int markOuter) const;
  int AnalyseAreas_Smallest(const PolylineList& polylines, AreaList& out, int markOuter) const;
  /// The lonely and largest regions.
  int AnalyseAreas_Large(const BorderList& borders, AreaList& out, int markOuter) const;
  int AnalyseAreas_Large(const PolylineList& polylines, AreaList& out, int markOuter) const;
  int AnalyseAreas_Large(ZrDbPLine& polyline, AreaList& out, int markOuter) const;
  int AnalyseAreas_Large(const AreaList& areas, AreaList& out, int markOuter) const;

  /// The regions common to two closed outlines. When one covers the other (within 1.0) a copy of
  /// the covered one is appended and the result is 1. Otherwise the regions of both outlines'
  /// borders that lie inside both are appended, and the result is 1 when any region was found at
  /// all, even if none lies inside both (outlines that lie apart give 1 and nothing). The
  /// polyline form gives 0 unless both polylines are closed.
  int IntersectArea(const ZrDbPLine& a, const ZrDbPLine& b, AreaList& out) const;
  int IntersectArea(const CGeArea& a, const CGeArea& b, AreaList& out) const;

  /// The parts of `area` on either side of the line: the regions inside the area after cutting
  /// it along the line from its first crossing to its last. A line that misses the area appends
  /// a copy of it and gives 1; one that meets it in a single point gives 0.
  int SliceArea(CGeArea area, AcGeLine3d line, AreaList& out) const;
  /// Empties `out`, then the regions inside `area` after breaking it with the cutters.
  int SliceArea(const CGeArea& area, const BorderList& cutters, AreaList& out) const;
  /// The same for a polyline: `out` is emptied without deleting what it held, then receives one
  /// new polyline per region (tracked by the allocation registry), which the caller owns.
  int SliceArea(const ZrDbPLine& polyline, const BorderList& cutters, PolylineList& out) const;

  /// Splits the source outline by the splitters. Appended are the regions inside the source;
  /// with `keep` 0 those under a splitter are left out. The result is 1 when a region was found.
  int SplitArea(const ZrDbPLine& source, const ZrDbPLine& splitter, AreaList& out, int keep) const;
  /// Null splitters are skipped.
  int SplitArea(const ZrDbPLine& source, const PolylineList& splitters, AreaList& out, int keep) const;
  int SplitArea(const CGeArea& source, const AreaList& splitters, AreaList& out, int keep) const;

 private:
  int m_selfSuit = 0;
  double m_suitTol = kDefaultSuitTolerance;
};
