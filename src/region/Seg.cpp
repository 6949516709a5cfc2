/*
 * Holds a chain of borders running from a begin node to an end node, whose outer points the
 * constructor and `CorrectSidePt` set to the nodes' points. The join methods splice another
 * segment's borders onto one end, reversing them where the directions disagree, and report that
 * segment's far node as the new end. Segments and nodes point at each other, so `RemoveCnn` undoes
 * both directions of a link, and a relinking join hands this segment the slot of the absorbed one.
 * A visit count with two flag bits tells a walk which side of the segment has been used.
 */
#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/containers/CException.h>
#include <quoin/region/CSeg.h>

#include "region/RegionDetail.h"

// A null node leaves the border's own point at that end. The nodes' lists are not changed here;
// until the nodes list the segment, `CheckLegal` reports it.
CSeg::CSeg(CGeBorder border, CSegNode* begin, CSegNode* end) : m_pCnnBegin(begin), m_pCnnEnd(end) {
  if (begin != nullptr) border.SetPointBegin(begin->GetPt());
  if (end != nullptr) border.SetPointEnd(end->GetPt());
  m_arrBorder.push_back(border);
}

CSegNode* CSeg::GetCnnAnother(const CSegNode* node) const {
  // A node at neither end also yields the begin node, so pass one of the two ends.
  return node == m_pCnnBegin ? m_pCnnEnd : m_pCnnBegin;
}

AcGePoint3d CSeg::GetBeginPoint() const {
  return m_pCnnBegin->GetPt();
}

AcGePoint3d CSeg::GetEndPoint() const {
  return m_pCnnEnd->GetPt();
}

AcGeVector3d CSeg::GetBeginVector() const {
  if (m_arrBorder.empty()) AfxThrowInvalidArgException();
  // Negated so that both end vectors point out of the segment: one running straight towards +x
  // gives -x here and +x from `GetEndVector`.
  return -m_arrBorder.front().GetVectorBegin();
}

AcGeVector3d CSeg::GetEndVector() const {
  if (m_arrBorder.empty()) AfxThrowInvalidArgException();
  return m_arrBorder.back().GetVectorEnd();
}

CGeBorder CSeg::GetBeginBorder() const {
  if (m_arrBorder.empty()) AfxThrowInvalidArgException();
  return m_arrBorder.front();
}

CGeBorder CSeg::GetEndBorder() const {
  if (m_arrBorder.empty()) AfxThrowInvalidArgException();
  return m_arrBorder.back();
}

void CSeg::CorrectSidePt() {
  if (m_arrBorder.empty()) return;
  if (m_pCnnBegin != nullptr) m_arrBorder.front().SetPointBegin(m_pCnnBegin->GetPt());
  if (m_pCnnEnd != nullptr) m_arrBorder.back().SetPointEnd(m_pCnnEnd->GetPt());
}

int CSeg::IsPtLeft(AcGePoint3d p, AcGePoint3d q) const {
  const AcGeVector3d toQ = q - p;
  // At a joint p lies on two borders; when q lies along the first one's tangent, the next one
  // decides.
  for (std::size_t i = 0; i < m_arrBorder.size(); ++i) {
    const CGeBorder& border = m_arrBorder[i];
    if (border.IsPtOn(p, kOnSegmentTolerance) == 0) continue;
    const AcGeVector3d tangent = border.GetTanVct(p);
    if (zrcommon::IsParallel(tangent, toQ, kSideProbeAngle) != 0) continue;
    // The tangent decides for arcs too: a point beyond the circle is still on its left or right.
    return tangent.x * toQ.y - tangent.y * toQ.x > 0.0 ? 1 : 0;
  }
  // Zero means right of the segment, but also that p is on no border or that q lies along each
  // tangent tried.
  return 0;
}

void CSeg::GetBorder(BorderList& out) const {
  out.RemoveAll();
  out.SetSize(static_cast<INT_PTR>(m_arrBorder.size()));
  for (std::size_t i = 0; i < m_arrBorder.size(); ++i) out[static_cast<INT_PTR>(i)] = m_arrBorder[i];
}

CGeArea* CSeg::CreateArea() const {
  // A closed segment of a single border yields null. Otherwise the caller takes over the new area,
  // as `CSegArea::CopyPath` does.
  if (IsClose() == 0 || m_arrBorder.size() < 2) return nullptr;
  BorderList borders;
  GetBorder(borders);
  CGeArea* area = ZrHeap::Track(new CGeArea());
  area->Set(borders);
  return area;
}

int CSeg::IsPtOn(AcGePoint3d p) const {
  for (std::size_t i = 0; i < m_arrBorder.size(); ++i) {
    if (m_arrBorder[i].IsPtOn(p, kOnSegmentTolerance) != 0) return 1;
  }
  return 0;
}

int CSeg::IsBeginSide(const CSegNode* node) const {
  return node == m_pCnnBegin ? 1 : 0;
}

int CSeg::IsBeginArc() const {
  return !m_arrBorder.empty() && m_arrBorder.front().IsArc() != 0 ? 1 : 0;
}

int CSeg::IsEndArc() const {
  return !m_arrBorder.empty() && m_arrBorder.back().IsArc() != 0 ? 1 : 0;
}

int CSeg::IsClose() const {
  return m_pCnnBegin == m_pCnnEnd ? 1 : 0;
}

void CSeg::SetOut(int flag) {
  m_bOut = flag;
  // The borders carry the mark themselves, so those spliced in by a later join keep their own.
  for (std::size_t i = 0; i < m_arrBorder.size(); ++i) m_arrBorder[i].SetIsMidLine(flag == 0 ? 1 : 0);
}

int CSeg::CheckLegal(CString& text) const {
  // A link is whole only if the pointer is set and the node lists this segment. The first broken
  // end stops the check.
  if (m_pCnnBegin == nullptr || m_pCnnBegin->LookUp(this) < 0) {
    text.AppendFormat(L"<%p 起始端连接错误>", static_cast<const void*>(this));
    return 0;
  }
  if (m_pCnnEnd == nullptr || m_pCnnEnd->LookUp(this) < 0) {
    text.AppendFormat(L"<%p 终止端连接错误>", static_cast<const void*>(this));
    return 0;
  }
  return 1;
}

int CSeg::IsJoinClose(const CSeg* other) const {
  // The order of the ends is irrelevant: two such segments together form a loop.
  return (m_pCnnBegin == other->m_pCnnBegin && m_pCnnEnd == other->m_pCnnEnd) ||
                 (m_pCnnBegin == other->m_pCnnEnd && m_pCnnEnd == other->m_pCnnBegin)
             ? 1
             : 0;
}

void CSeg::RemoveCnn() {
  // Both pointers are taken and cleared first: the nodes' lists are then edited without either
  // side reading what the other has already changed.
  CSegNode* begin = std::exchange(m_pCnnBegin, nullptr);
  CSegNode* end = std::exchange(m_pCnnEnd, nullptr);
  if (begin != nullptr) begin->EraseSeg(this);
  // `EraseSeg` removes every occurrence, so one call is enough for a closed segment.
  if (end != nullptr && end != begin) end->EraseSeg(this);
}

// ---- Concatenation ---------------------------------------------------------------------------

int CSeg::JoinAtBegin(const CSeg* other, CSegNode*& newEnd) {
  // Joining a segment to itself would grow the chain that the loops below are reading.
  if (other == this) return 0;
  if (other->m_pCnnBegin == m_pCnnBegin) {
    // Both segments start at the shared node, so the other is traversed backwards: b0, b1 pushed
    // in turn to the front become b1, b0, each reversed, ahead of this chain.
    for (std::size_t i = 0; i < other->m_arrBorder.size(); ++i) {
      CGeBorder border = other->m_arrBorder[i];
      border.Reverse();
      m_arrBorder.push_front(border);
    }
    newEnd = other->m_pCnnEnd;
    return 1;
  }
  if (other->m_pCnnEnd == m_pCnnBegin) {
    // This chain already runs into ours; pushing from its last border to its first keeps its
    // order.
    for (std::size_t i = other->m_arrBorder.size(); i-- > 0;) m_arrBorder.push_front(other->m_arrBorder[i]);
    newEnd = other->m_pCnnBegin;
    return 2;
  }
  return 0;
}

int CSeg::JoinAtEnd(const CSeg* other, CSegNode*& newEnd) {
  if (other == this) return 0;
  if (other->m_pCnnBegin == m_pCnnEnd) {
    for (std::size_t i = 0; i < other->m_arrBorder.size(); ++i) m_arrBorder.push_back(other->m_arrBorder[i]);
    newEnd = other->m_pCnnEnd;
    return 1;
  }
  if (other->m_pCnnEnd == m_pCnnEnd) {
    for (std::size_t i = other->m_arrBorder.size(); i-- > 0;) {
      CGeBorder border = other->m_arrBorder[i];
      border.Reverse();
      m_arrBorder.push_back(border);
    }
    newEnd = other->m_pCnnBegin;
    return 2;
  }
  return 0;
}

int CSeg::JoinAtBegin(const CSeg* other, int relink) {
  CSegNode* newEnd = nullptr;
  const int code = JoinAtBegin(other, newEnd);
  if (code != 0) m_pCnnBegin = newEnd;
  if (relink != 0 && m_pCnnBegin != nullptr) {
    // The far node's slot is overwritten in place, which keeps that node's angular order.
    const int slot = m_pCnnBegin->LookUp(other);
    if (slot >= 0) m_pCnnBegin->SetSeg(slot, this);
  }
  return code;
}

int CSeg::JoinAtEnd(const CSeg* other, int relink) {
  CSegNode* newEnd = nullptr;
  const int code = JoinAtEnd(other, newEnd);
  if (code != 0) m_pCnnEnd = newEnd;
  if (relink != 0 && m_pCnnEnd != nullptr) {
    const int slot = m_pCnnEnd->LookUp(other);
    if (slot >= 0) m_pCnnEnd->SetSeg(slot, this);
  }
  return code;
}

int CSeg::Join(const CSeg* other) {
  // The begin is tried first, so a segment meeting both ends is joined there. Codes 1 and 2 tell
  // which end of `other` matched, not which end of this one, and no node list is relinked.
  const int code = JoinAtBegin(other, 0);
  return code != 0 ? code : JoinAtEnd(other, 0);
}

int CSeg::JoinAt(const CSeg* other, const CSegNode* node) {
  return node == m_pCnnBegin ? JoinAtBegin(other, 1) : JoinAtEnd(other, 1);
}

// ---- Side bookkeeping ------------------------------------------------------------------------

void CSeg::IncreaseCalTime(int dir, const CSegNode* entry) {
  // Overwritten at each visit, so the flags describe the latest one.
  m_nCalFlag = (dir == 0 ? kRightTurnWalk : 0) | (entry == m_pCnnEnd ? kEnteredAtEnd : 0);
  ++m_nCalTime;
}

void CSeg::DecreaseCalTime(int /*dir*/, const CSegNode* /*node*/) {
  m_nCalFlag = 0;
  --m_nCalTime;
}

int CSeg::IsCaled(int dir, const CSegNode* entry) const {
  // A segment has two sides, and two visits use up both.
  if (m_nCalTime >= 2) return 1;
  if (m_nCalTime <= 0) return 0;
  const CSegNode* firstEntry = (m_nCalFlag & kEnteredAtEnd) != 0 ? m_pCnnEnd : m_pCnnBegin;
  const bool sameWalk = (dir != 0) == ((m_nCalFlag & kRightTurnWalk) == 0);
  // Reversing both the turn and the entry traces the same side again. After a visit with dir 1
  // from the begin, dir 0 from the end counts as done, while dir 1 from the end does not.
  return sameWalk == (entry == firstEntry) ? 1 : 0;
}

void CSeg::ClearCalTime() {
  // The flags may stay, since `IsCaled` does not read them at a count of zero.
  m_nCalTime = 0;
}

CString CSeg::ToCStr() const {
  return CString();
}

void CSeg::AppendToDb(int /*unused*/) const {
  BorderList borders;
  GetBorder(borders);
  ZrDbPLine polyline;
  AreaOpr::GetPolyFromBorder(borders, polyline);
}
