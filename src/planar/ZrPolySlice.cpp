// The part of a polyline between two points, and cutting a polyline in two.
#include "planar/ZrPolyPieces.h"

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrPoly.h>

#include <utility>

namespace ZrPoly {

namespace {

using quoin::planar::AppendInXY;
using quoin::planar::OpenCopy;
using quoin::planar::SegmentAt;

/// Drawing units. A cut this close to an end on every axis cuts nothing off.
constexpr double kCutAtEndDistance = 1.0;

/// A point on the polyline with the segment that holds it.
struct Mark {
  AcGePoint3d point;
  int segment = -1;
};

/// When both marks lie on one arc, whether b comes before a along it.
bool ComesFirstOnArc(const CGeBorder& arc, const AcGePoint3d& b, const AcGePoint3d& a) {
  if (arc.IsArc() == 0) return false;
  double ta = 0.0;
  double tb = 0.0;
  return arc.GetParamAtPoint(a, ta) != 0 && arc.GetParamAtPoint(b, tb) != 0 && tb < ta;
}

}  // namespace

int GetSubPoly(const ZrDbPLine& polyline, AcGePoint3d a, AcGePoint3d b, ZrDbPLine& out) {
  if (polyline.isClosed() == 0) return GetSubPoly_UnClose(polyline, a, b, out);
  ZrDbPLine first;
  ZrDbPLine second;
  const int result = SlicePoly_Close(polyline, a, b, first, second);
  if (result != 0) AssignPoly(first, out);
  return result;
}

int GetSubPoly_UnClose(const ZrDbPLine& polyline, AcGePoint3d a, AcGePoint3d b, ZrDbPLine& out) {
  const ZrDbPLine open = OpenCopy(polyline);
  Mark from{a, GetPtIndexStrict(open, a)};
  Mark to{b, GetPtIndexStrict(open, b)};
  if (from.segment < 0 || to.segment < 0) return 0;
  // The piece runs in the polyline's direction: the earlier point starts it. On one straight
  // segment the caller's order stands.
  if (to.segment < from.segment ||
      (to.segment == from.segment && ComesFirstOnArc(SegmentAt(open, to.segment), to.point, from.point)))
    std::swap(from, to);
  for (int e = from.segment; e <= to.segment; ++e) {
    CGeBorder segment = SegmentAt(open, e);
    const AcGePoint3d begin = segment.GetPointBegin();
    if (e == from.segment && e == to.segment) {
      segment.Extend(1, from.point);
      segment.Extend(0, to.point);
      if (segment.IsNull() != 0) {
        AppendInXY(out, from.point, 0.0);
      } else {
        AppendInXY(out, from.point, segment.GetBulge());
        AppendInXY(out, to.point, 0.0);
      }
    } else if (e == from.segment) {
      segment.Extend(1, from.point);
      if (segment.IsNull() == 0) AppendInXY(out, from.point, segment.GetBulge());
    } else if (e < to.segment) {
      AppendInXY(out, begin, segment.GetBulge());
    } else {
      segment.Extend(0, to.point);
      if (segment.IsNull() != 0) {
        AppendInXY(out, begin, 0.0);
      } else {
        AppendInXY(out, begin, segment.GetBulge());
        AppendInXY(out, to.point, 0.0);
      }
    }
  }
  return 1;
}

int SlicePoly_UnClose(const ZrDbPLine& polyline, AcGePoint3d cut, ZrDbPLine& first, ZrDbPLine& second) {
  const ZrDbPLine open = OpenCopy(polyline);
  const int k = GetPtIndexStrict(open, cut);
  if (k < 0) return 0;
  AcGePoint3d start;
  AcGePoint3d end;
  open.getStartPoint(start);
  open.getEndPoint(end);
  if (zrcommon::IsSamePt(cut, start, kCutAtEndDistance) != 0) {
    AssignPoly(open, second);
    return 1;
  }
  if (zrcommon::IsSamePt(cut, end, kCutAtEndDistance) != 0) {
    AssignPoly(open, first);
    return 1;
  }
  const int segments = open.numVerts() - 1;
  for (int i = 0; i < segments; ++i) {
    const CGeBorder segment = SegmentAt(open, i);
    if (i < k) {
      AppendInXY(first, segment.GetPointBegin(), segment.GetBulge());
    } else if (i > k) {
      AppendInXY(second, segment.GetPointBegin(), segment.GetBulge());
    } else {
      // A cut that would leave a null part of the segment on one side cuts at the segment's end
      // on that side instead: the part stays with the piece beside it, and the pieces add up.
      CGeBorder before = segment;
      CGeBorder after = segment;
      before.Extend(0, cut);
      after.Extend(1, cut);
      if (before.IsNull() != 0) {
        AppendInXY(first, segment.GetPointBegin(), 0.0);
        AppendInXY(second, segment.GetPointBegin(), segment.GetBulge());
      } else if (after.IsNull() != 0) {
        AppendInXY(first, segment.GetPointBegin(), segment.GetBulge());
        AppendInXY(first, segment.GetPointEnd(), 0.0);
      } else {
        AppendInXY(first, segment.GetPointBegin(), before.GetBulge());
        AppendInXY(first, cut, 0.0);
        AppendInXY(second, cut, after.GetBulge());
      }
    }
  }
  AppendInXY(second, end, 0.0);
  return 1;
}

int SlicePoly_Close(const ZrDbPLine& polyline, AcGePoint3d a, AcGePoint3d b, ZrDbPLine& first,
                    ZrDbPLine& second) {
  double ta = 0.0;
  double tb = 0.0;
  if (polyline.isClosed() == 0 || polyline.getParamAtPoint(a, ta) != Acad::kStatusOk ||
      polyline.getParamAtPoint(b, tb) != Acad::kStatusOk || zrcommon::IsSamePt(a, b, kCutAtEndDistance) != 0)
    return 0;
  ZrDbPLine head;
  ZrDbPLine tail;
  if (SlicePoly_UnClose(polyline, a, head, tail) == 0 || (head.numVerts() == 0 && tail.numVerts() == 0))
    return 0;
  if (head.numVerts() == 0) return SlicePoly_UnClose(tail, b, first, second);
  if (tail.numVerts() == 0) return SlicePoly_UnClose(head, b, first, second);
  if (tb > ta) {
    if (SlicePoly_UnClose(tail, b, first, second) == 0) return 0;
    AppendPoly(second, head);
    return 1;
  }
  ZrDbPLine beforeB;
  if (SlicePoly_UnClose(head, b, beforeB, second) == 0) return 0;
  AssignPoly(tail, first);
  AppendPoly(first, beforeB);
  return 1;
}

}  // namespace ZrPoly
