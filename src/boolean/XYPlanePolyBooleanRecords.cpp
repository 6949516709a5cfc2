#include "boolean/FaceGpcConversion.h"
#include "foundation/StableByBucket.h"
#include "planar/XYShadow.h"

#include <quoin/boolean/BooleanDbPoly.h>
#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/boolean/PolySegData.h>

#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/clip/GpcPolygon.h>
#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGeContext.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace {

/// A bulge below this in size is a straight segment of the loop. Between it and the flattening's
/// own straight limit an arc keeps its record with a single chord.
constexpr double kStraightBulge = 1e-5;

AcGePoint2d Planar(const AcGePoint3d& p) {
  return {p.x, p.y};
}

AcGePoint3d AtZeroHeight(const AcGePoint2d& p) {
  return {p.x, p.y, 0.0};
}

/// A segment with coincident ends has no arc, whatever its bulge.
bool IsStraight(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  return std::abs(bulge) < kStraightBulge || (start.x == end.x && start.y == end.y);
}

void MakeStraight(PolySegData& segment, const AcGePoint3d& start, const AcGePoint3d& end) {
  segment.m_bLine = true;
  segment.m_lineSeg.set(segment.m_ptStart, segment.m_ptEnd);
  segment.m_extents.addPoint(start);
  segment.m_extents.addPoint(end);
}

/// What dividing the arcs of one loop reuses from arc to arc: the tool and the points.
struct DivisionScratch {
  CPolylineDivideTool tool;
  AcArray<AcGePoint2d> points;
};

/// Sets `scratch.points` to the arc's division points after its start, its end included, by the
/// current settings: those of the arc as one segment at z 0.
void DivideArc(const PolySegData& segment, DivisionScratch& scratch) {
  CPolylineDivideTool& tool = scratch.tool;
  tool.SetData(CGeBorder(AtZeroHeight(segment.m_ptStart), AtZeroHeight(segment.m_ptEnd), segment.m_dBulge));
  AcArray<AcGePoint2d>& points = scratch.points;
  points.setLogicalLength(0);
  for (int i = 1; i < tool.GetPointNum(); ++i) points.append(Planar(tool.GetPoint(i)));
  // The tool drops an end that comes back within its closing distance of the start.
  if (tool.IsClosed()) points.append(segment.m_ptEnd);
}

/// Replaces the arc's chords by the chords through `points`, the division points after its start,
/// its end last.
void SetChords(PolySegData& segment, const AcArray<AcGePoint2d>& points) {
  segment.m_chordPtrs.DeleteAllItems();
  AcGePoint2d previous = segment.m_ptStart;
  for (int i = 0; i < points.length(); ++i) {
    ChordData* chord = ZrHeap::Track(new ChordData);
    chord->m_lineSeg.set(previous, points[i]);
    chord->m_extents.addPoint(AtZeroHeight(previous));
    chord->m_extents.addPoint(AtZeroHeight(points[i]));
    segment.m_chordPtrs.append(chord);
    previous = points[i];
  }
}

/// Appends the arc's division points, without its end, to the loop.
void AppendDivisionPoints(const PolySegData& segment, CXYPlanePolyBooleanOpr::PolyLineArc& loop) {
  for (int i = 0; i + 1 < segment.m_chordPtrs.length(); ++i) {
    loop.m_ptArr.append(AtZeroHeight(segment.m_chordPtrs[i]->m_lineSeg.endPoint()));
    loop.m_isEndPtArr.append(false);
  }
}

/// Makes `segment` an arc and appends its division points to the loop; the last chord ends at the
/// arc's end vertex, which the next segment appends.
void MakeArc(PolySegData& segment, CXYPlanePolyBooleanOpr::PolyLineArc& loop, DivisionScratch& scratch) {
  segment.m_bLine = false;
  segment.m_arcSeg.set(segment.m_ptStart, segment.m_ptEnd, segment.m_dBulge, false);
  const AcGePoint2d centre = segment.m_arcSeg.center();
  const double radius = segment.m_arcSeg.radius();
  segment.m_extents.set(AcGePoint3d(centre.x - radius, centre.y - radius, 0.0),
                        AcGePoint3d(centre.x + radius, centre.y + radius, 0.0));
  DivideArc(segment, scratch);
  SetChords(segment, scratch.points);
  AppendDivisionPoints(segment, loop);
}

/// Room for `count` more elements, so that appending them does not grow the block step by step.
template <class Array>
void MakeRoom(Array& array, int count) {
  if (array.physicalLength() < array.length() + count) array.setPhysicalLength(array.length() + count);
}

/// Appends the loop to the flat record as one face, negative for a hole, every edge flag 1.
void AppendFace(const CXYPlanePolyBooleanOpr::PolyLineArc& loop, bool hole, Ent3dData& flat) {
  const int count = loop.m_ptArr.length();
  const int base = flat.m_ptArr.length();
  // The outline comes first and gets exactly its room; holes grow the arrays as appending does.
  if (base == 0) {
    MakeRoom(flat.m_faceDefineArr, count + 1);
    MakeRoom(flat.m_ptArr, count);
    MakeRoom(flat.m_isEndPtArr, count);
    MakeRoom(flat.m_edgeVisArr, count);
  }
  quoin::boolean::AppendFace(loop.m_ptArr.asArrayPtr(), count, hole, flat);
  // The loop's own end flags: its chord points are no ends.
  std::copy_n(loop.m_isEndPtArr.asArrayPtr(), count, flat.m_isEndPtArr.asArrayPtr() + base);
}

/// Whether every segment of the shadow is straight, the closing one included.
bool IsAllStraight(const quoin::planar::XYShadow& shadow) {
  const int count = shadow.numVerts();
  for (int i = 0; i < count; ++i) {
    const double bulge = shadow.Bulge(i);
    if (std::abs(bulge) < kStraightBulge) continue;
    if (!IsStraight(shadow.PointXY(i), shadow.PointXY((i + 1) % count), bulge)) return false;
  }
  return true;
}

bool LoopHasArc(const CXYPlanePolyBooleanOpr::PolyLineArc& loop) {
  for (int i = 0; i < loop.m_segPtrs.length(); ++i) {
    if (!loop.m_segPtrs[i]->m_bLine) return true;
  }
  return false;
}

/// Drawing units. Arcs whose centres lie this close on each axis, and whose radii differ by less,
/// lie on one circle.
constexpr double kSameCircle = 0.1;

/// The turn from the arc's start to `point` about its centre, the way the arc turns, in [0, 2pi).
double TurnTo(const PolySegData& arc, const AcGePoint2d& point) {
  const AcGeVector2d from = arc.m_ptStart - arc.m_arcSeg.center();
  const AcGeVector2d to = point - arc.m_arcSeg.center();
  double turn = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
  if (arc.m_dBulge < 0.0) turn = -turn;
  return turn < 0.0 ? turn + 2.0 * std::numbers::pi : turn;
}

/// Divides the arc also at those of `ends` that lie on it, away from its own ends. Where arcs of
/// one circle share a stretch, their chords then meet at the stretch's ends. No chord from such an
/// end is left so short that the circle stays within the clipping's coincidence tolerance of its
/// tangent there: the clipping would take the chord for part of an edge leaving the circle along
/// that tangent, and bend the edge. An end that near the arc's own ends adds nothing; a division
/// point that near it gives way to it.
bool DivideAtEnds(PolySegData& arc, const std::vector<AcGePoint2d>& ends) {
  const double sweep = 4.0 * std::atan(std::abs(arc.m_dBulge));
  const double radius = arc.m_arcSeg.radius();
  // The turn over which the circle keeps within the tolerance of a tangent: r (1 - cos t) = tol.
  const double shortest = std::acos(std::max(-1.0, 1.0 - kGpcEpsilon / radius));
  // The division points after the start with their turns from it; the end stays last.
  std::vector<std::pair<double, AcGePoint2d>> points;
  for (int i = 0; i < arc.m_chordPtrs.length(); ++i) {
    const AcGePoint2d point = arc.m_chordPtrs[i]->m_lineSeg.endPoint();
    points.emplace_back(i + 1 < arc.m_chordPtrs.length() ? TurnTo(arc, point) : sweep, point);
  }
  bool changed = false;
  for (const AcGePoint2d& end : ends) {
    const double turn = TurnTo(arc, end);
    if (!(turn > shortest && turn < sweep - shortest)) continue;
    const auto nearest = std::min_element(
        points.begin(), points.end() - 1,
        [turn](const auto& a, const auto& b) { return std::abs(a.first - turn) < std::abs(b.first - turn); });
    if (nearest != points.end() - 1 && std::abs(nearest->first - turn) < shortest) {
      *nearest = {turn, end};
    } else {
      points.emplace_back(turn, end);
    }
    changed = true;
  }
  if (!changed) return false;
  std::stable_sort(points.begin(), points.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  AcArray<AcGePoint2d> divided;
  for (const auto& [turn, point] : points) divided.append(point);
  SetChords(arc, divided);
  return true;
}

/// The ends of the arcs of one circle by their direction from its centre, so that those on an arc
/// are found by binary search.
class EndsAround {
 public:
  explicit EndsAround(const AcGePoint2d& centre) : m_centre(centre) {}

  void Add(const PolySegData& arc) {
    for (const AcGePoint2d& end : {arc.m_ptStart, arc.m_ptEnd}) m_ends.emplace_back(DirectionOf(end), end);
  }
  void Sort() {
    std::sort(m_ends.begin(), m_ends.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  /// The ends in the directions the arc turns through, its own among them.
  std::vector<AcGePoint2d> On(const PolySegData& arc) const {
    const double from = DirectionOf(arc.m_dBulge > 0.0 ? arc.m_ptStart : arc.m_ptEnd);
    const double to = from + 4.0 * std::atan(std::abs(arc.m_dBulge));
    std::vector<AcGePoint2d> found;
    Collect(from, std::min(to, kFullTurn), found);
    if (to > kFullTurn) Collect(0.0, to - kFullTurn, found);
    return found;
  }

 private:
  static constexpr double kFullTurn = 2.0 * std::numbers::pi;

  double DirectionOf(const AcGePoint2d& point) const {
    const double angle = std::atan2(point.y - m_centre.y, point.x - m_centre.x);
    return angle < 0.0 ? angle + kFullTurn : angle;
  }
  void Collect(double from, double to, std::vector<AcGePoint2d>& found) const {
    auto at = std::lower_bound(m_ends.begin(), m_ends.end(), from,
                               [](const auto& end, double angle) { return end.first < angle; });
    for (; at != m_ends.end() && at->first <= to; ++at) found.push_back(at->second);
  }

  AcGePoint2d m_centre;
  std::vector<std::pair<double, AcGePoint2d>> m_ends;
};

/// The loop's points and flags anew from its segments: each vertex as it stood, then its arc's
/// division points.
void Reflatten(CXYPlanePolyBooleanOpr::PolyLineArc& loop) {
  AcArray<AcGePoint3d> vertices;
  for (int i = 0; i < loop.m_ptArr.length(); ++i) {
    if (loop.m_isEndPtArr[i]) vertices.append(loop.m_ptArr[i]);
  }
  loop.m_ptArr.setLogicalLength(0);
  loop.m_isEndPtArr.setLogicalLength(0);
  for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
    loop.m_ptArr.append(vertices[s]);
    loop.m_isEndPtArr.append(true);
    AppendDivisionPoints(*loop.m_segPtrs[s], loop);
  }
}

/// Whether every point lies at z 0. A loop read from a polyline whose shadow is its own vertices
/// holds them as stored, and its division points at z 0.
bool AllAtZeroHeight(const AcArray<AcGePoint3d>& points) {
  for (int i = 0; i < points.length(); ++i) {
    if (points[i].z != 0.0) return false;
  }
  return true;
}

const AcGeCircArc2d& UnitCircle() {
  static const AcGeCircArc2d circle;
  return circle;
}

}  // namespace

BooleanDbPoly::~BooleanDbPoly() {
  m_holes.DeleteAllItems();
}

// A loop makes one record per segment: each copies one unit circle rather than placing the
// ends of its own.
PolySegData::PolySegData() : m_arcSeg(UnitCircle()) {}

PolySegData::~PolySegData() {
  m_chordPtrs.DeleteAllItems();
}

CXYPlanePolyBooleanOpr::PolyLineArc::~PolyLineArc() {
  m_segPtrs.DeleteAllItems();
}

CXYPlanePolyBooleanOpr::MidBooleanData::~MidBooleanData() {
  m_holes.DeleteAllItems();
}

void CXYPlanePolyBooleanOpr::TransPolyline(const ZrDbPLine& pl, PolyLineArc& loop) {
  const int count = pl.numVerts();
  if (count < 2) return;
  loop.m_pSource = &pl;
  MakeRoom(loop.m_segPtrs, count);
  MakeRoom(loop.m_ptArr, count);
  MakeRoom(loop.m_isEndPtArr, count);
  // The loop is the polyline's XY shadow, as every other reading sees it. Each vertex is read
  // once: a segment's end is the next one's start.
  const quoin::planar::XYShadow shadow(pl);
  const AcGePoint3d first = shadow.Point(0);
  AcGePoint3d start = first;
  DivisionScratch scratch;
  for (int i = 0; i < count; ++i) {
    AcGePoint3d end = first;
    if (i + 1 < count) end = shadow.Point(i + 1);
    PolySegData* segment = ZrHeap::Track(new PolySegData);
    loop.m_segPtrs.append(segment);
    loop.m_ptArr.append(start);
    loop.m_isEndPtArr.append(true);
    segment->m_ptStart = Planar(start);
    segment->m_ptEnd = Planar(end);
    segment->m_dBulge = shadow.Bulge(i);
    if (IsStraight(segment->m_ptStart, segment->m_ptEnd, segment->m_dBulge)) {
      MakeStraight(*segment, start, end);
    } else {
      MakeArc(*segment, loop, scratch);
    }
    start = end;
  }
}

void CXYPlanePolyBooleanOpr::TransLoop(const ZrDbPLine& pl, PolyLineArc& loop) {
  const int count = pl.numVerts();
  if (count < 2) return;
  const quoin::planar::XYShadow shadow(pl);
  if (!IsAllStraight(shadow)) {
    TransPolyline(pl, loop);
    return;
  }
  loop.m_pSource = &pl;
  const int first = loop.m_ptArr.length();
  loop.m_ptArr.setLogicalLength(first + count);
  loop.m_isEndPtArr.setLogicalLength(first + count);
  AcGePoint3d* const points = loop.m_ptArr.asArrayPtr() + first;
  for (int i = 0; i < count; ++i) points[i] = shadow.Point(i);
  std::fill_n(loop.m_isEndPtArr.asArrayPtr() + first, count, true);
}

void CXYPlanePolyBooleanOpr::ShareArcEnds(const OperandList& subjects, const OperandList& clips) {
  struct Arc {
    MidBooleanData* operand;
    PolyLineArc* loop;
    PolySegData* segment;
  };
  std::vector<Arc> arcs;
  for (const OperandList* operands : {&subjects, &clips}) {
    for (int i = 0; i < operands->length(); ++i) {
      MidBooleanData* operand = (*operands)[i];
      const auto add = [&](PolyLineArc& loop) {
        for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
          if (!loop.m_segPtrs[s]->m_bLine) arcs.push_back({operand, &loop, loop.m_segPtrs[s]});
        }
      };
      add(operand->m_outline);
      for (int h = 0; h < operand->m_holes.length(); ++h) add(*operand->m_holes[h]);
    }
  }
  // Arcs by circle: the centre and the radius as one point, near on every axis. Where no two arcs
  // lie on one circle, as in most drawings, no arc is divided anew. Otherwise most circles still
  // hold one arc, so the groups share one list, each group's arcs in order.
  std::vector<AcGePoint3d> centres;
  centres.reserve(arcs.size());
  for (const Arc& arc : arcs) {
    const AcGeCircArc2d& circle = arc.segment->m_arcSeg;
    centres.emplace_back(circle.center().x, circle.center().y, circle.radius());
  }
  CPointGrid circles(kSameCircle, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kBelow);
  if (circles.HasNearPair(centres) == false) return;
  circles.Reserve(static_cast<int>(arcs.size()));
  std::vector<std::size_t> circleOf;
  std::vector<std::size_t> byCircle;
  circleOf.reserve(arcs.size());
  byCircle.reserve(arcs.size());
  for (std::size_t a = 0; a < arcs.size(); ++a) {
    circleOf.push_back(static_cast<std::size_t>(circles.FindOrAdd(centres[a])));
    byCircle.push_back(a);
  }
  const std::vector<std::size_t> groupStarts = quoin::foundation::StableByBucket(
      byCircle, static_cast<std::size_t>(circles.Size()), [&circleOf](std::size_t a) { return circleOf[a]; });
  std::vector<PolyLineArc*> loops;
  std::vector<MidBooleanData*> operands;
  for (std::size_t c = 0; c + 1 < groupStarts.size(); ++c) {
    if (groupStarts[c + 1] - groupStarts[c] < 2) continue;
    const std::span<const std::size_t> group(byCircle.data() + groupStarts[c],
                                             groupStarts[c + 1] - groupStarts[c]);
    EndsAround ends(arcs[group[0]].segment->m_arcSeg.center());
    for (const std::size_t a : group) ends.Add(*arcs[a].segment);
    ends.Sort();
    for (const std::size_t a : group) {
      if (!DivideAtEnds(*arcs[a].segment, ends.On(*arcs[a].segment))) continue;
      loops.push_back(arcs[a].loop);
      operands.push_back(arcs[a].operand);
    }
  }
  // The loops and operands of the arcs divided anew, each once.
  std::sort(loops.begin(), loops.end());
  loops.erase(std::unique(loops.begin(), loops.end()), loops.end());
  std::sort(operands.begin(), operands.end());
  operands.erase(std::unique(operands.begin(), operands.end()), operands.end());
  for (PolyLineArc* loop : loops) Reflatten(*loop);
  for (MidBooleanData* operand : operands) {
    operand->m_flatData.Release();
    AppendFace(operand->m_outline, false, operand->m_flatData);
    for (int h = 0; h < operand->m_holes.length(); ++h)
      AppendFace(*operand->m_holes[h], true, operand->m_flatData);
  }
}

bool CXYPlanePolyBooleanOpr::TransData(const BooleanDbPoly& poly, MidBooleanData& operand) {
  return TransData(poly.m_outline, poly.m_holes, operand);
}

bool CXYPlanePolyBooleanOpr::TransData(const ZrDbPLine& outline, const ZrArray<ZrDbPLine*>& holes,
                                       MidBooleanData& operand) {
  TransLoop(outline, operand.m_outline);
  if (operand.m_outline.m_ptArr.length() < 2) return false;
  AppendFace(operand.m_outline, false, operand.m_flatData);
  for (int h = 0; h < holes.length(); ++h) {
    if (holes[h] == nullptr) continue;
    ZrHeap::Owned<PolyLineArc> hole(ZrHeap::Track(new PolyLineArc));
    TransLoop(*holes[h], *hole);
    if (hole->m_ptArr.length() <= 2) continue;
    AppendFace(*hole, true, operand.m_flatData);
    operand.m_holes.append(hole.release());
  }
  return true;
}

void CXYPlanePolyBooleanOpr::TransData(const RecordList& polys, OperandList& operands) {
  for (const BooleanDbPoly* poly : polys) {
    ZrHeap::Owned<MidBooleanData> operand(ZrHeap::Track(new MidBooleanData));
    if (TransData(*poly, *operand)) operands.append(operand.release());
  }
}

void CXYPlanePolyBooleanOpr::TransOutline(const ZrDbPLine& pl, ZrDbPLine& copy, OperandList& operands) {
  ZrHeap::Owned<MidBooleanData> operand(ZrHeap::Track(new MidBooleanData));
  // Most outlines read as their copies do: they are read once, and the heights of their vertices
  // are checked on the points read.
  if (FacesAsCopy(pl)) {
    const bool flattened = TransData(pl, ZrArray<ZrDbPLine*>(), *operand);
    if (AllAtZeroHeight(operand->m_outline.m_ptArr)) {
      if (flattened) operands.append(operand.release());
      return;
    }
    operand.reset(ZrHeap::Track(new MidBooleanData));
  }
  AssignPoly(pl, copy);
  if (TransData(copy, ZrArray<ZrDbPLine*>(), *operand)) operands.append(operand.release());
}

bool CXYPlanePolyBooleanOpr::FacesAsCopy(const ZrDbPLine& pl) {
  // The copy's normal is the normal made unit length again; it must face the same way.
  AcGeVector3d copied = pl.normal();
  copied.normalize(AcGeContext::gTol);
  const quoin::planar::Facing facing = quoin::planar::FacingOf(pl.normal());
  return facing != quoin::planar::Facing::kTilted && quoin::planar::FacingOf(copied) == facing;
}

void CXYPlanePolyBooleanOpr::AssignPoly(const ZrDbPLine& src, ZrDbPLine& dst) {
  if (&src == &dst) {
    AssignPoly(ZrDbPLine(src), dst);
    return;
  }
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  int closed = 0;
  src.GetPoly(points, bulges, closed);
  dst.SetPoly(points, bulges, closed);
  dst.setNormal(src.normal());
}

bool CXYPlanePolyBooleanOpr::HasArc(const OperandList& operands) {
  for (int i = 0; i < operands.length(); ++i) {
    const MidBooleanData& operand = *operands[i];
    if (LoopHasArc(operand.m_outline)) return true;
    for (int h = 0; h < operand.m_holes.length(); ++h) {
      if (LoopHasArc(*operand.m_holes[h])) return true;
    }
  }
  return false;
}
