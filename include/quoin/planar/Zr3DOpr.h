// Factories of polylines in space.
#pragma once

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

/// Each factory builds a polyline from points, bulges, a normal (stored as its unit vector) and a
/// closed flag. The input is refused for fewer than 2 points; for a closed polyline unless there is
/// exactly one bulge per point; for an open one when there are fewer bulges than segments. Surplus
/// bulges of an open polyline are dropped, and a missing last bulge is 0. So a closed two-point
/// polyline with one bulge is always refused.
///
/// The heap forms return a polyline the caller owns (release it with `ZrPoly::DeletePolyline`), or
/// null when refused. The forms that write into `out` insert the new vertices at positions 0 to
/// n - 1, ahead of any vertices `out` already holds, set its closed flag and normal, and return 1;
/// when refused they return 0 and leave `out` untouched.
namespace Zr3DOpr {

QUOIN_API ZrDbPLine* CreatePolyline(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                                    const AcGeVector3d& normal, int closed);
/// Every bulge 0.
QUOIN_API ZrDbPLine* CreatePolyline(const AcArray<AcGePoint3d>& points, const AcGeVector3d& normal,
                                    int closed);
/// Two points and the bulge of the segment between them.
QUOIN_API ZrDbPLine* CreatePolyline(AcGePoint3d start, AcGePoint3d end, double bulge,
                                    const AcGeVector3d& normal, int closed);

QUOIN_API int CreatePolyline(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                             const AcGeVector3d& normal, int closed, ZrDbPLine& out);
/// Every bulge 0.
QUOIN_API int CreatePolyline(const AcArray<AcGePoint3d>& points, const AcGeVector3d& normal, int closed,
                             ZrDbPLine& out);
/// Two points and the bulge of the segment between them.
QUOIN_API int CreatePolyline(AcGePoint3d start, AcGePoint3d end, double bulge, const AcGeVector3d& normal,
                             int closed, ZrDbPLine& out);

}  // namespace Zr3DOpr
