#include <quoin/boolean/CPolyBooleanOpr.h>
#include <quoin/foundation/CPointGrid.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/solid/CSolidInFaceCal.h>

#include "solid/FacePlaneFrame.h"
#include "solid/LoopMeasure.h"
#include "solid/LoopNesting.h"
#include "solid/PlaneSection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using quoin::solid::SectionPart;
using quoin::solid::SectionStatus;

/// Drawing units. A loop thinner than this on average bounds nothing: the trace of an edge lying
/// in the plane, or of a face that the plane only grazes. Vertices of the section this close on
/// every axis are welded.
constexpr double kThinLoop = 0.1;

/// The vertices of a topology by their index in its record, with their heights above the plane.
struct Vertices {
  std::vector<AcGePoint3d> points;
  std::vector<double> heights;
  std::vector<signed char> sides;  ///< 1 above, -1 below, 0 on the plane; 0 also for unused indices
  std::vector<char> used;
  bool anyOn = false;
};

Vertices Classify(const CFaceLineData& solid, const AcGePlane& plane, double onPlane) {
  Vertices vertices;
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  for (int f = 0; f < faces.length(); ++f) {
    const EntFaceData& face = *faces[f];
    for (int k = 0; k < face.m_ptIndexArr.length(); ++k) {
      const auto index = static_cast<std::size_t>(face.m_ptIndexArr[k]);
      if (index >= vertices.points.size()) {
        vertices.points.resize(index + 1);
        vertices.heights.resize(index + 1, 0.0);
        vertices.sides.resize(index + 1, 0);
        vertices.used.resize(index + 1, 0);
      }
      if (vertices.used[index] != 0) continue;
      vertices.used[index] = 1;
      vertices.points[index] = face.m_ptArr[k];
      const double height = plane.signedDistanceTo(face.m_ptArr[k]);
      vertices.heights[index] = height;
      vertices.sides[index] =
          static_cast<signed char>(std::abs(height) <= onPlane ? 0 : (height > 0 ? 1 : -1));
      vertices.anyOn = vertices.anyOn || vertices.sides[index] == 0;
    }
  }
  return vertices;
}

/// Where the edge between vertices `a` and `b`, lying on either side of the plane, crosses it.
AcGePoint3d Between(const Vertices& vertices, std::size_t a, std::size_t b) {
  const double t = vertices.heights[a] / (vertices.heights[a] - vertices.heights[b]);
  return vertices.points[a] + (vertices.points[b] - vertices.points[a]) * t;
}

/// Where an edge crosses the plane in one reading of it.
struct Crossing {
  AcGePoint3d point;
  /// Which way along the plane the crossing moves as the plane leaves the vertex it stands at:
  /// it tells apart the crossings of several edges at one vertex.
  AcGeVector3d drift;
  int vertex = -1;  ///< the vertex on the plane it stands at; -1 between an edge's ends
  bool visible = true;
};

/// A closed loop of the section, with a flag per point: whether a visible edge crosses there.
struct SectionLoop {
  AcArray<AcGePoint3d> points;
  std::vector<bool> corners;
};
using Loops = std::vector<SectionLoop>;

/// The section as the plane moved a hair to one side reads it: the vertices on the plane count as
/// lying on side `onSide`, so no vertex is on the plane and every edge between the sides crosses
/// it once. The crossings on a face lie on the line where the face meets the plane, and in order
/// along it pair into the stretches where the face bounds the section; every crossing so has a
/// partner on each of the two faces of its edge, and the stretches close into loops. None when a
/// crossing has not exactly two partners: an edge without exactly two faces.
std::optional<Loops> ReadLoops(const CFaceLineData& solid, const AcGePlane& plane, const Vertices& vertices,
                               signed char onSide) {
  auto side = [&](int v) {
    const signed char at = vertices.sides[static_cast<std::size_t>(v)];
    return at == 0 ? onSide : at;
  };
  auto point = [&](int v) { return vertices.points[static_cast<std::size_t>(v)]; };
  auto height = [&](int v) { return vertices.heights[static_cast<std::size_t>(v)]; };

  std::vector<Crossing> crossings;
  // The crossing of each edge that has one, by the edge: one flat list, sorted once it is whole.
  std::vector<std::pair<const EntLineData*, int>> crossingOf;
  const ZrArray<EntLineData*>& edges = *solid.GetEntLinePtrs();
  for (int i = 0; i < edges.length(); ++i) {
    const EntLineData* edge = edges[i];
    const int a = edge->m_nPt1;
    const int b = edge->m_nPt2;
    if (side(a) == side(b)) continue;
    Crossing crossing;
    crossing.visible = edge->m_bVisible;
    const bool aOn = vertices.sides[static_cast<std::size_t>(a)] == 0;
    const bool bOn = vertices.sides[static_cast<std::size_t>(b)] == 0;
    if (aOn || bOn) {
      const int on = aOn ? a : b;
      const int off = aOn ? b : a;
      crossing.point = point(on);
      crossing.vertex = on;
      crossing.drift = (point(off) - point(on)) / std::abs(height(off));
    } else {
      crossing.point = Between(vertices, static_cast<std::size_t>(a), static_cast<std::size_t>(b));
    }
    crossingOf.emplace_back(edge, static_cast<int>(crossings.size()));
    crossings.push_back(crossing);
  }
  if (crossings.empty()) return Loops{};
  // A topology's edges mostly stand in its list in the order of their addresses: then the list is
  // sorted already.
  const auto byEdge = [](const auto& a, const auto& b) {
    return std::less<const EntLineData*>()(a.first, b.first);
  };
  if (!std::is_sorted(crossingOf.begin(), crossingOf.end(), byEdge))
    std::sort(crossingOf.begin(), crossingOf.end(), byEdge);
  auto crossingAt = [&crossingOf](const EntLineData* edge) {
    const auto found = std::lower_bound(crossingOf.begin(), crossingOf.end(), edge,
                                        [](const auto& entry, const EntLineData* key) {
                                          return std::less<const EntLineData*>()(entry.first, key);
                                        });
    return found != crossingOf.end() && found->first == edge ? found->second : -1;
  };

  // The crossings on each face, its holes' edges included, as (the outer face's position,
  // crossing) in face order. A hole follows its outer face in the list.
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  std::vector<std::pair<int, int>> onFace;
  onFace.reserve(2 * crossings.size());
  int outer = -1;
  for (int f = 0; f < faces.length(); ++f) {
    const EntFaceData* face = faces[f];
    if (face->m_pMainFace == nullptr) {
      outer = f;
    } else if (outer < 0 || faces[outer] != face->m_pMainFace) {
      for (outer = f - 1; outer >= 0 && faces[outer] != face->m_pMainFace;) --outer;
      if (outer < 0) return std::nullopt;
    }
    const int count = face->m_ptIndexArr.length();
    for (int k = 0; k < count; ++k) {
      if (side(face->m_ptIndexArr[k]) == side(face->m_ptIndexArr[(k + 1) % count])) continue;
      const int found = crossingAt(face->m_entLinePtrs[k]);
      if (found >= 0) onFace.emplace_back(outer, found);
    }
  }
  // In face order but for holes listed apart from their outer face.
  const auto byFace = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(onFace.begin(), onFace.end(), byFace))
    std::stable_sort(onFace.begin(), onFace.end(), byFace);

  const AcGeVector3d up = plane.normal().normal();
  std::vector<std::array<int, 2>> partners(crossings.size(), {-1, -1});
  auto link = [&](int a, int b) {
    for (const int from : {a, b}) {
      std::array<int, 2>& slots = partners[static_cast<std::size_t>(from)];
      const int to = from == a ? b : a;
      if (slots[0] < 0) {
        slots[0] = to;
      } else if (slots[1] < 0) {
        slots[1] = to;
      } else {
        return false;
      }
    }
    return true;
  };
  std::vector<int> here;
  for (std::size_t run = 0; run < onFace.size();) {
    const int f = onFace[run].first;
    here.clear();
    for (; run < onFace.size() && onFace[run].first == f; ++run) here.push_back(onFace[run].second);
    if (here.size() % 2 != 0) return std::nullopt;
    AcGeVector3d normal = quoin::solid::VectorArea(faces[f]->m_ptArr);
    if (normal.isZeroLength()) normal = faces[f]->m_plane.normal();
    AcGeVector3d along = up.crossProduct(normal);
    if (along.isZeroLength())
      along = crossings[static_cast<std::size_t>(here.back())].point -
              crossings[static_cast<std::size_t>(here.front())].point;
    const AcGePoint3d origin = crossings[static_cast<std::size_t>(here.front())].point;
    auto key = [&](int c) {
      const Crossing& crossing = crossings[static_cast<std::size_t>(c)];
      return std::make_pair((crossing.point - origin).dotProduct(along), crossing.drift.dotProduct(along));
    };
    std::sort(here.begin(), here.end(), [&](int a, int b) { return key(a) < key(b); });
    for (std::size_t k = 0; k + 1 < here.size(); k += 2) {
      if (!link(here[k], here[k + 1])) return std::nullopt;
    }
  }

  Loops loops;
  std::vector<char> visited(crossings.size(), 0);
  for (std::size_t start = 0; start < crossings.size(); ++start) {
    if (visited[start] != 0) continue;
    if (partners[start][1] < 0) return std::nullopt;
    SectionLoop loop;
    int previous = -1;
    int at = static_cast<int>(start);
    int lastVertex = -2;
    do {
      visited[static_cast<std::size_t>(at)] = 1;
      const Crossing& crossing = crossings[static_cast<std::size_t>(at)];
      // The crossings of several edges at one vertex are one point of the loop.
      if (crossing.vertex >= 0 && crossing.vertex == lastVertex) {
        loop.corners.back() = loop.corners.back() || crossing.visible;
      } else {
        loop.points.append(crossing.point);
        loop.corners.push_back(crossing.visible);
      }
      lastVertex = crossing.vertex;
      const std::array<int, 2>& next = partners[static_cast<std::size_t>(at)];
      if (next[1] < 0) return std::nullopt;
      const int to = next[0] == previous ? next[1] : next[0];
      previous = at;
      at = to;
    } while (at != static_cast<int>(start));
    if (loop.points.length() > 1 && crossings[start].vertex >= 0 && crossings[start].vertex == lastVertex) {
      loop.corners.front() = loop.corners.front() || loop.corners.back();
      loop.points.removeLast();
      loop.corners.pop_back();
    }
    double perimeter = 0;
    for (int i = 0; i < loop.points.length(); ++i)
      perimeter += loop.points[i].distanceTo(loop.points[(i + 1) % loop.points.length()]);
    if (loop.points.length() >= 3 && 2 * quoin::solid::LoopArea(loop.points) >= kThinLoop * perimeter)
      loops.push_back(std::move(loop));
  }
  return loops;
}

/// Whether two readings found the same loops, point for point.
bool SameLoops(const Loops& a, const Loops& b) {
  auto points = [](const Loops& loops) {
    std::vector<std::tuple<double, double, double>> all;
    for (const SectionLoop& loop : loops) {
      for (int i = 0; i < loop.points.length(); ++i)
        all.emplace_back(loop.points[i].x, loop.points[i].y, loop.points[i].z);
    }
    std::sort(all.begin(), all.end());
    return all;
  };
  return a.size() == b.size() && points(a) == points(b);
}

/// The union or the intersection of the regions that two readings bound, each the even-odd fill
/// of its loops, combined in the plane. Points of the outcome take the corner flags of the loop
/// points they stand on; points where loops cross are corners.
std::optional<Loops> Combine(const Loops& first, const Loops& second, const AcGePlane& plane,
                             UlAx::BoolOperType op) {
  const quoin::solid::FacePlaneFrame frame(plane, first.front().points[0]);
  CPointGrid known(kThinLoop, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kUpTo);
  std::vector<bool> flags;
  auto flat = [&](const Loops& loops) {
    Ent3dData record;
    for (const SectionLoop& loop : loops) {
      record.m_faceDefineArr.append(loop.points.length());
      for (int i = 0; i < loop.points.length(); ++i) {
        record.m_faceDefineArr.append(record.m_ptArr.length());
        record.m_ptArr.append(loop.points[i]);
        record.m_isEndPtArr.append(true);
        const bool corner = loop.corners[static_cast<std::size_t>(i)];
        const auto id = static_cast<std::size_t>(known.FindOrAdd(loop.points[i]));
        if (id == flags.size()) {
          flags.push_back(corner);
        } else {
          flags[id] = flags[id] || corner;
        }
      }
    }
    record.TransFormBy(frame.ToXY());
    return record;
  };
  const Ent3dData a = flat(first);
  const Ent3dData b = flat(second);
  Ent3dData outcome;
  if (!CPolyBooleanOpr::BooleanOperFace(a, b, op, outcome)) return std::nullopt;
  outcome.TransFormBy(frame.ToFace());
  Loops loops;
  const ZrArray<int>& list = outcome.m_faceDefineArr;
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) {
    SectionLoop loop;
    for (int k = 1; k <= std::abs(list[at]); ++k) {
      const AcGePoint3d& point = outcome.m_ptArr[list[at + k]];
      const int found = known.FindLowest(point);
      loop.points.append(point);
      loop.corners.push_back(found < 0 || flags[static_cast<std::size_t>(found)]);
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

/// The loops of the part of the plane asked for: the one reading when no vertex lies on the
/// plane; otherwise the union of what lies on either side of the plane, or their intersection (the
/// part the solid passes through). Where the plane runs along faces or edges a reading may touch
/// itself there, so that even a reading standing alone is taken apart by the clipping engine.
std::optional<Loops> SectionLoops(const CFaceLineData& solid, const AcGePlane& plane,
                                  const Vertices& vertices, SectionPart part) {
  std::optional<Loops> below = ReadLoops(solid, plane, vertices, 1);
  if (!below || !vertices.anyOn) return below;
  std::optional<Loops> above = ReadLoops(solid, plane, vertices, -1);
  if (!above) return std::nullopt;
  auto alone = [&](const Loops& loops) {
    if (loops.empty()) return loops;
    return Combine(loops, loops, plane, UlAx::kBoolUnion).value_or(loops);
  };
  if (SameLoops(*below, *above)) return alone(*below);
  if (part == SectionPart::kOnOrIn) {
    if (below->empty() || above->empty()) return alone(below->empty() ? *above : *below);
    if (std::optional<Loops> both = Combine(*below, *above, plane, UlAx::kBoolUnion)) return both;
    // Regions too far apart to clip lie side by side.
    below->insert(below->end(), above->begin(), above->end());
    return below;
  }
  if (below->empty() || above->empty()) return Loops{};
  return Combine(*below, *above, plane, UlAx::kBoolIntersect).value_or(Loops{});
}

void AddOneFace(bool hole, const SectionLoop& loop, const AcGeVector3d& up, Ent3dData& out) {
  const int count = loop.points.length();
  const bool counterClockwise = quoin::solid::VectorArea(loop.points).dotProduct(up) >= 0;
  const bool reverse = counterClockwise == hole;
  out.m_faceDefineArr.append(hole ? -count : count);
  for (int k = 0; k < count; ++k) {
    const int i = reverse ? count - 1 - k : k;
    out.m_faceDefineArr.append(out.m_ptArr.length());
    out.m_ptArr.append(loop.points[i]);
    out.m_isEndPtArr.append(loop.corners[static_cast<std::size_t>(i)]);
    out.m_edgeVisArr.append(1);
  }
}

/// Writes the loops: a loop inside an odd number of others is a hole, written after the smallest
/// loop that holds it; outer loops keep their order.
void WriteLoops(const Loops& loops, const AcGeVector3d& up, Ent3dData& out) {
  std::vector<quoin::solid::PlanarLoop> planar;
  planar.reserve(loops.size());
  for (const SectionLoop& loop : loops) planar.push_back(quoin::solid::MakeLoop(loop.points));
  const quoin::solid::Nesting nesting = quoin::solid::NestLoops(planar);
  const std::size_t count = loops.size();
  std::vector<std::vector<std::size_t>> holesOf(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (nesting.depth[i] % 2 != 0) holesOf[static_cast<std::size_t>(nesting.owner[i])].push_back(i);
  }
  out.Release();
  for (std::size_t i = 0; i < count; ++i) {
    if (nesting.depth[i] % 2 != 0) continue;
    AddOneFace(false, loops[i], up, out);
    for (const std::size_t hole : holesOf[i]) AddOneFace(true, loops[hole], up, out);
  }
  out.RemoveInvalidData();
}

}  // namespace

SectionStatus quoin::solid::PlaneSection(const AcGePlane& plane, const CFaceLineData& solid,
                                         const AcGeTol& tol, SectionPart part, Ent3dData& out,
                                         std::vector<AcGePoint3d>* points) {
  const Vertices vertices = Classify(solid, plane, tol.equalPoint());
  const std::optional<Loops> loops = SectionLoops(solid, plane, vertices, part);
  if (points != nullptr) {
    points->clear();
    for (std::size_t v = 0; v < vertices.points.size(); ++v) {
      if (vertices.used[v] != 0 && vertices.sides[v] == 0) points->push_back(vertices.points[v]);
    }
    const ZrArray<EntLineData*>& edges = *solid.GetEntLinePtrs();
    for (int i = 0; i < edges.length(); ++i) {
      const auto a = static_cast<std::size_t>(edges[i]->m_nPt1);
      const auto b = static_cast<std::size_t>(edges[i]->m_nPt2);
      if (vertices.sides[a] * vertices.sides[b] < 0) points->push_back(Between(vertices, a, b));
    }
  }
  if (!loops) return SectionStatus::kFailed;
  if (loops->empty()) return SectionStatus::kEmpty;
  // The output may be the solid's own record, which the topology still reads: write it last.
  Ent3dData section;
  WriteLoops(*loops, plane.normal(), section);
  out = section;
  return SectionStatus::kFound;
}

bool CSolidInFaceCal::CalIntersect(const AcGePlane& plane, const Ent3dData& solid, const AcGeTol& tol,
                                   Ent3dData& out) {
  const CTiming timer(L"CSolidInFaceCal::CalIntersect", true, L"CSolidInFaceCal", false);
  CFaceLineData topology;
  topology.SetData(solid);
  return CalIntersect(plane, topology, tol, out);
}

bool CSolidInFaceCal::CalIntersect(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol,
                                   Ent3dData& out) {
  return quoin::solid::PlaneSection(plane, solid, tol, quoin::solid::SectionPart::kOnOrIn, out) ==
         quoin::solid::SectionStatus::kFound;
}
