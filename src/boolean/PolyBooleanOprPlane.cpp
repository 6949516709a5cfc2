#include <quoin/boolean/CPolyBooleanOpr.h>

#include "boolean/FaceGpcConversion.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

using quoin::boolean::MakePlaneFrame;

namespace {

/// Drawing units. Faces whose planes pass this close to a group's first point lie in its plane.
constexpr double kCoplanarDistance = 0.1;
/// The sine at which two plane normals count as parallel.
constexpr double kParallelSine = 1e-4;

AcGeTol PlaneTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(kCoplanarDistance);
  tol.setEqualVector(kParallelSine);
  return tol;
}

AcGePoint3d FirstPoint(const EntFaceData& face) {
  return face.m_ptArr.isEmpty() ? face.m_plane.pointOnPlane() : face.m_ptArr[0];
}

/// Where the group's first face meets the reference plane: the point of that line nearest to the
/// face's first point, and the line's direction.
struct MeetingLine {
  AcGePoint3d point;
  AcGeVector3d direction;
};

std::optional<MeetingLine> MeetReference(const EntFaceData& face, const AcGePlane& reference) {
  AcGeLine3d line;
  if (!face.m_plane.intersectWith(reference, line, PlaneTolerance())) return std::nullopt;
  return MeetingLine{line.closestPointTo(FirstPoint(face)), line.direction()};
}

void MoveFaces(ZrArray<EntFaceData*>& faces, const AcGeMatrix3d& transform) {
  for (int i = 0; i < faces.length(); ++i) faces[i]->TransFormByPoint(transform);
}

// ---- Grouping by plane ----------------------------------------------------------------------------
//
// Two parallel unit normals differ by at most about the parallel sine on each axis, so a face's
// partners lie in the normal cells next to its own normal or to its opposite. Within a cell faces
// are sorted by their plane's offset from a common origin; a partner's offset differs from the
// face's own by less than the coplanar distance plus the normals' difference times the extent of
// the faces. Only those candidates get the exact test, in list order, so the groups are those of
// the test over every pair.

constexpr double kNormalCell = 2.5 * kParallelSine;

using CellKey = std::array<std::int64_t, 3>;

CellKey CellOf(const AcGeVector3d& unit) {
  return {static_cast<std::int64_t>(std::floor(unit.x / kNormalCell)),
          static_cast<std::int64_t>(std::floor(unit.y / kNormalCell)),
          static_cast<std::int64_t>(std::floor(unit.z / kNormalCell))};
}

struct PlaneEntry {
  double offset;
  int face;
};

class PlaneBuckets {
 public:
  explicit PlaneBuckets(const ZrArray<EntFaceData*>& faces) : m_faces(faces) {
    const int count = faces.length();
    m_origin = FirstPoint(*faces[0]);
    double extent = 0.0;
    m_units.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const EntFaceData& face = *faces[i];
      extent = std::max(
          {extent, FirstPoint(face).distanceTo(m_origin), face.m_plane.pointOnPlane().distanceTo(m_origin)});
      const AcGeVector3d normal = face.m_plane.normal();
      if (normal.isZeroLength()) continue;
      const AcGeVector3d unit = normal.normal();
      m_units[static_cast<std::size_t>(i)] = unit;
      m_cells[CellOf(unit)].push_back({unit.dotProduct(face.m_plane.pointOnPlane() - m_origin), i});
    }
    for (auto& [key, entries] : m_cells) {
      std::sort(entries.begin(), entries.end(),
                [](const PlaneEntry& a, const PlaneEntry& b) { return a.offset < b.offset; });
    }
    // Partners' unit normals differ by at most the parallel sine (and its rounding), which moves
    // an offset by at most that much per unit of extent; the rest covers the offsets' rounding.
    m_slack = kCoplanarDistance + 1.001 * kParallelSine * extent + 1e-9 * extent;
  }

  /// The faces after `face` that may share its plane, ascending.
  std::vector<int> Candidates(int face) const {
    std::vector<int> found;
    const AcGeVector3d& unit = m_units[static_cast<std::size_t>(face)];
    if (unit.isZeroLength()) return found;
    const double offset = unit.dotProduct(FirstPoint(*m_faces[face]) - m_origin);
    for (const double sense : {1.0, -1.0}) {
      const CellKey centre = CellOf(unit * sense);
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          for (std::int64_t dz = -1; dz <= 1; ++dz) {
            const auto cell = m_cells.find({centre[0] + dx, centre[1] + dy, centre[2] + dz});
            if (cell == m_cells.end()) continue;
            Collect(cell->second, offset * sense, face, found);
          }
        }
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

 private:
  void Collect(const std::vector<PlaneEntry>& entries, double offset, int face,
               std::vector<int>& found) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), offset - m_slack,
                               [](const PlaneEntry& e, double value) { return e.offset < value; });
    for (; it != entries.end() && it->offset <= offset + m_slack; ++it) {
      if (it->face > face) found.push_back(it->face);
    }
  }

  const ZrArray<EntFaceData*>& m_faces;
  AcGePoint3d m_origin;
  double m_slack = 0.0;
  std::vector<AcGeVector3d> m_units;
  std::map<CellKey, std::vector<PlaneEntry>> m_cells;
};

bool SharesPlane(const EntFaceData& first, const EntFaceData& other) {
  return other.m_plane.isParallelTo(first.m_plane, PlaneTolerance()) &&
         std::abs(other.m_plane.signedDistanceTo(FirstPoint(first))) < kCoplanarDistance;
}

}  // namespace

bool CPolyBooleanOpr::SameFaceToXYPlane::CalDataAndTransFormPlane() {
  if (m_entFacePtrs.isEmpty()) return false;
  const EntFaceData& first = *m_entFacePtrs[0];
  if (first.m_plane.isParallelTo(AcGePlane::kXYPlane, PlaneTolerance())) {
    m_bParallelXY = true;
    m_dZ = FirstPoint(first).z;
    return true;
  }
  const std::optional<MeetingLine> line = MeetReference(first, AcGePlane::kXYPlane);
  if (!line) return false;
  // The turn about the meeting line that brings the face's normal up onto +Z.
  const double angle = first.m_plane.normal().angleTo(AcGeVector3d(0.0, 0.0, 1.0), line->direction);
  m_matToXY.setToRotation(angle, line->direction, line->point);
  m_matToFace.setToRotation(-angle, line->direction, line->point);
  MoveFaces(m_entFacePtrs, m_matToXY);
  return true;
}

bool CPolyBooleanOpr::SameFaceToXYPlane::CalDataAndTransFormPlaneEx() {
  if (m_entFacePtrs.isEmpty()) return false;
  const EntFaceData& first = *m_entFacePtrs[0];
  if (first.m_plane.isParallelTo(AcGePlane::kXYPlane, PlaneTolerance())) {
    m_bParallelXY = true;
    m_dZ = FirstPoint(first).z;
    return true;
  }
  const std::optional<MeetingLine> line = MeetReference(first, AcGePlane::kXYPlane);
  if (!line) return false;
  m_matToFace = MakePlaneFrame(line->point, first.m_plane.normal(), line->direction);
  m_matToXY = m_matToFace.inverse();
  MoveFaces(m_entFacePtrs, m_matToXY);
  return true;
}

bool CPolyBooleanOpr::SameFaceToXYPlane::CalDataTrans_BaseVer(const AcGeVector3d& base) {
  if (m_entFacePtrs.isEmpty()) return false;
  const EntFaceData& first = *m_entFacePtrs[0];
  const AcGeTol tol = PlaneTolerance();
  const AcGePlane& reference =
      first.m_plane.isParallelTo(AcGePlane::kXYPlane, tol) ? AcGePlane::kZXPlane : AcGePlane::kXYPlane;
  const std::optional<MeetingLine> line = MeetReference(first, reference);
  if (!line) return false;
  AcGeVector3d xAxis = line->direction;
  AcGeVector3d normal = first.m_plane.normal();
  const AcGePoint3d probe = line->point + base * 100.0;
  if (std::abs(first.m_plane.signedDistanceTo(probe)) <= tol.equalPoint() && !base.isZeroLength()) {
    // The caller's direction in the face's plane becomes the x axis, unless it is square to the
    // meeting line, where it gives no normal.
    const AcGeVector3d inPlane = xAxis.crossProduct(normal);
    const AcGeVector3d turned = inPlane.crossProduct(base);
    xAxis = base;
    if (!turned.isZeroLength()) normal = turned;
  }
  m_matToFace = MakePlaneFrame(line->point, normal, xAxis);
  m_matToXY = m_matToFace.inverse();
  MoveFaces(m_entFacePtrs, m_matToXY);
  return true;
}

void CPolyBooleanOpr::DivideSameFace(const FaceList& faces, GroupList& groups) {
  if (faces.isEmpty()) return;
  const PlaneBuckets buckets(faces);
  std::vector<bool> taken(static_cast<std::size_t>(faces.length()), false);
  for (int i = 0; i < faces.length(); ++i) {
    if (taken[static_cast<std::size_t>(i)]) continue;
    SameFaceToXYPlane* group = ZrHeap::Track(new SameFaceToXYPlane);
    groups.append(group);
    group->m_entFacePtrs.append(faces[i]);
    for (const int j : buckets.Candidates(i)) {
      if (taken[static_cast<std::size_t>(j)] || !SharesPlane(*faces[i], *faces[j])) continue;
      taken[static_cast<std::size_t>(j)] = true;
      group->m_entFacePtrs.append(faces[j]);
    }
  }
}

void CPolyBooleanOpr::TransFormToSourceFace(const SameFaceToXYPlane& group, Ent3dData& data) {
  if (data.m_ptArr.isEmpty()) return;
  if (!group.m_bParallelXY) {
    data.TransFormBy(group.m_matToFace);
    return;
  }
  for (int i = 0; i < data.m_ptArr.length(); ++i) data.m_ptArr[i].z = group.m_dZ;
}

void CPolyBooleanOpr::AddOneFaceToEnt(const EntFaceData& face, Ent3dData& data) {
  // Flags for the edges already there first, so that the record stays valid.
  if (data.m_edgeVisArr.isEmpty() && !data.m_faceDefineArr.isEmpty()) data.CreateEdgeVisArr();
  const int count = face.m_ptArr.length();
  data.m_faceDefineArr.append(face.m_pMainFace != nullptr ? -count : count);
  for (int i = 0; i < count; ++i) {
    data.m_faceDefineArr.append(data.m_ptArr.length());
    data.m_ptArr.append(face.m_ptArr[i]);
    data.m_isEndPtArr.append(true);
    data.m_edgeVisArr.append(1);
  }
}
