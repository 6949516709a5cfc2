// The border breaker: queued inputs exploded into borders, ends snapped onto shared nodes,
// overlaps merged, borders split at their crossings.
#include <quoin/region/CBorderBreaker.h>

#include "planar/PolylineBorders.h"
#include "region/BreakerStage.h"
#include "region/EndReach.h"
#include "region/MergeDetail.h"
#include "region/NodeGroups.h"

#include <quoin/foundation/ZrCommonFun.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CAreaAnalyse.h>

#include <array>
#include <utility>
#include <vector>

using quoin::region::CandidateMap;
using quoin::region::Flattened;
using quoin::region::kAtEnd;

namespace {

/// Where the other borders meet one border: the cut points, and whether a meeting lies within
/// the tolerance of either end.
struct Meetings {
  AcArray<AcGePoint3d> cuts;
  bool beginTouched = false;
  bool endTouched = false;
};

/// Where `other` really meets `border` at the reported point `p`: where they meet at a shallow
/// angle, the tolerant intersection reports some point of the stretch along which they lie within
/// `tol` of each other, which may lie further than `tol` from the end of `other` that lies on
/// `border`. That end is the meeting, taken onto `border`, when the stretch of `border` from `p` to
/// it stays within `tol` of `other`.
AcGePoint3d MeetingAt(const CGeBorder& border, const CGeBorder& other, const AcGePoint3d& p, double tol) {
  const std::array ends{other.GetPointBegin(), other.GetPointEnd()};
  // The common case, looked at first: the other border ends on this one there.
  for (const AcGePoint3d& end : ends) {
    if (end.distanceTo(p) < kAtEnd) return p;
  }
  AcGePoint3d meeting = p;
  double nearest = -1.0;
  for (const AcGePoint3d& end : ends) {
    const double apart = end.distanceTo(p);
    if (nearest >= 0.0 && apart >= nearest) continue;
    const AcGePoint3d onBorder = border.GetClosestPoint(end, 0);
    if (onBorder.distanceTo(end) > tol) continue;
    const AcGePoint3d between = border.GetClosestPoint(onBorder + (p - onBorder) / 2.0, 0);
    if (other.GetClosestDist(between, 0) > tol) continue;
    meeting = onBorder;
    nearest = apart;
  }
  return meeting;
}

Meetings FindMeetings(const BorderList& borders, int index, const CandidateMap& candidates, double tol) {
  Meetings meetings;
  const CGeBorder& border = borders[index];
  const AcGePoint3d begin = border.GetPointBegin();
  const AcGePoint3d end = border.GetPointEnd();
  const auto touch = [&](const AcGePoint3d& p) {
    const bool atBegin = p.distanceTo(begin) < tol;
    const bool atEnd = p.distanceTo(end) < tol;
    meetings.beginTouched = meetings.beginTouched || atBegin;
    meetings.endTouched = meetings.endTouched || atEnd;
    return atBegin || atEnd;
  };
  for (int other : candidates.Of(index)) {
    if (other == index || other < 0 || other >= ZrCast::ToInt(borders.GetSize())) continue;
    int n = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    if (border.IntersectWith(borders[other], n, p1, p2, tol) == 0) continue;
    p1 = MeetingAt(border, borders[other], p1, tol);
    if (n == 2) p2 = MeetingAt(border, borders[other], p2, tol);
    if (n == 1) {
      if (!touch(p1)) meetings.cuts.append(p1);
    } else if (n == 2) {
      // Two crossings, or the ends of a common stretch: both cut, wherever they lie.
      touch(p1);
      touch(p2);
      meetings.cuts.append(p1);
      meetings.cuts.append(p2);
    }
  }
  return meetings;
}

/// The pieces of `border` at the meetings, appended to `pieces`; with `trim`, the piece from an
/// untouched end to the first cut is dropped, and a border without cuts is kept only when both
/// its ends are touched.
void PiecesAt(const CGeBorder& border, Meetings& meetings, int trim, double tol, BorderList& pieces) {
  ZrGeFun::MoveSamePoints(meetings.cuts, tol);
  if (meetings.cuts.isEmpty()) {
    if (trim == 0 || (meetings.beginTouched && meetings.endTouched)) pieces.Add(border);
    return;
  }
  if (border.IsNull() == 0) {
    for (AcGePoint3d& cut : meetings.cuts) {
      AcGePoint3d nearest;
      border.GetClosestPoint(cut, nearest);
      cut = nearest;
    }
  }
  BorderList split;
  border.Split(meetings.cuts, split);
  INT_PTR first = 0;
  INT_PTR last = split.GetSize();
  if (trim != 0) {
    if (!meetings.beginTouched && first < last) ++first;
    if (!meetings.endTouched && first < last) --last;
  }
  for (INT_PTR i = first; i < last; ++i) pieces.Add(split[i]);
}

/// About as many borders as the queued inputs explode into, so that the list is sized once: a
/// segment per vertex of each polyline, and each border of the areas and of the list.
INT_PTR QueuedBorderCount(const CArray<ZrDbPLine*, ZrDbPLine*>& polylines,
                          const CArray<CGeArea, CGeArea&>& areas, const BorderList& borders) {
  INT_PTR count = borders.GetSize();
  for (const ZrDbPLine* polyline : polylines) {
    if (polyline != nullptr) count += polyline->numVerts();
  }
  for (const CGeArea& area : areas) count += area.GetBorderCount();
  return count;
}

}  // namespace

// ---- Inputs, graph and reset ---------------------------------------------------------------

CBorderBreaker::~CBorderBreaker() {
  CBorderBreaker::Release();
}

void CBorderBreaker::append(ZrDbPLine* polyline) {
  m_polylines.Add(polyline);
}

void CBorderBreaker::append(const CArray<ZrDbPLine*, ZrDbPLine*>& polylines) {
  m_polylines.Append(polylines);
}

void CBorderBreaker::append(const CGeArea& area) {
  m_areas.Add(area);
}

void CBorderBreaker::append(const CArray<CGeArea, CGeArea&>& areas) {
  m_areas.Append(areas);
}

void CBorderBreaker::append(const CGeBorder& border) {
  m_borders.Add(border);
}

void CBorderBreaker::append(const BorderList& borders) {
  m_borders.Append(borders);
}

void CBorderBreaker::append(const ZrArray<CGeBorder*>& borders) {
  for (int i = 0; i < borders.length(); ++i) {
    if (borders[i] != nullptr) m_borders.Add(*borders[i]);
  }
}

void CBorderBreaker::GetBreakItem(SegNodeList& nodes, SegList& segs) const {
  BuildDueGraph();
  nodes.Copy(m_nodes);
  segs.Append(m_segs);
}

void CBorderBreaker::Reset() {
  Release();
}

void CBorderBreaker::Release() {
  m_polylines.RemoveAll();
  m_areas.RemoveAll();
  m_borders.RemoveAll();
  ReleaseSegNode();
}

void CBorderBreaker::ReleaseSegNode() {
  m_dueGraph = DueGraph{};
  FreeMem_PtrCArray(m_nodes);
  FreeMem_PtrCArray(m_segs);
}

void CBorderBreaker::BuildDueGraph() const {
  if (!m_dueGraph.due) return;
  const DueGraph graph = std::move(m_dueGraph);
  m_dueGraph = DueGraph{};
  // Nothing else is in the graph while one is due.
  const std::vector<CSegNode*> nodeOf = quoin::region::SnapBorderEnds(graph.pieces, graph.tol, m_nodes);
  m_segs.SetSize(0, graph.pieces.GetSize());
  for (INT_PTR i = 0; i < graph.pieces.GetSize(); ++i) {
    CSegNode* begin = nodeOf[2 * static_cast<std::size_t>(i)];
    CSegNode* end = nodeOf[2 * static_cast<std::size_t>(i) + 1];
    CSeg* seg = ZrHeap::Track(new CSeg(graph.pieces[i], begin, end));
    m_segs.Add(seg);
    begin->AddSeg(seg);
    end->AddSeg(seg);
  }
}

void CBorderBreaker::ExplodeBeforeBreak(BorderList& out) const {
  for (const ZrDbPLine* polyline : m_polylines) {
    if (polyline != nullptr) quoin::planar::AppendBorders(*polyline, out);
  }
  for (const CGeArea& area : m_areas) {
    for (int i = 0; i < area.GetBorderCount(); ++i) out.Add(Flattened(area.GetBorderAt(i)));
  }
  for (const CGeBorder& border : m_borders) out.Add(Flattened(border));
}

// ---- Breaking ------------------------------------------------------------------------------

void CBorderBreaker::BreakAll(BorderList& out, int trim) {
  BorderList working;
  working.SetSize(0, QueuedBorderCount(m_polylines, m_areas, m_borders));
  ExplodeBeforeBreak(working);
  BreakWorking(working, out, trim);
}

void CBorderBreaker::BreakWorking(BorderList& working, BorderList& out, int trim) {
  // Ends move by less than the tolerance here and while they snap, far less than the boxes were
  // grown by, so the pairs found for the borders as drawn hold until the merge changes the list.
  const CandidateMap candidates(working);
  // Ends reach the borders they stop short of or run past as drawn, before snapping moves any.
  quoin::region::ReachEnds(working, candidates, m_tol);
  SnapEnds(working);
  BorderList merged;
  // When nothing was merged, the snapped borders and the pairs found for them go on as they are.
  if (quoin::region::MergeBorders(working, candidates, merged, m_tol, m_angleTol)) {
    SplitAt(working, candidates, out, trim);
    return;
  }
  SplitAt(merged, CandidateMap(merged), out, trim);
}

void CBorderBreaker::BreakAll(BorderList& out) {
  BreakAll(out, 0);
}

void CBorderBreaker::AppendToCorrect(BorderList& borders) {
  // A second break starts from a fresh graph; the old one would leak and come back in.
  const std::vector<CSegNode*> nodeOf = SnapNodes(borders);
  m_segs.SetSize(0, borders.GetSize());
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    m_segs.Add(ZrHeap::Track(new CSeg(borders[i], nodeOf[2 * static_cast<std::size_t>(i)],
                                      nodeOf[2 * static_cast<std::size_t>(i) + 1])));
  }
}

void CBorderBreaker::SnapEnds(BorderList& borders) {
  ReleaseSegNode();
  const std::vector<AcGePoint3d> snapped = quoin::region::SnappedBorderEnds(borders, m_tol);
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    borders[i].SetPointBegin(snapped[2 * static_cast<std::size_t>(i)]);
    borders[i].SetPointEnd(snapped[2 * static_cast<std::size_t>(i) + 1]);
  }
}

std::vector<CSegNode*> CBorderBreaker::SnapNodes(const BorderList& borders) {
  ReleaseSegNode();
  return quoin::region::SnapBorderEnds(borders, m_tol, m_nodes);
}

void CBorderBreaker::CorrectTol(BorderList& borders) const {
  BuildDueGraph();
  borders.RemoveAll();
  borders.SetSize(0, m_segs.GetSize());
  for (const CSeg* seg : m_segs) {
    CGeBorder border;
    if (seg == nullptr) {
      border.SetNull();
    } else {
      border = seg->GetBeginBorder();
      if (seg->GetCnnBegin() != nullptr) border.SetPointBegin(seg->GetCnnBegin()->GetPt());
      if (seg->GetCnnEnd() != nullptr) border.SetPointEnd(seg->GetCnnEnd()->GetPt());
    }
    borders.Add(border);
  }
}

void CBorderBreaker::SplitByIntersectPt(const BorderList& in, BorderList& out, int trim) {
  BorderList reached(in);
  const CandidateMap candidates(reached);
  SplitAt(reached, candidates, out, trim);
}

void CBorderBreaker::SplitAt(BorderList& in, const CandidateMap& candidates, BorderList& out, int trim) {
  // Ends move onto the borders they stop short of or run past before anything is cut, so that
  // the borders they reach are cut where they now end; merged borders run where no drawn one did.
  // The pairs of `in` still hold: no end moves by as much as the boxes were grown.
  quoin::region::ReachEnds(in, candidates, m_tol);
  BorderList pieces;
  pieces.SetSize(0, in.GetSize());  // one block when nothing is cut, doubling when much is
  for (int i = 0; i < ZrCast::ToInt(in.GetSize()); ++i) {
    Meetings meetings = FindMeetings(in, i, candidates, m_tol);
    PiecesAt(in[i], meetings, trim, m_tol, pieces);
  }
  // The borders, and the graph of the last break, go before the copy for `out` is made.
  in.RemoveAll();
  ReleaseSegNode();
  if (!m_keepsGraph) {
    if (out.IsEmpty()) {
      out = std::move(pieces);
    } else {
      out.Append(pieces);
    }
    return;
  }
  out.Append(pieces);
  m_dueGraph.pieces = std::move(pieces);
  m_dueGraph.tol = m_tol;
  m_dueGraph.due = true;
}

void CBorderBreaker::FilterIllegalObj(BorderList& borders) {
  bool removed = true;
  while (removed) {
    removed = false;
    for (INT_PTR i = borders.GetSize() - 1; i >= 0; --i) {
      AcArray<AcGePoint3d> meetings;
      for (INT_PTR j = 0; j < borders.GetSize(); ++j) {
        if (j == i) continue;
        int n = 0;
        AcArray<AcGePoint3d> crossings;
        if (borders[i].IntersectWith(borders[j], n, crossings, m_tol) != 0) {
          meetings.append(crossings);
        } else {
          borders[i].IsJoinWith(borders[j], meetings, m_tol);
        }
      }
      ZrGeFun::MoveSamePoints(meetings, m_tol);
      if (meetings.length() < 2) {
        borders.RemoveAt(i);
        removed = true;
      }
    }
  }
}
