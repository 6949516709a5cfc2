// One planar face of a faceted record, with its points, plane and box.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

struct EntLineData;

/// A face: the indices of its vertices in the record it was read from, its points in loop order
/// (one per index), its plane and its box. The topology fills the box, the edges (edge k from
/// point k to point k + 1, the last one closing) and, for a hole, the outer face; the face owns
/// none of them. Copies copy every field, pointers included.
class QUOIN_API EntFaceData {
 public:
  /// Position -1, empty lists, the XY plane, a box that is not valid, no outer face.
  EntFaceData() = default;
  EntFaceData(const EntFaceData&) = default;
  EntFaceData& operator=(const EntFaceData&) = default;
  virtual ~EntFaceData() = default;

  /// The points become the face's, its indices 0 .. n-1, and its plane the one through the first
  /// point with the face normal of the points. No points give the XY plane.
  virtual void Set(const AcArray<AcGePoint3d>& points);
  /// Takes indices, points and plane from `other`; position, box, edges and outer face stay.
  virtual void Set(const EntFaceData& other);

  /// Both move every point; plane, box and indices stay as they were. Always true.
  bool TransFormByPoint(const AcGeMatrix3d& transform);
  bool transformBy(const AcGeMatrix3d& transform);
  /// Reverses the points (the indices keep their order) and sets the plane from them as `Set`.
  void reversePts();
  /// The plane's normal when it is longer than 0.001; otherwise the normal of the plane through
  /// the first three points left after removing repeated and straight points within 0.1, and +Z
  /// when fewer than three are left.
  AcGeVector3d GetPlaneVer() const;

  /// The face's position in the face list it was read from; -1 when not read from one.
  int m_nFacePos = -1;
  AcArray<int> m_ptIndexArr;
  AcArray<AcGePoint3d> m_ptArr;
  AcGePlane m_plane;
  CZrGeExtents m_extents;
  ZrArray<EntLineData*> m_entLinePtrs;
  /// For a hole, the outer face it belongs to; null for an outer face.
  EntFaceData* m_pMainFace = nullptr;
};
