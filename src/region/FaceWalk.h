// The face walk of region analysis.
#pragma once

#include <quoin/foundation/ZrHeap.h>
#include <quoin/region/CAreaAnalyse.h>

#include <atomic>
#include <cstdint>
#include <vector>

/// One face walk at a time over a graph whose nodes are sorted. The walk takes at every node the
/// neighbour of the segment it arrived by (the sharpest left or right turn), so it follows one
/// face's boundary exactly. Where it comes back to a node it has passed, the loop since then is
/// cut away and the walk goes on from that node as the boundary does; where the boundary turns
/// back along the segment the walk came by (a bridge between two parts, a line to an island), the
/// walk steps back over it. What is left when the walk reaches its begin node is one simple loop
/// of the face.
///
/// Every node keeps the walk that last passed it and its place along that walk, so that a node
/// on a cut-away loop counts as not passed. Walk numbers are unique in the process.
class CAreaAnalyse::FaceWalk {
 public:
  FaceWalk(CAreaAnalyse& engine, std::int64_t stepLimit) : m_engine(engine), m_stepLimit(stepLimit) {}

  /// The walk from `start`, entered at its begin node.
  CSegArea* Run(CSeg* start, int dir) {
    m_segs.assign(1, start);
    m_nodes.assign({start->GetCnnBegin(), start->GetCnnEnd()});
    return Walk(dir);
  }

  /// The walk that continues `segs`, entered at `begin`.
  CSegArea* Run(const SegList& segs, CSegNode* begin, int dir) {
    m_segs.assign(segs.begin(), segs.end());
    m_nodes.assign(1, begin);
    for (CSeg* seg : m_segs) m_nodes.push_back(seg->GetCnnAnother(m_nodes.back()));
    return Walk(dir);
  }

  /// The walk as it stood when it ended.
  CSegPath Path() const {
    if (m_segs.empty()) return CSegPath();
    CSegPath path(m_segs.front());
    for (std::size_t i = 1; i < m_segs.size(); ++i) path.PushSeg(m_segs[i], nullptr);
    return path;
  }

  /// The nodes the last walk passed, in the order first passed.
  const std::vector<CSegNode*>& Passed() const { return m_passed; }

 private:
  void Record(int code, const CSegNode* node) { m_engine.m_arrStatus.Add(Status{code, node->GetPt()}); }

  bool IsPassed(const CSegNode* node) const {
    const std::size_t place = node->m_walkPlace;
    return node->m_walkStamp == m_walk && place + 1 < m_nodes.size() && m_nodes[place] == node;
  }

  CSegArea* Walk(int dir) {
    m_walk = s_walks.fetch_add(1, std::memory_order_relaxed);
    m_passed.clear();
    const AcGeVector3d normal(0.0, 0.0, dir != 0 ? 1.0 : -1.0);
    for (std::size_t i = 1; i + 1 < m_nodes.size(); ++i) Pass(m_nodes[i], i);
    for (std::int64_t step = 0; m_nodes.back() != m_nodes.front(); ++step) {
      CSegNode* node = m_nodes.back();
      if (step > m_stepLimit) return Fail(6, node);
      CSeg* next = nullptr;
      if (IsPassed(node)) {
        Record(0, node);
        CSeg* arrived = m_segs.back();
        const std::size_t place = node->m_walkPlace;
        m_segs.resize(place);
        m_nodes.resize(place + 1);
        next = node->GetSuitSeg(arrived, normal);
        while (next != nullptr && next == m_segs.back()) {
          if (m_segs.size() < 2) return Fail(1, node);
          m_segs.pop_back();
          m_nodes.pop_back();
          node = m_nodes.back();
          next = node->GetSuitSeg(next, normal);
        }
      } else {
        Pass(node, m_nodes.size() - 1);
        next = node->GetSuitSeg(m_segs.back(), normal);
      }
      if (next == nullptr) return Fail(6, node);
      m_segs.push_back(next);
      m_nodes.push_back(next->GetCnnAnother(node));
    }
    for (std::size_t i = 0; i < m_segs.size(); ++i) {
      if (m_segs[i]->IsCaled(dir, m_nodes[i]) != 0) return Fail(6, m_nodes.front());
    }
    CSegArea* region = ZrHeap::Track(new CSegArea());
    region->m_arrSeg.SetSize(0, static_cast<INT_PTR>(m_segs.size()));  // one block for the walk
    for (CSeg* seg : m_segs) region->AddSeg(seg);
    region->CreateArea();
    return region;
  }

  void Pass(CSegNode* node, std::size_t place) {
    if (node->m_walkStamp != m_walk) m_passed.push_back(node);
    node->m_walkStamp = m_walk;
    node->m_walkPlace = place;
  }

  CSegArea* Fail(int code, const CSegNode* node) {
    Record(code, node);
    if (code == 1) {
      m_segs.clear();
      m_nodes.clear();
    }
    return nullptr;
  }

  CAreaAnalyse& m_engine;
  std::int64_t m_stepLimit;
  /// The next walk's number; 0 marks a node no walk has passed.
  static inline std::atomic<std::uint64_t> s_walks{1};
  std::uint64_t m_walk = 0;
  std::vector<CSeg*> m_segs;
  std::vector<CSegNode*> m_nodes;
  std::vector<CSegNode*> m_passed;
};
