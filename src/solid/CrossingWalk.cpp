#include "solid/CrossingWalk.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>

#include "solid/FaceRegion.h"

#include <algorithm>
#include <unordered_set>

namespace quoin::solid {

namespace {

/// Drawing units. An edge that meets the way between two crossings farther than this from both
/// ends (on some axis) cuts it, and edges whose boxes lie farther than this from the way's box
/// are not looked at.
constexpr double kBlockTolerance = 0.1;

using PointSet = std::unordered_set<const LineFaceIntersectData*>;

/// Whether an edge of `face` other than `own` cuts the straight way from `from` to `to`.
bool IsBlocked(const EntFaceData& face, const AcGePoint3d& from, const AcGePoint3d& to,
               const EntLineData* own) {
  const AcGeLineSeg3d way(from, to);
  CZrGeExtents box;
  box.addPoint(from);
  box.addPoint(to);
  for (int i = 0; i < face.m_entLinePtrs.length(); ++i) {
    const EntLineData* edge = face.m_entLinePtrs[i];
    if (edge == own || edge == nullptr) continue;
    if (CGeoBaseCalculate::IsOutExtents3d(box, edge->m_extents, kBlockTolerance)) continue;
    AcGePoint3d meet;
    if (!way.intersectWith(edge->m_lineSeg, meet)) continue;
    if (!CGeoBaseCalculate::IsEqualPoint(meet, from, kBlockTolerance) &&
        !CGeoBaseCalculate::IsEqualPoint(meet, to, kBlockTolerance)) {
      return true;
    }
  }
  return false;
}

/// The free crossings on the edges of `face` at points other than `at` and not in `avoid`, and the
/// one `ChooseStep` takes of them as a position in `pool`; -1 when none.
int StepAcross(const CrossingPool& pool, const LineFaceIntersectData* at, const EntFaceData& face,
               const PointSet* avoid) {
  std::vector<int> positions;
  pool.OnEdgesOf(face, positions);
  std::vector<int> kept;
  std::vector<const LineFaceData*> candidates;
  for (const int position : positions) {
    const LineFaceData* crossing = pool.At(position);
    if (crossing->m_pInsData == at || (avoid != nullptr && avoid->contains(crossing->m_pInsData))) continue;
    kept.push_back(position);
    candidates.push_back(crossing);
  }
  const int chosen = ChooseStep(candidates, at, face);
  return chosen < 0 ? -1 : kept[static_cast<std::size_t>(chosen)];
}

const EntFaceData* FirstFaceOf(const CFaceLineData& solid, const EntLineData* edge) {
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  if (edge == nullptr || edge->m_faceIndexArr.isEmpty()) return nullptr;
  return faces.GetAt(edge->m_faceIndexArr[0]);
}

/// The step from `at` through another face meeting there than `face` and `arrivedVia`, taking the
/// first that goes on; -1 when none does. `face` becomes the face crossed.
int StepThroughPoint(const CFaceLineData& solid, const CrossingPool& pool, const LineFaceIntersectData* at,
                     const EntFaceData*& face, const EntFaceData* arrivedVia, const PointSet& avoid) {
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  for (const int position : pool.At(at)) {
    const EntLineData* edge = pool.At(position)->m_pLine;
    if (edge == nullptr) continue;
    for (int k = 0; k < edge->m_faceIndexArr.length(); ++k) {
      const EntFaceData* other = faces.GetAt(edge->m_faceIndexArr[k]);
      if (other == nullptr || other == face || other == arrivedVia) continue;
      const int next = StepAcross(pool, at, *other, &avoid);
      if (next >= 0) {
        face = other;
        return next;
      }
    }
  }
  return -1;
}

/// Walks one chain from `start`; true when it came back to its starting point.
bool WalkChain(const CFaceLineData& solid, CrossingPool& pool, int start, std::vector<int>& chain) {
  const LineFaceIntersectData* home = pool.At(start)->m_pInsData;
  const LineFaceIntersectData* at = home;
  const EntFaceData* face = FirstFaceOf(solid, pool.At(start)->m_pLine);
  const EntFaceData* arrivedVia = nullptr;
  PointSet visited;
  chain.push_back(start);
  while (face != nullptr) {
    int next = StepAcross(pool, at, *face, nullptr);
    if (next < 0) next = StepThroughPoint(solid, pool, at, face, arrivedVia, visited);
    if (next < 0) return false;
    const LineFaceData* crossing = pool.At(next);
    if (crossing->m_pInsData == home) return true;
    pool.Take(next);
    chain.push_back(next);
    visited.insert(crossing->m_pInsData);
    arrivedVia = face;
    face = solid.GetOtherFace(crossing->m_pLine, face);
    at = crossing->m_pInsData;
  }
  return false;
}

}  // namespace

CrossingPool::CrossingPool(const std::vector<const LineFaceData*>& crossings) : m_crossings(crossings) {
  Index();
}

CrossingPool::CrossingPool(const ZrArray<const LineFaceData*>& crossings) {
  m_crossings.reserve(static_cast<std::size_t>(crossings.length()));
  for (int i = 0; i < crossings.length(); ++i) m_crossings.push_back(crossings[i]);
  Index();
}

void CrossingPool::Index() {
  m_taken.assign(m_crossings.size(), 0);
  m_free = Size();
  m_last = Size() - 1;
  for (int i = 0; i < Size(); ++i) {
    const LineFaceData* crossing = At(i);
    m_byEdge[crossing->m_pLine].push_back(i);
    m_byFace[crossing->m_pFace].push_back(i);
    m_byPoint[crossing->m_pInsData].push_back(i);
  }
}

void CrossingPool::Take(int index) {
  char& taken = m_taken[static_cast<std::size_t>(index)];
  if (taken != 0) return;
  taken = 1;
  --m_free;
}

void CrossingPool::TakeAllAt(const LineFaceIntersectData* point) {
  for (const int index : At(point)) Take(index);
}

int CrossingPool::LastFree() {
  while (m_last >= 0 && IsTaken(m_last)) --m_last;
  return m_last;
}

void CrossingPool::OnEdgesOf(const EntFaceData& face, std::vector<int>& out) const {
  const std::size_t first = out.size();
  for (int i = 0; i < face.m_entLinePtrs.length(); ++i) {
    const auto found = m_byEdge.find(face.m_entLinePtrs[i]);
    if (found == m_byEdge.end()) continue;
    for (const int index : found->second) {
      if (!IsTaken(index)) out.push_back(index);
    }
  }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

void CrossingPool::CrossingFace(const EntFaceData* face, std::vector<int>& out) const {
  const auto found = m_byFace.find(face);
  if (found == m_byFace.end()) return;
  for (const int index : found->second) {
    if (!IsTaken(index)) out.push_back(index);
  }
}

const std::vector<int>& CrossingPool::At(const LineFaceIntersectData* point) const {
  const auto found = m_byPoint.find(point);
  return found == m_byPoint.end() ? m_none : found->second;
}

int ChooseStep(const std::vector<const LineFaceData*>& candidates, const LineFaceIntersectData* from,
               const EntFaceData& face, const EntFaceData* operand) {
  if (from == nullptr) return -1;
  const AcGePoint3d origin = from->m_pt;
  std::vector<std::pair<double, int>> byDistance;
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const LineFaceData* candidate = candidates[static_cast<std::size_t>(i)];
    if (candidate == nullptr || candidate->m_pInsData == nullptr || candidate->m_pInsData == from) continue;
    byDistance.emplace_back(origin.distanceTo(candidate->m_pInsData->m_pt), i);
  }
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const AcGeVector3d normal = LoopNormal(face);
  int alongBoundary = -1;
  for (const auto& [distance, i] : byDistance) {
    const LineFaceData* candidate = candidates[static_cast<std::size_t>(i)];
    const AcGePoint3d target = candidate->m_pInsData->m_pt;
    const AcGePoint3d middle = origin + (target - origin) / 2;
    const CGeoBaseCalculate::PtOnLoopType region =
        CGeoBaseCalculate::GetPtOnLoopType(middle, face.m_ptArr, normal);
    if (region == CGeoBaseCalculate::kPtOutLoop) continue;
    if (region == CGeoBaseCalculate::kPtOnLoop && alongBoundary >= 0) continue;
    if (operand != nullptr &&
        CGeoBaseCalculate::GetPtOnLoopType(middle, operand->m_ptArr, LoopNormal(*operand)) ==
            CGeoBaseCalculate::kPtOutLoop) {
      continue;
    }
    if (IsBlocked(face, origin, target, candidate->m_pLine)) continue;
    if (region == CGeoBaseCalculate::kPtInLoop) return i;
    alongBoundary = i;
  }
  return alongBoundary;
}

std::vector<std::vector<int>> WalkClosedChains(const CFaceLineData& solid, CrossingPool& pool) {
  std::vector<std::vector<int>> chains;
  while (pool.FreeCount() > 1) {
    const int start = pool.LastFree();
    std::vector<int> chain;
    const bool closed = WalkChain(solid, pool, start, chain);
    if (closed) {
      for (const int index : chain) pool.TakeAllAt(pool.At(index)->m_pInsData);
      if (chain.size() > 2) chains.push_back(std::move(chain));
    } else {
      pool.Take(start);
    }
  }
  return chains;
}

}  // namespace quoin::solid
