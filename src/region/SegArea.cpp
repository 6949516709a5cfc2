/*
 * Chains a list of segments into one closed outline, builds an area from it and answers cover and
 * point queries against that area. The segments are held as plain pointers, while the area is
 * owned and replaced on each build. Without an area those queries return 0. `CSegNodeBak`
 * separately saves a node's position and segment slots and writes them back on request.
 */
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegArea.h>
#include <quoin/region/CSegNodeBak.h>
#include <quoin/region/CSegPath.h>

#include "region/RegionDetail.h"

#include <algorithm>

void CSegArea::AddSeg(CSeg* seg) {
  // The area is not rebuilt; call `CreateArea` once the list is complete.
  m_arrSeg.Add(seg);
}

void CSegArea::GetSeg(SegList& out) const {
  out.Copy(m_arrSeg);
}

bool CSegArea::JoinedBorders(const SegList& segs, BorderList& out) {
  // The chain grows outwards from the last segment's borders, as `CSeg::Join` would prepend and
  // append the others from the second-to-last back to the first. A first walk counts the borders
  // that come before the last segment's; the second copies each border once into its place.
  const auto walk = [&segs](auto&& before, auto&& after) {
    const CSeg* last = segs[segs.GetUpperBound()];
    const CSeg::BorderChain& lastChain = last->m_arrBorder;
    for (std::size_t i = 0; i < lastChain.size(); ++i) after(lastChain[i], false);
    const CSegNode* begin = last->m_pCnnBegin;
    const CSegNode* end = last->m_pCnnEnd;
    // List order matters: a segment that touches neither open end when its turn comes is passed
    // over, and its borders are missing from `out`.
    for (INT_PTR k = segs.GetUpperBound() - 1; k >= 0; --k) {
      const CSeg* seg = segs[k];
      const CSeg::BorderChain& chain = seg->m_arrBorder;
      const std::size_t count = chain.size();
      // The four cases are tried in the order of `CSeg::Join`, begin before end, so a segment that
      // touches both ends goes in front.
      if (seg->m_pCnnBegin == begin) {
        for (std::size_t i = 0; i < count; ++i) before(chain[i], true);
        begin = seg->m_pCnnEnd;
      } else if (seg->m_pCnnEnd == begin) {
        for (std::size_t i = count; i-- > 0;) before(chain[i], false);
        begin = seg->m_pCnnBegin;
      } else if (seg->m_pCnnBegin == end) {
        for (std::size_t i = 0; i < count; ++i) after(chain[i], false);
        end = seg->m_pCnnEnd;
      } else if (seg->m_pCnnEnd == end) {
        for (std::size_t i = count; i-- > 0;) after(chain[i], true);
        end = seg->m_pCnnBegin;
      }
    }
    return begin == end;
  };
  INT_PTR beforeCount = 0;
  INT_PTR afterCount = 0;
  walk([&beforeCount](const CGeBorder&, bool) { ++beforeCount; },
       [&afterCount](const CGeBorder&, bool) { ++afterCount; });
  out.RemoveAll();
  out.SetSize(beforeCount + afterCount);
  const auto place = [&out](INT_PTR at, const CGeBorder& border, bool reversed) {
    CGeBorder& placed = out[at];
    // Reversal acts on the copy, leaving the segment's own border as it was.
    placed = border;
    if (reversed) placed.Reverse();
  };
  // Both cursors start at the boundary between the parts: with 3 borders before and 2 after, the
  // first fills slots 2, 1, 0 and the second 3, 4.
  INT_PTR nextBefore = beforeCount;
  INT_PTR nextAfter = beforeCount;
  return walk([&](const CGeBorder& border, bool reversed) { place(--nextBefore, border, reversed); },
              [&](const CGeBorder& border, bool reversed) { place(nextAfter++, border, reversed); });
}

int CSegArea::CreateArea() {
  // Cleared first, so a failed build leaves no area from an earlier list.
  m_pArea.reset();
  BorderList borders;
  if (!JoinedBorders(m_arrSeg, borders) || borders.GetSize() < 2) return 0;
  CGeArea* area = ZrHeap::Track(new CGeArea());
  area->Set(borders);
  m_pArea.reset(area);
  return 1;
}

void CSegArea::CopyPath(const CSeg* seg) {
  m_pArea.reset();
  // Only the area is taken over; `m_arrSeg` is unchanged, so `IsSegIn` does not learn of `seg`.
  m_pArea.reset(seg->CreateArea());
}

void CSegArea::CopyPath(const CSegPath* path) {
  // An open path leaves both the segments and the area untouched.
  if (path->IsClose() == 0) return;
  path->GetSeg(m_arrSeg);
  CreateArea();
}

int CSegArea::IsCover(const CSegArea* other, double tol) const {
  if (m_pArea == nullptr || other == nullptr || other->m_pArea == nullptr) return 0;
  return m_pArea->IsCover(other->m_pArea.get(), tol);
}

int CSegArea::IsPtOn(AcGePoint3d p, double tol) const {
  if (m_pArea == nullptr) return 0;
  int index = 0;
  return m_pArea->IsPtOn(p, index, tol);
}

int CSegArea::IsPtIn(AcGePoint3d p) const {
  return m_pArea != nullptr ? m_pArea->IsPtIn(p, kInsideTolerance) : 0;
}

int CSegArea::IsSegIn(const CSeg* seg) const {
  return std::find(m_arrSeg.begin(), m_arrSeg.end(), seg) != m_arrSeg.end() ? 1 : 0;
}

CString CSegArea::ToCStr() const {
  return CString();
}

// ---- CSegNodeBak -----------------------------------------------------------------------------

void CSegNodeBak::BackUp(CSegNode* node) {
  m_pNode = node;
  const AcGePoint3d& pt = node->GetPt();
  m_x = pt.x;
  m_y = pt.y;
  m_z = pt.z;
  node->GetSegs(m_arrSeg);
}

void CSegNodeBak::Recover() {
  if (m_pNode == nullptr) return;
  m_pNode->SetPt(AcGePoint3d(m_x, m_y, m_z));
  // Only slots present in both the node and the backup are written: the node's list neither grows
  // nor shrinks, and slots beyond the backup keep their segments.
  const int slots = std::min(m_pNode->GetSegCount(), static_cast<int>(m_arrSeg.GetSize()));
  for (int i = 0; i < slots; ++i) m_pNode->SetSeg(i, m_arrSeg[i]);
}
