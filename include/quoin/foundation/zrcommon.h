// Tolerant comparisons of points, vectors, angles and number ranges, and small vector helpers.
// The namespace also holds `CompareDbl`, `GetAbs` and the numbered clocks of the platform layer.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>
#include <quoin/platform/services/zrcommonBase.h>

/// Every function is pure. Results typed `int` are 1 for true and 0 for false. Arguments taken by
/// value are the function's own copies: normalising one never changes the caller's vector.
namespace zrcommon {

/// Vector equality, |a - b| <= 1e-8.
QUOIN_API int Compare(AcGeVector3d a, AcGeVector3d b);
/// Point equality, Euclidean distance <= 1e-6.
QUOIN_API int Compare(AcGePoint2d a, AcGePoint2d b);
QUOIN_API int Compare(AcGePoint3d a, AcGePoint3d b);

/// 1 when the points differ by less than `tol` on every axis (a strict box test, not a distance).
QUOIN_API int IsSamePt(AcGePoint3d a, AcGePoint3d b, double tol);
QUOIN_API int IsSamePt(AcGePoint2d a, AcGePoint2d b, double tol);

/// 1 when the angle from `a` to `b` about +Z lies within `tol` of 0 on either side.
QUOIN_API int IsSameDirc(AcGeVector3d a, AcGeVector3d b, double tol);
/// 1 when the unsigned angle between `a` and `b` lies within `tol` of 0 or of pi.
QUOIN_API int IsParallel(AcGeVector3d a, AcGeVector3d b, double tol);
/// 1 when |cos| between the vectors is below 2 sin(tol / 2): `tol` is an angle. 0 for a zero vector.
QUOIN_API int IsPerpendicular(const AcGeVector2d& a, const AcGeVector2d& b, double tol);
/// 1 when |cos| between the vectors is below `tol` itself. 0 for a zero vector.
QUOIN_API int IsPerpendicular(const AcGeVector3d& a, const AcGeVector3d& b, double tol);
/// 1 when the unit `a` is at least as close to the X axis as the unit `b` (|a.x| >= |b.x|).
QUOIN_API int IsFirstCloseXAixs(AcGeVector3d a, AcGeVector3d b);

/// The angle from `a` to `b` counter-clockwise seen from +Z, in [0, 2pi), for XY vectors.
QUOIN_API double AngleTo(AcGeVector3d a, AcGeVector3d b);
/// The polar angle of an XY vector in [0, 2pi). With a z part: the spatial angle to +X, taken as
/// 2pi minus it when v.y < 0.
QUOIN_API double GetAngleOnXY(AcGeVector3d v);
/// `angle` brought into [0, 2pi) by whole turns. Gives up after 10000 turns and returns what it
/// has, so an angle further out (or NaN) comes back outside the range.
QUOIN_API double GetRationalAngle(double angle);

/// The unit vector from `from` to `to`.
QUOIN_API AcGeVector3d GetNrm(AcGePoint3d from, AcGePoint3d to);
/// (to - from), z included, turned by +90 degrees about Z, then made unit.
QUOIN_API AcGeVector3d GetPerpNrm(AcGePoint3d from, AcGePoint3d to);
/// The unit XY direction from `from` to `to` turned by +90 degrees about Z; (1, 0, 0) when the
/// points coincide in XY.
QUOIN_API AcGeVector3d GetPerpNrm3D(AcGePoint3d from, AcGePoint3d to);
/// `v` or -v, not normalised: a vector within `tol` of the Y axis points to +Y, any other to +X.
QUOIN_API AcGeVector3d GetPositiveVector(AcGeVector3d v, double tol);
/// +|v| when `v` points within a right angle of `ref` (about +Z), else -|v|.
QUOIN_API double GetVectorLength(AcGeVector3d v, AcGeVector3d ref);

/// Appends (x, y, 0) for each point of `in`; `out` is not emptied first.
QUOIN_API void Change2DptsTo3D(const AcArray<AcGePoint2d>& in, AcArray<AcGePoint3d>& out);
/// Appends (x, y) for each point of `in`; `out` is not emptied first.
QUOIN_API void Change3DptsTo2D(const AcArray<AcGePoint3d>& in, AcArray<AcGePoint2d>& out);

/// 1 when both arrays have the same length and every pair is equal under `CompareDbl`.
QUOIN_API int CompareDblArray(const AcArray<double>& a, const AcArray<double>& b);
/// Whether the intervals [a1, a2] and [b1, b2] (ends in either order) overlap. With `closed` not 0
/// touching within `tol` counts; with `closed` 0 they must reach more than `tol` into each other,
/// or coincide end to end within `tol` in either order.
QUOIN_API int IsRangeInsect(double a1, double a2, double b1, double b2, int closed, double tol);

}  // namespace zrcommon
