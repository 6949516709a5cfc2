// Splitting the faces of a solid by a plane into closed loops on either side.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>

namespace quoin::solid {

/// Which side of the cutting plane a point lies on, by the slicer's rule.
enum class PlaneSide { kBelow = -1, kOn = 0, kAbove = 1 };
PlaneSide SideOf(const AcGePoint3d& point, const AcGePlane& plane);

/// Appends the pieces of `face` to `pieces` as new faces, each point carrying the visibility of
/// the edge that starts at it. A face without vertices on both sides is one piece, its points as
/// they are. Otherwise each side's half runs the face's points on that side and on the plane, with
/// a meeting point where an edge runs from one side to the other, and is rebuilt into closed loops:
/// points within `kLoopPointTolerance` count as one, zero-length edges go, an edge along the cut is
/// divided at every point of the cut lying on it, edges that run both ways along the cut cancel,
/// and what remains is chained into loops. Loops of fewer than 3 points, and loops lying wholly on
/// the plane, are dropped.
void SplitFaceByPlane(const EntFaceData& face, const AcGePlane& plane, ZrArray<EntFaceData_EdgeVis*>& pieces);

/// Drawing units.
inline constexpr double kLoopPointTolerance = 1.0;

}  // namespace quoin::solid
