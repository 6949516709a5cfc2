// Slicing an area by a line or by cutting borders, and splitting it by other outlines.
#include <quoin/region/CAreaAnalyseOpr.h>

#include "region/RegionFilter.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/region/CAreaAnalyse.h>
#include <quoin/region/CBorderBreaker.h>

#include <array>
#include <vector>

using quoin::region::AppendedRegions;

using quoin::region::AreaOf;

namespace {

/// The region types the splits hand out, in the order the region search lists them, the largest
/// outlines that are not rings left out.
constexpr std::array kSplitTypes{kRegionLargestRing, kRegionSmallest,   kRegionSmallestRing,
                                 kRegionMiddle,      kRegionMiddleRing, kRegionLonely};

/// Breaks what `breaker` holds, finds the regions with the default tolerance and appends those of
/// the split preset to `out`. `middleFirst` and `middleEnd` receive the range of the appended
/// entries that are middle regions other than rings.
int SplitRegions(CBorderBreaker& breaker, CAreaAnalyseOpr::AreaList& out, INT_PTR& middleFirst,
                 INT_PTR& middleEnd) {
  BorderList broken;
  breaker.BreakAll(broken, 0);
  CAreaAnalyse analyse;
  const int found = analyse.Anayse(broken, 0);
  for (int flag : kSplitTypes) {
    if (flag == kRegionMiddle) middleFirst = out.GetSize();
    analyse.GetArea(out, flag);
    if (flag == kRegionMiddle) middleEnd = out.GetSize();
  }
  return found;
}

}  // namespace

// ---- Slicing -----------------------------------------------------------------------------

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as callers declare it
int CAreaAnalyseOpr::SliceArea(CGeArea area, AcGeLine3d line, AreaList& out) const {
  AcArray<AcGePoint3d> crossings;
  if (area.IntersectWith(line, crossings) == 0) {
    out.Add(area);
    return 1;
  }
  ZrGeFun::SortPoints(crossings, line.direction());
  if (crossings.length() < 2) return 0;
  CBorderBreaker breaker;
  breaker.append(area);
  breaker.append(CGeBorder(crossings.first(), crossings.last(), 0.0));
  BorderList broken;
  breaker.BreakAll(broken, 0);
  const INT_PTR first = out.GetSize();
  const int found = AnalyseAreas(broken, out, 0);
  AppendedRegions regions(out, first);
  quoin::region::KeepInside(regions, area);
  regions.Compact();
  return found;
}

int CAreaAnalyseOpr::SliceArea(const CGeArea& area, const BorderList& cutters, AreaList& out) const {
  out.RemoveAll();
  CBorderBreaker breaker;
  breaker.append(area);
  breaker.append(cutters);
  BorderList broken;
  breaker.BreakAll(broken, 0);
  const int found = AnalyseAreas(broken, out, 0);
  AppendedRegions regions(out, 0);
  quoin::region::KeepInside(regions, area);
  regions.Compact();
  return found;
}

int CAreaAnalyseOpr::SliceArea(const ZrDbPLine& polyline, const BorderList& cutters,
                               PolylineList& out) const {
  out.RemoveAll();
  AreaList pieces;
  const int found = SliceArea(AreaOf(polyline), cutters, pieces);
  if (found == 0) return 0;
  for (const CGeArea& piece : pieces) {
    ZrDbPLine* outline = ZrHeap::Track(new ZrDbPLine());
    piece.GetPoly(*outline);
    out.Add(outline);
  }
  return found;
}

// ---- Splitting ---------------------------------------------------------------------------

int CAreaAnalyseOpr::SplitArea(const ZrDbPLine& source, const ZrDbPLine& splitter, AreaList& out,
                               int keep) const {
  ZrHeap::Owned<ZrDbPLine> sourceCopy(source.clone());
  ZrHeap::Owned<ZrDbPLine> splitterCopy(splitter.clone());
  if (m_selfSuit != 0) ZrPoly::SuitSrcToDes(*sourceCopy, *splitterCopy, m_suitTol);
  const CGeArea areaA = AreaOf(*sourceCopy);
  const CGeArea areaB = AreaOf(*splitterCopy);
  const bool covers = areaA.IsCover(&areaB, kTolerance) != 0;

  CBorderBreaker breaker;
  breaker.append(sourceCopy.get());
  breaker.append(splitterCopy.get());
  const INT_PTR first = out.GetSize();
  INT_PTR middleFirst = first;
  INT_PTR middleEnd = first;
  const int found = SplitRegions(breaker, out, middleFirst, middleEnd);

  AppendedRegions regions(out, first);
  if (keep == 0) quoin::region::DropUnderSplitter(regions, areaB, covers);
  quoin::region::KeepInside(regions, areaA);
  regions.Compact();
  return found;
}

int CAreaAnalyseOpr::SplitArea(const ZrDbPLine& source, const PolylineList& splitters, AreaList& out,
                               int keep) const {
  ZrDbPLine sourceCopy;
  ZrPoly::AssignPoly(source, sourceCopy);
  AreaList areas;
  for (const ZrDbPLine* splitter : splitters) {
    if (splitter == nullptr) continue;
    ZrDbPLine copy;
    ZrPoly::AssignPoly(*splitter, copy);
    if (m_selfSuit != 0) ZrPoly::SuitSrcToDes(sourceCopy, copy, m_suitTol);
    areas.Add(AreaOf(copy));
  }
  return SplitArea(AreaOf(sourceCopy), areas, out, keep);
}

int CAreaAnalyseOpr::SplitArea(const CGeArea& source, const AreaList& splitters, AreaList& out,
                               int keep) const {
  CBorderBreaker breaker;
  breaker.append(source);
  breaker.append(splitters);
  const INT_PTR first = out.GetSize();
  INT_PTR middleFirst = first;
  INT_PTR middleEnd = first;
  const int found = SplitRegions(breaker, out, middleFirst, middleEnd);

  AppendedRegions regions(out, first);
  if (keep == 0) {
    // The outline of a nested group of splitters lies under no single splitter, yet under them
    // all; it goes with the regions it surrounds.
    for (INT_PTR i = middleFirst; i < middleEnd; ++i)
      quoin::region::DropGroupOutline(regions, static_cast<int>(i - first));
    for (const CGeArea& splitter : splitters) {
      const bool covers = source.IsCover(&splitter, kTolerance) != 0;
      quoin::region::DropUnderSplitter(regions, splitter, covers);
    }
  }
  quoin::region::KeepCoveredBy(regions, source);
  regions.Compact();
  return found;
}
