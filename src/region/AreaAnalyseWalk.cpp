#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CAreaAnalyse.h>

#include "region/FaceWalk.h"

#include <cstdint>
#include <limits>

namespace {

/// A walk follows one face: it pushes each segment side at most once and steps back at most as
/// often, so a walk longer than this has met a graph that is not consistent.
std::int64_t StepLimit(const SegList& segs) {
  return 4 * static_cast<std::int64_t>(segs.GetSize()) + 16;
}

}  // namespace

int CAreaAnalyse::Search(SegList& segs, SegNodeList& /*nodes*/, SegAreaList& faces) {
  // Walks never move nodes or edit their lists, so nothing needs saving around them.
  for (CSeg* seg : segs) {
    seg->ClearCalTime();
    seg->m_regions[0] = seg->m_regions[1] = nullptr;
  }
  FaceWalk walk(*this, StepLimit(segs));
  for (const int dir : {1, 0}) {
    for (CSeg* seg : segs) {
      if (seg->IsCaled(dir, seg->GetCnnBegin()) != 0) continue;
      CSegArea* region = walk.Run(seg, dir);
      if (region == nullptr) continue;
      IncreaseCaLTime(region, dir);
      faces.Add(region);
    }
  }
  return faces.IsEmpty() ? 0 : 1;
}

CSegArea* CAreaAnalyse::Search(CSegPath* walk, SegNodeList& visited, int dir) {
  SegList segs;
  walk->GetSeg(segs);
  if (segs.IsEmpty()) return nullptr;
  FaceWalk walker(*this, std::numeric_limits<std::int32_t>::max());
  CSegArea* region = walker.Run(segs, walk->GetCnnBegin(), dir);
  for (CSegNode* node : walker.Passed()) visited.Add(node);
  *walk = walker.Path();
  return region;
}

int CAreaAnalyse::IsErrorBranch(const CSegPath* walk, const CSegNode* node) const {
  const int count = walk->GetSegCount();
  return count > 2 && walk->FindCnn(node) == count - 2 ? 1 : 0;
}

void CAreaAnalyse::IncreaseCaLTime(CSegArea* region, int dir) {
  if (region == nullptr || region->m_arrSeg.IsEmpty()) return;
  const CSegNode* entry = region->m_arrSeg[0]->GetCnnBegin();
  for (CSeg* seg : region->m_arrSeg) {
    seg->IncreaseCalTime(dir, entry);
    entry = seg->GetCnnAnother(entry);
    seg->m_regions[seg->m_regions[0] != nullptr ? 1 : 0] = region;
  }
}

int CAreaAnalyse::LookUpArea(CSeg* seg, CSegArea*& first, CSegArea*& second) const {
  if (seg->m_regions[0] != nullptr) first = seg->m_regions[0];
  if (seg->m_regions[1] != nullptr) second = seg->m_regions[1];
  return seg->m_regions[0] != nullptr || seg->m_regions[1] != nullptr ? 1 : 0;
}
