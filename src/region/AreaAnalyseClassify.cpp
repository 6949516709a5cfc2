#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CAreaAnalyse.h>

#include "planar/AreaCover.h"
#include "region/RegionDetail.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using quoin::region::Box;
using quoin::region::NewMark;

/// How far a box may stray from the box of a region that covers it: the cover tolerance, and the
/// rounding of coordinates far from the origin.
double CoverMargin(double tol, const Box& box) {
  const double scale =
      std::max({std::abs(box.minX), std::abs(box.minY), std::abs(box.maxX), std::abs(box.maxY)});
  return tol + 1e-9 * (1.0 + scale);
}

/// The outline boxes of `regions`, in order; false for a region without an outline.
struct Boxes {
  explicit Boxes(const SegAreaList& regions) {
    boxes.reserve(static_cast<std::size_t>(regions.GetSize()));
    present.reserve(boxes.capacity());
    for (const CSegArea* region : regions) {
      const CGeArea* outline = region->GetArea();
      present.push_back(outline != nullptr);
      boxes.push_back(outline != nullptr ? quoin::planar::XYBoxOf(outline->getGeomExtents(), 0.0) : Box{});
    }
  }
  std::vector<Box> boxes;
  std::vector<bool> present;
};

/// `CSegArea::IsCover` with each region of a list as the cover, for many regions against the same
/// few: a region of many borders keeps its cover test between calls, so that its indexes are
/// built once; a small one is tested afresh each time, which costs less than keeping it.
class CoverTests {
 public:
  explicit CoverTests(const SegAreaList& covers)
      : m_covers(covers), m_tests(static_cast<std::size_t>(covers.GetSize())) {}

  /// The same as `covers[i]->IsCover(other, tol)`.
  int Covers(int i, const CSegArea* other, double tol) {
    const CSegArea* cover = m_covers[i];
    if (cover->GetArea() == nullptr || other == nullptr || other->GetArea() == nullptr) return 0;
    if (cover->GetArea()->GetBorderCount() <= kKeptFrom) return cover->IsCover(other, tol);
    std::unique_ptr<quoin::planar::AreaCoverTest>& test = m_tests[static_cast<std::size_t>(i)];
    if (!test) test = std::make_unique<quoin::planar::AreaCoverTest>(*cover->GetArea());
    return test->Covers(other->GetArea(), tol);
  }

 private:
  /// Regions of more borders than this keep their test.
  static constexpr int kKeptFrom = 16;

  const SegAreaList& m_covers;
  std::vector<std::unique_ptr<quoin::planar::AreaCoverTest>> m_tests;
};

void AppendAll(SegAreaList& to, const SegAreaList& from) {
  to.Append(from);
}

/// The regions in order of address, for lookups by binary search.
std::vector<const CSegArea*> SortedOf(const SegAreaList& regions) {
  std::vector<const CSegArea*> sorted(regions.begin(), regions.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool IsAmong(const std::vector<const CSegArea*>& sorted, const CSegArea* region) {
  return std::binary_search(sorted.begin(), sorted.end(), region);
}

/// For each place of `regions`, whether it is the region's first place in the list.
std::vector<bool> FirstPlaces(const SegAreaList& regions) {
  std::vector<std::pair<const CSegArea*, int>> places;
  places.reserve(static_cast<std::size_t>(regions.GetSize()));
  for (int k = 0; k < ZrCast::ToInt(regions.GetSize()); ++k) places.emplace_back(regions[k], k);
  std::sort(places.begin(), places.end());
  std::vector<bool> first(places.size(), false);
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (k == 0 || places[k].first != places[k - 1].first)
      first[static_cast<std::size_t>(places[k].second)] = true;
  }
  return first;
}

/// Appends, in order, each region of `from` that is in `sortedOthers` exactly when `inOthers`,
/// and that `out` does not hold yet: a region met twice goes in once.
void AppendNew(const SegAreaList& from, const std::vector<const CSegArea*>& sortedOthers, bool inOthers,
               SegAreaList& out) {
  const std::vector<const CSegArea*> held = SortedOf(out);
  const std::vector<bool> first = FirstPlaces(from);
  for (int k = 0; k < ZrCast::ToInt(from.GetSize()); ++k) {
    CSegArea* region = from[k];
    if (first[static_cast<std::size_t>(k)] && IsAmong(sortedOthers, region) == inOthers &&
        !IsAmong(held, region)) {
      out.Add(region);
    }
  }
}

}  // namespace

// ---- The analysis ----------------------------------------------------------------------------

int CAreaAnalyse::Anayse(const BorderList& borders, int markOuter) {
  CTiming timer(L"CAreaAnalyse::Anayse", true, L"Anayse", false);
  Reset();
  SegNodeList nodes;
  SegList segs;
  if (InitCnnAndSeg(borders, nodes, segs) == 0) return 0;
  const SegNodeList allNodes(nodes);
  const SegList allSegs(segs);
  const int result = Anayse(nodes, segs, markOuter);
  // The graph goes now; the regions keep their outlines and forget their segments.
  for (SegAreaList* list : {&m_arrLonely, &m_arrSmallest, &m_arrMiddle, &m_arrLargest, &m_arrTwin}) {
    for (CSegArea* region : *list) region->m_arrSeg.RemoveAll();
  }
  for (CSeg* seg : allSegs) ZrHeap::Delete(seg);
  for (CSegNode* node : allNodes) ZrHeap::Delete(node);
  return result;
}

int CAreaAnalyse::Anayse(SegNodeList& nodes, SegList& segs, int markOuter) {
  CTiming timer(L"CAreaAnalyse::Anayse", true, L"Anayse222", false);
  Reset();
  SegAreaList rings;
  Simplify(nodes, segs, rings);
  // A ring of a single border (an end snapped onto its own begin) encloses nothing.
  SegAreaList outlined;
  for (CSegArea* ring : rings) {
    if (ring->GetArea() != nullptr) {
      outlined.Add(ring);
    } else {
      ZrHeap::Delete(ring);
    }
  }
  m_arrClose.Append(outlined);
  SegAreaList faces;
  if (segs.GetSize() > 1) {
    SortCnn(nodes);
    Search(segs, nodes, faces);
  }
  JudgeAreaType(segs, outlined);
  if (markOuter != 0) JudgeBorderMid();
  return outlined.IsEmpty() && faces.IsEmpty() ? 0 : 1;
}

// ---- Classification --------------------------------------------------------------------------

void CAreaAnalyse::JudgeAreaType(SegList& segs, const SegAreaList& rings) {
  const std::uint64_t pending = NewMark();
  for (CSeg* listed : segs) listed->m_mark = pending;
  SegAreaList parents;
  SegAreaList inner;
  for (CSeg* seg : segs) {
    if (seg->m_mark != pending) continue;
    SegAreaList group;
    CollectGroup(seg, pending, group);
    if (group.IsEmpty()) continue;  // a bridge: no region runs along it
    if (CSegArea* parent = JudgeAreaParent(group); parent != nullptr) {
      parents.Add(parent);
      for (CSegArea* region : group) {
        if (region != parent) inner.Add(region);
      }
    } else if (group.GetSize() == 2) {
      // A plain loop seen from both sides: the first is its outline, the second its twin. The
      // outline is also innermost unless something nests inside it.
      parents.Add(group[0]);
      inner.Add(group[0]);
      m_arrTwin.Add(group[1]);
    } else {
      AppendAll(inner, group);
    }
  }
  segs.RemoveAll();

  SegAreaList topCandidates(parents);
  AppendAll(topCandidates, rings);
  SegAreaList nested;
  JudgeLargest(topCandidates, m_arrLargest, nested);

  SegAreaList innerCandidates(inner);
  AppendAll(innerCandidates, rings);
  JudgeSmallest(innerCandidates, nested, m_arrSmallest);

  SegAreaList all(parents);
  AppendAll(all, inner);
  AppendAll(all, rings);
  JudgeAreaLonelyAndMiddle(all);
}

void CAreaAnalyse::JudgeAreaSib(CSeg* seg, SegList& segs, SegAreaList& group) {
  const std::uint64_t pending = NewMark();
  for (CSeg* listed : segs) listed->m_mark = pending;
  if (seg->m_mark != pending) return;
  CollectGroup(seg, pending, group);
  quoin::region::CompactIf(segs, [pending](const CSeg* listed) { return listed->m_mark != pending; });
}

void CAreaAnalyse::CollectGroup(CSeg* seg, std::uint64_t pending, SegAreaList& group) const {
  const std::uint64_t inGroup = NewMark();
  for (CSegArea* region : group) region->m_mark = inGroup;
  // The regions newly met through one segment, first map first.
  auto meet = [&](CSeg* through, CSegArea* found[2]) {
    found[0] = found[1] = nullptr;
    if (through->m_mark != pending) return;
    through->m_mark = 0;
    CSegArea* first = nullptr;
    CSegArea* second = nullptr;
    LookUpArea(through, first, second);
    int n = 0;
    for (CSegArea* region : {first, second}) {
      if (region != nullptr && region->m_mark != inGroup) {
        region->m_mark = inGroup;
        group.Add(region);
        found[n++] = region;
      }
    }
  };
  // Depth first, as a recursion over the segments of each region newly met would go: a frame per
  // region whose segments are being visited.
  struct Frame {
    const CSegArea* region;
    int next;
  };
  std::vector<Frame> stack;
  auto push = [&stack](CSegArea* found[2]) {
    if (found[1] != nullptr) stack.push_back({found[1], 0});
    if (found[0] != nullptr) stack.push_back({found[0], 0});
  };
  CSegArea* found[2];
  meet(seg, found);
  push(found);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next >= ZrCast::ToInt(top.region->m_arrSeg.GetSize())) {
      stack.pop_back();
      continue;
    }
    CSeg* through = top.region->m_arrSeg[top.next++];
    meet(through, found);
    push(found);
  }
}

CSegArea* CAreaAnalyse::JudgeAreaParent(const SegAreaList& group) const {
  const int count = ZrCast::ToInt(group.GetSize());
  if (count < 3) return nullptr;
  if (group[0]->IsCover(group[1], kParentCoverTolerance) != 0) return group[0];
  const CGeArea* firstOutline = group[0]->GetArea();
  if (firstOutline != nullptr) {
    const Box first = quoin::planar::XYBoxOf(firstOutline->getGeomExtents(), 0.0);
    for (int i = 1; i < count; ++i) {
      const CGeArea* outline = group[i]->GetArea();
      if (outline == nullptr) continue;
      const Box box = quoin::planar::XYBoxOf(outline->getGeomExtents(), 0.0);
      if (!box.Holds(first, CoverMargin(kParentCoverTolerance, box))) continue;
      if (group[i]->IsCover(group[0], kParentCoverTolerance) != 0) return group[i];
    }
  }
  // Outlines whose ends were snapped may miss one another by up to the point tolerance, so that
  // no cover test holds; the outer boundary of a group encloses all of its faces.
  CSegArea* greatest = nullptr;
  double greatestArea = -1.0;
  for (CSegArea* region : group) {
    if (region->GetArea() == nullptr) continue;
    const double area = region->GetArea()->GetArea();
    if (area > greatestArea) {
      greatest = region;
      greatestArea = area;
    }
  }
  return greatest;
}

void CAreaAnalyse::JudgeLargest(const SegAreaList& candidates, SegAreaList& largest,
                                SegAreaList& others) const {
  const Boxes boxes(candidates);
  const quoin::region::BoxOverlaps near = quoin::region::OverlappingBoxes(boxes.boxes, boxes.boxes, m_dTol);
  CoverTests covers(candidates);
  for (int i = 0; i < ZrCast::ToInt(candidates.GetSize()); ++i) {
    bool covered = false;
    const auto at = static_cast<std::size_t>(i);
    if (boxes.present[at]) {
      for (const int j : near[at]) {
        const auto by = static_cast<std::size_t>(j);
        if (j == i || !boxes.present[by]) continue;
        if (!boxes.boxes[by].Holds(boxes.boxes[at], CoverMargin(m_dTol, boxes.boxes[by]))) continue;
        if (covers.Covers(j, candidates[i], m_dTol) != 0) {
          covered = true;
          break;
        }
      }
    }
    (covered ? others : largest).Add(candidates[i]);
  }
}

void CAreaAnalyse::JudgeSmallest(const SegAreaList& candidates, const SegAreaList& others,
                                 SegAreaList& smallest) const {
  const Boxes candidateBoxes(candidates);
  const Boxes otherBoxes(others);
  const quoin::region::BoxOverlaps near =
      quoin::region::OverlappingBoxes(candidateBoxes.boxes, otherBoxes.boxes, m_dTol);
  CoverTests covers(candidates);
  for (int i = 0; i < ZrCast::ToInt(candidates.GetSize()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    bool holdsOne = false;
    if (candidateBoxes.present[at]) {
      const Box& box = candidateBoxes.boxes[at];
      for (const int j : near[at]) {
        const auto other = static_cast<std::size_t>(j);
        if (others[j] == candidates[i] || !otherBoxes.present[other]) continue;
        if (!box.Holds(otherBoxes.boxes[other], CoverMargin(m_dTol, box))) continue;
        if (covers.Covers(i, others[j], m_dTol) != 0) {
          holdsOne = true;
          break;
        }
      }
    }
    if (!holdsOne) smallest.Add(candidates[i]);
  }
}

void CAreaAnalyse::JudgeAreaLonelyAndMiddle(const SegAreaList& all) {
  // A region takes a class once, at its first place in a list: from then on it carries the mark
  // of its class, which tells the later places apart.
  const std::uint64_t smallest = NewMark();
  for (CSegArea* region : m_arrSmallest) region->m_mark = smallest;
  const std::uint64_t lonely = NewMark();
  for (CSegArea* region : m_arrLargest) {
    if (region->m_mark != smallest) continue;
    m_arrLonely.Add(region);
    region->m_mark = lonely;
  }
  const auto isLonely = [lonely](const CSegArea* region) { return region->m_mark == lonely; };
  quoin::region::CompactIf(m_arrLargest, isLonely);
  quoin::region::CompactIf(m_arrSmallest, isLonely);
  const std::uint64_t classed = NewMark();
  for (const SegAreaList* list : {&m_arrSmallest, &m_arrLargest, &m_arrLonely}) {
    for (CSegArea* region : *list) region->m_mark = classed;
  }
  const std::uint64_t middle = NewMark();
  for (CSegArea* region : all) {
    if (region->m_mark == classed || region->m_mark == middle) continue;
    m_arrMiddle.Add(region);
    region->m_mark = middle;
  }
}

void CAreaAnalyse::Subtract(const SegAreaList& a, const SegAreaList& b, SegAreaList& out) const {
  AppendNew(a, SortedOf(b), false, out);
}

void CAreaAnalyse::Insect(const SegAreaList& a, const SegAreaList& b, SegAreaList& out) const {
  if (b.IsEmpty()) return;
  AppendNew(a, SortedOf(b), true, out);
}

void CAreaAnalyse::JudgeBorderMid() {
  for (const SegAreaList* list : {&m_arrLargest, &m_arrLonely}) {
    for (CSegArea* region : *list) {
      for (CSeg* seg : region->m_arrSeg) seg->SetOut(1);
    }
  }
  for (const SegAreaList* list : {&m_arrLargest, &m_arrLonely, &m_arrSmallest, &m_arrMiddle}) {
    for (CSegArea* region : *list) region->CreateArea();
  }
}

void CAreaAnalyse::GetAreaAll(SegAreaList& out) const {
  for (const SegAreaList* list : {&m_arrLargest, &m_arrLonely, &m_arrSmallest, &m_arrMiddle, &m_arrTwin}) {
    AppendAll(out, *list);
  }
}

// ---- Selection -------------------------------------------------------------------------------

void CAreaAnalyse::SelectRegions(int flags, SegAreaList& out) const {
  if ((flags & kRegionLargest) != 0) Subtract(m_arrLargest, m_arrClose, out);
  if ((flags & kRegionLargestRing) != 0) Insect(m_arrLargest, m_arrClose, out);
  if ((flags & kRegionSmallest) != 0) Subtract(m_arrSmallest, m_arrClose, out);
  if ((flags & kRegionSmallestRing) != 0) Insect(m_arrSmallest, m_arrClose, out);
  if ((flags & kRegionMiddle) != 0) Subtract(m_arrMiddle, m_arrClose, out);
  if ((flags & kRegionMiddleRing) != 0) Insect(m_arrMiddle, m_arrClose, out);
  if ((flags & kRegionLonely) != 0) AppendAll(out, m_arrLonely);
}

void CAreaAnalyse::GetArea(AreaList& out, int flags) const {
  SegAreaList selected;
  SelectRegions(flags, selected);
  ConstSegAreaList regions;
  for (const CSegArea* region : selected) regions.Add(region);
  GetArea(regions, out);
}

void CAreaAnalyse::GetArea(ConstSegAreaList& out, int flags) const {
  SegAreaList selected;
  SelectRegions(flags, selected);
  for (const CSegArea* region : selected) out.Add(region);
}

void CAreaAnalyse::GetArea(const ConstSegAreaList& regions, AreaList& out) const {
  // The list is sized once: growing it an outline at a time would copy every outline it already
  // holds at each growth.
  INT_PTR count = 0;
  for (const CSegArea* region : regions) {
    if (region->GetArea() != nullptr) ++count;
  }
  INT_PTR next = out.GetSize();
  out.SetSize(next + count);
  for (const CSegArea* region : regions) {
    if (const CGeArea* outline = region->GetArea(); outline != nullptr) out[next++] = *outline;
  }
}
