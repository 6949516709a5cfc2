// The regions of a border set, the relation of two outlines and their intersection.
#include <quoin/region/CAreaAnalyseOpr.h>

#include "region/BreakerStage.h"
#include "region/RegionDetail.h"
#include "region/RegionFilter.h"

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/zrcommonBase.h>
#include <quoin/region/CAreaAnalyse.h>
#include <quoin/region/CAreaOprCmn.h>
#include <quoin/region/CBorderBreaker.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

using quoin::region::AppendedRegions;

using quoin::region::AreaOf;

namespace {

/// Breaks the input on a fresh breaker, finds the regions and appends those of `preset`, type by
/// type as `CAreaOprCmn` hands them out. Nothing asks for the breaker's graph or keeps the broken
/// borders once the regions are found, so both go as soon as they are used.
template <class Input>
int RegionsOf(Input& input, CAreaAnalyseOpr::AreaList& out, int markOuter, int preset) {
  const auto breakInto = [&input](BorderList& broken) {
    CBorderBreaker breaker;
    breaker.SetTol(CAreaOprCmn::kDefaultTolerance);
    // The const is stripped because `Input` deduces as `const BorderList` for a const list;
    // compared as it stands, such a list would take the branch below. A border list is handed to
    // the stage directly, while a polyline pointer, a polyline list or an area list is first
    // queued through the `append` overload for its type.
    if constexpr (std::is_same_v<std::remove_const_t<Input>, BorderList>) {
      quoin::region::BreakerStage::BreakAll(breaker, input, broken, 0);
    } else {
      breaker.append(input);
      quoin::region::BreakerStage::BreakAll(breaker, broken, 0);
    }
  };
  // Each region type whose bit is set in `preset` gets the same list, so the types end up one
  // after another in `out`; a null answer leaves the type out.
  return quoin::region::FindRegions(breakInto, CAreaOprCmn::kDefaultTolerance, markOuter,
                                    [&](int flag) { return (preset & flag) != 0 ? &out : nullptr; });
}

}  // namespace

// Both values are read only by the `SplitArea` overloads that take polylines, and the tolerance
// only while `selfSuit` is not 0; the overload for areas ignores them.
void CAreaAnalyseOpr::SetSelfSuitOfSplit(int selfSuit, double tol) {
  m_selfSuit = selfSuit;
  m_suitTol = tol;
}

// ---- Region queries ----------------------------------------------------------------------

int CAreaAnalyseOpr::AnalyseAreas(const BorderList& borders, AreaList& out, int markOuter) const {
  return RegionsOf(borders, out, markOuter, kPresetRegions);
}

int CAreaAnalyseOpr::AnalyseAreas(ZrDbPLine& polyline, AreaList& out, int markOuter) const {
  // The breaker queues polylines by pointer, and `RegionsOf` takes its input by reference, so the
  // address needs a named variable. The polyline itself is not copied into the queue and has to
  // stay alive during the call.
  ZrDbPLine* queued = &polyline;
  return RegionsOf(queued, out, markOuter, kPresetRegions);
}

int CAreaAnalyseOpr::AnalyseAreas_Smallest(ZrDbPLine& polyline, AreaList& out, int markOuter) const {
  ZrDbPLine* queued = &polyline;
  return RegionsOf(queued, out, markOuter, kPresetSmallest);
}

int CAreaAnalyseOpr::AnalyseAreas_Smallest(const PolylineList& polylines, AreaList& out,
                                           int markOuter) const {
  return RegionsOf(polylines, out, markOuter, kPresetSmallest);
}

int CAreaAnalyseOpr::AnalyseAreas_Large(const BorderList& borders, AreaList& out, int markOuter) const {
  return RegionsOf(borders, out, markOuter, kPresetLargest);
}

int CAreaAnalyseOpr::AnalyseAreas_Large(const PolylineList& polylines, AreaList& out, int markOuter) const {
  return RegionsOf(polylines, out, markOuter, kPresetLargest);
}

int CAreaAnalyseOpr::AnalyseAreas_Large(ZrDbPLine& polyline, AreaList& out, int markOuter) const {
  ZrDbPLine* queued = &polyline;
  return RegionsOf(queued, out, markOuter, kPresetLargest);
}

int CAreaAnalyseOpr::AnalyseAreas_Large(const AreaList& areas, AreaList& out, int markOuter) const {
  return RegionsOf(areas, out, markOuter, kPresetLargest);
}

// ---- Relation ------------------------------------------------------------------------------

int CAreaAnalyseOpr::GetAreaRelation(const ZrDbPLine& a, const ZrDbPLine& b) const {
  // The result is 0 when no region is found, or when there are two and neither outline covers the
  // other; 3 for a single region or a covering outline; 1 when some region lies in both outlines;
  // 2 for the remaining cases. The number of regions decides first, and the costlier cover tests
  // run only where it leaves the answer open.
  const CGeArea areaA = AreaOf(a);
  const CGeArea areaB = AreaOf(b);
  CBorderBreaker breaker;
  breaker.SetTol(kTolerance);
  breaker.append(areaA);
  breaker.append(areaB);
  BorderList broken;
  breaker.BreakAll(broken, 0);
  CAreaAnalyse analyse;
  analyse.SetTol(kTolerance);
  analyse.Anayse(broken, 0);
  AreaList regions;
  analyse.GetArea(regions, kPresetEvery);

  const auto eitherCovers = [&] {
    return areaA.IsCover(&areaB, kTolerance) != 0 || areaB.IsCover(&areaA, kTolerance) != 0;
  };
  const double sizeA = areaA.GetArea();
  const double sizeB = areaB.GetArea();
  switch (regions.GetSize()) {
    case 0:
      return 0;
    case 1:
      return 3;
    case 2:
      return eitherCovers() ? 3 : 0;
    case 3: {
      // With outlines of 10 and 6, a largest region of 16 is 6 away from the larger outline and 0
      // away from the sum, which gives 2. A largest region of 10 is 0 and 6 away, which gives 3. A
      // tie also gives 3.
      double largest = 0.0;
      for (const CGeArea& region : regions) largest = std::max(largest, region.GetArea());
      // The largest region is the union when it matches the sum better than the larger outline.
      return std::abs(largest - std::max(sizeA, sizeB)) > std::abs(largest - (sizeA + sizeB)) ? 2 : 3;
    }
    default:
      break;
  }
  if (eitherCovers()) return 3;
  const CZrGeExtents boxA = areaA.getGeomExtents();
  const CZrGeExtents boxB = areaB.getGeomExtents();
  for (const CGeArea& region : regions) {
    const CZrGeExtents box = region.getGeomExtents();
    const double size = region.GetArea();
    // The box and size comparisons come first so that the two cover tests run only for plausible
    // regions. A region of zero size is no common part, and one larger than the smaller outline
    // cannot lie in both.
    if (ZrGeFun::IsGeExtendsIn(box, boxA, kTolerance) != 0 &&
        ZrGeFun::IsGeExtendsIn(box, boxB, kTolerance) != 0 && size <= std::min(sizeA, sizeB) &&
        zrcommon::CompareDbl(size, 0.0) != 0 && areaA.IsCover(&region, kTolerance) != 0 &&
        areaB.IsCover(&region, kTolerance) != 0) {
      return 1;
    }
  }
  return 2;
}

// ---- Intersection ------------------------------------------------------------------------

int CAreaAnalyseOpr::IntersectArea(const ZrDbPLine& a, const ZrDbPLine& b, AreaList& out) const {
  // An open outline encloses nothing to intersect: the result is 0 and `out` stays as it was.
  if (a.isClosed() == 0 || b.isClosed() == 0) return 0;
  return IntersectArea(AreaOf(a), AreaOf(b), out);
}

int CAreaAnalyseOpr::IntersectArea(const CGeArea& a, const CGeArea& b, AreaList& out) const {
  // When one area covers the other, the covered one is the intersection, and breaking is not
  // needed. For two equal areas this first test already answers, so just one copy is added.
  if (a.IsCover(&b, kTolerance) != 0) {
    out.Add(b);
    return 1;
  }
  if (b.IsCover(&a, kTolerance) != 0) {
    out.Add(a);
    return 1;
  }
  BorderList borders;
  a.Get(borders);
  b.Get(borders);
  // Entries the caller already had in `out` lie before `first`; the filters and `Compact` work on
  // the regions from there on.
  const INT_PTR first = out.GetSize();
  int found = 0;
  {
    CTiming timing(L"IntersectArea", true, L"IntersectArea1", false);
    found = AnalyseAreas(borders, out, 0);
  }
  CTiming timing(L"IntersectArea", true, L"IntersectArea2", false);
  AppendedRegions regions(out, first);
  quoin::region::KeepInside(regions, a);
  quoin::region::KeepInside(regions, b);
  regions.Compact();
  // This is the region search's result from before the two filters ran, so it does not tell how
  // many regions were kept.
  return found;
}
