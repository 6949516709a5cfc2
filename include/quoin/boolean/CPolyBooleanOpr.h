// Booleans of planar faces: faceted records, face lists and closed polylines.
#pragma once

#include <quoin/clip/BoolOperType.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

/// Unites, intersects, subtracts and exclusive-ors faces as if they lay in the XY plane: only the x
/// and y of their points are read, and results are written at z 0, each outer face followed by its
/// holes (negative counts), vertices within 0.1 merged. The one exception is `UnionFace` on a whole
/// record, which unites each group of coplanar faces in the group's own plane.
///
/// An operand is the even-odd fill of its loops: a point lies in it when it is inside an odd
/// number of them. Where a face list is clipped, holes are loops like any other, so a hole inside
/// its outer face is an opening; the folds over a face list take every face, holes included, as a
/// filled loop of its own. Edges within 0.1 of each other are merged and outcome loops thinner than
/// 0.1 dropped. Polylines are flattened by the current settings of `CPolylineDivideTool`.
///
/// A boolean that cannot be computed (coordinates that are not finite or lie beyond the clipping
/// engine's range) returns false and leaves `out` as it was.
class QUOIN_API CPolyBooleanOpr {
 public:
  /// A group of coplanar faces and the transforms that carry it onto the XY plane and back. The
  /// faces are not owned. Copies copy the face pointers.
  class QUOIN_API SameFaceToXYPlane {
   public:
    /// No faces, not parallel to XY, z 0, both matrices the identity.
    SameFaceToXYPlane() = default;
    SameFaceToXYPlane(const SameFaceToXYPlane&) = default;
    SameFaceToXYPlane& operator=(const SameFaceToXYPlane&) = default;
    ~SameFaceToXYPlane() = default;

    /// Carries the group onto the XY plane. A group whose first face lies parallel to XY stays
    /// where it is (`m_bParallelXY`, `m_dZ` the z of its first point). Any other is turned about the
    /// line where the first face's plane meets the XY plane, through the point of that line nearest
    /// to the first point, and every face moves by `m_matToXY`; `m_matToFace` turns back. False
    /// for an empty group. Tolerances: 0.1 for points, 1e-4 for directions.
    bool CalDataAndTransFormPlane();
    /// As `CalDataAndTransFormPlane`, with a frame in place of the turn: origin on that line,
    /// x along it, z along the first face's normal and y = x cross z (a left-handed frame, so the
    /// group comes onto the XY plane mirrored). `m_matToFace` is the frame, `m_matToXY` its inverse.
    bool CalDataAndTransFormPlaneEx();
    /// As the frame form, but the reference plane is the ZX plane when the first face lies
    /// parallel to XY (the XY plane otherwise), and `base`, when it lies in the first face's plane,
    /// gives the frame's x axis. A `base` square to the meeting line, or zero, leaves the frame as
    /// the meeting line gives it. `m_bParallelXY` is not set. False for an empty group or a face
    /// parallel to the reference plane.
    bool CalDataTrans_BaseVer(const AcGeVector3d& base);

    ZrArray<EntFaceData*> m_entFacePtrs;
    bool m_bParallelXY = false;
    double m_dZ = 0.0;
    AcGeMatrix3d m_matToXY;
    AcGeMatrix3d m_matToFace;
  };

  using FaceList = ZrArray<EntFaceData*>;
  using GroupList = ZrArray<SameFaceToXYPlane*>;
  using PolylineList = ZrArray<ZrDbPLine*>;

  CPolyBooleanOpr() = default;
  CPolyBooleanOpr(const CPolyBooleanOpr&) = default;
  CPolyBooleanOpr& operator=(const CPolyBooleanOpr&) = default;
  virtual ~CPolyBooleanOpr() = default;

  /// a op b, each polyline as one face. False when either does not make a face (fewer than 3
  /// points after flattening), or as for two records.
  static bool BooleanOperFace(const ZrDbPLine& a, const ZrDbPLine& b, UlAx::BoolOperType op, Ent3dData& out);
  /// a op b, holes known by their outer faces. False, `out` unchanged, when the boxes of the two
  /// records lie more than 0.1 apart on some axis, whatever the operation. `out` may be `a` or `b`.
  /// An empty outcome empties `out` and is a success.
  static bool BooleanOperFace(const Ent3dData& a, const Ent3dData& b, UlAx::BoolOperType op, Ent3dData& out);
  /// subject op clip, each list one operand (a face with an outer face is flagged a hole). False,
  /// `out` unchanged, when either list is empty.
  static bool BooleanOperFace(const FaceList& subject, const FaceList& clip, UlAx::BoolOperType op,
                              Ent3dData& out);
  /// The fold faces[0] op faces[1] op ..., each face a filled loop. False with fewer than 2 faces.
  static bool BooleanOperFace(const FaceList& faces, UlAx::BoolOperType op, Ent3dData& out);
  /// `out` := base, then `out` := `out` op each polyline in turn that makes a face. A face that
  /// lies more than 0.1 from the running result in x or y, or from `base` in z, or meets an empty
  /// running result, leaves it as it was for a difference, empties it for an intersection, and is
  /// added to it at z 0 for a union or an exclusive-or. False, `out` unchanged, for an empty list.
  static bool BooleanOperFace(const Ent3dData& base, PolylineList polylines, UlAx::BoolOperType op,
                              Ent3dData& out);

  /// The fold of the faces with union, each face a filled loop.
  static bool UnionFace(const FaceList& faces, Ent3dData& out);
  /// Unites the coplanar faces of `data` in their planes, each outer face with its holes: every
  /// group of faces within 0.1 of one plane (`DivideSameFace`) is replaced by the union of its
  /// outer faces with their holes, carried back into that plane; a lone face is written back as
  /// it is. Every vertex flag becomes true and every edge visible. False, `data` unchanged, when
  /// the record has fewer than 2 faces of 3 vertices or more, or no group has more than one.
  static bool UnionFace(Ent3dData& data);
  /// The union of the polylines, each as one face; null entries are skipped. A face lying more
  /// than 0.1 from the union so far in x or y, or from the first face in z, is left out. False,
  /// `out` unchanged, for a list without polylines; false with `out` emptied when the first
  /// polyline makes no face.
  static bool UnionFace(const PolylineList& polylines, Ent3dData& out);
  /// As `UnionFace` on polylines, except that a face lying apart from the union so far is added
  /// to `out` as a face of its own, where it lies.
  static bool UnionFaceForCj(const PolylineList& polylines, Ent3dData& out);

  /// Sorts the faces into groups of coplanar faces and appends the groups, new heap objects
  /// registered with the allocation registry that the caller owns. In list order, a face not yet
  /// grouped opens a group, which takes every later face not yet grouped whose plane is parallel
  /// to its plane (either sense, within 1e-4) and passes within 0.1 of its first point. Faces keep
  /// their list order within a group.
  static void DivideSameFace(const FaceList& faces, GroupList& groups);
  /// Carries `data` back into the group's plane: its z set to `m_dZ` for a group parallel to XY,
  /// otherwise every vertex moved by `m_matToFace`. A record without vertices stays as it is.
  static void TransFormToSourceFace(const SameFaceToXYPlane& group, Ent3dData& data);

 private:
  /// Appends the face as it is, its count negated when it has an outer face, every vertex new with
  /// flag true and every edge flag 1.
  static void AddOneFaceToEnt(const EntFaceData& face, Ent3dData& data);
};
