/*
 * Provides the groundwork for analysing areas in a graph of nodes joined by segments. Points are
 * merged into nodes within a tolerance, with a point grid kept between calls to speed up the
 * search. Other methods collect linked nodes, search and thin out lists, back up and restore
 * nodes, and check that nodes and segments refer only to each other. Lists are compared by
 * pointer, points by tolerance or by exact x, depending on the method.
 */
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CAreaAnalyse.h>

#include <unordered_set>

namespace {

/// The exported trace switch; nothing in the library reads it.
int g_tracePt = 0;

template <class T>
int IndexOf(const CArray<T*, T*>& list, const T* item) {
  const int count = ZrCast::ToInt(list.GetSize());
  for (int i = 0; i < count; ++i) {
    if (list[i] == item) return i;
  }
  return -1;
}

// Moves the entries to keep forward in their order and cuts the tail once. Removing a from a, b,
// a, c leaves b, c with `kept` at 2, and the last two places go. Returns 1 if anything was
// removed, else 0.
template <class T>
int RemoveAll(CArray<T*, T*>& list, const T* item) {
  const int count = ZrCast::ToInt(list.GetSize());
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (list[i] != item) list[kept++] = list[i];
  }
  if (kept == count) return 0;
  list.RemoveAt(kept, count - kept);
  return 1;
}

}  // namespace

CAreaAnalyse::CAreaAnalyse() = default;

CAreaAnalyse::~CAreaAnalyse() {
  Reset();
}

void CAreaAnalyse::SetTol(double tol) {
  // The next `InsertCnn` sees the changed tolerance and rebuilds its grid.
  m_dTol = tol;
}

void CAreaAnalyse::Reset() {
  ReleaseArea(m_arrLonely);
  ReleaseArea(m_arrSmallest);
  ReleaseArea(m_arrMiddle);
  ReleaseArea(m_arrLargest);
  ReleaseArea(m_arrTwin);
  // Only emptied, whereas the area lists above also have their entries deleted.
  m_arrClose.RemoveAll();
  m_arrStatus.RemoveAll();
  m_pathLeft.Reset();
  m_pathRight.Reset();
  // The index recognises its list by address and count, so a later list at the same address could
  // pass for the old one if this were kept.
  m_snap = SnapIndex{};
}

// Returns the node already at `pt`, within the tolerance, or stores a new one at `nodes[count]`.
// `count` is the used part of a list that the caller has sized beforehand.
CSegNode* CAreaAnalyse::InsertCnn(SegNodeList& nodes, int& count, const AcGePoint3d& pt) {
  SnapIndex& snap = m_snap;
  // The grid is reused while list, count and tolerance are the same, which spares a rebuild per
  // point. Nodes moved or exchanged elsewhere at an equal count go unnoticed.
  if (snap.list != &nodes || snap.count != count || snap.tol != m_dTol) {
    snap.grid = CPointGrid(m_dTol);
    snap.grid.Reserve(count);
    // Added in list order, because the grid's result is used directly as an index into `nodes`.
    for (int i = 0; i < count; ++i) snap.grid.Add(nodes[i]->GetPt());
    snap.list = &nodes;
    snap.count = count;
    snap.tol = m_dTol;
  }
  const int found = snap.grid.FindLowest(pt);
  if (found >= 0) {
    CSegNode* node = nodes[found];
    node->AppendSamePt(pt);
    // Taking in another point can shift the node, so the grid is given the position the node now
    // reports.
    snap.grid.Move(found, node->GetPt());
    return node;
  }
  // The list is not enlarged here. Throwing before the node is created leaves nothing to clean up.
  if (count < 0 || count >= nodes.GetSize()) AfxThrowInvalidArgException();
  CSegNode* node = ZrHeap::Track(new CSegNode(pt));
  nodes[count] = node;
  snap.grid.Add(pt);
  // Both counts advance together; otherwise the next call would take the grid for outdated and
  // rebuild it.
  snap.count = ++count;
  return node;
}

// The switch is one value for the whole process, not one per analyser.
void CAreaAnalyse::SetTracePt(int trace) {
  g_tracePt = trace;
}

int CAreaAnalyse::IsTracePt() {
  return g_tracePt;
}

CString CAreaAnalyse::GetErrorInfo() const {
  return m_errorInfo;
}

// ---- Bookkeeping -----------------------------------------------------------------------------

void CAreaAnalyse::Backup(const SegNodeList& nodes, CArray<CSegNodeBak*, CSegNodeBak*>& baks) const {
  for (CSegNode* node : nodes) {
    CSegNodeBak* bak = ZrHeap::Track(new CSegNodeBak());
    bak->BackUp(node);
    baks.Add(bak);
  }
}

// The backups stay in the list, so freeing them is left to the caller.
void CAreaAnalyse::Recover(CArray<CSegNodeBak*, CSegNodeBak*>& baks) const {
  for (CSegNodeBak* bak : baks) bak->Recover();
}

void CAreaAnalyse::ReleaseArea(SegAreaList& regions) const {
  for (CSegArea*& region : regions) ZrHeap::Delete(region);
  regions.RemoveAll();
}

// Starts from both ends of the segment and adds everything reachable from them.
void CAreaAnalyse::GetNodeLink(const CSeg* seg, const SegNodeList& nodes, SegNodeList& out) const {
  out.Add(seg->GetCnnBegin());
  out.Add(seg->GetCnnEnd());
  GetNodeLink(nodes, out);
}

// Collects all nodes linked to those already in `out`, which is both the queue and the result. If
// segments join A to B and B to C, starting with A gives A, B, C. An empty `out` stays empty.
void CAreaAnalyse::GetNodeLink(const SegNodeList& /*nodes*/, SegNodeList& out) const {
  // Marks the nodes already queued, so loops in the graph end and a linked node is not added
  // twice.
  std::unordered_set<const CSegNode*> met(out.begin(), out.end());
  // Goes by index and asks for the size each time, because `out` grows during the walk and may
  // move its storage.
  for (INT_PTR i = 0; i < out.GetSize(); ++i) {
    const CSegNode* entry = out[i];
    if (entry == nullptr) continue;
    for (int k = 0; k < entry->GetSegCount(); ++k) {
      const CSeg* seg = entry->GetSeg(k);
      for (CSegNode* reached : {seg->GetCnnBegin(), seg->GetCnnEnd()}) {
        if (reached != nullptr && reached != entry && met.insert(reached).second) out.Add(reached);
      }
    }
  }
}

int CAreaAnalyse::FindCnn(const SegNodeList& nodes, const CSegNode* node) const {
  return IndexOf(nodes, node);
}

int CAreaAnalyse::RemoveCnn(SegNodeList& nodes, const CSegNode* node) const {
  return RemoveAll(nodes, node);
}

int CAreaAnalyse::FindSeg(const SegList& segs, const CSeg* seg) const {
  return IndexOf(segs, seg);
}

int CAreaAnalyse::RemoveSeg(SegList& segs, const CSeg* seg) const {
  return RemoveAll(segs, seg);
}

CSegNode* CAreaAnalyse::FindCnn(const SegNodeList& nodes, AcGePoint3d pt) const {
  // Measures until whichever return is taken, if timing is on.
  CTiming timer(L"CAreaAnalyse::FindCnn", true, L"FindCnn", false);
  for (CSegNode* node : nodes) {
    if (node != nullptr && node->Compare(pt, m_dTol) == 0) return node;
  }
  return nullptr;
}

CSegNode* CAreaAnalyse::FindCnn(const std::list<CSegNode*>& nodes, AcGePoint3d pt) const {
  for (CSegNode* node : nodes) {
    if (node != nullptr && node->IsEqual(pt, m_dTol) != 0) return node;
  }
  return nullptr;
}

// Binary search in nodes sorted by `Compare`, with valid indexes and `lo` not above `hi`. Gives a
// matching node, else the last one before `pt`, or `lo` if all lie after it. The result alone does
// not prove a match.
int CAreaAnalyse::SeqSearch(const SegNodeList& nodes, int lo, int hi, AcGePoint3d pt) const {
  for (;;) {
    if (lo == hi) return lo;
    // Two candidates must be settled here: `mid` would equal `lo`, and `lo = mid` would repeat
    // forever.
    if (hi == lo + 1) return nodes[hi]->Compare(pt, m_dTol) > 0 ? lo : hi;
    const int mid = (lo + hi) / 2;
    const int order = nodes[mid]->Compare(pt, m_dTol);
    if (order == 0) return mid;
    if (order < 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
}

// Searches nodes sorted by x for exactly `pt.x`, without tolerance and ignoring y and z. With x
// values 10, 20, 30 and the full range, 20 gives 1, 5 gives -1 and 35 gives 3. Without a match the
// result is a neighbouring position and can lie outside the list, so it must be checked before use
// as an index.
int CAreaAnalyse::Bisearch(const SegNodeList& nodes, AcGePoint3d pt, int lo, int hi) const {
  const int count = ZrCast::ToInt(nodes.GetSize());
  for (;;) {
    if (count == 0 || hi < 0) return -1;
    if (lo >= count) return count;
    // The range has closed between two neighbours: pt.x lies after `hi`.
    if (lo > hi) return hi;
    const int mid = (lo + hi) / 2;
    const double x = nodes[mid]->GetPt().x;
    if (lo == hi) {
      if (x == pt.x) return mid;
      return x > pt.x ? mid - 1 : mid + 1;
    }
    if (x == pt.x) return mid;
    if (x > pt.x) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
}

// Stops at the first node that fails and adds its note to `text`. Null entries are skipped, and an
// empty list passes with 1.
int CAreaAnalyse::CheckLegal(const SegNodeList& nodes, CString& text) const {
  for (const CSegNode* node : nodes) {
    if (node == nullptr) continue;
    CString note;
    if (node->CheckLegal(note) == 0) {
      text += note;
      text += L"\r\n";
      return 0;
    }
  }
  return 1;
}

int CAreaAnalyse::CheckLegal(const SegList& segs, CString& text) const {
  for (const CSeg* seg : segs) {
    if (seg == nullptr) continue;
    CString note;
    if (seg->CheckLegal(note) == 0) {
      text += note;
      text += L"\r\n";
      return 0;
    }
  }
  return 1;
}

// Runs both list checks and then tests the links in either direction, going on after a failure so
// that the report is complete. `text` gets a line per entry even when all is well, so only the
// return value tells the outcome.
int CAreaAnalyse::CheckLegal(const SegList& segs, const SegNodeList& nodes, CString& text) const {
  int result = 1;
  CString nodeText;
  if (CheckLegal(nodes, nodeText) == 0) {
    text += nodeText;
    result = 0;
  }
  CString segText;
  if (CheckLegal(segs, segText) == 0) {
    text += segText;
    result = 0;
  }
  // Sets make each membership test below quick, where a list search per link would be slow on
  // large graphs.
  const std::unordered_set<const CSeg*> knownSegs(segs.begin(), segs.end());
  const std::unordered_set<const CSegNode*> knownNodes(nodes.begin(), nodes.end());
  for (int i = 0; i < ZrCast::ToInt(nodes.GetSize()); ++i) {
    const CSegNode* node = nodes[i];
    text.AppendFormat(L"<检测第%d个cnn<%p>>\r\n", i, static_cast<const void*>(node));
    if (node == nullptr) continue;
    for (int k = 0; k < node->GetSegCount(); ++k) {
      const CSeg* seg = node->GetSeg(k);
      // Every segment a node refers to must be in the segment list.
      if (knownSegs.contains(seg)) continue;
      text.AppendFormat(L"-----<seg<%p>不存在>\r\n", static_cast<const void*>(seg));
      result = 0;
    }
  }
  for (int i = 0; i < ZrCast::ToInt(segs.GetSize()); ++i) {
    const CSeg* seg = segs[i];
    text.AppendFormat(L"<检测第%d个seg<%p>>\r\n", i, static_cast<const void*>(seg));
    if (seg == nullptr) continue;
    // Both ends must be in the node list. They are tested separately, so a segment missing both
    // gets two lines.
    if (!knownNodes.contains(seg->GetCnnBegin())) {
      text.AppendFormat(L"-----<起点cnn<%p>不存在>\r\n", static_cast<const void*>(seg->GetCnnBegin()));
      result = 0;
    }
    if (!knownNodes.contains(seg->GetCnnEnd())) {
      text.AppendFormat(L"-----<终点cnn<%p>不存在>\r\n", static_cast<const void*>(seg->GetCnnEnd()));
      result = 0;
    }
  }
  return result;
}
