/*
 * Joins single crossings between a face and a solid into ordered chains, by stepping from one
 * solid face to the next over their common edge. FindLinks makes three passes over one LinkWalker,
 * whose two pools record which crossings are taken, so what one pass uses up is gone for the next.
 * Solid crossings are walked first, then closed loops are opened against boundary crossings still
 * free, and last the remaining boundary crossings are paired. FindClosedLoops has no boundary to
 * deal with and leaves the walking to WalkClosedChains.
 */
#include "solid/FaceLinks.h"

#include "solid/CrossingWalk.h"

#include <algorithm>

namespace quoin::solid {

namespace {

/// How a walk across the solid's faces ended.
enum class WalkEnd { kClosed, kBoundary, kStopped };

class LinkWalker {
 public:
  LinkWalker(const EntFaceData& operand, const CFaceLineData& solid,
             const ZrArray<const LineFaceData*>& faceCrossings,
             const ZrArray<const LineFaceData*>& solidCrossings)
      : m_operand(operand), m_solid(solid), m_boundary(faceCrossings), m_inner(solidCrossings) {}

  CrossingPool& Boundary() { return m_boundary; }
  CrossingPool& Inner() { return m_inner; }

  /// Walks from `from` across `face`, appending the crossings stepped to. The walk is closed when
  /// it steps back to `home` (which is not appended), and ends at the first boundary crossing.
  WalkEnd Walk(const LineFaceIntersectData* from, const EntFaceData* face, const LineFaceIntersectData* home,
               std::vector<const LineFaceData*>& out) {
    // A null face, passed in or got from GetOtherFace, ends the walk as stopped; what was appended
    // before stays in `out`.
    while (face != nullptr) {
      std::vector<int> inner;
      std::vector<int> boundary;
      m_inner.OnEdgesOf(*face, inner);
      m_boundary.CrossingFace(face, boundary);
      std::vector<const LineFaceData*> candidates;
      candidates.reserve(inner.size() + boundary.size());
      for (const int index : inner) candidates.push_back(m_inner.At(index));
      for (const int index : boundary) candidates.push_back(m_boundary.At(index));
      const int chosen = ChooseStep(candidates, from, *face, &m_operand);
      if (chosen < 0) return WalkEnd::kStopped;
      const LineFaceData* next = candidates[static_cast<std::size_t>(chosen)];
      // Tested before the step is recorded or taken, so the home crossing stays out of the chain
      // and is left for the caller to take.
      if (home != nullptr && next->m_pInsData == home) return WalkEnd::kClosed;
      out.push_back(next);
      // Solid crossings fill the front of the candidates, so the index tells the kind: with 3
      // solid and 2 boundary candidates, choice 4 is boundary[1].
      if (chosen >= static_cast<int>(inner.size())) {
        m_boundary.Take(boundary[static_cast<std::size_t>(chosen) - inner.size()]);
        return WalkEnd::kBoundary;
      }
      m_inner.Take(inner[static_cast<std::size_t>(chosen)]);
      // The step lands on an edge of the face, so the next round looks from that crossing into the
      // face on the edge's other side.
      face = m_solid.GetOtherFace(next->m_pLine, face);
      from = next->m_pInsData;
    }
    return WalkEnd::kStopped;
  }

  /// A free boundary crossing at the point of `crossing`, taken; null when there is none.
  const LineFaceData* TakeBoundaryAt(const LineFaceData* crossing) {
    for (const int index : m_boundary.At(crossing->m_pInsData)) {
      if (!m_boundary.IsTaken(index)) {
        m_boundary.Take(index);
        return m_boundary.At(index);
      }
    }
    return nullptr;
  }

  const EntFaceData* FaceOf(const EntLineData* edge, int k) const {
    // An edge with a single face gives null for k = 1, and Walk then stops at once with nothing
    // appended.
    if (edge == nullptr || k >= edge->m_faceIndexArr.length()) return nullptr;
    return m_solid.GetEntFacePtrs()->GetAt(edge->m_faceIndexArr[k]);
  }

 private:
  const EntFaceData& m_operand;
  const CFaceLineData& m_solid;
  CrossingPool m_boundary;
  CrossingPool m_inner;
};

ZrHeap::Owned<Link> NewLink(int flag, const std::vector<const LineFaceData*>& chain) {
  ZrHeap::Owned<Link> link(ZrHeap::Track(new Link));
  link->m_nFlag = flag;
  for (const LineFaceData* crossing : chain) link->m_lineFacePtrs.append(crossing);
  return link;
}

bool IsBoundary(const LineFaceData* crossing, const EntFaceData& operand) {
  // A solid crossing has the operand itself as the face it crosses, a boundary crossing a face of
  // the solid, so comparing addresses tells them apart.
  return crossing->m_pFace != &operand;
}

/// Opens a closed loop where two neighbouring crossings share their points with boundary
/// crossings: those take their places and the loop runs the long way between them.
bool OpenAtBoundary(Link& link, LinkWalker& walker) {
  ZrArray<const LineFaceData*>& chain = link.m_lineFacePtrs;
  const int count = chain.length();
  if (count < 3 || walker.Boundary().FreeCount() < 2) return false;
  std::vector<const LineFaceData*> touching(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) touching[static_cast<std::size_t>(j)] = walker.TakeBoundaryAt(chain[j]);
  for (int step = 0; step < count; ++step) {
    // i is the neighbour before j, and step 0 pairs the last crossing with the first. With four
    // crossings and the pair i = 1, j = 2, the new order is 2, 3, 0, 1, which puts the pair at the
    // two ends.
    const int i = (step + count - 1) % count;
    const int j = step;
    if (touching[static_cast<std::size_t>(i)] == nullptr || touching[static_cast<std::size_t>(j)] == nullptr)
      continue;
    std::vector<const LineFaceData*> opened;
    for (int k = 0; k < count; ++k) {
      const int at = (j + k) % count;
      opened.push_back(at == j || at == i ? touching[static_cast<std::size_t>(at)] : chain[at]);
    }
    chain.setLogicalLength(0);
    for (const LineFaceData* crossing : opened) chain.append(crossing);
    link.m_nFlag = 0;
    return true;
  }
  return false;
}

}  // namespace

FaceLinks FindLinks(const EntFaceData& operand, const CFaceLineData& solid,
                    const ZrArray<const LineFaceData*>& faceCrossings,
                    const ZrArray<const LineFaceData*>& solidCrossings) {
  FaceLinks links;
  LinkWalker walker(operand, solid, faceCrossings, solidCrossings);

  for (int start = walker.Inner().LastFree(); start >= 0; start = walker.Inner().LastFree()) {
    const LineFaceData* first = walker.Inner().At(start);
    std::vector<const LineFaceData*> forward;
    // The start is still free during this walk, so that it can be stepped to again and the loop
    // recognised as closed.
    const WalkEnd ahead =
        walker.Walk(first->m_pInsData, walker.FaceOf(first->m_pLine, 0), first->m_pInsData, forward);
    // Taken before the second walk, which must not step back onto its own start.
    walker.Inner().Take(start);
    if (ahead == WalkEnd::kClosed) {
      forward.insert(forward.begin(), first);
      links.closed.push_back(NewLink(1, forward));
      continue;
    }
    std::vector<const LineFaceData*> backward;
    const WalkEnd behind =
        walker.Walk(first->m_pInsData, walker.FaceOf(first->m_pLine, 1), nullptr, backward);
    // The forward walk is reversed so that the chain runs from end to end: forward a, b and
    // backward c give b, a, first, c.
    std::vector<const LineFaceData*> chain(forward.rbegin(), forward.rend());
    chain.push_back(first);
    chain.insert(chain.end(), backward.begin(), backward.end());
    // An end that stopped on a point shared with a boundary crossing ends there.
    if (ahead != WalkEnd::kBoundary) {
      if (const LineFaceData* boundary = walker.TakeBoundaryAt(chain.front())) chain.front() = boundary;
    }
    if (behind != WalkEnd::kBoundary) {
      if (const LineFaceData* boundary = walker.TakeBoundaryAt(chain.back())) chain.back() = boundary;
    }
    if (chain.size() >= 2 && IsBoundary(chain.front(), operand) && IsBoundary(chain.back(), operand)) {
      links.complete.push_back(NewLink(0, chain));
    }
  }

  // Runs from the back, so that erasing an entry shifts only entries already visited.
  for (auto i = static_cast<std::ptrdiff_t>(links.closed.size()) - 1; i >= 0; --i) {
    const auto at = links.closed.begin() + i;
    if (OpenAtBoundary(**at, walker)) {
      links.complete.push_back(std::move(*at));
      links.closed.erase(at);
    }
  }

  // A link needs two free ends. The start is taken before its walk, so it cannot become its own
  // far end, and a walk that stops still leaves one crossing fewer, which brings the loop to its
  // end.
  while (walker.Boundary().FreeCount() > 1) {
    const int start = walker.Boundary().LastFree();
    const LineFaceData* first = walker.Boundary().At(start);
    walker.Boundary().Take(start);
    std::vector<const LineFaceData*> chain{first};
    if (walker.Walk(first->m_pInsData, first->m_pFace, nullptr, chain) == WalkEnd::kBoundary) {
      links.complete.push_back(NewLink(0, chain));
    }
  }
  return links;
}

LinkList FindClosedLoops(const CFaceLineData& solid, const ZrArray<const LineFaceData*>& solidCrossings) {
  LinkList loops;
  if (solidCrossings.length() < 3) return loops;
  CrossingPool pool(solidCrossings);
  for (const std::vector<int>& chain : WalkClosedChains(solid, pool)) {
    std::vector<const LineFaceData*> crossings;
    crossings.reserve(chain.size());
    // The chains hold indices into the pool, which are turned back into crossings here.
    for (const int index : chain) crossings.push_back(pool.At(index));
    loops.push_back(NewLink(1, crossings));
  }
  return loops;
}

}  // namespace quoin::solid
