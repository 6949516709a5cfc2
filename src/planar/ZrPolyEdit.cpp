// Editing one polyline: reversing, lengthening an end, joining, appending and placing a vertex.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrPoly.h>

#include "planar/ZrDbPLineSegments.h"

#include <cmath>
#include <vector>

namespace ZrPoly {

namespace {

using quoin::planar::SegmentAt;
using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;

/// Drawing units. A vertex this close to a point already marks it (`InsertGripPt`), and two
/// points this close on every axis are one where polylines are appended.
constexpr double kSameVertexDistance = 1.0;

struct Vertex {
  AcGePoint3d point;
  double bulge = 0.0;
};
using VertexRun = std::vector<Vertex>;

VertexRun ReadVertices(const ZrDbPLine& polyline) {
  VertexRun run(static_cast<std::size_t>(polyline.numVerts()));
  for (int i = 0; i < polyline.numVerts(); ++i) {
    run[static_cast<std::size_t>(i)] = {VertexPoint(polyline, i), polyline.getBulgeAt(i)};
  }
  return run;
}

AcGePoint2d InXY(const AcGePoint3d& point) {
  return AcGePoint2d(point.x, point.y);
}

/// The run travelled backwards: every segment keeps its arc with the bulge negated, and the bulge
/// stored at the last vertex moves, negated, to the new last vertex.
VertexRun Reversed(const VertexRun& run) {
  const std::size_t n = run.size();
  VertexRun reversed(n);
  for (std::size_t k = 0; k < n; ++k) {
    reversed[k].point = run[n - 1 - k].point;
    reversed[k].bulge = k + 1 < n ? -run[n - 2 - k].bulge : -run[n - 1].bulge;
  }
  return reversed;
}

}  // namespace

int ReservePlStartPt(ZrDbPLine* polyline) {
  if (polyline == nullptr) return 0;
  const VertexRun reversed = Reversed(ReadVertices(*polyline));
  for (std::size_t k = 0; k < reversed.size(); ++k) {
    const auto index = static_cast<__int64>(k);
    polyline->setPointAt(index, InXY(reversed[k].point));
    polyline->setBulgeAt(index, reversed[k].bulge);
  }
  return 1;
}

int ReservePlStartPt(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                     AcArray<AcGePoint3d>& outPoints, AcArray<double>& outBulges) {
  if (points.length() != bulges.length()) return 0;
  VertexRun run;
  for (int i = 0; i < points.length(); ++i) run.push_back({points[i], bulges[i]});
  // The outputs may be the inputs: everything is read before they are emptied.
  const VertexRun reversed = Reversed(run);
  outPoints.setLogicalLength(0);
  outBulges.setLogicalLength(0);
  for (const Vertex& v : reversed) {
    outPoints.append(v.point);
    outBulges.append(v.bulge);
  }
  return 1;
}

int ExtendPoly(ZrDbPLine& polyline, int side, double dist) {
  const int n = polyline.numVerts();
  if (n < 2 || polyline.isClosed() != 0 || !(dist >= 0.0) || !std::isfinite(dist)) return 0;
  if (dist == 0.0) return 1;
  // The end segment is lengthened where `ZrDbPLine::extend` will look for the moved point: in the
  // polyline itself on the XY plane, in its plane copy off it.
  const bool onXY = polyline.IsOnXYPlane() != 0;
  const ZrDbPLine* frame = onXY ? &polyline : polyline.GetPLineOnPlane();
  if (frame == nullptr) return 0;
  const bool atStart = side != 0;
  const int from = atStart ? 0 : n - 2;
  CGeBorder segment = SegmentAt(*frame, from);
  AcGePoint3d moved;
  // The border's distance form lengthens the begin for side code 0 and the end otherwise.
  if (segment.Extend(dist, atStart ? 0 : 1, moved) == 0) return 0;
  if (!onXY) moved = polyline.GetMatrixToPlane().inverse() * moved;
  return polyline.extend(side, moved) == Acad::kStatusOk ? 1 : 0;
}

int JoinPoly(const ZrDbPLine& a, const ZrDbPLine& b, ZrDbPLine& out) {
  const VertexRun first = ReadVertices(a);
  const VertexRun second = ReadVertices(b);
  __int64 position = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    const double bulge = k + 1 < first.size() ? first[k].bulge : 0.0;
    out.addVertexAt(position++, InXY(first[k].point), bulge);
  }
  for (std::size_t k = second.size(); k-- > 0;) {
    const double bulge = k > 0 ? -second[k - 1].bulge : 0.0;
    out.addVertexAt(position++, InXY(second[k].point), bulge);
  }
  out.setClosed(1);
  return 1;
}

void AppendPoly(ZrDbPLine& line, const ZrDbPLine& other) {
  const VertexRun added = ReadVertices(other);
  if (added.empty()) return;
  if (line.numVerts() == 0) {
    AssignPoly(other, line);
    return;
  }
  const int last = line.numVerts() - 1;
  std::size_t next = 0;
  if (zrcommon::IsSamePt(VertexPoint(line, last), added[0].point, kSameVertexDistance) != 0) {
    line.setBulgeAt(last, added[0].bulge);
    next = 1;
  } else {
    line.setBulgeAt(last, 0.0);
  }
  for (; next < added.size(); ++next) line.addVertexAt(line.numVerts(), added[next].point, added[next].bulge);
}

int InsertGripPt(AcGePoint3d pt, ZrDbPLine& polyline, int& index) {
  double param = 0.0;
  if (polyline.getParamAtPoint(pt, param) != Acad::kStatusOk) return 0;
  for (int i = 0; i < polyline.numVerts(); ++i) {
    if (VertexPoint(polyline, i).distanceTo(pt) < kSameVertexDistance) {
      index = i;
      return 1;
    }
  }
  AcGePoint3d onPolyline;
  if (polyline.getClosestPointTo(pt, onPolyline) != Acad::kStatusOk) return 0;
  const int segments = SegmentCount(polyline);
  for (int j = 0; j < segments; ++j) {
    const CGeBorder segment = SegmentAt(polyline, j);
    if (segment.IsPtOn(onPolyline, kSameVertexDistance) == 0) continue;
    // Both halves stay on the segment's own line or circle.
    CGeBorder before = segment;
    CGeBorder after = segment;
    if (before.ResignInTrack(segment.GetPointBegin(), onPolyline) == 0 ||
        after.ResignInTrack(onPolyline, segment.GetPointEnd()) == 0)
      return 0;
    polyline.setBulgeAt(j, before.GetBulge());
    polyline.addVertexAt(j + 1, onPolyline, after.GetBulge());
    index = j + 1;
    return 1;
  }
  return 0;
}

}  // namespace ZrPoly
