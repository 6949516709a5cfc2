// The breaker and the region search run together, the regions kept by type.
#include <quoin/region/CAreaOprCmn.h>

#include <quoin/region/CAreaAnalyse.h>

#include "region/RegionDetail.h"

using quoin::region::kRegionTypeOrder;

CAreaOprCmn::AreaList* CAreaOprCmn::ListOf(int flag) {
  // The cast only removes the const added for the call; the object is not const here.
  return const_cast<AreaList*>(static_cast<const CAreaOprCmn*>(this)->ListOf(flag));
}

const CAreaOprCmn::AreaList* CAreaOprCmn::ListOf(int flag) const {
  switch (flag) {
    case kRegionLonely:
      return &m_lonely;
    case kRegionSmallest:
      return &m_smallest;
    case kRegionSmallestRing:
      return &m_smallestRing;
    case kRegionLargest:
      return &m_largest;
    case kRegionLargestRing:
      return &m_largestRing;
    case kRegionMiddle:
      return &m_middle;
    case kRegionMiddleRing:
      return &m_middleRing;
    default:
      return nullptr;
  }
}

int CAreaOprCmn::DoAnalyse(int markOuter) {
  const auto breakInto = [this](BorderList& broken) {
    // Breaking and region search use separate tolerances: `m_linkBreakTol` here, `m_pointTol` for
    // `FindRegions` below.
    m_breaker.SetTol(m_linkBreakTol);
    m_breaker.BreakAll(broken, 0);
  };
  return quoin::region::FindRegions(breakInto, m_pointTol, markOuter,
                                    [this](int flag) { return ListOf(flag); });
}

void CAreaOprCmn::GetArea(int flags, AreaList& out) const {
  // Types are appended in this fixed order, whatever bits are set, and `out` keeps its earlier
  // entries. `ListOf` answers null for a flag outside its cases, so each flag in
  // `kRegionTypeOrder` needs a case there.
  for (int flag : kRegionTypeOrder) {
    if ((flags & flag) != 0) out.Append(*ListOf(flag));
  }
}

void CAreaOprCmn::GetAreaAll(AreaList& out) const {
  GetArea(kRegionAll, out);
}

void CAreaOprCmn::SetAreaBorderMid(CArray<CGeArea*, CGeArea*>& areas, int value) {
  for (CGeArea* area : areas) {
    // Null entries are skipped; for the others the flag is set on the area's own borders.
    if (area == nullptr) continue;
    for (int i = 0; i < area->GetBorderCount(); ++i) area->GetBorder(i).SetIsMidLine(value);
  }
}
