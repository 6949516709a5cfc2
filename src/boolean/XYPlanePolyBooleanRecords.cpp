#include "planar/XYShadow.h"

#include <quoin/boolean/BooleanDbPoly.h>
#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/boolean/PolySegData.h>

#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/foundation/ZrHeap.h>

#include <cmath>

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

/// The arc's division points after its start, its end included, by the current settings.
AcArray<AcGePoint2d> DivisionPoints(const PolySegData& segment) {
  ZrDbPLine arc;
  arc.addVertexAt(0, segment.m_ptStart, segment.m_dBulge);
  arc.addVertexAt(1, segment.m_ptEnd, 0.0);
  CPolylineDivideTool tool;
  tool.SetData(arc);
  AcArray<AcGePoint2d> points;
  for (int i = 1; i < tool.GetPointNum(); ++i) points.append(Planar(tool.GetPoint(i)));
  // The tool drops an end that comes back within its closing distance of the start.
  if (tool.IsClosed()) points.append(segment.m_ptEnd);
  return points;
}

/// Makes `segment` an arc and appends its division points to the loop; the last chord ends at the
/// arc's end vertex, which the next segment appends.
void MakeArc(PolySegData& segment, CXYPlanePolyBooleanOpr::PolyLineArc& loop) {
  segment.m_bLine = false;
  segment.m_arcSeg.set(segment.m_ptStart, segment.m_ptEnd, segment.m_dBulge, false);
  const AcGePoint2d centre = segment.m_arcSeg.center();
  const double radius = segment.m_arcSeg.radius();
  segment.m_extents.set(AcGePoint3d(centre.x - radius, centre.y - radius, 0.0),
                        AcGePoint3d(centre.x + radius, centre.y + radius, 0.0));

  const AcArray<AcGePoint2d> points = DivisionPoints(segment);
  AcGePoint2d previous = segment.m_ptStart;
  for (int i = 0; i < points.length(); ++i) {
    ChordData* chord = ZrHeap::Track(new ChordData);
    chord->m_lineSeg.set(previous, points[i]);
    chord->m_extents.addPoint(AtZeroHeight(previous));
    chord->m_extents.addPoint(AtZeroHeight(points[i]));
    segment.m_chordPtrs.append(chord);
    if (i + 1 < points.length()) {
      loop.m_ptArr.append(AtZeroHeight(points[i]));
      loop.m_isEndPtArr.append(false);
    }
    previous = points[i];
  }
}

/// Appends the loop to the flat record as one face, negative for a hole, every edge flag 1.
void AppendFace(const CXYPlanePolyBooleanOpr::PolyLineArc& loop, bool hole, Ent3dData& flat) {
  const int count = loop.m_ptArr.length();
  const int base = flat.m_ptArr.length();
  flat.m_faceDefineArr.append(hole ? -count : count);
  for (int i = 0; i < count; ++i) {
    flat.m_ptArr.append(loop.m_ptArr[i]);
    flat.m_isEndPtArr.append(loop.m_isEndPtArr[i]);
    flat.m_faceDefineArr.append(base + i);
    flat.m_edgeVisArr.append(1);
  }
}

/// Room for `count` more elements, so that appending them does not grow the block step by step.
template <class Array>
void MakeRoom(Array& array, int count) {
  if (array.physicalLength() < array.length() + count) array.setPhysicalLength(array.length() + count);
}

bool LoopHasArc(const CXYPlanePolyBooleanOpr::PolyLineArc& loop) {
  for (int i = 0; i < loop.m_segPtrs.length(); ++i) {
    if (!loop.m_segPtrs[i]->m_bLine) return true;
  }
  return false;
}

}  // namespace

BooleanDbPoly::~BooleanDbPoly() {
  m_holes.DeleteAllItems();
}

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
  pl.getGeomExtents(loop.m_extents);
  loop.m_pSource = &pl;
  MakeRoom(loop.m_segPtrs, count);
  MakeRoom(loop.m_ptArr, count);
  MakeRoom(loop.m_isEndPtArr, count);
  // The loop is the polyline's XY shadow, as every other reading sees it. Each vertex is read
  // once: a segment's end is the next one's start.
  const quoin::planar::XYShadow shadow(pl);
  const AcGePoint3d first = shadow.Point(0);
  AcGePoint3d start = first;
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
      MakeArc(*segment, loop);
    }
    start = end;
  }
}

bool CXYPlanePolyBooleanOpr::TransData(const BooleanDbPoly& poly, MidBooleanData& operand) {
  TransPolyline(poly.m_outline, operand.m_outline);
  if (operand.m_outline.m_ptArr.length() < 2) return false;
  AppendFace(operand.m_outline, false, operand.m_flatData);
  for (int h = 0; h < poly.m_holes.length(); ++h) {
    if (poly.m_holes[h] == nullptr) continue;
    ZrHeap::Owned<PolyLineArc> hole(ZrHeap::Track(new PolyLineArc));
    TransPolyline(*poly.m_holes[h], *hole);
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
