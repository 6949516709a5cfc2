// Which borders, and which polylines, of the caller's lists could touch, found through their boxes.
#pragma once

#include <quoin/foundation/CMapA2BArray.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>

#include <map>

/// Shapes are named by their index in the caller's list. A border's box is its XY box, arcs by
/// their true extent, grown by `kBorderBoxGrowth`; a polyline's box is its XY box grown by the
/// caller's `tol`. Boxes overlap as in the bounding-box index: closed and within 1e-6. Every
/// index list made here starts empty with growth 8. Null polylines get no box, are never listed
/// and get no pair.
namespace BoundInOpr {

/// Drawing units. Borders whose boxes, grown by this on every side, overlap are paired: far more
/// than the snapping and crossing tolerances of the callers, so no pair they test is missed.
inline constexpr double kBorderBoxGrowth = 10.0;

using PolylineList = ZrArray<ZrDbPLine*>;
/// Polyline index -> a heap list of polyline indexes, owned by the caller.
using PolylinePairs = CMapA2BArray<int, AcArray<int>*>;

/// For each border, the indexes of the other borders whose grown boxes overlap its own, in the
/// order the sweep found them: every border gets an entry, with an empty list when nothing
/// overlaps it. A key already in `pairs` keeps its earlier list. 1 when `pairs` is not empty; an
/// empty list returns 0 and leaves `pairs` as it was.
QUOIN_API int GetBorderInBound(const BorderList& borders, std::map<int, AcArray<int>>& pairs);
/// The same pairs appended with `Add`, in the order of the borders' right edges, whatever keys
/// `pairs` held; 1 when `pairs` is not empty.
QUOIN_API int GetBorderInBound(const BorderList& borders, CMapA2BArray<int, AcArray<int>>& pairs);
/// For each border of `a`, the indexes into `b` of the borders whose grown boxes overlap it;
/// pairs within one list are not looked for. 0, with `pairs` as it was, when either list is
/// empty; otherwise 1 when `pairs` is not empty.
QUOIN_API int GetBorderInBound(const BorderList& a, const BorderList& b, std::map<int, AcArray<int>>& pairs);

/// `out` is emptied, then receives the indexes of the polylines of `lines` whose boxes overlap
/// line's and that intersect or cover it (`ZrPoly::IsIntersectOrCover`(line, lines[i], tol)). 1
/// when `out` is not empty.
QUOIN_API int GetObjIn(const ZrDbPLine& line, const PolylineList& lines, AcArray<int>& out, double tol);
/// Appends one pair per polyline of `a`: its index and a new list of the indexes of the polylines
/// of `b` that it intersects or covers (`ZrPoly::IsIntersectOrCover`(a[i], b[j], tol)), tested
/// only where the boxes overlap; the list may be empty. Pairs come in the order of a's boxes'
/// right edges. Clock slots 21, 22 and 23 time indexing `a`, indexing `b`, and sweeping with
/// testing. 1 when `out` is not empty.
QUOIN_API int GetObjIn(const PolylineList& a, const PolylineList& b, PolylinePairs& out, double tol);
/// Appends one pair per polyline of `a`: its index and a new list of the other polylines of `a`
/// that it intersects or covers, tested only where the boxes overlap. Each unordered pair is
/// tested once, with the polyline whose pair comes later as the first argument, and the answer
/// stands in both lists; pairs already in `out` are not looked at. Clock slot 23 times sweeping
/// with testing. 1 when `out` is not empty.
QUOIN_API int GetObjIn(const PolylineList& a, PolylinePairs& out, double tol);

}  // namespace BoundInOpr
