#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

#include "planar/BoxGrid.h"
#include "planar/XYShadow.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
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
  /// The edge as the clipping gave it.
  AcGePoint2d m_edgeStart;
  AcGePoint2d m_edgeEnd;
  /// In the list of links of the whole loop, which outlives the records.
  std::span<const SourceLink> m_links;
  AcGePoint2d m_ptStart;
  AcGePoint2d m_ptEnd;
  AcGePoint2d m_ptCenter;
  double m_dRadius = 10.0;
  bool m_bReverse = false;
  bool m_bArc = false;
  /// The run goes once round its whole circle, from its start back to it.
  bool m_bWhole = false;
};

/// Every arc of the operands, in search order: subjects before clips, within an operand the
/// outline before the holes, then segment by segment, with a window index over the boxes of
/// their chords grown by the search distance; and every vertex of the operands.
class CXYPlanePolyBooleanOpr::SourceChords {
 public:
  /// One chord of a source arc with the direction and length the edge test reads of it.
  struct Chord {
    const AcGeLineSeg2d* segment;
    AcGeVector2d along;
    double length;
  };
  struct Arc {
    const PolyLineArc* loop;
    const PolySegData* segment;
    /// Its chords in order from its start, in the list of all chords.
    std::size_t firstChord;
    std::size_t chordCount;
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
    SortVertices();
  }

  /// Replaces `found` by the arcs whose chords' box lies within the search distance of `point`,
  /// in search order. An edge lies on a chord only when its start does: the arcs near its start
  /// are all it can lie on.
  void Near(const AcGePoint2d& point, std::vector<int>& found) const {
    m_index.Find(point.x, point.y, found);
  }

  const Arc& operator[](int index) const { return m_arcs[static_cast<std::size_t>(index)]; }

  std::span<const Chord> ChordsOf(const Arc& arc) const {
    return std::span<const Chord>(m_chords).subspan(arc.firstChord, arc.chordCount);
  }

  /// Whether `point` is, exactly in x and y, a vertex of an operand: the clipping keeps those. A
  /// point that is not finite is none.
  bool IsVertex(const AcGePoint2d& point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    const auto at = std::lower_bound(m_vertices.begin(), m_vertices.end(), point, ComesBefore{});
    return at != m_vertices.end() && at->x == point.x && at->y == point.y;
  }

 private:
  /// Drawing units. Only arcs whose chords' box comes this close to an edge's start are looked at.
  static constexpr double kSearchDistance = 5.0;

  /// By x, then y; an object rather than a function, so that the sort and the search inline it.
  struct ComesBefore {
    bool operator()(const AcGePoint2d& a, const AcGePoint2d& b) const {
      return a.x < b.x || (a.x == b.x && a.y < b.y);
    }
  };

  void AddLoop(const PolyLineArc& loop, std::vector<BoxXY>& boxes) {
    for (int p = 0; p < loop.m_ptArr.length(); ++p) {
      const AcGePoint3d& vertex = loop.m_ptArr[p];
      // A vertex that is not finite equals no point.
      if (loop.m_isEndPtArr[p] && std::isfinite(vertex.x) && std::isfinite(vertex.y))
        m_vertices.emplace_back(vertex.x, vertex.y);
    }
    for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
      const PolySegData& segment = *loop.m_segPtrs[s];
      if (segment.m_chordPtrs.isEmpty()) continue;
      constexpr double kInfinity = std::numeric_limits<double>::infinity();
      BoxXY box{kInfinity, kInfinity, -kInfinity, -kInfinity};
      const std::size_t first = m_chords.size();
      for (int c = 0; c < segment.m_chordPtrs.length(); ++c) {
        const ChordData& chord = *segment.m_chordPtrs[c];
        box.Add(chord.m_extents.minPoint());
        box.Add(chord.m_extents.maxPoint());
        const AcGeVector2d along = chord.m_lineSeg.endPoint() - chord.m_lineSeg.startPoint();
        m_chords.push_back({&chord.m_lineSeg, along, along.length()});
      }
      m_arcs.push_back({&loop, &segment, first, m_chords.size() - first});
      boxes.push_back(box.Grown(kSearchDistance));
    }
  }

  void SortVertices() { std::sort(m_vertices.begin(), m_vertices.end(), ComesBefore{}); }

  std::vector<Arc> m_arcs;
  std::vector<Chord> m_chords;
  BoxGrid m_index;
  /// The finite vertices by x, then y.
  std::vector<AcGePoint2d> m_vertices;
};

namespace {

/// Drawing units. Two arcs lie on one circle when their centres are this close and their radii
/// differ by less: the point tolerance of the operands.
constexpr double kSameCircleDistance = 0.1;
/// Drawing units. An edge lies on a chord when both its ends are this close to it and the two
/// overlap by more than this.
constexpr double kOnChordDistance = 0.1;
/// The sine at which an edge runs parallel to a chord, unless it is so short that ends moved onto
/// the other operand by the clipping's snapping (less than `kOnChordDistance`) tilt it more.
constexpr double kParallelSine = 1e-4;
/// Drawing units. A vertex of an operand this close to a run's circle is an end the run keeps.
constexpr double kOnCircleDistance = 0.01;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

AcGePoint2d Planar(const AcGePoint3d& p) {
  return {p.x, p.y};
}

AcGeTol ChordTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(kOnChordDistance);
  return tol;
}

double Cross(const AcGeVector2d& a, const AcGeVector2d& b) {
  return a.x * b.y - a.y * b.x;
}

/// Drawing units. Up to these coordinates the rounding of the on-chord test and of the nearest
/// points on a chord (a few units in their last place) stays far below `kOnChordDistance`, so
/// that some answers of theirs are known without working them out.
constexpr double kModestCoordinate = 1e12;
/// Drawing units. An edge at least this long whose ends both lie within `kOnChordDistance` of a
/// chord overlaps it by more than `kOnChordDistance`: the ends' nearest points on the chord lie
/// at least its length less twice that distance apart, more than the diagonal of the overlap
/// test's square.
constexpr double kSureOverlapLength = 1.0;

/// An edge as it is held against chord after chord.
struct EdgeReach {
  EdgeReach(const AcGePoint2d& start, const AcGePoint2d& end)
      : start(start), end(end), along(end - start), length(along.length()) {
    // A sine times the edge's length, which the chord's length scales.
    spread = std::max(kParallelSine, 2 * kOnChordDistance / length) * length;
    const double magnitude =
        std::max({std::abs(start.x), std::abs(start.y), std::abs(end.x), std::abs(end.y)});
    modest = magnitude <= kModestCoordinate;
    overlapsWhenOn = modest && length >= kSureOverlapLength;
  }

  /// Whether the edge runs parallel to a chord along `chord` of length `chordLength`, within
  /// the sine.
  bool RunsParallel(const AcGeVector2d& chord, double chordLength) const {
    return std::abs(Cross(along, chord)) <= spread * chordLength;
  }

  /// Whether `point`, an end of the edge, lies within `tol` of the chord of length
  /// `chordLength`: at once when it is one of the ends of a chord that is not too long to measure.
  bool IsOn(const AcGeLineSeg2d& chord, double chordLength, const AcGePoint2d& point,
            const AcGeTol& tol) const {
    const bool measurable = chordLength > 0.0 && chordLength <= kModestCoordinate;
    if (modest && measurable && (IsAt(point, chord.startPoint()) || IsAt(point, chord.endPoint())))
      return true;
    return chord.isOn(point, tol);
  }

  AcGePoint2d start;
  AcGePoint2d end;
  AcGeVector2d along;
  double length;
  double spread;
  /// Its coordinates are within `kModestCoordinate`.
  bool modest;
  /// Lying on a chord at both ends, it overlaps the chord by more than `kOnChordDistance`.
  bool overlapsWhenOn;

 private:
  static bool IsAt(const AcGePoint2d& point, const AcGePoint2d& end) {
    return point.x == end.x && point.y == end.y;
  }
};

/// The same coordinates to the bit, the sign of a zero included, so that anything worked out
/// from either point comes out the same.
bool IsSamePoint(const AcGePoint2d& a, const AcGePoint2d& b) {
  return a.x == b.x && a.y == b.y && std::signbit(a.x) == std::signbit(b.x) &&
         std::signbit(a.y) == std::signbit(b.y);
}

/// An edge turns clockwise about a centre when its end lies clockwise from its start.
bool TurnsClockwise(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre) {
  return Cross(start - centre, end - centre) < 0.0;
}

/// The turn from `start` to `end` about `centre` the given way round, in [0, 2pi).
double Sweep(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre, bool clockwise) {
  const AcGeVector2d from = start - centre;
  const AcGeVector2d to = end - centre;
  double sweep = std::atan2(Cross(from, to), from.x * to.x + from.y * to.y);
  if (clockwise) sweep = -sweep;
  return sweep < 0.0 ? sweep + kTwoPi : sweep;
}

/// The bulge of a rebuilt arc from its run's start to its end about its centre.
double RunBulge(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre, bool clockwise) {
  const double bulge = std::tan(Sweep(start, end, centre, clockwise) / 4.0);
  return clockwise ? -bulge : bulge;
}

/// A circle as a run lies on it.
struct Circle {
  AcGePoint2d centre;
  double radius;
};

/// Of the points where the line through `near` along `along` meets the circle, the one nearest
/// to `near`; where the line passes by within `kOnCircleDistance`, the point where it comes
/// closest.
std::optional<AcGePoint2d> LineCrossing(const AcGePoint2d& near, AcGeVector2d along, const Circle& circle) {
  const double length = along.length();
  if (!(length > 0.0)) return std::nullopt;
  along /= length;
  // Relative to `near`, so that site coordinates keep their digits.
  const AcGeVector2d centre = circle.centre - near;
  const double foot = centre.x * along.x + centre.y * along.y;
  const double apartSquared = centre.x * centre.x + centre.y * centre.y - foot * foot;
  const double halfSquared = circle.radius * circle.radius - apartSquared;
  const double half = halfSquared > 0.0 ? std::sqrt(halfSquared) : 0.0;
  if (halfSquared < 0.0 && std::sqrt(std::max(apartSquared, 0.0)) - circle.radius > kOnCircleDistance)
    return std::nullopt;
  const double t = std::abs(foot - half) < std::abs(foot + half) ? foot - half : foot + half;
  return near + along * t;
}

/// Where the line through `first` along `firstAlong` crosses the one through `second` along
/// `secondAlong`; none for parallel lines.
std::optional<AcGePoint2d> LinesCrossing(const AcGePoint2d& first, const AcGeVector2d& firstAlong,
                                         const AcGePoint2d& second, const AcGeVector2d& secondAlong) {
  const double denominator = Cross(firstAlong, secondAlong);
  if (std::abs(denominator) <= kParallelSine * firstAlong.length() * secondAlong.length())
    return std::nullopt;
  return first + firstAlong * (Cross(second - first, secondAlong) / denominator);
}

/// Of the points where the two circles meet, the one nearest to `near`. Circles that pass by each
/// other meet, for this, midway where they come closest: chords of two circles nearly touching
/// cross each other there.
std::optional<AcGePoint2d> CircleCrossing(const AcGePoint2d& near, const Circle& first,
                                          const Circle& second) {
  const AcGeVector2d a = first.centre - near;
  const AcGeVector2d join = second.centre - first.centre;
  const double apart = join.length();
  if (!(apart > 0.0)) return std::nullopt;
  const AcGeVector2d unit = join / apart;
  const double along =
      (first.radius * first.radius - second.radius * second.radius + apart * apart) / (2 * apart);
  const double halfSquared = first.radius * first.radius - along * along;
  if (!(halfSquared > 0.0)) {
    const AcGeVector2d onFirst = a + unit * std::copysign(first.radius, along);
    const AcGeVector2d fromSecond = onFirst - (second.centre - near);
    const AcGeVector2d onSecond = (second.centre - near) + fromSecond * (second.radius / fromSecond.length());
    return near + (onFirst + onSecond) / 2;
  }
  const double half = std::sqrt(halfSquared);
  const AcGeVector2d base = a + unit * along;
  const AcGeVector2d across(-unit.y * half, unit.x * half);
  const AcGeVector2d left = base + across;
  const AcGeVector2d right = base - across;
  return near + (left.lengthSqrd() < right.lengthSqrd() ? left : right);
}

/// The point of the circle nearest to `near`, straight out from its centre.
std::optional<AcGePoint2d> RadialFoot(const AcGePoint2d& near, const Circle& circle) {
  const AcGeVector2d out = near - circle.centre;
  const double length = out.length();
  if (!(length > 0.0)) return std::nullopt;
  return circle.centre + out * (circle.radius / length);
}

/// Whether the circle about `centre` of `radius` is `circle`, within the point tolerance.
bool IsOnCircle(const AcGePoint2d& centre, double radius, const Circle& circle) {
  return CGeoBaseCalculate::IsEqualPoint(centre, circle.centre, kSameCircleDistance) &&
         std::abs(radius - circle.radius) < kSameCircleDistance;
}

bool IsOn(const AcGePoint2d& point, const Circle& circle) {
  return std::abs(point.distanceTo(circle.centre) - circle.radius) <= kOnCircleDistance;
}

}  // namespace

void CXYPlanePolyBooleanOpr::AdjustToArc(const OperandList& subjects, const OperandList& clips,
                                         ResultList& results, int first) {
  const SourceChords sources(subjects, clips);
  int kept = first;
  for (int r = first; r < results.length(); ++r) {
    BooleanDbPoly* result = results[r];
    if (AdjustToArc(sources, *result)) {
      results[kept++] = result;
    } else {
      ZrHeap::Delete(result);
    }
  }
  results.setLogicalLength(kept);
}

bool CXYPlanePolyBooleanOpr::AdjustToArc(const SourceChords& sources, BooleanDbPoly& result) {
  if (!AdjustToArc(sources, result.m_outline)) return false;
  int kept = 0;
  for (int h = 0; h < result.m_holes.length(); ++h) {
    ZrDbPLine* hole = result.m_holes[h];
    if (AdjustToArc(sources, *hole)) {
      result.m_holes[kept++] = hole;
    } else {
      ZrHeap::Delete(hole);
    }
  }
  result.m_holes.setLogicalLength(kept);
  return true;
}

bool CXYPlanePolyBooleanOpr::AdjustToArc(const SourceChords& sources, ZrDbPLine& pl) {
  // A result loop is straight-edged: its edges run from each vertex of its shadow to the next,
  // the last back to the first.
  const int count = pl.numVerts();
  if (count < 2) return true;
  std::vector<AdjustData> records(static_cast<std::size_t>(count));
  AdjustList edges;
  edges.reserve(records.size());
  {
    const quoin::planar::XYShadow shadow(pl);
    const AcGePoint2d first = Planar(shadow.Point(0));
    for (int s = 0; s < count; ++s) {
      AdjustData& edge = records[static_cast<std::size_t>(s)];
      edge.m_edgeStart = s == 0 ? first : records[static_cast<std::size_t>(s - 1)].m_edgeEnd;
      edge.m_edgeEnd = s + 1 < count ? Planar(shadow.Point(s + 1)) : first;
      edges.push_back(&edge);
    }
  }
  // The links of all edges in one list, each edge's after the one before's.
  std::vector<SourceLink> links;
  std::vector<std::size_t> firstLink;
  firstLink.reserve(records.size() + 1);
  bool linked = false;
  std::vector<int> candidates;
  for (const AdjustData* edge : edges) {
    sources.Near(edge->m_edgeStart, candidates);
    firstLink.push_back(links.size());
    linked = FindAllSourceLine(sources, candidates, *edge, links) || linked;
  }
  firstLink.push_back(links.size());
  for (std::size_t s = 0; s < records.size(); ++s)
    records[s].m_links =
        std::span<const SourceLink>(links).subspan(firstLink[s], firstLink[s + 1] - firstLink[s]);
  return !linked || AdjustLineToArc(sources, edges, pl);
}

bool CXYPlanePolyBooleanOpr::FindAllSourceLine(const SourceChords& sources,
                                               const std::vector<int>& candidates, const AdjustData& edge,
                                               std::vector<SourceLink>& links) {
  const AcGeTol tol = ChordTolerance();
  const EdgeReach reach(edge.m_edgeStart, edge.m_edgeEnd);
  const std::size_t before = links.size();
  for (const int index : candidates) {
    const SourceChords::Arc& source = sources[index];
    for (const SourceChords::Chord& chord : sources.ChordsOf(source)) {
      if (!reach.RunsParallel(chord.along, chord.length)) continue;
      // Both ends: an edge that runs on past the chord's end along its line is no part of the arc.
      if (!reach.IsOn(*chord.segment, chord.length, reach.start, tol) ||
          !reach.IsOn(*chord.segment, chord.length, reach.end, tol))
        continue;
      if (!reach.overlapsWhenOn) {
        const AcGePoint2d nearStart = chord.segment->closestPointTo(reach.start);
        const AcGePoint2d nearEnd = chord.segment->closestPointTo(reach.end);
        if (CGeoBaseCalculate::IsEqualPoint(nearStart, nearEnd, kOnChordDistance)) continue;
      }
      links.push_back({source.loop, source.segment});
      break;
    }
  }
  return links.size() > before;
}

bool CXYPlanePolyBooleanOpr::AdjustLineToArc(const SourceChords& sources, const AdjustList& edges,
                                             ZrDbPLine& pl) {
  AdjustList kept;
  AdjustData* head = nullptr;
  for (AdjustData* edge : edges) {
    edge->m_ptStart = edge->m_edgeStart;
    edge->m_ptEnd = edge->m_edgeEnd;
    if (edge->m_links.empty()) {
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
  JoinAcrossStart(kept);
  PutEndsOnCircles(sources, kept);

  if (Vanishes(kept)) {
    pl.reset(0, 0);
    return false;
  }
  // The loop is written in one go, over the vertex records it already has.
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  if (kept.size() == 1 && kept[0]->m_bArc) {
    // The whole loop lies on one source circle: the full circle, turning as the loop did.
    const AcGePoint2d& centre = kept[0]->m_ptCenter;
    const double radius = kept[0]->m_dRadius;
    const double bulge = kept[0]->m_bReverse ? -1.0 : 1.0;
    points.append(AcGePoint2d(centre.x - radius, centre.y));
    points.append(AcGePoint2d(centre.x + radius, centre.y));
    bulges.append(bulge);
    bulges.append(bulge);
    pl.SetPoly(points, bulges, 1);
    return true;
  }
  points.setPhysicalLength(static_cast<int>(kept.size()) + 1);
  bulges.setPhysicalLength(static_cast<int>(kept.size()) + 1);
  for (const AdjustData* edge : kept) {
    if (edge->m_bWhole) {
      // No one bulge turns a whole circle: two half turns, through the point opposite the start.
      const double half = edge->m_bReverse ? -1.0 : 1.0;
      points.append(edge->m_ptStart);
      points.append(edge->m_ptCenter + (edge->m_ptCenter - edge->m_ptStart));
      bulges.append(half);
      bulges.append(half);
      continue;
    }
    points.append(edge->m_ptStart);
    bulges.append(edge->m_bArc ? RunBulge(edge->m_ptStart, edge->m_ptEnd, edge->m_ptCenter, edge->m_bReverse)
                               : 0.0);
  }
  pl.SetPoly(points, bulges, 1);
  return true;
}

void CXYPlanePolyBooleanOpr::JoinAcrossStart(AdjustList& kept) {
  if (kept.size() > 1 && kept.back()->m_bArc && kept.front()->m_bArc &&
      IsSameLine(kept.back(), kept.front())) {
    kept.back()->m_ptEnd = kept.front()->m_ptEnd;
    kept.erase(kept.begin());
  }
}

void CXYPlanePolyBooleanOpr::PutEndsOnCircles(const SourceChords& sources, AdjustList& kept) {
  // Where chords of two circles cross at a small angle, the outcome can switch between them more
  // than once near the circles' crossing; those short runs shrink to nothing, or turn inside out,
  // once their ends are on the circles. They go, and their neighbours meet, until none is left.
  for (;;) {
    const std::size_t count = kept.size();
    if (count < 2) return;
    std::vector<AcGePoint2d> starts(count);
    for (std::size_t i = 0; i < count; ++i)
      starts[i] = EndOnCircles(sources, *kept[(i + count - 1) % count], *kept[i]);
    AdjustList survivors;
    for (std::size_t i = 0; i < count; ++i) {
      if (!IsCollapsed(*kept[i], starts[i], starts[(i + 1) % count])) survivors.push_back(kept[i]);
    }
    if (survivors.size() == count) {
      for (std::size_t i = 0; i < count; ++i)
        kept[i]->m_bWhole = IsWholeTurn(*kept[i], starts[i], starts[(i + 1) % count]);
      for (std::size_t i = 0; i < count; ++i) {
        kept[i]->m_ptStart = starts[i];
        kept[(i + count - 1) % count]->m_ptEnd = starts[i];
      }
      return;
    }
    kept.clear();
    for (AdjustData* record : survivors) {
      if (!kept.empty() && kept.back()->m_bArc && record->m_bArc && IsSameLine(kept.back(), record)) {
        kept.back()->m_ptEnd = record->m_ptEnd;
      } else {
        kept.push_back(record);
      }
    }
    JoinAcrossStart(kept);
  }
}

AcGePoint2d CXYPlanePolyBooleanOpr::EndOnCircles(const SourceChords& sources, const AdjustData& before,
                                                 const AdjustData& after) {
  const AcGePoint2d vertex = after.m_ptStart;
  if (!before.m_bArc && !after.m_bArc) {
    // Straight edges that met at a run since gone meet where their lines cross, when that lies
    // about as near as the gap the run left.
    if (before.m_ptEnd == vertex) return vertex;
    const std::optional<AcGePoint2d> corner =
        LinesCrossing(before.m_ptEnd, before.m_ptEnd - before.m_ptStart, vertex, after.m_ptEnd - vertex);
    return corner && corner->distanceTo(vertex) <= before.m_ptEnd.distanceTo(vertex) + kOnChordDistance
               ? *corner
               : vertex;
  }
  const std::optional<Circle> first =
      before.m_bArc ? std::optional<Circle>({before.m_ptCenter, before.m_dRadius}) : std::nullopt;
  const std::optional<Circle> second =
      after.m_bArc ? std::optional<Circle>({after.m_ptCenter, after.m_dRadius}) : std::nullopt;
  if (sources.IsVertex(vertex) && (!first || IsOn(vertex, *first)) && (!second || IsOn(vertex, *second)))
    return vertex;
  std::optional<AcGePoint2d> moved;
  double reach = 0.0;
  if (first && second) {
    reach = std::min(first->radius, second->radius);
    moved = IsOnCircle(first->centre, first->radius, *second) ? RadialFoot(vertex, *first)
                                                              : CircleCrossing(vertex, *first, *second);
  } else {
    // The straight neighbour keeps its line: the end slides along it onto the circle.
    const AdjustData& straight = before.m_bArc ? after : before;
    const AdjustData& run = before.m_bArc ? before : after;
    const Circle circle{run.m_ptCenter, run.m_dRadius};
    reach = circle.radius;
    moved = LineCrossing(vertex, straight.m_edgeEnd - straight.m_edgeStart, circle);
  }
  return moved && moved->distanceTo(vertex) <= reach ? *moved : vertex;
}

bool CXYPlanePolyBooleanOpr::IsCollapsed(const AdjustData& record, const AcGePoint2d& start,
                                         const AcGePoint2d& end) {
  const bool shrunk = start.distanceTo(end) < kOnChordDistance;
  if (!record.m_bArc) {
    const AcGeVector2d was = record.m_ptEnd - record.m_ptStart;
    return shrunk || was.dotProduct(end - start) <= 0.0;
  }
  // A run whose ends stay where they were keeps its sweep: it cannot turn inside out.
  if (!IsSamePoint(start, record.m_ptStart) || !IsSamePoint(end, record.m_ptEnd)) {
    const double before = Sweep(record.m_ptStart, record.m_ptEnd, record.m_ptCenter, record.m_bReverse);
    const double after = Sweep(start, end, record.m_ptCenter, record.m_bReverse);
    if (after > before + std::numbers::pi) return true;
  }
  return shrunk && !IsWholeTurn(record, start, end);
}

bool CXYPlanePolyBooleanOpr::IsWholeTurn(const AdjustData& record, const AcGePoint2d& start,
                                         const AcGePoint2d& end) {
  // A run of more than half a turn whose ends meet has become the whole circle.
  return record.m_bArc && start.distanceTo(end) < kOnChordDistance &&
         Sweep(record.m_ptStart, record.m_ptEnd, record.m_ptCenter, record.m_bReverse) >= std::numbers::pi;
}

bool CXYPlanePolyBooleanOpr::Vanishes(const AdjustList& kept) {
  const auto arcs =
      std::count_if(kept.begin(), kept.end(), [](const AdjustData* record) { return record->m_bArc; });
  if (arcs == 0) return kept.size() < 3;
  if (kept.size() < 2) return false;
  for (const AdjustData* record : kept) {
    if (!record->m_bArc ||
        !IsOnCircle(record->m_ptCenter, record->m_dRadius, {kept[0]->m_ptCenter, kept[0]->m_dRadius}))
      return false;
  }
  return true;
}

void CXYPlanePolyBooleanOpr::SetArc(AdjustData* edge) {
  const PolySegData& source = *edge->m_links[0].m_pSeg;
  edge->m_ptCenter = source.m_arcSeg.center();
  edge->m_dRadius = source.m_arcSeg.radius();
  edge->m_bArc = true;
  edge->m_bReverse = TurnsClockwise(edge->m_ptStart, edge->m_ptEnd, edge->m_ptCenter);
}

bool CXYPlanePolyBooleanOpr::IsSameLine(const AdjustData* head, const AdjustData* next) {
  const Circle circle{head->m_ptCenter, head->m_dRadius};
  // A run already has its circle; an edge may lie on several, any of which will do.
  if (next->m_bArc)
    return next->m_bReverse == head->m_bReverse && IsOnCircle(next->m_ptCenter, next->m_dRadius, circle);
  const PolySegData* headArc = head->m_links[0].m_pSeg;
  for (const SourceLink& link : next->m_links) {
    const PolySegData* nextArc = link.m_pSeg;
    if (nextArc != headArc && !IsOnCircle(nextArc->m_arcSeg.center(), nextArc->m_arcSeg.radius(), circle))
      continue;
    return TurnsClockwise(next->m_ptStart, next->m_ptEnd, head->m_ptCenter) == head->m_bReverse;
  }
  return false;
}
