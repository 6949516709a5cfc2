#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegPath.h>

#include "region/RegionDetail.h"

namespace {

bool HasEnd(const CSeg* seg, const CSegNode* node) {
  return seg->GetCnnBegin() == node || seg->GetCnnEnd() == node;
}

}  // namespace

CSegPath::CSegPath(CSeg* seg) : m_pCnnBegin(seg->GetCnnBegin()), m_pCnnEnd(seg->GetCnnEnd()) {
  m_arrSeg.Add(seg);
}

AcGePoint3d CSegPath::GetBeginPoint() const {
  return m_pCnnBegin->GetPt();
}

AcGePoint3d CSegPath::GetEndPoint() const {
  return m_pCnnEnd->GetPt();
}

int CSegPath::GetSegCount() const {
  return ZrCast::ToInt(m_arrSeg.GetSize());
}

void CSegPath::GetSeg(SegList& out) const {
  out.Copy(m_arrSeg);
}

CSeg* CSegPath::GetSegLast() const {
  return m_arrSeg.IsEmpty() ? nullptr : m_arrSeg[m_arrSeg.GetUpperBound()];
}

void CSegPath::Copy(const CSegPath* other) {
  m_pCnnBegin = other->m_pCnnBegin;
  m_pCnnEnd = other->m_pCnnEnd;
  m_arrSeg.Copy(other->m_arrSeg);
}

void CSegPath::Reset() {
  m_pCnnBegin = nullptr;
  m_pCnnEnd = nullptr;
  m_arrSeg.RemoveAll();
}

int CSegPath::IsClose() const {
  return !m_arrSeg.IsEmpty() && m_pCnnBegin == m_pCnnEnd ? 1 : 0;
}

int CSegPath::FindCnn(const CSegNode* node) const {
  const int count = GetSegCount();
  if (count == 0) return -1;
  if (node == m_pCnnBegin) return 0;
  const CSegNode* reached = m_pCnnBegin;
  for (int i = 0; i < count; ++i) {
    reached = m_arrSeg[i]->GetCnnAnother(reached);
    if (reached == node) return std::min(i + 1, count - 1);
  }
  return -1;
}

void CSegPath::PushSeg(CSeg* seg, const CSegNode* /*at*/) {
  if (seg->GetCnnBegin() == m_pCnnBegin) {
    m_pCnnBegin = seg->GetCnnEnd();
  } else if (seg->GetCnnEnd() == m_pCnnBegin) {
    m_pCnnBegin = seg->GetCnnBegin();
  } else if (seg->GetCnnBegin() == m_pCnnEnd) {
    m_pCnnEnd = seg->GetCnnEnd();
  } else if (seg->GetCnnEnd() == m_pCnnEnd) {
    m_pCnnEnd = seg->GetCnnBegin();
  } else {
    return;
  }
  m_arrSeg.Add(seg);
}

bool CSegPath::PopLast() {
  const int count = GetSegCount();
  if (count < 2) {
    Reset();
    return false;
  }
  m_pCnnEnd = m_arrSeg[count - 1]->GetCnnAnother(m_pCnnEnd);
  m_arrSeg.RemoveAt(count - 1);
  return true;
}

bool CSegPath::PopSegAt(const CSegNode* node) {
  const int count = GetSegCount();
  if (count == 0) return false;
  if (node == m_pCnnBegin) {
    Reset();
    return false;
  }
  for (int b = node == m_pCnnEnd ? count - 2 : count - 1; b >= 0; --b) {
    if (!HasEnd(m_arrSeg[b], node)) continue;
    m_pCnnEnd = const_cast<CSegNode*>(node);
    m_arrSeg.RemoveAt(b, count - b);
    return true;
  }
  return false;
}

bool CSegPath::PopSegAt(int dir, const CSegNode* node) {
  const int count = GetSegCount();
  int b = count - 1;
  while (b >= 0 && !HasEnd(m_arrSeg[b], node)) --b;
  if (b < 0) return false;
  m_pCnnEnd = m_arrSeg[b]->GetCnnAnother(node);
  for (int i = count - 1; i >= b; --i) m_arrSeg[i]->DecreaseCalTime(dir, node);
  m_arrSeg.RemoveAt(b, count - b);
  return true;
}

bool CSegPath::GetPath(ZrDbPLine& polyline) const {
  if (m_arrSeg.IsEmpty()) return false;
  const CSeg chain = quoin::region::JoinChain(m_arrSeg);
  BorderList borders;
  chain.GetBorder(borders);
  AreaOpr::GetPolyFromBorder(borders, polyline);
  return true;
}
