// The section of a faceted solid by a plane, as planar faces with holes.
#pragma once

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeTol.h>

/// The section is everything of the plane that lies on or in the solid: the part the solid passes
/// through together with its faces lying in the plane, whatever vertex its faces start at. A vertex
/// within the tolerance's point value of the plane lies on it, for every edge that meets there, so
/// that a plane passing a vertex by rounding cuts as the plane through it does. The plane is read
/// as if moved a hair to either side: on each face the crossings pair in order along the line where
/// it meets the plane, and the pairs close into loops; the two readings are united in the plane.
/// Each closed loop of at least 3 points enclosing more than a sliver becomes a face: a loop inside
/// an odd number of others is a hole and follows the smallest outer loop that holds it. Outer faces
/// run counter-clockwise about the plane's normal, holes the other way; vertices within 0.1 are
/// welded. Vertex flags tell whether a visible edge crosses the plane there (a corner of the
/// outline) or only hidden ones (facets of a curved surface); every edge is visible.
class QUOIN_API CSolidInFaceCal {
 public:
  CSolidInFaceCal(const CSolidInFaceCal&) {}
  CSolidInFaceCal& operator=(const CSolidInFaceCal&) { return *this; }

  /// Builds the solid's topology and returns the section of it.
  static bool CalIntersect(const AcGePlane& plane, const Ent3dData& solid, const AcGeTol& tol,
                           Ent3dData& out);
  /// True when the section has area; `out` is then replaced by the section faces. False, `out`
  /// unchanged, when the plane misses the solid or meets it in no area (a vertex, an edge), and
  /// when a chain of crossings cannot close (an edge without exactly two faces): the section then
  /// fails whole rather than lose a part.
  static bool CalIntersect(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol,
                           Ent3dData& out);

 private:
  CSolidInFaceCal() = default;
  virtual ~CSolidInFaceCal() = default;
};
