#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegArea.h>
#include <quoin/region/CSegNodeBak.h>
#include <quoin/region/CSegPath.h>

#include "region/RegionDetail.h"

#include <algorithm>

void CSegArea::AddSeg(CSeg* seg) {
  m_arrSeg.Add(seg);
}

void CSegArea::GetSeg(SegList& out) const {
  out.Copy(m_arrSeg);
}

int CSegArea::CreateArea() {
  m_pArea.reset();
  const CSeg chain = quoin::region::JoinChain(m_arrSeg);
  m_pArea.reset(chain.CreateArea());
  return m_pArea != nullptr ? 1 : 0;
}

void CSegArea::CopyPath(const CSeg* seg) {
  m_pArea.reset();
  m_pArea.reset(seg->CreateArea());
}

void CSegArea::CopyPath(const CSegPath* path) {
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
  const int slots = std::min(m_pNode->GetSegCount(), static_cast<int>(m_arrSeg.GetSize()));
  for (int i = 0; i < slots; ++i) m_pNode->SetSeg(i, m_arrSeg[i]);
}
