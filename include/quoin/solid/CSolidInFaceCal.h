// The section of a faceted solid by a plane, as planar faces with holes.
#pragma once

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeTol.h>

/// The section is found where the solid's edges cross the plane: crossings closer than 0.1 on
/// every axis (or than the tolerance's point value, when that is larger) share one point, so that
/// a plane passing that near a vertex passes through it; edges lying in the plane give none. The walk goes
/// from crossing to crossing across the faces, each time to the nearest crossing on the face that it reaches
/// in a straight line inside the face (preferring a way through the face's inside to one along its boundary),
/// and through a vertex into whichever of the faces meeting there goes on. A chain closes when it comes back
/// to its starting point. Each closed loop of at least 3 points becomes a face: a loop inside an odd number
/// of others is a hole and follows the smallest outer loop that holds it. Vertex flags tell whether a visible
/// edge crosses the plane there (a corner of the outline) or only hidden ones (facets of a curved surface);
/// every edge is visible.
class QUOIN_API CSolidInFaceCal {
 public:
  CSolidInFaceCal(const CSolidInFaceCal&) {}
  CSolidInFaceCal& operator=(const CSolidInFaceCal&) { return *this; }

  /// Builds the solid's topology and returns the section of it.
  static bool CalIntersect(const AcGePlane& plane, const Ent3dData& solid, const AcGeTol& tol,
                           Ent3dData& out);
  /// True when at least one loop closed; `out` is then replaced by the section faces, cleaned of
  /// repeated vertices. False, `out` unchanged, when fewer than 3 distinct points or crossings are
  /// found or no loop closes: a plane that misses the solid or only touches it. A plane through a
  /// single vertex of a solid may be refused although it cuts it.
  static bool CalIntersect(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol,
                           Ent3dData& out);

 private:
  CSolidInFaceCal() = default;
  virtual ~CSolidInFaceCal() = default;
};
