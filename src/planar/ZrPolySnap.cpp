// Snapping one polyline onto another.
#include "planar/PolylineLocator.h"

#include "planar/ZrDbPLineSegments.h"

#include <quoin/foundation/CPointGrid.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ZrPoly {

using quoin::planar::SegmentAt;
using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;

namespace {

using quoin::planar::PolylineLocator;

/// Drawing units. A vertex of dst this close (3D) to where a source vertex would cut it already
/// marks the place, as `InsertGripPt` decides.
constexpr double kSameVertexDistance = 1.0;

AcGePoint3d InXY(const AcGePoint3d& point) {
  return {point.x, point.y, 0.0};
}

/// Which vertices of dst have moved. Each moves at most once, measured from where it was drawn,
/// so that a row of source vertices closer than the tolerance cannot drag one along the row.
using Moved = std::vector<bool>;

/// Each vertex of dst moves onto the first vertex of src less than tol from it in XY.
void PullVerticesOntoSource(const ZrDbPLine& src, ZrDbPLine& dst, double tol, Moved& moved) {
  CPointGrid sources(tol, CPointGrid::Metric::kDistance, CPointGrid::Bound::kBelow, CPointGrid::Axes::kXY);
  sources.Reserve(src.numVerts());
  for (int s = 0; s < src.numVerts(); ++s) sources.Add(VertexPoint(src, s));
  for (int d = 0; d < dst.numVerts(); ++d) {
    const int s = sources.FindLowest(VertexPoint(dst, d));
    if (s < 0) continue;
    dst.setPointAt(d, InXY(sources.Point(s)));
    moved[static_cast<std::size_t>(d)] = true;
  }
}

/// Each vertex of dst off src that has not moved yet moves onto its closest point of src when that
/// is closer than tol.
void MoveVerticesOntoSource(const ZrDbPLine& src, ZrDbPLine& dst, double tol, Moved& moved) {
  const PolylineLocator onSrc(src, tol);
  for (int d = 0; d < dst.numVerts(); ++d) {
    if (moved[static_cast<std::size_t>(d)]) continue;
    const AcGePoint3d vertex = VertexPoint(dst, d);
    double param = 0.0;
    if (onSrc.ParamAtPoint(vertex, param)) continue;
    const auto closest = onSrc.ClosestWithin(vertex);
    if (!closest || !(closest->distanceTo(vertex) < tol)) continue;
    dst.setPointAt(d, InXY(*closest));
    moved[static_cast<std::size_t>(d)] = true;
  }
}

/// A new vertex of dst: placed at `at` on segment `segment`, parameter `t` along it, then moved
/// onto the source vertex `onto`.
struct Cut {
  int segment = 0;
  double t = 0.0;
  AcGePoint3d at;
  AcGePoint3d onto;
};

/// The bulges of the pieces that `marks` (the segment's begin, points of it in order, its end) cut
/// the segment into, each of the segment's own line or circle; none when a piece cannot be fitted.
std::vector<double> PieceBulges(const CGeBorder& segment, const std::vector<AcGePoint3d>& marks) {
  std::vector<double> bulges;
  for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
    CGeBorder piece = segment;
    if (piece.ResignInTrack(marks[k], marks[k + 1]) == 0) return {};
    bulges.push_back(piece.GetBulge());
  }
  return bulges;
}

/// Where a vertex of dst goes, if anywhere.
using Moves = std::vector<std::optional<AcGePoint3d>>;

/// Rebuilds dst with its vertices moved and the cuts inserted: sorted by segment, then along it,
/// ties in the order they were planned, each segment cut as it stood before the moves. A segment
/// whose pieces cannot be fitted keeps its cuts out.
void Rebuild(ZrDbPLine& dst, const Moves& moves, std::vector<Cut>& cuts) {
  std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) {
    return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
  });
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  auto cut = cuts.begin();
  for (int i = 0; i < dst.numVerts(); ++i) {
    const std::optional<AcGePoint3d>& moved = moves[static_cast<std::size_t>(i)];
    points.append(moved ? *moved : VertexPoint(dst, i));
    bulges.append(dst.getBulgeAt(i));
    const auto first = cut;
    while (cut != cuts.end() && cut->segment == i) ++cut;
    if (first == cut) continue;
    const CGeBorder segment = SegmentAt(dst, i);
    std::vector<AcGePoint3d> marks = {segment.GetPointBegin()};
    for (auto c = first; c != cut; ++c) marks.push_back(c->at);
    marks.push_back(segment.GetPointEnd());
    const std::vector<double> pieces = PieceBulges(segment, marks);
    if (pieces.empty()) continue;
    bulges.last() = pieces.front();
    for (auto c = first; c != cut; ++c) {
      points.append(InXY(c->onto));
      bulges.append(pieces[static_cast<std::size_t>(c - first) + 1]);
    }
  }
  dst.SetPoly(points, bulges, dst.isClosed());
}

/// Each vertex of src off dst but closer than tol to it gets a vertex of dst, placed at its
/// closest point and moved onto it; a vertex of dst within 1.0 of that point (the first one, those
/// drawn before those placed) takes the place instead, and moves onto it unless it has moved
/// already. Every question is asked of dst as it stood before this pass.
void InsertSourceVertices(const ZrDbPLine& src, ZrDbPLine& dst, double tol, Moved& moved) {
  const PolylineLocator onDst(dst, tol);
  CPointGrid marks(kSameVertexDistance);
  marks.Reserve(dst.numVerts());
  for (int d = 0; d < dst.numVerts(); ++d) marks.Add(VertexPoint(dst, d));
  const int segments = SegmentCount(dst);
  std::vector<Cut> cuts;
  Moves moves(static_cast<std::size_t>(dst.numVerts()));
  for (int s = 0; s < src.numVerts(); ++s) {
    const AcGePoint3d vertex = VertexPoint(src, s);
    double param = 0.0;
    if (onDst.ParamAtPoint(vertex, param)) continue;
    const auto closest = onDst.ClosestWithin(vertex);
    if (!closest || !(closest->distanceTo(vertex) < tol) || !onDst.ParamAtPoint(*closest, param)) continue;
    const int mark = marks.FindLowest(*closest);
    if (mark >= 0) {
      if (mark < dst.numVerts() && !moved[static_cast<std::size_t>(mark)]) {
        moves[static_cast<std::size_t>(mark)] = InXY(vertex);
        moved[static_cast<std::size_t>(mark)] = true;
      }
      continue;
    }
    if (segments == 0) continue;
    const int segment = std::min(static_cast<int>(std::trunc(param)), segments - 1);
    cuts.push_back({segment, param - segment, *closest, vertex});
    marks.Add(InXY(vertex));
  }
  if (!cuts.empty()) {
    Rebuild(dst, moves, cuts);
    return;
  }
  for (int d = 0; d < dst.numVerts(); ++d)
    if (const auto& onto = moves[static_cast<std::size_t>(d)]) dst.setPointAt(d, *onto);
}

}  // namespace

void SuitSrcToDes(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  // No distance is below a tolerance that is not positive.
  if (src.numVerts() == 0 || !(tol > 0.0)) return;
  Moved moved(static_cast<std::size_t>(dst.numVerts()), false);
  PullVerticesOntoSource(src, dst, tol, moved);
  if (dst.numVerts() == 0) return;
  MoveVerticesOntoSource(src, dst, tol, moved);
  InsertSourceVertices(src, dst, tol, moved);
}

}  // namespace ZrPoly
