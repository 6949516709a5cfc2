#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

#include "planar/BoxGrid.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CXYPlaneAngleCal.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using quoin::planar::BoxGrid;
using quoin::planar::BoxXY;

/// A source arc that a result edge lies on: the loop it belongs to and its segment record.
struct CXYPlanePolyBooleanOpr::SourceLink {
  const PolyLineArc* m_pPolyArc = nullptr;
  const PolySegData* m_pSeg = nullptr;
};

/// One edge of a result loop and the source arcs it lies on. Once it heads a run, the start and
/// end are the run's and the centre, radius and sense those of the rebuilt arc.
class CXYPlanePolyBooleanOpr::AdjustData {
 public:
  AdjustData() = default;
  AdjustData(const AdjustData&) = delete;
  AdjustData& operator=(const AdjustData&) = delete;
  ~AdjustData() { m_linkPtrs.DeleteAllItems(); }

  const PolySegData* m_pChord = nullptr;
  ZrArray<SourceLink*> m_linkPtrs;
  AcGePoint2d m_ptStart;
  AcGePoint2d m_ptEnd;
  AcGePoint2d m_ptCenter;
  double m_dRadius = 10.0;
  bool m_bReverse = false;
  bool m_bArc = false;
};

/// Every arc chord of the operands, in search order: subjects before clips, within an operand
/// the outline before the holes, then segment by segment and chord by chord, with a window index
/// over their boxes grown by the search distance.
class CXYPlanePolyBooleanOpr::SourceChords {
 public:
  struct Chord {
    const PolyLineArc* loop;
    const PolySegData* segment;
    const ChordData* chord;
  };

  SourceChords(const OperandList& subjects, const OperandList& clips) {
    std::vector<BoxXY> boxes;
    for (const OperandList* operands : {&subjects, &clips}) {
      for (int i = 0; i < operands->length(); ++i) {
        const MidBooleanData& operand = *(*operands)[i];
        AddLoop(operand.m_outline, boxes);
        for (int h = 0; h < operand.m_holes.length(); ++h) AddLoop(*operand.m_holes[h], boxes);
      }
    }
    m_index = BoxGrid(std::move(boxes));
  }

  /// The chords whose boxes lie within the search distance of `edge`, in search order.
  std::vector<int> Near(const BoxXY& edge) const {
    std::vector<int> found;
    m_index.Query(edge, found);
    return found;
  }

  const Chord& operator[](int index) const { return m_chords[static_cast<std::size_t>(index)]; }

 private:
  /// Drawing units. Only chords whose boxes come this close to an edge's box are looked at.
  static constexpr double kSearchDistance = 5.0;

  void AddLoop(const PolyLineArc& loop, std::vector<BoxXY>& boxes) {
    for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
      const PolySegData& segment = *loop.m_segPtrs[s];
      for (int c = 0; c < segment.m_chordPtrs.length(); ++c) {
        const ChordData& chord = *segment.m_chordPtrs[c];
        m_chords.push_back({&loop, &segment, &chord});
        const AcGePoint3d lo = chord.m_extents.minPoint();
        const AcGePoint3d hi = chord.m_extents.maxPoint();
        boxes.push_back(BoxXY{lo.x, lo.y, hi.x, hi.y}.Grown(kSearchDistance));
      }
    }
  }

  std::vector<Chord> m_chords;
  BoxGrid m_index;
};

namespace {

/// Drawing units. Arcs whose centres lie this close on each axis, and whose radii differ by less,
/// continue one another.
constexpr double kSameArcDistance = 5.0;
/// Drawing units. An edge lies on a chord when both its ends are this close to it and the two
/// overlap by more than this.
constexpr double kOnChordDistance = 0.1;
/// The sine at which an edge runs parallel to a chord.
constexpr double kParallelSine = 1e-4;
/// Radians. Angles this close below a full turn count as 0.
constexpr double kAngleSnap = 1e-4;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

AcGeTol ChordTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(kOnChordDistance);
  tol.setEqualVector(kParallelSine);
  return tol;
}

/// An edge turns clockwise about a centre when its end lies clockwise from its start.
bool TurnsClockwise(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre) {
  const AcGeVector2d from = start - centre;
  const AcGeVector2d to = end - centre;
  return from.x * to.y - from.y * to.x < 0.0;
}

double AngleAbout(const AcGePoint2d& point, const AcGePoint2d& centre) {
  return CXYPlaneAngleCal::Get2PIXAngle(point - centre, kAngleSnap);
}

BoxXY EdgeBox(const PolySegData& edge) {
  const AcGePoint2d& a = edge.m_ptStart;
  const AcGePoint2d& b = edge.m_ptEnd;
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// The bulge of a rebuilt arc from its run's start to its end about its centre.
double RunBulge(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre, bool clockwise) {
  double sweep = AngleAbout(end, centre) - AngleAbout(start, centre);
  if (clockwise) sweep = -sweep;
  if (sweep < 0.0) sweep += kTwoPi;
  const double bulge = std::tan(sweep / 4.0);
  return clockwise ? -bulge : bulge;
}

}  // namespace

void CXYPlanePolyBooleanOpr::AdjustToArc(const OperandList& subjects, const OperandList& clips,
                                         ResultList& results, int first) {
  const SourceChords sources(subjects, clips);
  for (int r = first; r < results.length(); ++r) AdjustToArc(sources, *results[r]);
}

void CXYPlanePolyBooleanOpr::AdjustToArc(const SourceChords& sources, BooleanDbPoly& result) {
  AdjustToArc(sources, result.m_outline);
  for (int h = 0; h < result.m_holes.length(); ++h) AdjustToArc(sources, *result.m_holes[h]);
}

void CXYPlanePolyBooleanOpr::AdjustToArc(const SourceChords& sources, ZrDbPLine& pl) {
  PolyLineArc loop;
  TransPolyline(pl, loop);
  std::vector<ZrHeap::Owned<AdjustData>> owned;
  AdjustList edges;
  bool linked = false;
  for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
    owned.emplace_back(ZrHeap::Track(new AdjustData));
    AdjustData* edge = owned.back().get();
    edge->m_pChord = loop.m_segPtrs[s];
    linked = FindAllSourceLine(sources, sources.Near(EdgeBox(*edge->m_pChord)), edge) || linked;
    edges.push_back(edge);
  }
  if (linked) AdjustLineToArc(edges, pl);
}

bool CXYPlanePolyBooleanOpr::FindAllSourceLine(const SourceChords& sources,
                                               const std::vector<int>& candidates, AdjustData* edge) {
  const AcGeTol tol = ChordTolerance();
  const AcGePoint2d start = edge->m_pChord->m_ptStart;
  const AcGePoint2d end = edge->m_pChord->m_ptEnd;
  const AcGeVector2d direction = end - start;
  const PolySegData* lastLinked = nullptr;
  for (const int index : candidates) {
    const SourceChords::Chord& source = sources[index];
    if (source.segment == lastLinked) continue;
    const AcGeLineSeg2d& chord = source.chord->m_lineSeg;
    if (!direction.isParallelTo(chord.endPoint() - chord.startPoint(), tol)) continue;
    // Both ends: an edge that runs on past the chord's end along its line is no part of the arc.
    if (!chord.isOn(start, tol) || !chord.isOn(end, tol)) continue;
    const AcGePoint2d nearStart = chord.closestPointTo(start);
    const AcGePoint2d nearEnd = chord.closestPointTo(end);
    if (CGeoBaseCalculate::IsEqualPoint(nearStart, nearEnd, kOnChordDistance)) continue;
    SourceLink* link = ZrHeap::Track(new SourceLink);
    link->m_pPolyArc = source.loop;
    link->m_pSeg = source.segment;
    edge->m_linkPtrs.append(link);
    lastLinked = source.segment;
  }
  return lastLinked != nullptr;
}

bool CXYPlanePolyBooleanOpr::AdjustLineToArc(const AdjustList& edges, ZrDbPLine& pl) {
  AdjustList kept;
  AdjustData* head = nullptr;
  for (AdjustData* edge : edges) {
    edge->m_ptStart = edge->m_pChord->m_ptStart;
    edge->m_ptEnd = edge->m_pChord->m_ptEnd;
    if (edge->m_linkPtrs.isEmpty()) {
      kept.push_back(edge);
      head = nullptr;
    } else if (head != nullptr && IsSameLine(head, edge)) {
      head->m_ptEnd = edge->m_ptEnd;
    } else {
      head = edge;
      SetArc(edge);
      kept.push_back(edge);
    }
  }

  // A run that goes on past the loop's start continues the last run.
  if (kept.size() > 1 && kept.back()->m_bArc && kept.front()->m_bArc &&
      IsSameLine(kept.back(), kept.front())) {
    kept.back()->m_ptEnd = kept.front()->m_ptEnd;
    kept.erase(kept.begin());
  }

  pl.reset(0, 0);
  if (kept.size() == 1 && kept[0]->m_bArc) {
    // The whole loop lies on one source circle.
    const AcGePoint2d& centre = kept[0]->m_ptCenter;
    const double radius = kept[0]->m_dRadius;
    pl.addVertexAt(0, AcGePoint2d(centre.x - radius, centre.y), 1.0);
    pl.addVertexAt(1, AcGePoint2d(centre.x + radius, centre.y), 1.0);
    pl.setClosed(1);
    return true;
  }
  for (const AdjustData* edge : kept) {
    const double bulge =
        edge->m_bArc ? RunBulge(edge->m_ptStart, edge->m_ptEnd, edge->m_ptCenter, edge->m_bReverse) : 0.0;
    pl.addVertexAt(pl.numVerts(), edge->m_ptStart, bulge);
  }
  pl.setClosed(1);
  return true;
}

void CXYPlanePolyBooleanOpr::SetArc(AdjustData* edge) {
  const AcGeCircArc2d& arc = edge->m_linkPtrs[0]->m_pSeg->m_arcSeg;
  edge->m_ptCenter = arc.center();
  edge->m_dRadius = arc.radius();
  edge->m_bArc = true;
  edge->m_bReverse = TurnsClockwise(edge->m_ptStart, edge->m_ptEnd, edge->m_ptCenter);
}

bool CXYPlanePolyBooleanOpr::IsSameLine(const AdjustData* head, const AdjustData* next) {
  if (next->m_linkPtrs.isEmpty()) return false;
  const PolySegData* headArc = head->m_linkPtrs[0]->m_pSeg;
  const PolySegData* nextArc = next->m_linkPtrs[0]->m_pSeg;
  const AcGePoint2d nextCentre = nextArc->m_arcSeg.center();
  const bool nextClockwise =
      next->m_bArc ? next->m_bReverse : TurnsClockwise(next->m_ptStart, next->m_ptEnd, nextCentre);
  if (nextClockwise != head->m_bReverse) return false;
  if (nextArc == headArc) return true;
  return CGeoBaseCalculate::IsEqualPoint(nextCentre, head->m_ptCenter, kSameArcDistance) &&
         std::abs(nextArc->m_arcSeg.radius() - head->m_dRadius) < kSameArcDistance;
}
