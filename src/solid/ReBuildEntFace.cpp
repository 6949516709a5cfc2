#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeRay3d.h>
#include <quoin/solid/CReBuildEntFace.h>

#include "solid/FaceBoxTree.h"
#include "solid/FaceInnerPoints.h"
#include "solid/FaceRegion.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using quoin::solid::FaceHoles;

/// Drawing units. Face boxes grown by this are searched along a ray.
constexpr double kRayBoxMargin = 0.1;
/// Inner points tried per face, and tilts of the ray (in steps of `kTiltStep` radians, which stay
/// well short of the face's plane) tried from each.
constexpr std::size_t kInnerPointsTried = 8;
constexpr int kTiltsTried = 6;
constexpr double kTiltStep = 0.2;

AcGeVector3d CounterClockwiseNormal(const EntFaceData& face) {
  AcGeVector3d normal = quoin::solid::LoopNormal(face).normal();
  if (!ZrGeFun::IsConterClock_Plane(normal, face.m_ptArr)) normal.negate();
  return normal;
}

/// The faces of one solid with what the outward test needs of them.
class SolidRays {
 public:
  explicit SolidRays(const CFaceLineData& solid)
      : m_faces(*solid.GetEntFacePtrs()), m_holes(solid), m_tree(m_faces, kRayBoxMargin) {}

  /// Whether the counter-clockwise normal of `face` points out of the solid; none when the face has
  /// no point clear of its boundary, or every ray tried grazes a boundary.
  std::optional<bool> FacesOutward(const EntFaceData& face) const {
    const AcGeVector3d normal = CounterClockwiseNormal(face);
    const AcGeVector3d tiltAxis = (face.m_ptArr[1] - face.m_ptArr[0]).normal();
    for (const AcGePoint3d& start : quoin::solid::InnerPoints(
             face, m_holes.Of(&face), CGeoBaseCalculate::kLoopOnTolerance, kInnerPointsTried)) {
      AcGeVector3d direction = normal;
      for (int tilt = 0; tilt <= kTiltsTried; ++tilt) {
        if (const std::optional<int> crossings = Crossings(face, start, direction)) {
          return *crossings % 2 == 0;
        }
        direction.rotateBy(kTiltStep, tiltAxis);
      }
    }
    return std::nullopt;
  }

 private:
  /// The faces other than `face` that the ray from `start` crosses inside their loops, holes
  /// counted as faces; none when it meets a loop's boundary.
  std::optional<int> Crossings(const EntFaceData& face, const AcGePoint3d& start,
                               const AcGeVector3d& direction) const {
    const AcGeRay3d ray(start, direction);
    int crossings = 0;
    for (const int index : m_tree.FacesOnRay(start, direction)) {
      const EntFaceData& other = *m_faces[index];
      if (&other == &face) continue;
      AcGePoint3d hit;
      if (!other.m_plane.intersectWith(ray, hit)) continue;
      switch (CGeoBaseCalculate::GetPtOnLoopType(hit, other.m_ptArr, quoin::solid::LoopNormal(other))) {
        case CGeoBaseCalculate::kPtOnLoop:
          return std::nullopt;
        case CGeoBaseCalculate::kPtInLoop:
          ++crossings;
          break;
        case CGeoBaseCalculate::kPtOutLoop:
          break;
      }
    }
    return crossings;
  }

  const ZrArray<EntFaceData*>& m_faces;
  FaceHoles m_holes;
  quoin::solid::FaceBoxTree m_tree;
};

/// +1 to keep an outer face's points as they are, -1 to reverse them, 0 while undecided; its holes
/// go with it.
using Senses = std::vector<int>;

/// Settles the outer faces that no ray could decide from their neighbours across shared edges.
/// In a closed, consistently oriented surface every edge is run one way by one of its two faces and
/// the other way by the other, where a hole runs against its outer face. Faces with no decided
/// neighbour stay undecided.
class NeighbourSenses {
 public:
  explicit NeighbourSenses(const CFaceLineData& topology) : m_faces(*topology.GetEntFacePtrs()) {
    std::unordered_map<const EntFaceData*, int> positions;
    for (int i = 0; i < m_faces.length(); ++i) positions.emplace(m_faces[i], i);
    m_outerOf.resize(static_cast<std::size_t>(m_faces.length()));
    m_members.resize(m_outerOf.size());
    m_againstOuter.assign(m_outerOf.size(), 1);
    for (int i = 0; i < m_faces.length(); ++i) {
      const EntFaceData* main = m_faces[i]->m_pMainFace;
      const int outer = main == nullptr ? i : positions.at(main);
      m_outerOf[Index(i)] = outer;
      m_members[Index(outer)].push_back(i);
      // A hole drawn the way its outer face runs shares its edges the other way round.
      if (main != nullptr && ZrGeFun::IsConterClock_Plane(CounterClockwiseNormal(*main), m_faces[i]->m_ptArr))
        m_againstOuter[Index(i)] = -1;
    }
  }

  void Settle(Senses& senses) const {
    std::deque<int> decided;
    for (std::size_t i = 0; i < senses.size(); ++i) {
      if (senses[i] != 0) decided.push_back(static_cast<int>(i));
    }
    while (!decided.empty()) {
      const int outer = decided.front();
      decided.pop_front();
      for (const int face : m_members[Index(outer)]) {
        const EntFaceData& data = *m_faces[face];
        for (int k = 0; k < data.m_entLinePtrs.length(); ++k) {
          const EntLineData& edge = *data.m_entLinePtrs[k];
          if (edge.m_faceIndexArr.length() != 2) continue;
          const int other = edge.m_faceIndexArr[0] == face ? edge.m_faceIndexArr[1] : edge.m_faceIndexArr[0];
          const int otherOuter = m_outerOf[Index(other)];
          if (senses[Index(otherOuter)] != 0) continue;
          // The two faces must run the edge opposite ways once their senses are applied.
          const int run = data.m_ptIndexArr[k] == edge.m_nPt1 ? 1 : -1;
          senses[Index(otherOuter)] = -senses[Index(outer)] * run * Run(other, edge) *
                                      m_againstOuter[Index(face)] * m_againstOuter[Index(other)];
          decided.push_back(otherOuter);
        }
      }
    }
  }

 private:
  static std::size_t Index(int position) { return static_cast<std::size_t>(position); }

  /// +1 when `face` runs `edge` from its lower vertex to its higher one, -1 the other way.
  int Run(int face, const EntLineData& edge) const {
    const EntFaceData& data = *m_faces[face];
    for (int k = 0; k < data.m_entLinePtrs.length(); ++k) {
      if (data.m_entLinePtrs[k] == &edge) return data.m_ptIndexArr[k] == edge.m_nPt1 ? 1 : -1;
    }
    return 1;
  }

  const ZrArray<EntFaceData*>& m_faces;
  std::vector<int> m_outerOf;               ///< per face, the position of its outer face
  std::vector<std::vector<int>> m_members;  ///< per outer face, itself and its holes
  std::vector<int> m_againstOuter;          ///< per face, -1 for a hole running as its outer face
};

}  // namespace

bool CReBuildEntFace::CheckFaceVerIsOutEnt(const CFaceLineData& solid, EntFaceData* face) {
  if (face == nullptr || face->m_ptArr.length() < 3) return true;
  return SolidRays(solid).FacesOutward(*face).value_or(true);
}

bool CReBuildEntFace::ReBuildEntFace(Ent3dData& ent) {
  CFaceLineData topology;
  topology.SetData(ent);
  const ZrArray<EntFaceData*>& faces = *topology.GetEntFacePtrs();
  if (faces.isEmpty()) return false;

  const SolidRays rays(topology);
  Senses senses(static_cast<std::size_t>(faces.length()), 0);
  bool undecided = false;
  for (int i = 0; i < faces.length(); ++i) {
    if (faces[i]->m_pMainFace != nullptr) continue;
    const std::optional<bool> outward = rays.FacesOutward(*faces[i]);
    senses[static_cast<std::size_t>(i)] = !outward ? 0 : *outward ? 1 : -1;
    undecided = undecided || !outward;
  }
  if (undecided) NeighbourSenses(topology).Settle(senses);

  ZrArray<EntFaceData*> outer;
  ZrArray<EntFaceData*> holes;
  for (int i = 0; i < faces.length(); ++i) {
    EntFaceData* face = faces[i];
    if (face->m_pMainFace != nullptr) {
      holes.append(face);
      continue;
    }
    if (senses[static_cast<std::size_t>(i)] < 0) face->reversePts();
    face->m_plane.set(face->m_ptArr[0], CounterClockwiseNormal(*face));
    outer.append(face);
  }
  for (int i = 0; i < holes.length(); ++i) {
    EntFaceData* hole = holes[i];
    if (!ZrGeFun::IsConterClock_Plane(hole->m_pMainFace->m_plane.normal(), hole->m_ptArr)) hole->reversePts();
  }
  ent.Release();
  CFaceLineData::EntFaceData2Ent3dData(outer, holes, ent);
  return true;
}
