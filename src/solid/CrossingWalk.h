// Walking from crossing to crossing across the faces of a solid: the crossings still free, the
// choice of the next one on a face, and the closed chains of a section.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntLineData.h>
#include <quoin/mesh/LineFaceData.h>

#include <unordered_map>
#include <vector>

namespace quoin::solid {

/// Crossings a walk may still step to, in their list order, found through the edge they lie on,
/// the face they cross or the point they share. Taking one marks it; nothing moves, so every
/// lookup keeps the list order.
class CrossingPool {
 public:
  explicit CrossingPool(const std::vector<const LineFaceData*>& crossings);
  explicit CrossingPool(const ZrArray<const LineFaceData*>& crossings);

  int Size() const { return static_cast<int>(m_crossings.size()); }
  const LineFaceData* At(int index) const { return m_crossings[static_cast<std::size_t>(index)]; }
  bool IsTaken(int index) const { return m_taken[static_cast<std::size_t>(index)] != 0; }
  int FreeCount() const { return m_free; }
  void Take(int index);
  /// Makes a taken crossing free again.
  void Release(int index);
  /// Takes every free crossing at `point`.
  void TakeAllAt(const LineFaceIntersectData* point);
  /// The free crossing latest in the list; -1 when all are taken.
  int LastFree();

  /// The free crossings (with `taken`, all) on the edges of `face`, in list order, appended to `out`.
  void OnEdgesOf(const EntFaceData& face, std::vector<int>& out, bool taken = false) const;
  /// The free crossings whose crossed face is `face`, in list order, appended to `out`.
  void CrossingFace(const EntFaceData* face, std::vector<int>& out) const;
  /// Every crossing (free or not) at `point`, in list order.
  const std::vector<int>& At(const LineFaceIntersectData* point) const;

 private:
  void Index();

  std::vector<const LineFaceData*> m_crossings;
  std::vector<char> m_taken;
  std::unordered_map<const EntLineData*, std::vector<int>> m_byEdge;
  std::unordered_map<const EntFaceData*, std::vector<int>> m_byFace;
  std::unordered_map<const LineFaceIntersectData*, std::vector<int>> m_byPoint;
  std::vector<int> m_none;
  int m_free = 0;
  int m_last = 0;
};

/// One acceptable step across a face: the candidate's position, and whether the way runs through
/// the face's inside rather than along its boundary.
struct Way {
  int index = -1;
  bool throughInside = false;
};

/// The candidates (in list order) that a step from `from` across `face` may go to, best first, as
/// `ChooseStep` ranks them; with `all` false only the best.
std::vector<Way> AcceptableWays(const std::vector<const LineFaceData*>& candidates,
                                const LineFaceIntersectData* from, const EntFaceData& face,
                                const EntFaceData* operand, bool all);

/// The crossing to step to across `face` from the point `from`, the position of one of
/// `candidates` (in list order): of those at other points, whose straight way from `from` is not cut by
/// another edge of the face and whose midpoint is not outside the face (nor outside `operand`, when given),
/// the nearest one whose midpoint lies inside the face, else the nearest with its midpoint on the face's
/// boundary. Ties go to the earlier in the list. -1 when there is none.
/// `throughInside`, when given, tells whether the chosen step's midpoint lies inside the face.
int ChooseStep(const std::vector<const LineFaceData*>& candidates, const LineFaceIntersectData* from,
               const EntFaceData& face, const EntFaceData* operand = nullptr, bool* throughInside = nullptr);

/// The closed chains of a plane section, as positions in `pool`. A chain starts at a free crossing,
/// those where the plane crosses an edge cleanly first and latest in the list first, on the first
/// face of its edge, and steps across faces with `ChooseStep` on the crossings of their edges,
/// never back to a point it holds but its start, nor along a way across a face that an earlier
/// chain took. Crossings at vertices stay available to later chains. From a crossing inside an edge it goes
/// on into the edge's other face. From a point where an edge ends or several crossings meet (a vertex on the
/// plane) it goes on through the face meeting there, the one it came through included, that leads through its
/// inside, else along its boundary; the edge's other face first. It closes on coming back to its starting
/// point, and is kept when it holds at least 3 crossings. A chain that stops (an edge without
/// exactly two faces, no crossing to go to) frees its crossings again but its start. So loops
/// that touch at a vertex are each found once.
std::vector<std::vector<int>> WalkClosedChains(const CFaceLineData& solid, CrossingPool& pool);

}  // namespace quoin::solid
