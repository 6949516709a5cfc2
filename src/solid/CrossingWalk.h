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
  /// Takes every free crossing at `point`.
  void TakeAllAt(const LineFaceIntersectData* point);
  /// The free crossing latest in the list; -1 when all are taken.
  int LastFree();

  /// The free crossings on the edges of `face`, in list order, appended to `out`.
  void OnEdgesOf(const EntFaceData& face, std::vector<int>& out) const;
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

/// The crossing to step to across `face` from the point `from`, the position of one of
/// `candidates` (in list order): of those at other points, whose straight way from `from` is not cut by
/// another edge of the face and whose midpoint is not outside the face (nor outside `operand`, when given),
/// the nearest one whose midpoint lies inside the face, else the nearest with its midpoint on the face's
/// boundary. Ties go to the earlier in the list. -1 when there is none.
int ChooseStep(const std::vector<const LineFaceData*>& candidates, const LineFaceIntersectData* from,
               const EntFaceData& face, const EntFaceData* operand = nullptr);

/// The closed chains of a plane section, as positions in `pool`, each at its own points. A chain
/// starts at the free crossing latest in the list, on the first face of its edge, and steps across
/// faces with `ChooseStep` on the crossings of their edges: from a crossing inside an edge into the
/// edge's other face, and where the way through that face stops at a point shared by several
/// crossings, through whichever other face meeting there goes on. It closes on coming back to its
/// starting point; a closed chain of at least 3 crossings is kept and every crossing at its points
/// taken. A chain that stops (an edge without exactly two faces, no crossing to go to) is dropped
/// with its start. Runs until at most one crossing is free.
std::vector<std::vector<int>> WalkClosedChains(const CFaceLineData& solid, CrossingPool& pool);

}  // namespace quoin::solid
