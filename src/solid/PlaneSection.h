// The section of a solid by a plane: what of the plane lies on or in the solid, or only the part
// that the solid passes through.
#pragma once

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <vector>

namespace quoin::solid {

/// Which part of the plane a section gives.
enum class SectionPart {
  kOnOrIn,   ///< every point of the plane on or in the solid: its faces lying in the plane too
  kThrough,  ///< the points where the solid lies on both sides of the plane
};

enum class SectionStatus {
  kFailed,  ///< a chain of crossings did not close (an edge without exactly two faces)
  kEmpty,   ///< the plane misses the solid, or meets it in no area
  kFound,
};

/// The section of `solid` by `plane`. A vertex within the tolerance's point value of the plane
/// lies on it, for every edge that meets there. `out` is replaced by the section's faces (outer
/// faces each followed by their holes, counter-clockwise about the plane's normal, holes the other
/// way) only when it is `kFound`. `points`, when given, is replaced by every point where an edge
/// crosses the plane and every vertex lying on it, in the order found.
SectionStatus PlaneSection(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol,
                           SectionPart part, Ent3dData& out, std::vector<AcGePoint3d>* points = nullptr);

}  // namespace quoin::solid
