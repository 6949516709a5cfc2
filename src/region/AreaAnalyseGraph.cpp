#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CAreaAnalyse.h>

#include "region/NodeGroups.h"
#include "region/RegionDetail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using quoin::region::Compact;
using quoin::region::CompactIf;
using quoin::region::NewMark;

/// Whether an arc lies within `tol` of its chord: its rise over the chord is at most `tol`.
bool HugsChord(const CGeBorder& arc, double tol) {
  const double chord = arc.GetPointBegin().distanceTo(arc.GetPointEnd());
  return std::abs(arc.GetBulge()) * chord / 2.0 <= tol;
}

/// Which of two segments between the same two nodes duplicates the other, judged by their first
/// borders; null when both stay. A straight border and an arc are copies only when the arc lies
/// within the tolerance of the straight one, which then stays: a flatter arc that still clears
/// the tolerance bounds a region of its own.
CSeg* DuplicateOf(CSeg* later, CSeg* earlier, double tol) {
  const CGeBorder b1 = later->GetBeginBorder();
  const CGeBorder b2 = earlier->GetBeginBorder();
  const bool arc1 = b1.IsArc() != 0;
  const bool arc2 = b2.IsArc() != 0;
  if (!arc1 && !arc2) return later;
  if (arc1 && !arc2) return HugsChord(b1, tol) ? later : nullptr;
  if (!arc1 && arc2) return HugsChord(b2, tol) ? earlier : nullptr;
  return b1.IsEqual(b2, tol) != 0 ? later : nullptr;
}

/// The unordered pair of end nodes, which segments that `CSeg::IsJoinClose` pairs share.
struct NodePair {
  const CSegNode* low;
  const CSegNode* high;
  bool operator==(const NodePair&) const = default;
};

NodePair PairOf(const CSeg* seg) {
  const CSegNode* a = seg->GetCnnBegin();
  const CSegNode* b = seg->GetCnnEnd();
  return std::less<const CSegNode*>()(a, b) ? NodePair{a, b} : NodePair{b, a};
}

/// Most nodes of a drawing join two to four segments: a new node's list starts with room for this
/// many, so that it is allocated once.
constexpr int kUsualSegCount = 4;

/// Whether two of the pairs are the same, in one sort of the list.
bool SharesAPair(std::vector<NodePair> pairs) {
  const std::less<const CSegNode*> before;
  std::sort(pairs.begin(), pairs.end(), [&before](const NodePair& a, const NodePair& b) {
    return before(a.low, b.low) || (a.low == b.low && before(a.high, b.high));
  });
  return std::adjacent_find(pairs.begin(), pairs.end()) != pairs.end();
}

/// Nodes of up to this many segments compare them by the plain loop.
constexpr int kPlainSegLimit = 8;

struct NodePairHash {
  std::size_t operator()(const NodePair& pair) const {
    const std::size_t h = std::hash<const CSegNode*>()(pair.low);
    return h ^ (std::hash<const CSegNode*>()(pair.high) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2));
  }
};

}  // namespace

int CAreaAnalyse::InitCnnAndSeg(const BorderList& borders, SegNodeList& nodes, SegList& segs) {
  CTiming timer(L"CAreaAnalyse::InitCnnAndSeg", true, L"InitCnnAndSeg", false);
  const int borderCount = ZrCast::ToInt(borders.GetSize());
  if (borderCount < 2) return 0;
  const std::vector<CSegNode*> nodeOf = quoin::region::SnapBorderEnds(borders, m_dTol, nodes);
  m_snap = SnapIndex{};  // `InsertCnn` must not take the new nodes for what it indexed before
  for (CSegNode* node : nodes) node->m_arrSeg.SetSize(0, kUsualSegCount);
  std::vector<NodePair> pairs;
  pairs.reserve(static_cast<std::size_t>(borderCount));
  for (int i = 0; i < borderCount; ++i) {
    CSegNode* begin = nodeOf[2 * static_cast<std::size_t>(i)];
    CSegNode* end = nodeOf[2 * static_cast<std::size_t>(i) + 1];
    if (begin == end) continue;
    CSeg* seg = ZrHeap::Track(new CSeg(borders[i], begin, end));
    segs.Add(seg);
    // A new segment cannot be listed yet.
    begin->m_arrSeg.Add(seg);
    end->m_arrSeg.Add(seg);
    pairs.push_back(PairOf(seg));
  }

  // Only segments between the same two nodes can copy one another: most graphs have none, and
  // then no node needs its segments compared.
  if (SharesAPair(std::move(pairs))) {
    std::unordered_set<const CSeg*> removed;
    for (CSegNode* node : nodes) RemoveSegSame(node, removed);
    Compact(segs, removed);
  }
  return 1;
}

void CAreaAnalyse::RemoveSegSame(CSegNode* node, SegList& segs) {
  std::unordered_set<const CSeg*> removed;
  RemoveSegSame(node, removed);
  Compact(segs, removed);
}

void CAreaAnalyse::RemoveSegSame(CSegNode* node, std::unordered_set<const CSeg*>& removed) {
  const int count = node->GetSegCount();
  if (count < 2) return;
  // Only segments between the same two nodes are compared, each against the earlier ones in the
  // node's list, latest first. A node of a few segments keeps them on the stack and finds them by
  // the plain loop. The segments and their pairs are read before any segment goes.
  const bool plain = count <= kPlainSegLimit;
  std::array<CSeg*, kPlainSegLimit> fewSegs{};
  std::array<NodePair, kPlainSegLimit> fewPairs{};
  std::array<bool, kPlainSegLimit> fewGone{};
  std::vector<CSeg*> manySegs(plain ? 0 : static_cast<std::size_t>(count));
  std::vector<NodePair> manyPairs(manySegs.size());
  const std::unique_ptr<bool[]> manyGone(plain ? nullptr : new bool[manySegs.size()]());
  const std::span<CSeg*> listed =
      plain ? std::span(fewSegs).first(static_cast<std::size_t>(count)) : manySegs;
  const std::span<NodePair> pairs = plain ? std::span(fewPairs).first(listed.size()) : manyPairs;
  const std::span<bool> gone =
      plain ? std::span(fewGone).first(listed.size()) : std::span(manyGone.get(), listed.size());
  for (int i = 0; i < count; ++i) {
    listed[static_cast<std::size_t>(i)] = node->GetSeg(i);
    pairs[static_cast<std::size_t>(i)] = PairOf(listed[static_cast<std::size_t>(i)]);
  }
  std::unordered_map<NodePair, std::vector<int>, NodePairHash> alike;
  if (!plain) {
    for (int i = 0; i < count; ++i) alike[pairs[static_cast<std::size_t>(i)]].push_back(i);
  }
  const auto sameBefore = [&](int i, auto&& visit) {
    const NodePair pair = pairs[static_cast<std::size_t>(i)];
    if (plain) {
      for (int j = i - 1; j >= 0; --j) {
        if (pairs[static_cast<std::size_t>(j)] == pair && visit(j)) return;
      }
      return;
    }
    const std::vector<int>& same = alike[pair];
    for (auto at = std::lower_bound(same.begin(), same.end(), i); at != same.begin();) {
      if (visit(*--at)) return;
    }
  };
  for (int i = count - 1; i >= 0; --i) {
    if (gone[static_cast<std::size_t>(i)]) continue;
    CSeg* later = listed[static_cast<std::size_t>(i)];
    sameBefore(i, [&](int j) {
      if (gone[static_cast<std::size_t>(j)]) return false;
      CSeg* doomed = DuplicateOf(later, listed[static_cast<std::size_t>(j)], m_dTol);
      if (doomed == nullptr) return false;
      gone[static_cast<std::size_t>(doomed == later ? i : j)] = true;
      removed.insert(doomed);
      doomed->RemoveCnn();
      ZrHeap::Delete(doomed);
      return true;
    });
  }
}

int CAreaAnalyse::DealCnnWithOneSeg(SegNodeList& nodes, SegList& segs) {
  // Pruning leaves the part of the graph in which every node has two segments or more; a queue of
  // the nodes that fall below that finds it in one sweep.
  const std::uint64_t pruned = NewMark();
  std::vector<CSegNode*> queue;
  for (CSegNode* node : nodes) {
    if (node->GetSegCount() <= 1) queue.push_back(node);
  }
  while (!queue.empty()) {
    CSegNode* node = queue.back();
    queue.pop_back();
    if (node->GetSegCount() > 1 || node->m_mark == pruned) continue;
    node->m_mark = pruned;
    if (node->GetSegCount() == 0) continue;
    CSeg* seg = node->GetSeg(0);
    CSegNode* other = seg->GetCnnAnother(node);
    seg->RemoveCnn();
    seg->m_mark = pruned;
    if (other != nullptr && other->GetSegCount() <= 1 && other->m_mark != pruned) queue.push_back(other);
  }
  CompactIf(nodes, [pruned](const CSegNode* node) { return node->m_mark == pruned; });
  CompactIf(segs, [pruned](const CSeg* seg) { return seg->m_mark == pruned; });
  return 1;
}

int CAreaAnalyse::DealCnnWithTwoSeg(SegNodeList& nodes, SegList& segs) {
  const std::uint64_t joined = NewMark();
  bool any = false;
  for (CSegNode* node : nodes) {
    if (node->IsClose() != 0 || node->GetSegCount() != 2) continue;
    CSeg* kept = node->GetSeg(0);
    CSeg* taken = node->GetSeg(1);
    // A ring listed once (as a breaker's graph may hold) is cut out whole, never joined through.
    if (kept == taken || kept->IsClose() != 0 || taken->IsClose() != 0) continue;
    kept->JoinAt(taken, node);
    node->m_mark = joined;
    taken->m_mark = joined;
    any = true;
  }
  if (!any) return 0;
  CompactIf(nodes, [joined](const CSegNode* node) { return node->m_mark == joined; });
  CompactIf(segs, [joined](const CSeg* seg) { return seg->m_mark == joined; });
  return 1;
}

bool CAreaAnalyse::GetCloseSeg(SegList& segs, SegAreaList& rings) {
  const std::uint64_t taken = NewMark();
  bool any = false;
  for (CSeg* seg : segs) {
    if (seg->IsClose() == 0) continue;
    CSegArea* ring = ZrHeap::Track(new CSegArea());
    ring->AddSeg(seg);
    ring->CopyPath(seg);
    rings.Add(ring);
    seg->RemoveCnn();
    seg->m_mark = taken;
    any = true;
  }
  if (any) CompactIf(segs, [taken](const CSeg* seg) { return seg->m_mark == taken; });
  return any;
}

void CAreaAnalyse::SortCnn(SegNodeList& nodes) {
  for (INT_PTR i = nodes.GetSize() - 1; i >= 0; --i) nodes[i]->SortSeg();
}

void CAreaAnalyse::Simplify(SegNodeList& nodes, SegList& segs, SegAreaList& rings) {
  for (;;) {
    DealCnnWithOneSeg(nodes, segs);
    DealCnnWithTwoSeg(nodes, segs);
    SegAreaList found;
    const bool any = GetCloseSeg(segs, found);
    rings.Append(found);
    if (!any) break;
  }
}
