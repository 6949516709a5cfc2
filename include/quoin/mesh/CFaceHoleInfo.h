// An outer face with the hole faces to cut out of it.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>
#include <quoin/platform/Export.h>

/// Holds its faces without owning them until `DoSplitFace`, which deletes them and creates the
/// pieces; `DetachFaceInfo` hands faces to the caller. The destructor deletes no face.
class QUOIN_API CFaceHoleInfo {
 public:
  /// `m_mainFaces` = [mainFace], no holes.
  explicit CFaceHoleInfo(EntFaceData_EdgeVis* mainFace);
  CFaceHoleInfo(const CFaceHoleInfo&) = default;
  CFaceHoleInfo& operator=(const CFaceHoleInfo&) = default;
  virtual ~CFaceHoleInfo() = default;

  /// Whether `face` is one of the main faces (the same object).
  bool IsMainFace(const EntFaceData_EdgeVis* face) const;
  void AddHole(EntFaceData_EdgeVis* hole);

  /// Cuts the holes out of the first main face in that face's own plane. Every main face and
  /// hole of the record is deleted; the main faces become the outer loops of the outcome, running
  /// the first main face's way round, and the holes its holes, running the other way: new faces
  /// with every edge visible and no position, edges or outer face. A hole that misses the face is
  /// dropped; a face of fewer than 3 points yields nothing. False, nothing changed, without a
  /// main face.
  bool DoSplitFace();

  /// Appends the main faces to `mains` and the holes to `holes`, then empties both lists of the
  /// record. Always true.
  bool DetachFaceInfo(ZrArray<EntFaceData_EdgeVis*>& mains, ZrArray<EntFaceData_EdgeVis*>& holes);

  ZrArray<EntFaceData_EdgeVis*> m_mainFaces;
  ZrArray<EntFaceData_EdgeVis*> m_holeFaces;
};
