#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

#include "planar/SegmentBoxPairs.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CXYPlaneAngleCal.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <utility>
#include <vector>

using quoin::planar::XYBox;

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
/// the outline before the holes, then segment by segment and chord by chord. A grid of square
/// cells over the chords' boxes, grown by the search distance, finds the chords near an edge.
class CXYPlanePolyBooleanOpr::SourceChords {
 public:
  struct Chord {
    const PolyLineArc* loop;
    const PolySegData* segment;
    const ChordData* chord;
  };

  SourceChords(const OperandList& subjects, const OperandList& clips) {
    for (const OperandList* operands : {&subjects, &clips}) {
      for (int i = 0; i < operands->length(); ++i) {
        const MidBooleanData& operand = *(*operands)[i];
        AddLoop(operand.m_outline);
        for (int h = 0; h < operand.m_holes.length(); ++h) AddLoop(*operand.m_holes[h]);
      }
    }
    BuildGrid();
  }

  /// The chords whose boxes lie within the search distance of `edge`, in search order.
  std::vector<int> Near(const XYBox& edge) const {
    std::vector<int> found;
    if (m_chords.empty()) return found;
    const auto [x0, y0] = CellOf(edge.minX, edge.minY);
    const auto [x1, y1] = CellOf(edge.maxX, edge.maxY);
    const double cells = (static_cast<double>(x1 - x0) + 1.0) * (static_cast<double>(y1 - y0) + 1.0);
    if (cells > static_cast<double>(m_chords.size())) {
      // An edge spanning more cells than there are chords: every chord is looked at once.
      for (std::size_t i = 0; i < m_grownBoxes.size(); ++i) {
        if (Overlap(edge, m_grownBoxes[i])) found.push_back(static_cast<int>(i));
      }
      return found;
    }
    for (std::int64_t x = x0; x <= x1; ++x) {
      for (std::int64_t y = y0; y <= y1; ++y) {
        const auto cell = m_cells.find(Key(x, y));
        if (cell == m_cells.end()) continue;
        for (const int i : cell->second) {
          if (Overlap(edge, m_grownBoxes[static_cast<std::size_t>(i)])) found.push_back(i);
        }
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

  const Chord& operator[](int index) const { return m_chords[static_cast<std::size_t>(index)]; }

 private:
  /// Drawing units. Only chords whose boxes come this close to an edge's box are looked at.
  static constexpr double kSearchDistance = 5.0;

  static bool Overlap(const XYBox& a, const XYBox& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
  }

  static std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xffffffffu);
  }

  std::pair<std::int64_t, std::int64_t> CellOf(double x, double y) const {
    // Clamped, so that an edge far outside the chords' box spans few cells.
    const double cx = std::clamp((x - m_origin.x) / m_cell, -1.0, m_span.x + 1.0);
    const double cy = std::clamp((y - m_origin.y) / m_cell, -1.0, m_span.y + 1.0);
    return {static_cast<std::int64_t>(std::floor(cx)), static_cast<std::int64_t>(std::floor(cy))};
  }

  void AddLoop(const PolyLineArc& loop) {
    for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
      const PolySegData& segment = *loop.m_segPtrs[s];
      for (int c = 0; c < segment.m_chordPtrs.length(); ++c) {
        const ChordData& chord = *segment.m_chordPtrs[c];
        m_chords.push_back({&loop, &segment, &chord});
        const AcGePoint3d lo = chord.m_extents.minPoint();
        const AcGePoint3d hi = chord.m_extents.maxPoint();
        m_grownBoxes.push_back(
            {lo.x - kSearchDistance, lo.y - kSearchDistance, hi.x + kSearchDistance, hi.y + kSearchDistance});
      }
    }
  }

  /// Cells as large as the grown boxes are on average, so that a box meets a few cells.
  void BuildGrid() {
    if (m_grownBoxes.empty()) return;
    XYBox all = m_grownBoxes[0];
    double size = 0.0;
    for (const XYBox& box : m_grownBoxes) {
      all = {std::min(all.minX, box.minX), std::min(all.minY, box.minY), std::max(all.maxX, box.maxX),
             std::max(all.maxY, box.maxY)};
      size += std::max(box.maxX - box.minX, box.maxY - box.minY);
    }
    m_origin.set(all.minX, all.minY);
    m_cell = size / static_cast<double>(m_grownBoxes.size());
    m_span.set((all.maxX - all.minX) / m_cell, (all.maxY - all.minY) / m_cell);
    for (std::size_t i = 0; i < m_grownBoxes.size(); ++i) {
      const XYBox& box = m_grownBoxes[i];
      const auto [x0, y0] = CellOf(box.minX, box.minY);
      const auto [x1, y1] = CellOf(box.maxX, box.maxY);
      for (std::int64_t x = x0; x <= x1; ++x) {
        for (std::int64_t y = y0; y <= y1; ++y) m_cells[Key(x, y)].push_back(static_cast<int>(i));
      }
    }
  }

  std::vector<Chord> m_chords;
  std::vector<XYBox> m_grownBoxes;
  AcGePoint2d m_origin;
  AcGePoint2d m_span;
  double m_cell = 1.0;
  std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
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

XYBox EdgeBox(const PolySegData& edge) {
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

/// One result loop on its way back to arcs.
struct ResultLoop {
  ZrDbPLine* polyline;
  ZrHeap::Owned<CXYPlanePolyBooleanOpr::PolyLineArc> loop;
};

}  // namespace

void CXYPlanePolyBooleanOpr::AdjustToArc(const OperandList& subjects, const OperandList& clips,
                                         ResultList& results, int first) {
  const SourceChords sources(subjects, clips);

  std::vector<ResultLoop> loops;
  for (int r = first; r < results.length(); ++r) {
    BooleanDbPoly& result = *results[r];
    loops.push_back({&result.m_outline, ZrHeap::Owned<PolyLineArc>(ZrHeap::Track(new PolyLineArc))});
    for (int h = 0; h < result.m_holes.length(); ++h) {
      loops.push_back({result.m_holes[h], ZrHeap::Owned<PolyLineArc>(ZrHeap::Track(new PolyLineArc))});
    }
  }

  std::vector<ZrHeap::Owned<AdjustData>> edges;
  std::vector<XYBox> edgeBoxes;
  for (ResultLoop& target : loops) {
    TransPolyline(*target.polyline, *target.loop);
    for (int s = 0; s < target.loop->m_segPtrs.length(); ++s) {
      edges.emplace_back(ZrHeap::Track(new AdjustData));
      edges.back()->m_pChord = target.loop->m_segPtrs[s];
      edgeBoxes.push_back(EdgeBox(*target.loop->m_segPtrs[s]));
    }
  }

  std::size_t next = 0;
  for (ResultLoop& target : loops) {
    AdjustList loopEdges;
    bool linked = false;
    for (int s = 0; s < target.loop->m_segPtrs.length(); ++s, ++next) {
      AdjustData* edge = edges[next].get();
      linked = FindAllSourceLine(sources, sources.Near(edgeBoxes[next]), edge) || linked;
      loopEdges.push_back(edge);
    }
    if (linked) AdjustLineToArc(loopEdges, *target.polyline);
  }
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
