#include <quoin/boolean/CPolyBooleanOpr.h>

#include "boolean/FaceGpcConversion.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/clip/CPolyBooleanPolyline.h>
#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CFaceLineData.h>

#include <deque>
#include <unordered_map>
#include <vector>

using quoin::boolean::ClipInto;
using quoin::boolean::FacesToGpcPolygon;
using quoin::boolean::FaceToGpcPolygon;
using quoin::boolean::GpcPolygonToEnt3dData;
using quoin::boolean::UniteInPairs;

namespace {

/// Drawing units. Operands whose boxes lie farther apart than this on some axis do not meet.
constexpr double kApartGap = 0.1;

/// A clipper polygon that releases itself.
using Polygon = CPolyBooleanPolyline;

/// subject op clip written to `out`; false, `out` unchanged, when the engine cannot clip.
bool ClipFaceLists(const ZrArray<EntFaceData*>& subject, const ZrArray<EntFaceData*>& clip,
                   UlAx::BoolOperType op, Ent3dData& out) {
  Polygon current;
  Polygon other;
  FacesToGpcPolygon(subject, &current.m_polygon);
  FacesToGpcPolygon(clip, &other.m_polygon);
  if (!ClipInto(current, other, op)) return false;
  GpcPolygonToEnt3dData(&current.m_polygon, out);
  return true;
}

/// a op b for two records whose boxes were found to meet, or were not to be tested.
bool ClipRecords(const Ent3dData& a, const Ent3dData& b, UlAx::BoolOperType op, Ent3dData& out) {
  CFaceLineData first;
  CFaceLineData second;
  first.SetData(a);
  second.SetData(b);
  return CPolyBooleanOpr::BooleanOperFace(*first.GetEntFacePtrs(), *second.GetEntFacePtrs(), op, out);
}

CZrGeExtents VertexBox(const Ent3dData& data) {
  CZrGeExtents box;
  for (int i = 0; i < data.m_ptArr.length(); ++i) box.addPoint(data.m_ptArr[i]);
  return box;
}

bool ApartInZ(const CZrGeExtents& a, const CZrGeExtents& b) {
  return b.minPoint().z > a.maxPoint().z + kApartGap || b.maxPoint().z < a.minPoint().z - kApartGap;
}

/// A running result at z 0 and the z range of the first operand, against which each further face
/// of a polyline fold is tested: the result's own z says nothing once it was rewritten at z 0.
struct PolylineFold {
  Ent3dData running;
  CZrGeExtents firstBox;

  bool Meets(const Ent3dData& face) const {
    if (running.m_faceDefineArr.isEmpty()) return false;
    const CZrGeExtents faceBox = VertexBox(face);
    return !CGeoBaseCalculate::IsOutExtents2d(VertexBox(running), faceBox, kApartGap) &&
           !ApartInZ(firstBox, faceBox);
  }
};

void MoveToZeroHeight(Ent3dData& data) {
  for (int i = 0; i < data.m_ptArr.length(); ++i) data.m_ptArr[i].z = 0.0;
}

/// The outcome of running op face when the face does not meet the running result: a difference
/// keeps it, an intersection is empty, a union or an exclusive-or holds both.
void ApplyToApart(UlAx::BoolOperType op, Ent3dData face, Ent3dData& running) {
  switch (op) {
    case UlAx::kBoolSubtract:
      return;
    case UlAx::kBoolIntersect:
      running.Release();
      return;
    default:
      MoveToZeroHeight(face);
      running.Add3dData(face);
      return;
  }
}

/// The polylines that make a face, in order, as one-face records.
std::vector<Ent3dData> PolylineFaces(const ZrArray<ZrDbPLine*>& polylines) {
  std::vector<Ent3dData> faces;
  for (int i = 0; i < polylines.length(); ++i) {
    if (polylines[i] == nullptr) continue;
    Ent3dData face;
    if (face.SetOneFace(*polylines[i])) faces.push_back(face);
  }
  return faces;
}

/// The union fold of the polylines into `out`; a face apart from the union so far is dropped, or
/// kept as a face of its own with `keepApart`. False with `out` unchanged for an empty list or
/// when the engine cannot clip; false with `out` empty when the first polyline makes no face.
bool UnitePolylines(const ZrArray<ZrDbPLine*>& polylines, bool keepApart, Ent3dData& out) {
  int first = 0;
  while (first < polylines.length() && polylines[first] == nullptr) ++first;
  if (first == polylines.length()) return false;
  PolylineFold fold;
  if (!fold.running.SetOneFace(*polylines[first])) {
    out.Release();
    return false;
  }
  fold.firstBox = VertexBox(fold.running);
  ZrArray<ZrDbPLine*> rest;
  for (int i = first + 1; i < polylines.length(); ++i) rest.append(polylines[i]);
  for (const Ent3dData& face : PolylineFaces(rest)) {
    if (fold.Meets(face)) {
      if (!ClipRecords(fold.running, face, UlAx::kBoolUnion, fold.running)) return false;
    } else if (keepApart) {
      fold.running.Add3dData(face);
    }
  }
  out = fold.running;
  return true;
}

/// The fold faces[0] op faces[1] op ..., each face one filled loop; a union in pairs.
bool FoldFaces(const ZrArray<EntFaceData*>& faces, UlAx::BoolOperType op, Ent3dData& out) {
  if (faces.length() < 2) return false;
  std::deque<Polygon> polygons(static_cast<std::size_t>(op == UlAx::kBoolUnion ? faces.length() : 1));
  FaceToGpcPolygon(*faces[0], &polygons[0].m_polygon);
  if (op == UlAx::kBoolUnion) {
    for (int i = 1; i < faces.length(); ++i)
      FaceToGpcPolygon(*faces[i], &polygons[static_cast<std::size_t>(i)].m_polygon);
    if (!UniteInPairs(polygons)) return false;
  } else {
    for (int i = 1; i < faces.length(); ++i) {
      Polygon next;
      FaceToGpcPolygon(*faces[i], &next.m_polygon);
      if (!ClipInto(polygons[0], next, op)) return false;
    }
  }
  GpcPolygonToEnt3dData(&polygons[0].m_polygon, out);
  return true;
}

// ---- Coplanar union of a record ------------------------------------------------------------------

using FaceList = ZrArray<EntFaceData*>;

/// A topology's faces with, for each outer face, its holes in face-list order.
struct FacesWithHoles {
  explicit FacesWithHoles(const FaceList& list)
      : faces(list), holesOf(static_cast<std::size_t>(list.length())) {
    for (int i = 0; i < faces.length(); ++i) positionOf.emplace(faces[i], i);
    for (int i = 0; i < faces.length(); ++i) {
      const auto outer = positionOf.find(faces[i]->m_pMainFace);
      if (outer != positionOf.end()) holesOf[static_cast<std::size_t>(outer->second)].append(faces[i]);
    }
  }

  const FaceList& HolesOf(const EntFaceData* outer) const {
    return holesOf[static_cast<std::size_t>(positionOf.at(outer))];
  }

  const FaceList& faces;
  std::vector<FaceList> holesOf;
  std::unordered_map<const EntFaceData*, int> positionOf;
};

/// The union of the group's outer faces, each with its holes, in the group's plane; false when
/// the group cannot be carried onto the XY plane or the engine cannot clip.
bool UniteGroup(const CPolyBooleanOpr::SameFaceToXYPlane& group, const FacesWithHoles& topology,
                Ent3dData& piece) {
  std::vector<EntFaceData*> outers;
  for (int i = 0; i < group.m_entFacePtrs.length(); ++i) {
    if (group.m_entFacePtrs[i]->m_pMainFace == nullptr) outers.push_back(group.m_entFacePtrs[i]);
  }
  if (outers.empty()) return true;

  CPolyBooleanOpr::SameFaceToXYPlane work(group);
  work.m_entFacePtrs.setLogicalLength(0);
  for (EntFaceData* outer : outers) {
    work.m_entFacePtrs.append(outer);
    work.m_entFacePtrs.append(topology.HolesOf(outer));
  }
  if (!work.CalDataAndTransFormPlane()) return false;

  std::deque<Polygon> operands(outers.size());
  for (std::size_t n = 0; n < outers.size(); ++n) {
    FaceList operandFaces;
    operandFaces.append(outers[n]);
    operandFaces.append(topology.HolesOf(outers[n]));
    FacesToGpcPolygon(operandFaces, &operands[n].m_polygon);
  }
  if (!UniteInPairs(operands)) return false;
  GpcPolygonToEnt3dData(&operands[0].m_polygon, piece);
  CPolyBooleanOpr::TransFormToSourceFace(work, piece);
  return true;
}

}  // namespace

bool CPolyBooleanOpr::BooleanOperFace(const ZrDbPLine& a, const ZrDbPLine& b, UlAx::BoolOperType op,
                                      Ent3dData& out) {
  Ent3dData first;
  Ent3dData second;
  if (!first.SetOneFace(a) || !second.SetOneFace(b)) return false;
  return BooleanOperFace(first, second, op, out);
}

bool CPolyBooleanOpr::BooleanOperFace(const Ent3dData& a, const Ent3dData& b, UlAx::BoolOperType op,
                                      Ent3dData& out) {
  CFaceLineData first;
  CFaceLineData second;
  first.SetData(a);
  second.SetData(b);
  if (CGeoBaseCalculate::IsOutExtents3d(*first.GetExtents(), *second.GetExtents(), kApartGap)) return false;
  return BooleanOperFace(*first.GetEntFacePtrs(), *second.GetEntFacePtrs(), op, out);
}

bool CPolyBooleanOpr::BooleanOperFace(const FaceList& subject, const FaceList& clip, UlAx::BoolOperType op,
                                      Ent3dData& out) {
  if (subject.isEmpty() || clip.isEmpty()) return false;
  return ClipFaceLists(subject, clip, op, out);
}

bool CPolyBooleanOpr::BooleanOperFace(const FaceList& faces, UlAx::BoolOperType op, Ent3dData& out) {
  return FoldFaces(faces, op, out);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as callers declare it
bool CPolyBooleanOpr::BooleanOperFace(const Ent3dData& base, PolylineList polylines, UlAx::BoolOperType op,
                                      Ent3dData& out) {
  if (polylines.isEmpty()) return false;
  PolylineFold fold;
  fold.running = base;
  fold.firstBox = VertexBox(base);
  for (const Ent3dData& face : PolylineFaces(polylines)) {
    if (!fold.Meets(face)) {
      ApplyToApart(op, face, fold.running);
    } else if (!ClipRecords(fold.running, face, op, fold.running)) {
      return false;
    }
  }
  out = fold.running;
  return true;
}

bool CPolyBooleanOpr::UnionFace(const FaceList& faces, Ent3dData& out) {
  return FoldFaces(faces, UlAx::kBoolUnion, out);
}

bool CPolyBooleanOpr::UnionFace(const PolylineList& polylines, Ent3dData& out) {
  return UnitePolylines(polylines, false, out);
}

bool CPolyBooleanOpr::UnionFaceForCj(const PolylineList& polylines, Ent3dData& out) {
  return UnitePolylines(polylines, true, out);
}

bool CPolyBooleanOpr::UnionFace(Ent3dData& data) {
  CFaceLineData topology;
  topology.SetData(data);
  const FaceList& faces = *topology.GetEntFacePtrs();
  if (faces.length() < 2) return false;

  GroupList groups;
  DivideSameFace(faces, groups);
  bool anyShared = false;
  for (int g = 0; g < groups.length(); ++g) anyShared = anyShared || groups[g]->m_entFacePtrs.length() > 1;

  bool computed = anyShared;
  Ent3dData rebuilt;
  const FacesWithHoles topologyFaces(faces);
  for (int g = 0; computed && g < groups.length(); ++g) {
    const SameFaceToXYPlane& group = *groups[g];
    if (group.m_entFacePtrs.length() > 1) {
      Ent3dData piece;
      computed = UniteGroup(group, topologyFaces, piece);
      rebuilt.Add3dData(piece);
      continue;
    }
    const EntFaceData* face = group.m_entFacePtrs[0];
    if (face->m_pMainFace != nullptr) continue;  // written with its outer face
    AddOneFaceToEnt(*face, rebuilt);
    const FaceList& holes = topologyFaces.HolesOf(face);
    for (int h = 0; h < holes.length(); ++h) AddOneFaceToEnt(*holes[h], rebuilt);
  }
  groups.DeleteAllItems();
  if (!computed) return false;
  data = rebuilt;
  return true;
}
