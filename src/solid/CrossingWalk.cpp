#include "solid/CrossingWalk.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/solid/CPointInEnt3dCal.h>

#include "solid/FaceRegion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace quoin::solid {

namespace {

/// Drawing units. An edge that meets the way between two crossings farther than this from both
/// ends (on some axis) cuts it, and edges whose boxes lie farther than this from the way's box
/// are not looked at.
constexpr double kBlockTolerance = 0.1;

using PointSet = std::unordered_set<const LineFaceIntersectData*>;

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
/// Drawing units. A wedge of the section narrower than this where the solid is looked for in it
/// counts as empty: a sliver along an edge, not a way through the solid.
constexpr double kWedgeWidth = 1.0;

/// Whether an edge of `face` other than `own` cuts the straight way from `from` to `to`. An edge
/// running along the way's line (within the tolerance at both ends) does not cut it.
bool IsBlocked(const EntFaceData& face, const AcGePoint3d& from, const AcGePoint3d& to,
               const EntLineData* own) {
  const AcGeLineSeg3d way(from, to);
  const AcGeVector3d along = (to - from).normal();
  auto offLine = [&](const AcGePoint3d& p) {
    const AcGeVector3d offset = p - from;
    return (offset - along * offset.dotProduct(along)).length();
  };
  CZrGeExtents box;
  box.addPoint(from);
  box.addPoint(to);
  for (int i = 0; i < face.m_entLinePtrs.length(); ++i) {
    const EntLineData* edge = face.m_entLinePtrs[i];
    if (edge == own || edge == nullptr) continue;
    if (CGeoBaseCalculate::IsOutExtents3d(box, edge->m_extents, kBlockTolerance)) continue;
    if (offLine(edge->m_lineSeg.startPoint()) < kBlockTolerance &&
        offLine(edge->m_lineSeg.endPoint()) < kBlockTolerance) {
      continue;
    }
    AcGePoint3d meet;
    if (!way.intersectWith(edge->m_lineSeg, meet)) continue;
    if (!CGeoBaseCalculate::IsEqualPoint(meet, from, kBlockTolerance) &&
        !CGeoBaseCalculate::IsEqualPoint(meet, to, kBlockTolerance)) {
      return true;
    }
  }
  return false;
}

/// A step of a walk: the position in the pool and the face crossed; -1 for none.
struct Step {
  int position = -1;
  const EntFaceData* face = nullptr;
  bool throughInside = false;
};

/// A way across a face between two points, whichever way it is walked.
struct Chord {
  const EntFaceData* face;
  const LineFaceIntersectData* low;
  const LineFaceIntersectData* high;
  bool operator==(const Chord&) const = default;
};
struct ChordHash {
  std::size_t operator()(const Chord& chord) const {
    const std::hash<const void*> hash;
    return hash(chord.face) ^ (hash(chord.low) * 31) ^ (hash(chord.high) * 1000003);
  }
};

Chord ChordOf(const EntFaceData* face, const LineFaceIntersectData* a, const LineFaceIntersectData* b) {
  return a < b ? Chord{face, a, b} : Chord{face, b, a};
}

/// Whether a walk standing at `at` may turn there: an edge ends at it or several crossings meet.
bool IsVertex(const CrossingPool& pool, const LineFaceIntersectData* at) {
  const std::vector<int>& here = pool.At(at);
  return here.size() > 1 || (here.size() == 1 && pool.At(here[0])->m_nLinePos != 0);
}

const EntFaceData* FirstFaceOf(const CFaceLineData& solid, const EntLineData* edge) {
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  if (edge == nullptr || edge->m_faceIndexArr.isEmpty()) return nullptr;
  return faces.GetAt(edge->m_faceIndexArr[0]);
}

/// Walks the closed chains of a section over one pool, keeping the ways across faces that closed
/// chains have used, which no later chain may use again.
class SectionWalker {
 public:
  SectionWalker(const CFaceLineData& solid, CrossingPool& pool) : m_solid(solid), m_pool(pool) {}

  std::vector<std::vector<int>> Run() {
    std::vector<std::vector<int>> chains;
    // Chains start where the plane crosses an edge cleanly, and only then at vertices.
    std::vector<int> starts;
    for (int i = 0; i < m_pool.Size(); ++i) {
      if (IsVertex(m_pool, m_pool.At(i)->m_pInsData)) starts.push_back(i);
    }
    for (int i = 0; i < m_pool.Size(); ++i) {
      if (!IsVertex(m_pool, m_pool.At(i)->m_pInsData)) starts.push_back(i);
    }
    while (m_pool.FreeCount() > 1 && !starts.empty()) {
      const int start = starts.back();
      starts.pop_back();
      if (m_pool.IsTaken(start)) continue;
      std::vector<int> chain;
      std::vector<Chord> chords;
      if (WalkChain(start, chain, chords)) {
        m_pool.Take(start);
        m_used.insert(chords.begin(), chords.end());
        if (chain.size() > 2) chains.push_back(std::move(chain));
      } else {
        // The crossings of a chain that stopped stay free for others; only its start goes.
        for (std::size_t k = 1; k < chain.size(); ++k) m_pool.Release(chain[k]);
        m_pool.Take(start);
      }
    }
    return chains;
  }

 private:
  /// The steps across `face` from `at` to the free crossings on its edges at points other than
  /// `at`, `also` and those the chain holds, by ways not used yet: the one `ChooseStep` takes, or
  /// with `all` every acceptable one, best first.
  std::vector<Step> StepsAcross(const LineFaceIntersectData* at, const EntFaceData& face,
                                const LineFaceIntersectData* also, bool all) const {
    std::vector<int> positions;
    m_pool.OnEdgesOf(face, positions, true);
    std::vector<int> kept;
    std::vector<const LineFaceData*> candidates;
    for (const int position : positions) {
      const LineFaceIntersectData* point = m_pool.At(position)->m_pInsData;
      // A vertex may lie on several loops (loops touching there); its crossings are never used up.
      if (m_pool.IsTaken(position) && !IsVertex(m_pool, point)) continue;
      if (point == at || point == also || m_visited.contains(point)) continue;
      if (m_used.contains(ChordOf(&face, at, point))) continue;
      kept.push_back(position);
      candidates.push_back(m_pool.At(position));
    }
    std::vector<Step> steps;
    for (const Way& way : AcceptableWays(candidates, at, face, nullptr, all)) {
      steps.push_back({kept[static_cast<std::size_t>(way.index)], &face, way.throughInside});
      if (!all) break;
    }
    return steps;
  }

  /// The next step from `at`: across `ahead` (the face beyond the edge just crossed), and at a
  /// vertex also across every other face of the edges crossing there: a way through a face's
  /// inside before one along a boundary, `ahead` before the others. Where the ways lead to
  /// different points (loops touching at the vertex, an edge lying in the plane, a sliver along an
  /// edge), the next boundary of the section is taken. Off a vertex, the face just crossed is tried
  /// when the face ahead leads nowhere. The face just crossed is not crossed back to the point the
  /// walk came from.
  Step NextStep(const LineFaceIntersectData* at, const EntFaceData* ahead, const EntFaceData* crossed,
                const LineFaceIntersectData* cameFrom) const {
    const bool vertex = IsVertex(m_pool, at);
    std::vector<Step> steps;
    if (ahead != nullptr) steps = StepsAcross(at, *ahead, ahead == crossed ? cameFrom : nullptr, vertex);
    // Off a vertex the way on lies beyond the edge; only when there is none there (the way in cut
    // a corner of the face within the tolerance) does it go on through the face just crossed.
    if (vertex || steps.empty()) {
      const ZrArray<EntFaceData*>& faces = *m_solid.GetEntFacePtrs();
      std::vector<const EntFaceData*> tried{ahead};
      for (const int position : m_pool.At(at)) {
        const EntLineData* edge = m_pool.At(position)->m_pLine;
        if (edge == nullptr) continue;
        for (int k = 0; k < edge->m_faceIndexArr.length(); ++k) {
          const EntFaceData* face = faces.GetAt(edge->m_faceIndexArr[k]);
          if (face == nullptr || std::find(tried.begin(), tried.end(), face) != tried.end()) continue;
          tried.push_back(face);
          const std::vector<Step> more = StepsAcross(at, *face, face == crossed ? cameFrom : nullptr, true);
          steps.insert(steps.end(), more.begin(), more.end());
        }
      }
    }
    if (steps.empty()) return Step{};
    std::stable_partition(steps.begin(), steps.end(), [](const Step& step) { return step.throughInside; });
    if (cameFrom == nullptr) return steps.front();
    if (!Forks(steps)) return steps.front();
    if (const std::optional<Step> turn = TurnThroughSolid(at, cameFrom, steps)) return *turn;
    return steps.front();
  }

  /// Whether the steps lead to more than one point.
  bool Forks(const std::vector<Step>& steps) const {
    return std::any_of(steps.begin(), steps.end(), [&](const Step& step) {
      return m_pool.At(step.position)->m_pInsData != m_pool.At(steps.front().position)->m_pInsData;
    });
  }

  /// Of the ways on from the vertex `at`, the next boundary of the section after the way in (from
  /// `cameFrom`): turning about the vertex from the way in towards the side where the solid lies,
  /// the first way beyond which the solid does not go on. Ways through the section's inside (an
  /// edge lying in the plane with the solid on both sides) are passed over. None when the side
  /// cannot be told.
  std::optional<Step> TurnThroughSolid(const LineFaceIntersectData* at, const LineFaceIntersectData* cameFrom,
                                       const std::vector<Step>& ways) const {
    const AcGePoint3d vertex = at->m_pt;
    const AcGeVector3d in = cameFrom->m_pt - vertex;
    auto direction = [&](const Step& way) { return m_pool.At(way.position)->m_pInsData->m_pt - vertex; };
    AcGeVector3d normal;
    for (const Step& way : ways) {
      const AcGeVector3d across = in.crossProduct(direction(way));
      if (normal.isZeroLength() && across.length() > 1e-6 * in.length() * direction(way).length()) {
        normal = across.normal();
      }
    }
    if (normal.isZeroLength()) return std::nullopt;
    const AcGeVector3d start = in.normal();

    // Each way's turn from the way in, counter-clockwise about the normal, and its length; ways to
    // one point through several faces are one way, the first (the best) standing for them.
    struct Turn {
      double angle;
      double length;
      std::size_t way;
    };
    std::vector<Turn> turns;
    std::vector<const LineFaceIntersectData*> targets;
    for (std::size_t i = 0; i < ways.size(); ++i) {
      const LineFaceIntersectData* target = m_pool.At(ways[i].position)->m_pInsData;
      if (std::find(targets.begin(), targets.end(), target) != targets.end()) continue;
      targets.push_back(target);
      const double angle = start.angleTo(direction(ways[i]), normal);
      if (angle > 0) turns.push_back({angle, direction(ways[i]).length(), i});
    }
    if (turns.empty()) return std::nullopt;
    std::sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.angle < b.angle; });

    // Whether the solid fills the wedge between the turns `from` and `to` (either way round),
    // judged at its middle, half way along its shorter side (`shorter` long): 1 it does, -1 it does
    // not, 0 when that cannot be told (the wedge is narrower there than the tolerance, or the
    // middle lies on the solid's surface).
    auto fills = [&](double from, double to, double shorter) {
      const double reach = shorter / 2;
      if (2 * reach * std::sin(std::min(std::abs(to - from) / 2, kHalfPi)) < kWedgeWidth) return 0;
      AcGeVector3d probe = start;
      probe.rotateBy((from + to) / 2, normal);
      switch (CPointInEnt3dCal::JudgePtInEnt3d(m_solid, vertex + probe * reach)) {
        case CPointInEnt3dCal::kPtIn3dEnt:
          return 1;
        case CPointInEnt3dCal::kPtOut3dEnt:
          return -1;
        default:
          return 0;
      }
    };
    // The side of the way in that the solid lies on: the side it fills, or else the side it
    // cannot be told of against one it does not fill.
    const double inLength = in.length();
    const int left = fills(0, turns.front().angle, std::min(inLength, turns.front().length));
    const int right = fills(0, turns.back().angle - kTwoPi, std::min(inLength, turns.back().length));
    if (left == right) return std::nullopt;
    const bool counterClockwise = left > right;
    if (!counterClockwise) {
      for (Turn& turn : turns) turn.angle = kTwoPi - turn.angle;
      std::sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.angle < b.angle; });
    }
    const double sense = counterClockwise ? 1 : -1;
    for (std::size_t k = 0; k < turns.size(); ++k) {
      const bool last = k + 1 == turns.size();
      const double next = last ? kTwoPi : turns[k + 1].angle;
      const double nextLength = last ? inLength : turns[k + 1].length;
      if (fills(sense * turns[k].angle, sense * next, std::min(turns[k].length, nextLength)) <= 0) {
        return ways[turns[k].way];
      }
    }
    return std::nullopt;
  }

  /// Walks one chain from `start`; true when it came back to its starting point.
  bool WalkChain(int start, std::vector<int>& chain, std::vector<Chord>& chords) {
    const LineFaceIntersectData* home = m_pool.At(start)->m_pInsData;
    const LineFaceIntersectData* at = home;
    const EntFaceData* ahead = FirstFaceOf(m_solid, m_pool.At(start)->m_pLine);
    const EntFaceData* crossed = nullptr;
    const LineFaceIntersectData* cameFrom = nullptr;
    m_visited.clear();
    chain.push_back(start);
    for (;;) {
      const Step step = NextStep(at, ahead, crossed, cameFrom);
      if (step.position < 0) return false;
      const LineFaceData* crossing = m_pool.At(step.position);
      chords.push_back(ChordOf(step.face, at, crossing->m_pInsData));
      if (crossing->m_pInsData == home) return true;
      m_pool.Take(step.position);
      chain.push_back(step.position);
      m_visited.insert(crossing->m_pInsData);
      ahead = m_solid.GetOtherFace(crossing->m_pLine, step.face);
      crossed = step.face;
      cameFrom = at;
      at = crossing->m_pInsData;
      if (ahead == nullptr && !IsVertex(m_pool, at)) return false;
    }
  }

  const CFaceLineData& m_solid;
  CrossingPool& m_pool;
  PointSet m_visited;
  std::unordered_set<Chord, ChordHash> m_used;
};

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

void CrossingPool::Release(int index) {
  char& taken = m_taken[static_cast<std::size_t>(index)];
  if (taken == 0) return;
  taken = 0;
  ++m_free;
  m_last = std::max(m_last, index);
}

void CrossingPool::TakeAllAt(const LineFaceIntersectData* point) {
  for (const int index : At(point)) Take(index);
}

int CrossingPool::LastFree() {
  while (m_last >= 0 && IsTaken(m_last)) --m_last;
  return m_last;
}

void CrossingPool::OnEdgesOf(const EntFaceData& face, std::vector<int>& out, bool taken) const {
  const std::size_t first = out.size();
  for (int i = 0; i < face.m_entLinePtrs.length(); ++i) {
    const auto found = m_byEdge.find(face.m_entLinePtrs[i]);
    if (found == m_byEdge.end()) continue;
    for (const int index : found->second) {
      if (taken || !IsTaken(index)) out.push_back(index);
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

std::vector<Way> AcceptableWays(const std::vector<const LineFaceData*>& candidates,
                                const LineFaceIntersectData* from, const EntFaceData& face,
                                const EntFaceData* operand, bool all) {
  std::vector<Way> ways;
  if (from == nullptr) return ways;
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
  std::vector<Way> alongBoundary;
  for (const auto& [distance, i] : byDistance) {
    const LineFaceData* candidate = candidates[static_cast<std::size_t>(i)];
    const AcGePoint3d target = candidate->m_pInsData->m_pt;
    const AcGePoint3d middle = origin + (target - origin) / 2;
    const CGeoBaseCalculate::PtOnLoopType region =
        CGeoBaseCalculate::GetPtOnLoopType(middle, face.m_ptArr, normal);
    if (region == CGeoBaseCalculate::kPtOutLoop) continue;
    if (region == CGeoBaseCalculate::kPtOnLoop && !all && !alongBoundary.empty()) continue;
    if (operand != nullptr &&
        CGeoBaseCalculate::GetPtOnLoopType(middle, operand->m_ptArr, LoopNormal(*operand)) ==
            CGeoBaseCalculate::kPtOutLoop) {
      continue;
    }
    if (IsBlocked(face, origin, target, candidate->m_pLine)) continue;
    if (region == CGeoBaseCalculate::kPtInLoop) {
      ways.push_back({i, true});
      if (!all) return ways;
    } else {
      alongBoundary.push_back({i, false});
    }
  }
  ways.insert(ways.end(), alongBoundary.begin(), alongBoundary.end());
  return ways;
}

int ChooseStep(const std::vector<const LineFaceData*>& candidates, const LineFaceIntersectData* from,
               const EntFaceData& face, const EntFaceData* operand, bool* throughInside) {
  const std::vector<Way> ways = AcceptableWays(candidates, from, face, operand, false);
  if (throughInside != nullptr) *throughInside = !ways.empty() && ways.front().throughInside;
  return ways.empty() ? -1 : ways.front().index;
}

std::vector<std::vector<int>> WalkClosedChains(const CFaceLineData& solid, CrossingPool& pool) {
  return SectionWalker(solid, pool).Run();
}

}  // namespace quoin::solid
