/*
 * Carries planar faces into clipper polygons, clips them and turns the outcome back into a faceted
 * record. Going in, x and y alone are kept, and each target polygon is released before it is
 * refilled, so it must be initialised when passed in. Clipping replaces the left operand by its
 * outcome, and the pairwise union repeats this until one polygon is left. Coming back, rings are
 * cleaned and holes matched to outers before anything is appended, since a record ties a hole to
 * its outer by order alone. Records come out at z 0, so callers working in another plane must
 * transform before and after.
 */
#include "boolean/FaceGpcConversion.h"

#include "mesh/FaceEntries.h"
#include "planar/BoxGrid.h"

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CUniteLine.h>
#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CException.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

namespace quoin::boolean {
namespace {

/// Drawing units. Outcome rings lose repeated and straight points within this before they become
/// faces: the clipper's own coincidence tolerance.
constexpr double kRingCleanTolerance = 0.1;

template <class T>
T* AllocateArray(int count) {
  // Comes from malloc because the arrays end up in polygons that gpc_free_polygon releases; new
  // would not pair with that. The elements are uninitialised.
  void* block = std::malloc(sizeof(T) * static_cast<std::size_t>(count));
  if (block == nullptr) AfxThrowMemoryException();
  return static_cast<T*>(block);
}

/// One outcome ring on its way into the record.
struct Ring {
  AcArray<AcGePoint3d> points;
  CZrGeExtents box;
  double area = 0.0;
};

double AbsoluteArea(const AcArray<AcGePoint3d>& points) {
  // Sums a fan of triangles from the first point, so the ring must not be empty. Measuring from
  // that point keeps the products small far from the origin. For (0,0), (4,0), (0,3) the doubled
  // sum is 12 and the area 6.
  const AcGePoint3d& origin = points[0];
  double twice = 0.0;
  for (int i = 1; i + 1 < points.length(); ++i) {
    twice += (points[i].x - origin.x) * (points[i + 1].y - origin.y) -
             (points[i + 1].x - origin.x) * (points[i].y - origin.y);
  }
  return std::abs(twice) / 2;
}

Ring MakeRing(const gpc_vertex_list& contour) {
  Ring ring;
  ring.points.setLogicalLength(contour.num_vertices);
  AcGePoint3d* const points = ring.points.asArrayPtr();
  for (int i = 0; i < contour.num_vertices; ++i)
    points[i] = AcGePoint3d(contour.vertex[i].x, contour.vertex[i].y, 0.0);
  // Cleaning precedes the box and the area, so that both describe the ring as it will be written.
  CUniteLine::UniteLoopLine2dNear(ring.points, kRingCleanTolerance, kGpcStraightOffset);
  for (int i = 0; i < ring.points.length(); ++i) ring.box.addPoint(ring.points[i]);
  if (ring.points.length() > 2) ring.area = AbsoluteArea(ring.points);
  return ring;
}

/// Whether the hole lies in the outer ring: decided by its first point that is not on the ring;
/// a hole whose every point is on the ring lies in it.
bool LiesIn(const Ring& hole, const Ring& outer) {
  const AcGeVector3d up(0.0, 0.0, 1.0);
  for (int i = 0; i < hole.points.length(); ++i) {
    switch (CGeoBaseCalculate::GetPtOnLoopType(hole.points[i], outer.points, up)) {
      case CGeoBaseCalculate::kPtOnLoop:
        // A hole may touch its outer ring, so a point on the ring tells nothing and the next one
        // is asked.
        continue;
      case CGeoBaseCalculate::kPtInLoop:
        return true;
      case CGeoBaseCalculate::kPtOutLoop:
        return false;
    }
  }
  return true;
}

/// For each hole, the smallest outer ring it lies in, or -1. The deciding point of a hole lies
/// within the point-in-loop tolerance of its outer's box, and so does every point before it, the
/// first included: only outers whose grown box holds the first point are tried.
std::vector<int> AssignHoles(const std::vector<Ring>& outers, const std::vector<Ring>& holes) {
  std::vector<int> owner(holes.size(), -1);
  if (outers.size() == 1) {
    std::fill(owner.begin(), owner.end(), 0);
    return owner;
  }
  std::vector<quoin::planar::BoxXY> outerBoxes;
  for (const Ring& outer : outers) {
    const AcGePoint3d lo = outer.box.minPoint();
    const AcGePoint3d hi = outer.box.maxPoint();
    // A point slightly outside the ring still counts as on it, so an ungrown box could miss the
    // right outer.
    outerBoxes.push_back(
        quoin::planar::BoxXY{lo.x, lo.y, hi.x, hi.y}.Grown(CGeoBaseCalculate::kLoopOnTolerance));
  }
  const quoin::planar::BoxGrid index(std::move(outerBoxes));
  std::vector<int> candidates;
  for (std::size_t h = 0; h < holes.size(); ++h) {
    index.Find(holes[h].points[0].x, holes[h].points[0].y, candidates);
    for (const int o : candidates) {
      const std::size_t outer = static_cast<std::size_t>(o);
      // The cheap area test spares the point-in-loop test. With outers of area 100 and 25 both
      // around the hole, the 25 wins in either order; at equal areas the first one found stays.
      if (owner[h] >= 0 && !(outers[outer].area < outers[static_cast<std::size_t>(owner[h])].area)) continue;
      if (LiesIn(holes[h], outers[outer])) owner[h] = o;
    }
  }
  return owner;
}

/// Room in the emptied record for every ring as a face, so that appending them grows no array.
void ReserveFaces(const std::vector<Ring>& outers, const std::vector<Ring>& holes, Ent3dData& data) {
  int points = 0;
  for (const Ring& ring : outers) points += ring.points.length();
  for (const Ring& ring : holes) points += ring.points.length();
  // Each ring takes one count entry plus one index per point: an outer of 4 and a hole of 3 need 9
  // entries.
  const int entries = points + static_cast<int>(outers.size() + holes.size());
  if (data.m_faceDefineArr.physicalLength() < entries) data.m_faceDefineArr.setPhysicalLength(entries);
  if (data.m_ptArr.physicalLength() < points) data.m_ptArr.setPhysicalLength(points);
  if (data.m_isEndPtArr.physicalLength() < points) data.m_isEndPtArr.setPhysicalLength(points);
  if (data.m_edgeVisArr.physicalLength() < points) data.m_edgeVisArr.setPhysicalLength(points);
}

}  // namespace

bool FaceToGpcContour(const EntFaceData& face, gpc_vertex_list* contour) {
  const int count = face.m_ptArr.length();
  // Emptied before the early return and the allocation, so the contour can be released however
  // this ends.
  contour->num_vertices = 0;
  contour->vertex = nullptr;
  if (count < 3) return false;
  contour->vertex = AllocateArray<gpc_vertex>(count);
  for (int i = 0; i < count; ++i) contour->vertex[i] = {face.m_ptArr[i].x, face.m_ptArr[i].y};
  contour->num_vertices = count;
  return true;
}

void FaceToGpcPolygon(const EntFaceData& face, gpc_polygon* polygon) {
  gpc_free_polygon(polygon);
  polygon->hole = AllocateArray<int>(1);
  polygon->hole[0] = 0;
  polygon->contour = AllocateArray<gpc_vertex_list>(1);
  polygon->num_contours = 1;
  FaceToGpcContour(face, &polygon->contour[0]);
}

void FacesToGpcPolygon(const ZrArray<EntFaceData*>& faces, gpc_polygon* polygon) {
  const int count = faces.length();
  if (count == 0) return;
  gpc_free_polygon(polygon);
  polygon->hole = AllocateArray<int>(count);
  polygon->contour = AllocateArray<gpc_vertex_list>(count);
  for (int i = 0; i < count; ++i) {
    polygon->hole[i] = faces[i]->m_pMainFace != nullptr ? 1 : 0;
    // Every contour is made empty before the count is set, so that a release after a failed vertex
    // allocation meets no uninitialised pointer.
    polygon->contour[i] = {0, nullptr};
  }
  polygon->num_contours = count;
  // The result is ignored: a face of fewer than 3 points stays as an empty contour, and contour
  // numbers keep matching face numbers.
  for (int i = 0; i < count; ++i) FaceToGpcContour(*faces[i], &polygon->contour[i]);
}

void RecordToGpcPolygon(const Ent3dData& record, gpc_polygon* polygon) {
  using quoin::mesh::FaceEntry;
  const ZrArray<int>& list = record.m_faceDefineArr;
  // The copying below indexes the list and the points unchecked, so bad records must be turned
  // away here, before the polygon is released.
  if (list.isEmpty() || !quoin::mesh::EntriesFit(list) ||
      !quoin::mesh::IndicesBelow(list, record.m_ptArr.length()))
    return;
  std::vector<FaceEntry> faces;
  std::vector<int> holes;
  bool outerKept = false;
  bool outerLeftOut = false;
  quoin::mesh::ForEachFaceEntry(list, [&](const FaceEntry& entry) {
    if (entry.IsHole() && outerLeftOut) return;
    // Entries 4, -3, 2, -3, 5 keep the first, second and last: the 2 is too short and takes the
    // hole behind it along. A short hole is dropped alone.
    if (entry.present < 3) {
      if (entry.count > 0) outerLeftOut = true;
      return;
    }
    faces.push_back(entry);
    // A hole entry ahead of any kept outer gets flag 0 and is clipped as a filled contour.
    holes.push_back(entry.IsHole() && outerKept ? 1 : 0);
    if (entry.count > 0) {
      outerKept = true;
      outerLeftOut = false;
    }
  });
  if (faces.empty()) return;

  const int count = static_cast<int>(faces.size());
  gpc_free_polygon(polygon);
  polygon->hole = AllocateArray<int>(count);
  polygon->contour = AllocateArray<gpc_vertex_list>(count);
  for (int i = 0; i < count; ++i) {
    polygon->hole[i] = holes[static_cast<std::size_t>(i)];
    polygon->contour[i] = {0, nullptr};
  }
  polygon->num_contours = count;
  for (int i = 0; i < count; ++i) {
    const FaceEntry& face = faces[static_cast<std::size_t>(i)];
    gpc_vertex_list& contour = polygon->contour[i];
    contour.vertex = AllocateArray<gpc_vertex>(face.present);
    for (int k = 0; k < face.present; ++k) {
      const AcGePoint3d& point = record.m_ptArr[list[face.position + 1 + k]];
      contour.vertex[k] = {point.x, point.y};
    }
    contour.num_vertices = face.present;
  }
}

int AppendFace(const AcGePoint3d* points, int count, bool hole, Ent3dData& data) {
  const int entry = data.m_faceDefineArr.length();
  const int base = data.m_ptArr.length();
  // Edge flags are appended at the end of their own array, whose length need not equal that of the
  // points.
  const int flags = data.m_edgeVisArr.length();
  data.m_faceDefineArr.setLogicalLength(entry + 1 + count);
  data.m_ptArr.setLogicalLength(base + count);
  data.m_isEndPtArr.setLogicalLength(base + count);
  data.m_edgeVisArr.setLogicalLength(flags + count);
  int* const face = data.m_faceDefineArr.asArrayPtr() + entry;
  // With 8 vertices present, a hole of 3 is written as -3, 8, 9, 10.
  face[0] = hole ? -count : count;
  std::iota(face + 1, face + 1 + count, base);
  // The arrays may have been reallocated above, so the source points must not lie in this record's
  // own point array.
  std::copy_n(points, count, data.m_ptArr.asArrayPtr() + base);
  std::fill_n(data.m_isEndPtArr.asArrayPtr() + base, count, true);
  std::fill_n(data.m_edgeVisArr.asArrayPtr() + flags, count, static_cast<unsigned char>(1));
  return base;
}

void GpcPolygonToEnt3dData(const gpc_polygon* polygon, Ent3dData& data) {
  data.Release();
  std::vector<Ring> outers;
  std::vector<Ring> holes;
  for (int c = 0; c < polygon->num_contours; ++c) {
    if (polygon->contour[c].num_vertices <= 2) continue;
    Ring ring = MakeRing(polygon->contour[c]);
    // Cleaning can collapse a sliver to 2 points or fewer, hence this second test.
    if (ring.points.length() <= 2) continue;
    (polygon->hole[c] != 0 ? holes : outers).push_back(std::move(ring));
  }
  if (outers.empty()) return;

  ReserveFaces(outers, holes, data);
  const std::vector<int> owner = AssignHoles(outers, holes);
  // The extra last list gathers holes without an owner; the loop below runs one step past the
  // outers to write them.
  std::vector<std::vector<std::size_t>> holesOf(outers.size() + 1);
  for (std::size_t h = 0; h < holes.size(); ++h) {
    holesOf[owner[h] >= 0 ? static_cast<std::size_t>(owner[h]) : outers.size()].push_back(h);
  }
  for (std::size_t o = 0; o <= outers.size(); ++o) {
    if (o < outers.size()) AppendFace(outers[o].points.asArrayPtr(), outers[o].points.length(), false, data);
    for (const std::size_t h : holesOf[o])
      AppendFace(holes[h].points.asArrayPtr(), holes[h].points.length(), true, data);
  }
  // AppendFace shares no vertices, so neighbouring rings are welded only here.
  data.RemoveInvalidData();
}

bool ClipInto(CPolyBooleanPolyline& current, const CPolyBooleanPolyline& other, UlAx::BoolOperType op) {
  // The outcome gets a polygon of its own, so a failed clip leaves the left operand intact.
  CPolyBooleanPolyline outcome;
  if (!gpc_polygon_clip(GpcOperation(op), &current.m_polygon, &other.m_polygon, &outcome.m_polygon))
    return false;
  gpc_free_polygon(&current.m_polygon);
  MoveGpcPolygon(&outcome.m_polygon, &current.m_polygon);
  return true;
}

bool UniteInPairs(std::deque<CPolyBooleanPolyline>& polygons) {
  std::vector<std::size_t> alive(polygons.size());
  for (std::size_t i = 0; i < alive.size(); ++i) alive[i] = i;
  while (alive.size() > 1) {
    std::vector<std::size_t> next;
    // The left polygon of each pair takes the union and an odd last one moves up unchanged. Five
    // polygons go 0,1,2,3,4 to 0,2,4 to 0,4 to 0, so the result always ends in the first.
    for (std::size_t k = 0; k < alive.size(); k += 2) {
      if (k + 1 < alive.size()) {
        CPolyBooleanPolyline& other = polygons[alive[k + 1]];
        if (!ClipInto(polygons[alive[k]], other, UlAx::kBoolUnion)) return false;
        // The right operand is never read again; releasing it now keeps memory down during the
        // later levels.
        gpc_free_polygon(&other.m_polygon);
      }
      next.push_back(alive[k]);
    }
    alive.swap(next);
  }
  return true;
}

AcGeMatrix3d MakePlaneFrame(const AcGePoint3d& origin, AcGeVector3d first, AcGeVector3d second) {
  first.normalize();
  second.normalize();
  // The two directions must not be parallel, or there is no y axis. For first (0,0,1) and second
  // (1,0,0), y is (0,-1,0) and z comes back as (0,0,1).
  const AcGeVector3d yAxis = second.crossProduct(first).normal();
  const AcGeVector3d zAxis = yAxis.crossProduct(second).normal();
  AcGeMatrix3d frame;
  frame.setCoordSystem(origin, second, yAxis, zAxis);
  return frame;
}

}  // namespace quoin::boolean
