// What the polyline cutters share: the opened copy and writing pieces.
#pragma once

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>

#include "planar/ZrDbPLineSegments.h"

namespace quoin::planar {

/// A copy of the polyline that is open: a closed one gets its start point again as a last vertex
/// with bulge 0, so that its closing segment becomes an ordinary last segment.
inline ZrDbPLine OpenCopy(const ZrDbPLine& polyline) {
  ZrDbPLine open(polyline);
  AcGePoint3d start;
  if (open.isClosed() != 0 && open.getStartPoint(start) == Acad::kStatusOk)
    open.addVertexAt(open.numVerts(), start, 0.0);
  open.setClosed(0);
  return open;
}

/// Appends a vertex in XY to a piece.
inline void AppendInXY(ZrDbPLine& piece, const AcGePoint3d& point, double bulge) {
  piece.addVertexAt(piece.numVerts(), AcGePoint2d(point.x, point.y), bulge);
}

/// A part of a segment from `a` to `b` is null when its ends lie within the null tolerance of a
/// border on every axis: such a part is not written.
inline bool IsNullPart(const AcGePoint3d& a, const AcGePoint3d& b) {
  return zrcommon::IsSamePt(a, b, CGeBorder::kNullTolerance) != 0;
}

}  // namespace quoin::planar
