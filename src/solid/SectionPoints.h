// The section of a solid together with every point where its edges cross the plane.
#pragma once

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <vector>

namespace quoin::solid {

/// The section as `CSolidInFaceCal::CalIntersect` finds it, and in `points` (replaced) every
/// distinct crossing point in the order they were found, those of loops that did not close or
/// were too thin to keep included: each crossing took the lowest of them within the section's
/// weld distance on every axis, so the same rule applied to a point on the cut gives the point
/// the section made of it.
bool SectionWithPoints(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol, Ent3dData& out,
                       std::vector<AcGePoint3d>& points);

}  // namespace quoin::solid
