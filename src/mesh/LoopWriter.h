// Appending faces to a record, their points welded onto its vertices.
#pragma once

#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <memory>

namespace quoin::mesh {

/// Appends faces to `out` as the topology's writers do: each point welded onto the first vertex
/// of `out` nearer than 0.01 or added as a new vertex with flag true, and one edge flag per point,
/// after `out` has been given complete edge flags. The writers of `CFaceLineData` write through it.
class LoopWriter {
 public:
  /// When the points are welded: each as it is written, or all once the writing is done, which
  /// is faster where few of them lie near each other. Either gives the same record.
  enum class Welding { kAtOnce, kAtEnd };

  /// Starts writing into `out` about `faces` faces of `points` points in all. Welding at the end,
  /// the vertices and face list of `out` are complete only after `Finish`, and `out` must not be
  /// changed otherwise until then.
  LoopWriter(Ent3dData& out, int faces, int points, Welding welding = Welding::kAtOnce);
  LoopWriter(const LoopWriter&) = delete;
  LoopWriter& operator=(const LoopWriter&) = delete;
  ~LoopWriter();

  /// Appends `face`, a hole when it has an outer face, every edge flag 1.
  void AddFace(const EntFaceData& face);
  /// Appends `face`, a hole when it has an outer face, with edge flag 0 where the face has a false
  /// flag and 1 elsewhere.
  void AddFace(const EntFaceData_EdgeVis& face);

  /// Welding at the end, puts each written point on the vertex it is welded onto; nothing
  /// otherwise.
  void Finish();

  /// Appends the face-list entry `entry` (the point count, negative for a hole) and, for each of
  /// its points `pointAt(j)`, the vertex and the flag of the edge from it: 0 where `hiddenAt(j)`.
  template <class PointAt, class HiddenAt>
  void Add(int entry, PointAt pointAt, HiddenAt hiddenAt) {
    m_out.m_faceDefineArr.append(entry);
    const int count = entry < 0 ? -entry : entry;
    for (int j = 0; j < count; ++j) {
      const AcGePoint3d& point = pointAt(j);
      const int index = IndexOf(point);
      if (index == m_out.m_ptArr.length()) {
        m_out.m_ptArr.append(point);
        m_out.m_isEndPtArr.append(true);
      }
      m_out.m_faceDefineArr.append(index);
      m_out.m_edgeVisArr.append(hiddenAt(j) ? 0 : 1);
    }
  }

 private:
  struct Weld;

  int IndexOf(const AcGePoint3d& point);

  Ent3dData& m_out;
  int m_firstEntry = 0;  ///< where the writer's first face-list entry goes
  int m_firstEnd = 0;    ///< where the vertex flags of its new vertices start
  std::unique_ptr<Weld> m_weld;
};

}  // namespace quoin::mesh
