// Cuts a faceted solid by a plane into the part above and the part below.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// Above is the side the plane's normal points to. A point lies on the plane when it is nearer
/// than `kOnPlaneDistance`; otherwise above when the way from its foot to it leans at most
/// `kUpAngle` from the normal, below otherwise.
///
/// Every face is split by the plane and each half rebuilt into closed loops; points of a half
/// nearer than 0.01 count as one; the holes of a divided face that meet the cut become notches of
/// its pieces along the cut, the others stay holes of the piece they lie in. A face with
/// no vertex on one side stays whole on the other; a face lying in the plane goes with its holes to the side
/// the solid lies on just beyond it, below when that cannot be told. With a section, each part is closed over
/// the cut by the section of what the solid passes through (its own faces lying in the plane are no part of
/// it), facing out of the part: down for the part above, up for the part below, so that each part faces
/// outward wherever the solid did. When the section cannot be found, the plane is moved one unit at a time
/// along its normal, up to 20, and the cut is made where the section was found, or at the given plane
/// without a section.
/// The faces meet the cut at the points the section made of the crossings there, and a loop of the
/// cut that the section leaves out (its points welded together, or thinner than the section keeps)
/// closes each part with a face of its own, so that the parts are closed wherever the plane passes.
///
/// Results are new records owned by the caller (delete them with the registry's pair); a null
/// entry stands for a missing part.
class QUOIN_API CSliceSolid_Plane {
 public:
  /// Drawing units and radians.
  static constexpr double kOnPlaneDistance = 1e-4;
  static constexpr double kUpAngle = 0.001;

  /// Side codes of `CheckSolidNeedSlice`.
  static constexpr int kSideAbove = 2;   ///< every point off the plane lies above
  static constexpr int kSideBelow = -1;  ///< every point off the plane lies below
  static constexpr int kSideBoth = 1;
  static constexpr int kSideOnPlane = 0;

  CSliceSolid_Plane() = default;
  CSliceSolid_Plane& operator=(const CSliceSolid_Plane&) = default;
  ~CSliceSolid_Plane() = default;

  /// Appends by side: a solid wholly above gives one entry, a copy; one wholly below gives, with
  /// `keepBelow`, a null entry and a copy, and without it nothing; one that the plane cuts (or
  /// that lies in it) gives two entries, above first, each a part or null (below is null without
  /// `keepBelow`). `withSection` closes the parts over the cut. False, nothing appended, for a
  /// solid without vertices.
  static bool SliceSolidEnt(const Ent3dData& solid, const AcGePlane& plane, int keepBelow,
                            ZrArray<Ent3dData*>& result, int withSection);
  /// Cuts the topology, whatever its side: always two entries, above first. False, nothing
  /// appended, for a topology without faces.
  static bool SliceSolidOperFace(const CFaceLineData& solid, const AcGePlane& plane, int keepBelow,
                                 ZrArray<Ent3dData*>& result, int withSection);

  /// The side code of the record's vertices, of the points, or of the box's eight corners; false
  /// when there is no point (side 0).
  static bool CheckSolidNeedSlice(const Ent3dData& solid, const AcGePlane& plane, int& side);
  static bool CheckSolidNeedSlice(const AcArray<AcGePoint3d>& points, const AcGePlane& plane, int& side);
  static bool CheckSolidNeedSlice(const CZrGeExtents& box, const AcGePlane& plane, int& side);

  /// False, `up` untouched, for a point on the plane; otherwise true with `up` 1 above, 0 below.
  static bool CheckPointIsUpPlane(const AcGePoint3d& point, const AcGePlane& plane, int& up);
};
