#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CSliceSolid_Plane.h>

#include "foundation/StableByBucket.h"
#include "mesh/EdgeKey.h"
#include "mesh/LoopWriter.h"
#include "solid/FaceInnerPoints.h"
#include "solid/FaceRegion.h"
#include "solid/LoopMeasure.h"
#include "solid/PlaneSection.h"
#include "solid/SliceFaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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
/// Drawing units. How far beyond a face lying in the plane the solid is looked for; farther than
/// the point test's own tolerance for points in a face's plane.
constexpr double kInPlaneProbe = 1.0;

/// Drawing units. A vertex of a part this near the plane of the cut lies on the cut: the parts'
/// vertices are shared as close.
constexpr double kOnCut = quoin::solid::kLoopPointTolerance;

using quoin::mesh::EdgeKey;
using EdgeCounts = std::unordered_map<EdgeKey, int>;

/// `keys` in increasing order, all below `vertices` in their lower vertex: placed by that vertex,
/// then each run of one vertex sorted, which is short as a vertex has few edges. Linear in the keys
/// and the vertices where a full sort is not.
void SortEdgeKeys(std::vector<EdgeKey>& keys, int vertices) {
  const std::vector<std::size_t> starts =
      quoin::foundation::StableByBucket(keys, static_cast<std::size_t>(vertices),
                                        [](EdgeKey key) { return quoin::mesh::EndsOfEdge(key).first; });
  for (std::size_t v = 0; v + 1 < starts.size(); ++v) {
    if (starts[v + 1] - starts[v] > 1)
      std::sort(keys.begin() + static_cast<std::ptrdiff_t>(starts[v]),
                keys.begin() + static_cast<std::ptrdiff_t>(starts[v + 1]));
  }
}

/// The edges of `part` with both ends on the cut that an odd number of faces use.
std::vector<std::pair<int, int>> OpenEdgesOnCut(const Ent3dData& part, const AcGePlane& cut) {
  std::vector<char> onCut(static_cast<std::size_t>(part.m_ptArr.length()));
  for (int v = 0; v < part.m_ptArr.length(); ++v) {
    onCut[static_cast<std::size_t>(v)] = std::abs(cut.signedDistanceTo(part.m_ptArr[v])) <= kOnCut ? 1 : 0;
  }
  const ZrArray<int>& list = part.m_faceDefineArr;
  std::vector<EdgeKey> uses;  // one entry per use, counted once sorted
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) {
    const int count = std::abs(list[at]);
    for (int k = 0; k < count; ++k) {
      const int a = list[at + 1 + k];
      const int b = list[at + 1 + (k + 1) % count];
      if (onCut[static_cast<std::size_t>(a)] != 0 && onCut[static_cast<std::size_t>(b)] != 0)
        uses.push_back(quoin::mesh::KeyOfEdge(a, b));
    }
  }
  // Keys sort as their vertex pairs do, lower vertex first: the edges come out in that order.
  SortEdgeKeys(uses, part.m_ptArr.length());
  std::vector<std::pair<int, int>> open;
  for (auto run = uses.begin(); run != uses.end();) {
    const auto next = std::find_if(run, uses.end(), [&](EdgeKey key) { return key != *run; });
    if ((next - run) % 2 == 1) open.push_back(quoin::mesh::EndsOfEdge(*run));
    run = next;
  }
  return open;
}

/// The open edges divided at the vertices of the others lying on them: where shorter open edges
/// run along a longer one they match it. Each piece with how often it was found.
EdgeCounts DivideAtEachOther(const Ent3dData& part, const std::vector<std::pair<int, int>>& open) {
  std::vector<int> corners;
  for (const auto& [a, b] : open) {
    corners.push_back(a);
    corners.push_back(b);
  }
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  EdgeCounts pieces;
  for (const auto& [a, b] : open) {
    const AcGePoint3d& from = part.m_ptArr[a];
    const AcGeVector3d edge = part.m_ptArr[b] - from;
    std::vector<std::pair<double, int>> along{{0.0, a}, {1.0, b}};
    for (const int corner : corners) {
      if (corner == a || corner == b) continue;
      const AcGeVector3d to = part.m_ptArr[corner] - from;
      const double t = to.dotProduct(edge) / edge.lengthSqrd();
      if (t > 0 && t < 1 && (to - edge * t).length() < kOnCut) along.emplace_back(t, corner);
    }
    std::sort(along.begin(), along.end());
    for (std::size_t k = 0; k + 1 < along.size(); ++k)
      ++pieces[quoin::mesh::KeyOfEdge(along[k].second, along[k + 1].second)];
  }
  return pieces;
}

/// The closed loops of vertices that the edges found once form; chains that do not come back
/// (edges open for another reason) are left out.
std::vector<std::vector<int>> ChainOnce(const EdgeCounts& pieces) {
  std::unordered_map<int, std::vector<int>> ends;  // vertex -> the other ends of its edges
  for (const auto& [edge, count] : pieces) {
    if (count != 1) continue;
    const auto [a, b] = quoin::mesh::EndsOfEdge(edge);
    ends[a].push_back(b);
    ends[b].push_back(a);
  }
  std::vector<int> starts;
  starts.reserve(ends.size());
  for (const auto& [vertex, others] : ends) starts.push_back(vertex);
  std::sort(starts.begin(), starts.end());
  std::vector<std::vector<int>> loops;
  for (const int start : starts) {
    while (!ends[start].empty()) {
      std::vector<int> loop{start};
      bool closed = false;
      for (int at = start; !closed && !ends[at].empty();) {
        const int next = ends[at].back();
        ends[at].pop_back();
        std::vector<int>& back = ends[next];
        back.erase(std::find(back.begin(), back.end(), at));
        closed = next == start;
        if (!closed) loop.push_back(next);
        at = next;
      }
      if (closed && loop.size() >= 3) loops.push_back(std::move(loop));
    }
  }
  return loops;
}

/// Closes `part` over loops of the cut that its section leaves out: loops whose points the section
/// welds together, or too thin for it to keep, while the faces beside them still bound them. The
/// part's edges on the cut that no other face matches are chained into closed loops, and each
/// loop of at least 3 vertices becomes a face of its own, facing `outward`.
void CloseAlongCut(Ent3dData& part, const AcGePlane& cut, const AcGeVector3d& outward) {
  const std::vector<std::pair<int, int>> open = OpenEdgesOnCut(part, cut);
  if (open.empty()) return;
  for (std::vector<int> loop : ChainOnce(DivideAtEachOther(part, open))) {
    AcArray<AcGePoint3d> points;
    for (const int vertex : loop) points.append(part.m_ptArr[vertex]);
    if (quoin::solid::VectorArea(points).dotProduct(outward) < 0) std::reverse(loop.begin(), loop.end());
    part.m_faceDefineArr.append(static_cast<int>(loop.size()));
    for (const int vertex : loop) {
      part.m_faceDefineArr.append(vertex);
      if (!part.m_edgeVisArr.isEmpty()) part.m_edgeVisArr.append(1);
    }
  }
}

/// A face's vertex cycle from its lowest vertex, in the face's sense or against it.
std::vector<int> Cycle(const ZrArray<int>& list, int at, bool reversed) {
  const int count = std::abs(list[at]);
  std::vector<int> cycle;
  cycle.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) cycle.push_back(list[at + 1 + (reversed ? count - 1 - k : k)]);
  std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
  return cycle;
}

/// A key of a face's vertices whatever its start and sense: faces with other keys never pair.
std::uint64_t VertexSetKey(const ZrArray<int>& list, int at) {
  const int count = std::abs(list[at]);
  std::uint64_t sum = 0;
  std::uint64_t mixed = 0;
  for (int k = 0; k < count; ++k) {
    const auto vertex = static_cast<std::uint64_t>(list[at + 1 + k]);
    sum += vertex;
    mixed ^= vertex * 0x9E3779B97F4A7C15ull;
  }
  return (sum * 1000003u) ^ mixed ^ static_cast<std::uint64_t>(count);
}

/// Drops pairs of faces without holes that run through the same vertices in opposite senses: the
/// two sides of a sliver that the cut flattened, where faces of the solid meet a vertex lying
/// nearer the cut than the parts' vertices are shared. Each edge loses as many uses as it had
/// from the pair, so a closed part stays closed; vertices no face uses any more go.
void DropFlattenedSlivers(Ent3dData& part) {
  const ZrArray<int>& list = part.m_faceDefineArr;
  std::vector<int> entries;
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) entries.push_back(at);
  // The faces that may pair, by vertex set and then in their order: faces of other sets never pair,
  // so each set is paired on its own, every face with the first earlier one still unpaired.
  std::vector<std::pair<std::uint64_t, std::size_t>> bySet;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const int at = entries[e];
    const bool hasHoles = e + 1 < entries.size() && list[entries[e + 1]] < 0;
    if (list[at] >= 3 && !hasHoles) bySet.emplace_back(VertexSetKey(list, at), e);
  }
  std::sort(bySet.begin(), bySet.end());
  std::vector<char> dropped(entries.size(), 0);
  bool any = false;
  std::vector<std::size_t> unpaired;
  for (std::size_t k = 0; k < bySet.size(); ++k) {
    if (k == 0 || bySet[k].first != bySet[k - 1].first) unpaired.clear();
    const std::size_t e = bySet[k].second;
    const int at = entries[e];
    const auto partner = std::find_if(unpaired.begin(), unpaired.end(), [&](std::size_t other) {
      return Cycle(list, entries[other], false) == Cycle(list, at, true);
    });
    if (partner == unpaired.end()) {
      unpaired.push_back(e);
      continue;
    }
    dropped[*partner] = 1;
    dropped[e] = 1;
    unpaired.erase(partner);
    any = true;
  }
  if (!any) return;

  ZrArray<int> faces;
  ZrArray<unsigned char> flags;
  std::vector<int> renumbered(static_cast<std::size_t>(part.m_ptArr.length()), -1);
  AcArray<AcGePoint3d> points;
  ZrArray<bool> ends;
  int edge = 0;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const int at = entries[e];
    const int count = std::abs(list[at]);
    if (dropped[e] != 0) {
      edge += count;
      continue;
    }
    faces.append(list[at]);
    for (int k = 0; k < count; ++k, ++edge) {
      int& vertex = renumbered[static_cast<std::size_t>(list[at + 1 + k])];
      if (vertex < 0) {
        vertex = points.length();
        points.append(part.m_ptArr[list[at + 1 + k]]);
        ends.append(part.m_isEndPtArr[list[at + 1 + k]]);
      }
      faces.append(vertex);
      if (!part.m_edgeVisArr.isEmpty()) flags.append(part.m_edgeVisArr[edge]);
    }
  }
  part.m_faceDefineArr = faces;
  part.m_edgeVisArr = flags;
  part.m_ptArr = points;
  part.m_isEndPtArr = ends;
}

/// Which list of its group a piece joins: the outer pieces, the holes the plane left whole, or
/// the pieces of holes it divided or holes touching it.
enum class PieceRole : unsigned char { kOuter, kWholeHole, kSplitHole };

/// The faces of one part, grouped by the face they come from, so that a hole is only ever placed
/// in a piece of its own face. Sources are numbered: the solid's faces by their position, a hole
/// by its outer face's, and the section after them all. Groups keep the order their sources first
/// came in, and pieces within a group the order they came in. Pieces of the solid's faces are
/// kept as points in one list, and become faces of their own only where a group has holes to
/// place; faces of the section are owned here until written.
class PartFaces {
 public:
  /// Room for the sources of a solid of `faces` faces and its section.
  explicit PartFaces(int faces) : m_groupOf(static_cast<std::size_t>(faces) + 1, -1) {}
  PartFaces(const PartFaces&) = delete;
  PartFaces& operator=(const PartFaces&) = delete;
  ~PartFaces() {
    for (Placed& placed : m_pieces) ZrHeap::Delete(placed.face);
  }

  int SectionSource() const { return static_cast<int>(m_groupOf.size()) - 1; }

  /// Takes `face`.
  void Add(int source, PieceRole role, EntFaceData_EdgeVis* face) {
    m_pieces.push_back({GroupOf(source), role, face, 0, face->m_ptArr.length(), -1});
  }

  /// Takes a copy of `piece` of `list`, which lies in `plane`.
  void Add(int source, PieceRole role, const quoin::solid::PieceList& list,
           const quoin::solid::PieceList::Piece& piece, const AcGePlane& plane) {
    if (&plane != m_lastPlane) {
      m_planes.push_back(plane);
      m_lastPlane = &plane;
    }
    m_pieces.push_back({GroupOf(source), role, nullptr, static_cast<int>(m_points.size()), piece.count,
                        static_cast<int>(m_planes.size()) - 1});
    const auto from = static_cast<std::size_t>(piece.first);
    const auto to = from + static_cast<std::size_t>(piece.count);
    m_points.insert(m_points.end(), list.points.begin() + static_cast<std::ptrdiff_t>(from),
                    list.points.begin() + static_cast<std::ptrdiff_t>(to));
    m_visible.insert(m_visible.end(), list.visible.begin() + static_cast<std::ptrdiff_t>(from),
                     list.visible.begin() + static_cast<std::ptrdiff_t>(to));
  }

  /// A new record of the part, or null when it has no outer face. Faces of groups without holes
  /// are written together, each group with holes on its own.
  Ent3dData* Write() {
    const bool anyOuter = std::any_of(m_pieces.begin(), m_pieces.end(),
                                      [](const Placed& placed) { return placed.role == PieceRole::kOuter; });
    if (!anyOuter) return nullptr;
    std::vector<char> hasHoles(static_cast<std::size_t>(m_groups), 0);
    for (const Placed& placed : m_pieces) {
      if (placed.role != PieceRole::kOuter) hasHoles[static_cast<std::size_t>(placed.group)] = 1;
    }
    GroupInOrder();
    Ent3dData* part = ZrHeap::Track(new Ent3dData);
    WritePlain(hasHoles, *part);
    std::vector<Placed> kept;
    for (Placed& placed : m_pieces) {
      if (hasHoles[static_cast<std::size_t>(placed.group)] != 0) kept.push_back(placed);
    }
    m_pieces.clear();
    // Each group with holes in turn; a group without an outer piece keeps its pieces, unwritten.
    for (auto run = kept.begin(); run != kept.end();) {
      const auto next =
          std::find_if(run, kept.end(), [&](const Placed& placed) { return placed.group != run->group; });
      if (std::none_of(run, next, [](const Placed& placed) { return placed.role == PieceRole::kOuter; })) {
        m_pieces.insert(m_pieces.end(), run, next);
        run = next;
        continue;
      }
      FaceList outer;
      FaceList wholeHoles;
      FaceList splitHoles;
      for (auto at = run; at != next; ++at) {
        (at->role == PieceRole::kOuter       ? outer
         : at->role == PieceRole::kWholeHole ? wholeHoles
                                             : splitHoles)
            .append(FaceOf(*at));
      }
      if (splitHoles.isEmpty()) {
        CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, wholeHoles, *part);
      } else {
        CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, wholeHoles, splitHoles, *part);
      }
      outer.DeleteAllItems();
      wholeHoles.DeleteAllItems();
      splitHoles.DeleteAllItems();
      run = next;
    }
    return part;
  }

 private:
  struct Placed {
    int group = 0;
    PieceRole role = PieceRole::kOuter;
    EntFaceData_EdgeVis* face = nullptr;  ///< owned; null for a piece kept as points
    int first = 0;                        ///< of a piece kept as points, in `m_points`
    int count = 0;
    int plane = -1;  ///< of a piece kept as points, in `m_planes`
  };

  int GroupOf(int source) {
    int& group = m_groupOf[static_cast<std::size_t>(source)];
    if (group < 0) group = m_groups++;
    return group;
  }

  /// Orders the pieces by group, those of a group in the order they came.
  void GroupInOrder() {
    quoin::foundation::StableByBucket(m_pieces, static_cast<std::size_t>(m_groups),
                                      [](const Placed& placed) { return placed.group; });
  }

  /// Writes the pieces of the groups without holes, in their order, each face an outer one, and
  /// deletes the faces among them.
  void WritePlain(const std::vector<char>& hasHoles, Ent3dData& part) {
    int faces = 0;
    int points = 0;
    for (const Placed& placed : m_pieces) {
      if (hasHoles[static_cast<std::size_t>(placed.group)] != 0) continue;
      ++faces;
      points += placed.count;
    }
    if (faces == 0) return;
    // The pieces of the faces meet at shared points, far apart but for slivers.
    quoin::mesh::LoopWriter writer(part, faces, points, quoin::mesh::LoopWriter::Welding::kAtEnd);
    for (Placed& placed : m_pieces) {
      if (hasHoles[static_cast<std::size_t>(placed.group)] != 0) continue;
      if (placed.face != nullptr) {
        writer.AddFace(*placed.face);
        ZrHeap::Delete(placed.face);
        placed.face = nullptr;
        continue;
      }
      const auto first = static_cast<std::size_t>(placed.first);
      writer.Add(
          placed.count,
          [&](int j) -> const AcGePoint3d& { return m_points[first + static_cast<std::size_t>(j)]; },
          [&](int j) { return m_visible[first + static_cast<std::size_t>(j)] == 0; });
    }
    writer.Finish();
  }

  /// The piece as a face of its own, which the caller owns from now on.
  EntFaceData_EdgeVis* FaceOf(Placed& placed) {
    if (placed.face != nullptr) return std::exchange(placed.face, nullptr);
    EntFaceData_EdgeVis* face = ZrHeap::Track(new EntFaceData_EdgeVis);
    face->m_ptIndexArr.setPhysicalLength(placed.count);
    face->m_ptArr.setPhysicalLength(placed.count);
    face->m_edgeVisArr.setPhysicalLength(placed.count);
    for (int j = 0; j < placed.count; ++j) {
      const std::size_t at = static_cast<std::size_t>(placed.first) + static_cast<std::size_t>(j);
      face->m_ptIndexArr.append(j);
      face->m_ptArr.append(m_points[at]);
      face->m_edgeVisArr.append(m_visible[at] != 0);
    }
    face->m_plane = m_planes[static_cast<std::size_t>(placed.plane)];
    return face;
  }

  std::vector<int> m_groupOf;  ///< by source; -1 until its first piece
  int m_groups = 0;
  std::vector<Placed> m_pieces;
  std::vector<AcGePoint3d> m_points;  ///< of the pieces kept as points
  std::vector<char> m_visible;        ///< per point: the edge from it is visible
  std::vector<AcGePlane> m_planes;    ///< of the faces the pieces kept as points come from
  const AcGePlane* m_lastPlane = nullptr;
};

/// The position in `faces` of each face's outer face: its own for an outer face. The topology lists
/// a hole after its outer face, among that face's holes only, so the search starts at the outer
/// face before it; a hole whose outer face is not listed stands for itself.
std::vector<int> OuterPositions(const ZrArray<EntFaceData*>& faces) {
  std::vector<int> outerOf(static_cast<std::size_t>(faces.length()));
  int lastOuter = -1;
  for (int i = 0; i < faces.length(); ++i) {
    EntFaceData* const main = faces[i]->m_pMainFace;
    int& outer = outerOf[static_cast<std::size_t>(i)];
    if (main == nullptr) {
      outer = lastOuter = i;
      continue;
    }
    outer = lastOuter >= 0 && faces[lastOuter] == main ? lastOuter : faces.findFrom(main, 0);
    if (outer < 0) outer = i;
  }
  return outerOf;
}

/// The side code of `count` points from the side of each, `sideAt(i)`; false without points.
template <class SideAt>
bool SideOfPoints(int count, SideAt sideAt, int& side) {
  side = CSliceSolid_Plane::kSideOnPlane;
  for (int i = 0; i < count; ++i) {
    const PlaneSide at = sideAt(i);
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

/// Whether the face has vertices on both sides of the plane.
bool Crosses(const EntFaceData& face, const quoin::solid::VertexSides& sides) {
  bool above = false;
  bool below = false;
  for (int i = 0; i < face.m_ptArr.length(); ++i) {
    const PlaneSide side = sides.Of(face, i);
    above = above || side == PlaneSide::kAbove;
    below = below || side == PlaneSide::kBelow;
  }
  return above && below;
}

bool TouchesPlane(const EntFaceData& face, const quoin::solid::VertexSides& sides) {
  for (int i = 0; i < face.m_ptArr.length(); ++i) {
    if (sides.Of(face, i) == PlaneSide::kOn) return true;
  }
  return false;
}

/// Whether the solid lies just above the outer face `face`, which lies in the plane: judged
/// `kInPlaneProbe` above a point of the face outside its holes and clear of every edge of them by
/// more than the point test's on-plane distance, so that the probe lies on no wall standing on an
/// edge. The point is the middle of the widest stretch of the face so clear, whatever its shape; a
/// wall leaning over the face nearer that point than the probe's height may still hide the solid.
/// False when the face has no such point.
bool SolidLiesAbove(const CFaceLineData& solid, const quoin::solid::FaceHoles& holes, const EntFaceData& face,
                    const AcGePlane& plane) {
  const std::vector<AcGePoint3d> inner =
      quoin::solid::InnerPoints(face, holes.Of(&face), CPointInEnt3dCal::kOnPlane, 1);
  if (inner.empty()) return false;
  const AcGeVector3d up = plane.normal().normal() * kInPlaneProbe;
  return CPointInEnt3dCal::JudgePtInEnt3d(solid, inner.front() + up) == CPointInEnt3dCal::kPtIn3dEnt;
}

/// The cap of the parts: the section of what the solid passes through at `plane` or, failing
/// that, at a plane moved along its normal. Its faces go to both parts, each facing out of it: down
/// for the part above, up for the part below. Faces of the solid lying in the plane are no part of
/// it; they go to the part they bound. Returns the plane of the cut: the one whose section was
/// found, or the given one.
AcGePlane AddSection(const CFaceLineData& solid, const AcGePlane& plane, bool keepBelow, PartFaces& upper,
                     PartFaces& lower, CPointGrid& vertices) {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  const AcGeVector3d step = plane.normal().normal() * kSectionShift;
  for (int attempt = 0; attempt < kSectionTries; ++attempt) {
    AcGePlane working(plane.pointOnPlane() + step * attempt, plane.normal());
    Ent3dData section;
    std::vector<AcGePoint3d> crossings;
    const quoin::solid::SectionStatus status = quoin::solid::PlaneSection(
        working, solid, tol, quoin::solid::SectionPart::kThrough, section, &crossings);
    if (status == quoin::solid::SectionStatus::kFailed) continue;
    // Every crossing point, those of loops too thin for the section included, so that the faces
    // meet the cut where the section put it, or collapse with it.
    vertices.Reserve(vertices.Size() + static_cast<int>(crossings.size()));
    for (const AcGePoint3d& crossing : crossings) vertices.Add(crossing);
    if (status == quoin::solid::SectionStatus::kEmpty) return working;
    CFaceLineData faces;
    faces.SetData(section);
    for (PartFaces* part : {&upper, &lower}) {
      if (part == &lower && !keepBelow) break;
      const ZrArray<EntFaceData*>& sectionFaces = *faces.GetEntFacePtrs();
      for (int i = 0; i < sectionFaces.length(); ++i) {
        EntFaceData_EdgeVis* face = ZrHeap::Track(new EntFaceData_EdgeVis);
        face->Set(*sectionFaces[i]);
        // The section runs counter-clockwise about the normal: it faces up.
        if (part == &upper) face->reversePts();
        part->Add(part->SectionSource(),
                  sectionFaces[i]->m_pMainFace != nullptr ? PieceRole::kSplitHole : PieceRole::kOuter, face);
      }
    }
    return working;
  }
  return plane;
}

/// Cuts every face of `solid` (and, `withSection` set, adds the section) into the pieces of the
/// parts above and below `plane`; returns the plane of the cut. The sides of the solid's vertices
/// come from `known` when it judged them against the plane of the cut, and are judged afresh
/// otherwise.
AcGePlane CutFaces(const CFaceLineData& solid, const AcGePlane& plane, int keepBelow, int withSection,
                   const quoin::solid::VertexSides* known, PartFaces& upper, PartFaces& lower) {
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  CPointGrid sectionPoints(kSectionWeld, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kUpTo);
  AcGePlane cut =
      withSection != 0 ? AddSection(solid, plane, keepBelow != 0, upper, lower, sectionPoints) : plane;

  const quoin::solid::FaceHoles holes(solid);
  std::optional<quoin::solid::VertexSides> judged;
  const bool reuse = known != nullptr && known->Record() == solid.GetEnt3dData() && known->JudgedAgainst(cut);
  const quoin::solid::VertexSides& sides = reuse ? *known : judged.emplace(solid.GetEnt3dData(), cut);
  std::unordered_map<const EntFaceData*, bool> inPlaneAbove;  // outer faces lying in the plane
  // Holes meeting the cut are cut with their divided face: each piece takes them in as notches
  // along the cut, without a second cut in the face's plane that could move points near the cut.
  std::unordered_map<const EntFaceData*, std::vector<const EntFaceData*>> joinedHoles;
  std::unordered_set<const EntFaceData*> joined;
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    if (face.m_pMainFace != nullptr || holes.Of(&face).empty() || !Crosses(face, sides)) continue;
    for (const EntFaceData* hole : holes.Of(&face)) {
      if (!TouchesPlane(*hole, sides) && !Crosses(*hole, sides)) continue;
      joinedHoles[&face].push_back(hole);
      joined.insert(hole);
    }
  }
  const std::vector<int> outerOf = OuterPositions(faces);
  quoin::solid::FaceSplitter splitter(sides, withSection != 0 ? &sectionPoints : nullptr);
  quoin::solid::PieceList pieces;
  quoin::solid::PieceList holePieces;
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    const bool isHole = face.m_pMainFace != nullptr;
    if (isHole && joined.contains(&face)) continue;
    const int source = outerOf[static_cast<std::size_t>(i)];
    pieces.Clear();
    holePieces.Clear();
    if (const auto withHoles = joinedHoles.find(&face); withHoles != joinedHoles.end()) {
      splitter.Split(face, withHoles->second, pieces, holePieces);
    } else {
      splitter.Split(face, pieces);
    }
    // A hole divided while its face is not (within the side test's tolerance) is cut out of it.
    const bool divided = pieces.pieces.size() > 1;
    // A piece goes to the side of its first point off the plane; one lying in it, to the side the
    // solid lies on just beyond its outer face.
    auto place = [&](const quoin::solid::PieceList& list, const quoin::solid::PieceList::Piece& piece,
                     bool asHole) {
      bool above = piece.side == PlaneSide::kAbove;
      if (piece.side == PlaneSide::kOn) {
        const EntFaceData* outer = isHole ? face.m_pMainFace : &face;
        const auto known = inPlaneAbove.find(outer);
        above = known != inPlaneAbove.end()
                    ? known->second
                    : (inPlaneAbove[outer] = SolidLiesAbove(solid, holes, *outer, cut));
      }
      if (!above && keepBelow == 0) return;
      const PieceRole role = asHole || (isHole && !divided) ? PieceRole::kWholeHole
                             : isHole                       ? PieceRole::kSplitHole
                                                            : PieceRole::kOuter;
      (above ? upper : lower).Add(source, role, list, piece, face.m_plane);
    };
    for (const quoin::solid::PieceList::Piece& piece : pieces.pieces) place(pieces, piece, false);
    for (const quoin::solid::PieceList::Piece& piece : holePieces.pieces) place(holePieces, piece, true);
  }
  return cut;
}

/// `SliceSolidOperFace`, which may release the topology `spent` (null, or `solid` itself) once its
/// faces are cut, before the parts are written: only the pieces are needed from then on. `known`,
/// when given, holds sides of the vertices that the cut takes when they are those of its plane.
bool SliceTopology(const CFaceLineData& solid, CFaceLineData* spent, const AcGePlane& plane, int keepBelow,
                   ZrArray<Ent3dData*>& result, int withSection,
                   const quoin::solid::VertexSides* known = nullptr) {
  const CTiming timer(L"CSliceSolid_Plane::SliceSolidOperFace", true, L"", false);
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  if (faces.isEmpty()) return false;

  PartFaces upper(faces.length());
  PartFaces lower(faces.length());
  const AcGePlane cut = CutFaces(solid, plane, keepBelow, withSection, known, upper, lower);
  if (spent != nullptr) spent->Release();
  Ent3dData* above = upper.Write();
  Ent3dData* below = keepBelow != 0 ? lower.Write() : nullptr;
  for (Ent3dData** part : {&above, &below}) {
    if (*part == nullptr) continue;
    if (withSection != 0) CloseAlongCut(**part, cut, part == &above ? -cut.normal() : cut.normal());
    DropFlattenedSlivers(**part);
    // A part that was only flattened slivers is missing.
    if ((*part)->m_faceDefineArr.isEmpty()) ZrHeap::Delete(*part);
  }
  result.append(above);
  result.append(below);
  return true;
}

}  // namespace

bool CSliceSolid_Plane::CheckPointIsUpPlane(const AcGePoint3d& point, const AcGePlane& plane, int& up) {
  const PlaneSide side = quoin::solid::SideOf(point, plane);
  if (side == PlaneSide::kOn) return false;
  up = side == PlaneSide::kAbove ? 1 : 0;
  return true;
}

bool CSliceSolid_Plane::CheckSolidNeedSlice(const AcArray<AcGePoint3d>& points, const AcGePlane& plane,
                                            int& side) {
  return SideOfPoints(
      points.length(), [&](int i) { return quoin::solid::SideOf(points[i], plane); }, side);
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
      8, [&](int i) { return quoin::solid::SideOf(corners[i], plane); }, side);
}

bool CSliceSolid_Plane::SliceSolidEnt(const Ent3dData& solid, const AcGePlane& plane, int keepBelow,
                                      ZrArray<Ent3dData*>& result, int withSection) {
  const CTiming timer(L"CSliceSolid_Plane::SliceSolidEnt", true, L"", false);
  // The side of every vertex, as `CheckSolidNeedSlice` judges them and timed under its name,
  // kept for the cut.
  const quoin::solid::VertexSides sides = [&] {
    const CTiming sideTimer(L"CheckSolidNeedSlice", true, L"", false);
    return quoin::solid::VertexSides(&solid, plane);
  }();
  int side = kSideOnPlane;
  if (!SideOfPoints(
          solid.m_ptArr.length(), [&](int v) { return sides.OfVertex(v); }, side))
    return false;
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
  return SliceTopology(topology, &topology, plane, keepBelow, result, withSection, &sides);
}

bool CSliceSolid_Plane::SliceSolidOperFace(const CFaceLineData& solid, const AcGePlane& plane, int keepBelow,
                                           ZrArray<Ent3dData*>& result, int withSection) {
  return SliceTopology(solid, nullptr, plane, keepBelow, result, withSection);
}
