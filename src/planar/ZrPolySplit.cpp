// Splitting a polyline at many points into new heap polylines.
#include "planar/PolylineLocator.h"
#include "planar/ZrPolyPieces.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ZrPoly {

namespace {

using quoin::planar::AppendInXY;
using quoin::planar::IsNullPart;
using quoin::planar::PolylineLocator;
using quoin::planar::SegmentAt;
using quoin::planar::VertexPoint;

/// Drawing units. A cut point farther than this from the polyline is ignored.
constexpr double kCutReach = 10.0;
/// Drawing units. A cut this close on every axis to the previous one on its segment is skipped.
constexpr double kSameCutDistance = 1.0;
/// Polyline parameters, not lengths: a first cut at or below this lies at the start point, and a
/// last cut this close to the vertex count at the closing end.
constexpr double kCutAtStartParam = 1e-4;
constexpr double kCutAtEndParam = 0.001;

/// A usable cut point: the given point, and where on the polyline it cuts.
struct Cut {
  double param = 0.0;
  AcGePoint3d point;
  int segment = 0;
  double along = 0.0;  ///< The parameter on the segment, 0 to 1.
};

bool IsFinite(const AcGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// Ascending by parameter; equal parameters keep the order they were given in.
void SortParamArray(std::vector<Cut>& cuts) {
  std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.param < b.param; });
}

/// The cut points that lie on the polyline, or whose closest point of it lies within reach, with
/// their parameters (of that closest point), sorted along the polyline.
std::vector<Cut> UsableCuts(const ZrDbPLine& polyline, const AcArray<AcGePoint3d>& points) {
  std::vector<Cut> cuts;
  if (points.isEmpty()) return cuts;
  const PolylineLocator locator(polyline, kCutReach);
  for (const AcGePoint3d& point : points) {
    if (!IsFinite(point)) continue;
    double param = 0.0;
    if (!locator.ParamAtPoint(point, param)) {
      const std::optional<AcGePoint3d> closest = locator.ClosestWithin(point);
      if (!closest || !locator.ParamAtPoint(*closest, param)) continue;
    }
    const double segment = std::trunc(param);
    cuts.push_back({param, point, static_cast<int>(segment), param - segment});
  }
  SortParamArray(cuts);
  return cuts;
}

/// The pieces of one call: each is kept when it holds a segment and dropped otherwise.
class Pieces {
 public:
  ZrDbPLine& Current() { return *m_current; }

  void Finish() {
    if (m_current->numVerts() >= 2) {
      if (m_finished == 0) m_firstKept = true;
      m_kept.push_back(std::move(m_current));
    }
    ++m_finished;
    m_current.reset(CreatePolyline());
  }

  /// Of a closed polyline cut away from its start, the piece before the first cut joins the last.
  void JoinFirstBehindLast() {
    if (!m_firstKept || m_kept.size() < 2) return;
    AppendPoly(*m_kept.back(), *m_kept.front());
    m_kept.erase(m_kept.begin());
  }

  void HandOver(ZrArray<ZrDbPLine*>& pieces) {
    for (ZrHeap::Owned<ZrDbPLine>& piece : m_kept) {
      pieces.append(piece.get());
      static_cast<void>(piece.release());
    }
    m_kept.clear();
  }

 private:
  ZrHeap::Owned<ZrDbPLine> m_current{CreatePolyline()};
  std::vector<ZrHeap::Owned<ZrDbPLine>> m_kept;
  int m_finished = 0;
  bool m_firstKept = false;
};

/// Writes segment `index`, cut at every cut of it from `next` on, and moves `next` past them.
void CutSegment(const ZrDbPLine& polyline, int index, const std::vector<Cut>& cuts, std::size_t& next,
                Pieces& pieces) {
  const CGeBorder segment = SegmentAt(polyline, index);
  AcGePoint3d from = segment.GetPointBegin();
  double fromAlong = 0.0;
  std::optional<AcGePoint3d> previous;
  for (; next < cuts.size() && cuts[next].segment == index; ++next) {
    const Cut& cut = cuts[next];
    if (previous && zrcommon::IsSamePt(cut.point, *previous, kSameCutDistance) != 0) continue;
    previous = cut.point;
    // A cut that would leave a null part next to it cuts where that part ends instead, so that
    // the part stays with its neighbouring piece and the pieces still add up to the whole.
    if (IsNullPart(from, cut.point)) {
      AppendInXY(pieces.Current(), from, 0.0);
      pieces.Finish();
      continue;
    }
    const bool atEnd = IsNullPart(cut.point, segment.GetPointEnd());
    const AcGePoint3d to = atEnd ? segment.GetPointEnd() : cut.point;
    const double toAlong = atEnd ? 1.0 : cut.along;
    // Every part takes the bulge of its own stretch of the segment, whatever the cut point's
    // distance from it.
    AppendInXY(pieces.Current(), from, segment.GetBulgeBetween(fromAlong, toAlong));
    AppendInXY(pieces.Current(), to, 0.0);
    pieces.Finish();
    from = to;
    fromAlong = toAlong;
  }
  if (!IsNullPart(from, segment.GetPointEnd()))
    AppendInXY(pieces.Current(), from, segment.GetBulgeBetween(fromAlong, 1.0));
}

}  // namespace

int SplitBoundByPtArr(const ZrDbPLine& polyline, const AcArray<AcGePoint3d>& cuts,
                      ZrArray<ZrDbPLine*>& pieces) {
  const std::vector<Cut> sorted = UsableCuts(polyline, cuts);
  if (sorted.empty()) return 0;
  const int n = polyline.numVerts();
  const bool closed = polyline.isClosed() != 0;
  Pieces made;
  std::size_t next = 0;
  for (int i = 0; i < n; ++i) {
    if (next < sorted.size() && sorted[next].segment == i) {
      CutSegment(polyline, i, sorted, next, made);
    } else {
      AppendInXY(made.Current(), VertexPoint(polyline, i), polyline.getBulgeAt(i));
    }
  }
  if (closed) AppendInXY(made.Current(), VertexPoint(polyline, 0), 0.0);
  made.Finish();
  const bool cutAtStart = sorted.front().param <= kCutAtStartParam;
  const bool cutAtEnd = std::abs(sorted.back().param - n) <= kCutAtEndParam;
  if (closed && !cutAtStart && !cutAtEnd) made.JoinFirstBehindLast();
  made.HandOver(pieces);
  return 1;
}

}  // namespace ZrPoly
