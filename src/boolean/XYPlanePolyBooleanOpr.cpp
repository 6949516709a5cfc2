/*
 * Runs boolean operations on planar outlines with straight and arc segments by flattening them to
 * polygons, clipping those and turning the clipped faces back into outlines. The public overloads
 * differ only in how they read their inputs into operand lists; the lists then meet in
 * RunOperands, which lines up arcs lying on one circle, clips, and deletes the operands. Results
 * are appended to the caller's list, which may already hold others. A false return means that a
 * side had no usable operand or that clipping failed.
 */
#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

#include "boolean/FaceGpcConversion.h"

#include <quoin/clip/CPolyBooleanPolyline.h>
#include <quoin/foundation/ZrHeap.h>

#include <cstdlib>
#include <deque>
#include <vector>

using quoin::boolean::ClipInto;
using quoin::boolean::GpcPolygonToEnt3dData;
using quoin::boolean::RecordToGpcPolygon;
using quoin::boolean::UniteInPairs;

namespace {

using RecordList = std::vector<const BooleanDbPoly*>;

// Keeps the order of the records and drops null entries, so the later steps can dereference each
// pointer. The list borrows the records and does not own them.
RecordList NonNull(const ZrArray<BooleanDbPoly*>& records) {
  RecordList list;
  for (int i = 0; i < records.length(); ++i) {
    if (records[i] != nullptr) list.push_back(records[i]);
  }
  return list;
}

/// The faces of a flat record's topology as one clipper polygon, holes flagged.
void RecordToPolygon(const Ent3dData& record, CPolyBooleanPolyline& polygon) {
  RecordToGpcPolygon(record, &polygon.m_polygon);
}

/// `current` := ((current op clip 1) op clip 2) op ... . A union or a difference applies the union
/// of the clips, built in pairs, at once: the same region, without clipping a growing outcome once
/// per clip. False when the engine cannot clip.
bool ApplyClips(CPolyBooleanPolyline& current, const CXYPlanePolyBooleanOpr::OperandList& clips,
                UlAx::BoolOperType op) {
  // Other operations take the clips one by one, because uniting them first would change the
  // region: intersecting with two disjoint clips in turn leaves nothing, while intersecting with
  // their union keeps what lies under either.
  if (op != UlAx::kBoolUnion && op != UlAx::kBoolSubtract) {
    for (int i = 0; i < clips.length(); ++i) {
      CPolyBooleanPolyline clip;
      RecordToPolygon(clips[i]->m_flatData, clip);
      if (!ClipInto(current, clip, op)) return false;
    }
    return true;
  }
  std::deque<CPolyBooleanPolyline> united(static_cast<std::size_t>(clips.length()));
  for (int i = 0; i < clips.length(); ++i)
    RecordToPolygon(clips[i]->m_flatData, united[static_cast<std::size_t>(i)]);
  // Reading the first element needs at least one clip, which BooleanExec checks before calling. If
  // uniting fails, `current` is left unclipped.
  return UniteInPairs(united) && ClipInto(current, united[0], op);
}

}  // namespace

bool CXYPlanePolyBooleanOpr::BooleanOperFace(const ZrDbPLine& a, const ZrDbPLine& b, UlAx::BoolOperType op,
                                             ResultList& out) {
  OperandList subjects;
  OperandList clips;
  // The copies live in this scope because an operand's loop keeps a pointer to the polyline it was
  // read from, which may be a copy. They have to outlast RunOperands.
  ZrDbPLine copies[2];
  TransOutline(a, copies[0], subjects);
  TransOutline(b, copies[1], clips);
  return RunOperands(subjects, clips, op, out);
}

bool CXYPlanePolyBooleanOpr::BooleanOperFace(const BooleanDbPoly& a, const BooleanDbPoly& b,
                                             UlAx::BoolOperType op, ResultList& out) {
  return Run({&a}, {&b}, op, out);
}

bool CXYPlanePolyBooleanOpr::BooleanOperFace(const ResultList& subjects, const ZrDbPLine& clip,
                                             UlAx::BoolOperType op, ResultList& out) {
  OperandList subjectOperands;
  OperandList clipOperands;
  ZrDbPLine copy;
  TransData(NonNull(subjects), subjectOperands);
  TransOutline(clip, copy, clipOperands);
  return RunOperands(subjectOperands, clipOperands, op, out);
}

bool CXYPlanePolyBooleanOpr::BooleanOperFace(const ResultList& subjects, const BooleanDbPoly& clip,
                                             UlAx::BoolOperType op, ResultList& out) {
  return Run(NonNull(subjects), {&clip}, op, out);
}

bool CXYPlanePolyBooleanOpr::BooleanOperFace(const ResultList& subjects, const ResultList& clips,
                                             UlAx::BoolOperType op, ResultList& out) {
  return Run(NonNull(subjects), NonNull(clips), op, out);
}

bool CXYPlanePolyBooleanOpr::UnitPolylineArr(const CArray<ZrDbPLine*, ZrDbPLine*>& in,
                                             ZrArray<ZrDbPLine*>& out) {
  std::vector<const ZrDbPLine*> polylines;
  for (int i = 0; i < in.GetSize(); ++i) {
    if (in[i] != nullptr) polylines.push_back(in[i]);
  }
  if (polylines.empty()) return true;
  // A lone polyline is copied with its bulges as they are. Sent through Run it would have no
  // clips, and an empty side counts as failure.
  if (polylines.size() == 1) {
    ZrDbPLine* copy = ZrHeap::Track(new ZrDbPLine);
    AssignPoly(*polylines[0], *copy);
    out.append(copy);
    return true;
  }

  std::vector<ZrHeap::Owned<BooleanDbPoly>> records;
  for (const ZrDbPLine* polyline : polylines) {
    records.emplace_back(ZrHeap::Track(new BooleanDbPoly));
    AssignPoly(*polyline, records.back()->m_outline);
  }
  RecordList clips;
  for (std::size_t i = 1; i < records.size(); ++i) clips.push_back(records[i].get());
  ResultList results;
  // The first polyline is the subject and the others are the clips. Only the outlines of the
  // results are copied out; their holes go when the records are deleted.
  const bool done = Run({records[0].get()}, clips, UlAx::kBoolUnion, results);
  for (int i = 0; i < results.length(); ++i) {
    ZrDbPLine* outline = ZrHeap::Track(new ZrDbPLine);
    AssignPoly(results[i]->m_outline, *outline);
    out.append(outline);
  }
  results.DeleteAllItems();
  return done;
}

bool CXYPlanePolyBooleanOpr::Run(const RecordList& subjects, const RecordList& clips, UlAx::BoolOperType op,
                                 ResultList& out) {
  OperandList subjectOperands;
  OperandList clipOperands;
  TransData(subjects, subjectOperands);
  TransData(clips, clipOperands);
  return RunOperands(subjectOperands, clipOperands, op, out);
}

bool CXYPlanePolyBooleanOpr::RunOperands(OperandList& subjects, OperandList& clips, UlAx::BoolOperType op,
                                         ResultList& out) {
  // This has to precede BooleanExec: it may divide arcs again and rebuild the flat data that the
  // clipping reads.
  ShareArcEnds(subjects, clips);
  const bool done = BooleanExec(subjects, clips, op, out);
  // The operands are deleted on failure as well, so both lists come back empty.
  subjects.DeleteAllItems();
  clips.DeleteAllItems();
  return done;
}

bool CXYPlanePolyBooleanOpr::BooleanExec(const OperandList& subjects, const OperandList& clips,
                                         UlAx::BoolOperType op, ResultList& out) {
  // An empty side is a failure, not an empty region, and `out` stays untouched. It can happen with
  // non-empty input, since outlines of fewer than two vertices give no operand.
  if (subjects.isEmpty() || clips.isEmpty()) return false;
  CPolyBooleanPolyline current;
  if (subjects.length() == 1) {
    RecordToPolygon(subjects[0]->m_flatData, current);
  } else {
    // Several subjects are gathered into one record, so the clips are applied once to all of them
    // together.
    Ent3dData all = subjects[0]->m_flatData;
    for (int i = 1; i < subjects.length(); ++i) all.Add3dData(subjects[i]->m_flatData);
    RecordToPolygon(all, current);
  }
  if (!ApplyClips(current, clips, op)) return false;
  Ent3dData record;
  GpcPolygonToEnt3dData(&current.m_polygon, record);
  TransResult(subjects, clips, record, out);
  return true;
}

void CXYPlanePolyBooleanOpr::TransResult(const OperandList& subjects, const OperandList& clips,
                                         const Ent3dData& record, ResultList& out) {
  // Marks where this call's records begin, so that the arc adjustment can tell them from those
  // already in `out`.
  const int first = out.length();
  const ZrArray<int>& faces = record.m_faceDefineArr;
  BooleanDbPoly* current = nullptr;
  // Each face is a count followed by that many point indices, negative for a hole. With
  // 4,0,1,2,3,-3,4,5,6 the outline's indices start at position 1, the next count is read at 5, and
  // the hole's indices start at 6.
  for (int position = 0; position < faces.length();) {
    const int count = std::abs(faces[position]);
    // Stops at a face whose indices would run past the end of the array.
    if (position + count >= faces.length()) break;
    if (faces[position] >= 0) {
      current = ZrHeap::Track(new BooleanDbPoly);
      out.append(current);
      TransToPolyline(record, position + 1, count, current->m_outline);
    } else if (current != nullptr) {
      ZrDbPLine* hole = ZrHeap::Track(new ZrDbPLine);
      current->m_holes.append(hole);
      TransToPolyline(record, position + 1, count, *hole);
    }
    position += count + 1;
  }
  if (HasArc(subjects) || HasArc(clips)) AdjustToArc(subjects, clips, out, first);
}

void CXYPlanePolyBooleanOpr::TransToPolyline(const Ent3dData& record, int first, int count, ZrDbPLine& pl) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  int closed = 0;
  pl.GetPoly(points, bulges, closed);
  const int start = points.length();
  // The new bulges are made 0, straight.
  points.setLogicalLength(start + count);
  bulges.setLogicalLength(bulges.length() + count);
  // Taken only after the array has its new length, since growing it may move the block.
  AcGePoint2d* const written = points.asArrayPtr() + start;
  for (int k = 0; k < count; ++k) {
    // The face array holds indices into the point array, not coordinates, and the height is
    // dropped here.
    const AcGePoint3d& point = record.m_ptArr[record.m_faceDefineArr[first + k]];
    written[k] = AcGePoint2d(point.x, point.y);
  }
  pl.SetPoly(points, bulges, 1);
}
