#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CSliceSolid_Plane.h>
#include <quoin/solid/CSolidInFaceCal.h>

#include "solid/FaceRegion.h"
#include "solid/SliceFaces.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using quoin::solid::PlaneSide;
using FaceList = ZrArray<EntFaceData_EdgeVis*>;

/// Planes tried for a section: the given one and the next 20, one unit apart along its normal.
constexpr int kSectionTries = 21;
constexpr double kSectionShift = 1.0;
/// Drawing units, on every axis. The section's vertices are welded this close; the pieces of the
/// faces are snapped onto them as close.
constexpr double kSectionWeld = 0.1;
/// Stands for the section among the faces the pieces come from.
constexpr char kSectionSource = 0;
/// Drawing units. How far beyond a face lying in the plane the solid is looked for; farther than
/// the point test's own tolerance for points in a face's plane.
constexpr double kInPlaneProbe = 1.0;

/// The pieces of one face of the solid (or of the section) on one side: outer pieces, holes the
/// plane left whole, and pieces of holes it divided or holes touching it.
struct FaceGroup {
  FaceList outer;
  FaceList wholeHoles;
  FaceList splitHoles;

  bool HasHoles() const { return !wholeHoles.isEmpty() || !splitHoles.isEmpty(); }
};

/// The faces of one part, grouped by the face they come from, so that a hole is only ever placed
/// in a piece of its own face.
class PartFaces {
 public:
  PartFaces() = default;
  PartFaces(const PartFaces&) = delete;
  PartFaces& operator=(const PartFaces&) = delete;
  ~PartFaces() {
    for (auto& [source, group] : m_groups) {
      group.outer.DeleteAllItems();
      group.wholeHoles.DeleteAllItems();
      group.splitHoles.DeleteAllItems();
    }
  }

  FaceGroup& Of(const void* source) {
    const auto [found, added] = m_groups.try_emplace(source);
    if (added) m_order.push_back(source);
    return found->second;
  }

  /// A new record of the part, or null when it has no outer face. Faces without holes are written
  /// together, each face with holes on its own.
  Ent3dData* Write() {
    bool anyOuter = false;
    for (const auto& [source, group] : m_groups) anyOuter = anyOuter || !group.outer.isEmpty();
    if (!anyOuter) return nullptr;
    Ent3dData* part = ZrHeap::Track(new Ent3dData);
    FaceList plain;
    FaceList none;
    int plainCount = 0;
    for (const auto& [source, group] : m_groups) plainCount += group.HasHoles() ? 0 : group.outer.length();
    plain.setPhysicalLength(plainCount);
    for (const void* source : m_order) {
      FaceGroup& group = m_groups[source];
      if (group.HasHoles()) continue;
      plain.append(group.outer);
      group.outer.setLogicalLength(0);
    }
    if (!plain.isEmpty()) CFaceLineData::EntFaceData_EdgeVis2Ent3dData(plain, none, *part);
    plain.DeleteAllItems();
    for (const void* source : m_order) {
      FaceGroup& group = m_groups[source];
      if (group.outer.isEmpty() || !group.HasHoles()) continue;
      if (group.splitHoles.isEmpty()) {
        CFaceLineData::EntFaceData_EdgeVis2Ent3dData(group.outer, group.wholeHoles, *part);
      } else {
        CFaceLineData::EntFaceData_EdgeVis2Ent3dData(group.outer, group.wholeHoles, group.splitHoles, *part);
      }
    }
    return part;
  }

 private:
  std::vector<const void*> m_order;
  std::unordered_map<const void*, FaceGroup> m_groups;
};

template <class PointAt>
bool SideOfPoints(int count, PointAt pointAt, const AcGePlane& plane, int& side) {
  side = CSliceSolid_Plane::kSideOnPlane;
  for (int i = 0; i < count; ++i) {
    const PlaneSide at = quoin::solid::SideOf(pointAt(i), plane);
    if (at == PlaneSide::kOn) continue;
    const bool above = at == PlaneSide::kAbove;
    if (side == CSliceSolid_Plane::kSideOnPlane) {
      side = above ? CSliceSolid_Plane::kSideAbove : CSliceSolid_Plane::kSideBelow;
    } else if (side == (above ? CSliceSolid_Plane::kSideBelow : CSliceSolid_Plane::kSideAbove)) {
      side = CSliceSolid_Plane::kSideBoth;
      break;
    }
  }
  return count > 0;
}

/// The side of the first point of the face off the plane; below when all lie on it.
bool IsAbove(const EntFaceData& face, const AcGePlane& plane, bool& inPlane) {
  inPlane = false;
  for (int i = 0; i < face.m_ptArr.length(); ++i) {
    const PlaneSide side = quoin::solid::SideOf(face.m_ptArr[i], plane);
    if (side != PlaneSide::kOn) return side == PlaneSide::kAbove;
  }
  inPlane = true;
  return false;
}

bool TouchesPlane(const EntFaceData& face, const AcGePlane& plane) {
  for (int i = 0; i < face.m_ptArr.length(); ++i) {
    if (quoin::solid::SideOf(face.m_ptArr[i], plane) == PlaneSide::kOn) return true;
  }
  return false;
}

/// Whether the solid lies just above the outer face `face`, which lies in the plane.
bool SolidLiesAbove(const CFaceLineData& solid, const quoin::solid::FaceHoles& holes, const EntFaceData& face,
                    const AcGePlane& plane) {
  const AcGeVector3d up = plane.normal().normal() * kInPlaneProbe;
  bool above = false;
  quoin::solid::ForEachInnerPoint(face, holes.Of(&face), [&](const AcGePoint3d& inner) {
    above = CPointInEnt3dCal::JudgePtInEnt3d(solid, inner + up) == CPointInEnt3dCal::kPtIn3dEnt;
    return true;
  });
  return above;
}

/// The section at `plane` or, failing that, at a plane moved along its normal; its faces go to
/// both parts. Returns the plane of the cut: the one whose section was found, or the given one.
AcGePlane AddSection(const CFaceLineData& solid, const AcGePlane& plane, bool keepBelow, PartFaces& upper,
                     PartFaces& lower, CPointGrid& vertices) {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  const AcGeVector3d step = plane.normal().normal() * kSectionShift;
  for (int attempt = 0; attempt < kSectionTries; ++attempt) {
    AcGePlane working(plane.pointOnPlane() + step * attempt, plane.normal());
    Ent3dData section;
    if (!CSolidInFaceCal::CalIntersect(working, solid, tol, section)) continue;
    CFaceLineData faces;
    faces.SetData(section);
    for (int i = 0; i < section.m_ptArr.length(); ++i) vertices.Add(section.m_ptArr[i]);
    for (PartFaces* part : {&upper, &lower}) {
      if (part == &lower && !keepBelow) break;
      const ZrArray<EntFaceData*>& sectionFaces = *faces.GetEntFacePtrs();
      for (int i = 0; i < sectionFaces.length(); ++i) {
        EntFaceData_EdgeVis* face = ZrHeap::Track(new EntFaceData_EdgeVis);
        face->Set(*sectionFaces[i]);
        FaceGroup& group = part->Of(&kSectionSource);
        (sectionFaces[i]->m_pMainFace != nullptr ? group.splitHoles : group.outer).append(face);
      }
    }
    return working;
  }
  return plane;
}

}  // namespace

bool CSliceSolid_Plane::CheckPointIsUpPlane(const AcGePoint3d& point, const AcGePlane& plane, int& up) {
  const AcGePoint3d foot = point.orthoProject(plane);
  const AcGeVector3d rise = point - foot;
  if (!(rise.length() >= kOnPlaneDistance)) return false;
  up = rise.angleTo(plane.normal()) <= kUpAngle ? 1 : 0;
  return true;
}

bool CSliceSolid_Plane::CheckSolidNeedSlice(const AcArray<AcGePoint3d>& points, const AcGePlane& plane,
                                            int& side) {
  return SideOfPoints(
      points.length(), [&](int i) { return points[i]; }, plane, side);
}

bool CSliceSolid_Plane::CheckSolidNeedSlice(const Ent3dData& solid, const AcGePlane& plane, int& side) {
  const CTiming timer(L"CheckSolidNeedSlice", true, L"", false);
  return CheckSolidNeedSlice(solid.m_ptArr, plane, side);
}

bool CSliceSolid_Plane::CheckSolidNeedSlice(const CZrGeExtents& box, const AcGePlane& plane, int& side) {
  const AcGePoint3d low = box.minPoint();
  const AcGePoint3d high = box.maxPoint();
  const AcGePoint3d corners[] = {{low.x, low.y, low.z},    {low.x, high.y, low.z}, {high.x, high.y, low.z},
                                 {high.x, low.y, low.z},   {low.x, low.y, high.z}, {low.x, high.y, high.z},
                                 {high.x, high.y, high.z}, {high.x, low.y, high.z}};
  return SideOfPoints(
      8, [&](int i) { return corners[i]; }, plane, side);
}

bool CSliceSolid_Plane::SliceSolidEnt(const Ent3dData& solid, const AcGePlane& plane, int keepBelow,
                                      ZrArray<Ent3dData*>& result, int withSection) {
  const CTiming timer(L"CSliceSolid_Plane::SliceSolidEnt", true, L"", false);
  int side = kSideOnPlane;
  if (!CheckSolidNeedSlice(solid, plane, side)) return false;
  if (side == kSideAbove) {
    result.append(ZrHeap::Track(new Ent3dData(solid)));
    return true;
  }
  if (side == kSideBelow) {
    if (keepBelow != 0) {
      result.append(nullptr);
      result.append(ZrHeap::Track(new Ent3dData(solid)));
    }
    return true;
  }
  const CTiming sliceTimer(L"CSliceSolid_Plane::SliceSolidEnt::Slice", true, L"", false);
  CFaceLineData topology;
  topology.SetData(solid);
  return SliceSolidOperFace(topology, plane, keepBelow, result, withSection);
}

bool CSliceSolid_Plane::SliceSolidOperFace(const CFaceLineData& solid, const AcGePlane& plane, int keepBelow,
                                           ZrArray<Ent3dData*>& result, int withSection) {
  const CTiming timer(L"CSliceSolid_Plane::SliceSolidOperFace", true, L"", false);
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  if (faces.isEmpty()) return false;

  PartFaces upper;
  PartFaces lower;
  CPointGrid sectionVertices(kSectionWeld, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kUpTo);
  const AcGePlane cut =
      withSection != 0 ? AddSection(solid, plane, keepBelow != 0, upper, lower, sectionVertices) : plane;

  const quoin::solid::FaceHoles holes(solid);
  std::unordered_map<const EntFaceData*, bool> inPlaneAbove;  // outer faces lying in the plane
  std::unordered_set<const EntFaceData*> dividedFaces;
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    const bool isHole = face.m_pMainFace != nullptr;
    FaceList pieces;
    quoin::solid::SplitFaceByPlane(face, cut, pieces, withSection != 0 ? &sectionVertices : nullptr);
    // A hole of a divided face that touches the plane touches the piece it falls in; it is cut out
    // of it like a hole the plane divided.
    const bool divided =
        pieces.length() > 1 || (isHole && dividedFaces.contains(face.m_pMainFace) && TouchesPlane(face, cut));
    if (!isHole && pieces.length() > 1) dividedFaces.insert(&face);
    for (int k = 0; k < pieces.length(); ++k) {
      EntFaceData_EdgeVis* piece = pieces[k];
      bool inPlane = false;
      bool above = IsAbove(*piece, cut, inPlane);
      if (inPlane) {
        const EntFaceData* outer = isHole ? face.m_pMainFace : &face;
        const auto known = inPlaneAbove.find(outer);
        above = known != inPlaneAbove.end()
                    ? known->second
                    : (inPlaneAbove[outer] = SolidLiesAbove(solid, holes, *outer, cut));
      }
      if (!above && keepBelow == 0) {
        ZrHeap::Delete(piece);
        continue;
      }
      FaceGroup& group = (above ? upper : lower).Of(isHole ? face.m_pMainFace : &face);
      (isHole ? (divided ? group.splitHoles : group.wholeHoles) : group.outer).append(piece);
    }
  }
  result.append(upper.Write());
  result.append(keepBelow != 0 ? lower.Write() : nullptr);
  return true;
}
