#include "solid/SliceFaces.h"

#include "mesh/PointBits.h"

#include <quoin/foundation/CPointGrid.h>
#include <quoin/solid/CSliceSolid_Plane.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace quoin::solid {

using quoin::mesh::SameBits;

namespace {

/// The side of a point as it stands, when known without judging it again.
struct KnownSide {
  bool known = false;
  PlaneSide side = PlaneSide::kOn;
};

/// One point of a half face: where it lies, the visibility of the edge that starts at it, and
/// whether it lies on the cutting plane.
struct HalfPoint {
  AcGePoint3d point;
  bool visible = true;
  bool onPlane = false;
  int ring = 0;  ///< the loop of the face (outline or hole) the point comes from
  KnownSide side;
};
using Half = std::vector<HalfPoint>;

/// An edge of a half face between welded points.
struct Segment {
  int from = 0;
  int to = 0;
  bool visible = true;
  bool live = true;
};

/// The points of a half welded within the loop tolerance, numbered in their order.
struct WeldedHalf {
  CPointGrid grid{kLoopPointTolerance, CPointGrid::Metric::kDistance, CPointGrid::Bound::kUpTo};
  std::vector<int> ids;          ///< the welded number of each point of the half
  std::vector<char> onPlane;     ///< per welded number
  std::vector<KnownSide> sides;  ///< per welded number, of the point it stands for
};

WeldedHalf Weld(const Half& half) {
  WeldedHalf welded;
  welded.grid.Reserve(static_cast<int>(half.size()));
  for (const HalfPoint& point : half) {
    const int id = welded.grid.FindOrAdd(point.point);
    if (id == static_cast<int>(welded.onPlane.size())) {
      welded.onPlane.push_back(0);
      welded.sides.push_back(point.side);
    }
    if (point.onPlane) welded.onPlane[static_cast<std::size_t>(id)] = 1;
    welded.ids.push_back(id);
  }
  return welded;
}

/// The half's edges, without zero-length ones, those along the cut divided at every point of the
/// cut that lies between their ends.
std::vector<Segment> CutSegments(const Half& half, const WeldedHalf& welded, const AcGeVector3d& along) {
  std::vector<std::pair<double, int>> cut;  // the points on the plane, ordered along the cut
  for (int id = 0; id < static_cast<int>(welded.onPlane.size()); ++id) {
    if (welded.onPlane[static_cast<std::size_t>(id)] != 0) {
      cut.emplace_back(welded.grid.Point(id).asVector().dotProduct(along), id);
    }
  }
  std::sort(cut.begin(), cut.end());
  auto paramOf = [&](int id) { return welded.grid.Point(id).asVector().dotProduct(along); };

  std::vector<Segment> segments;
  const int count = static_cast<int>(half.size());
  int ringStart = 0;
  for (int k = 0; k < count; ++k) {
    if (half[static_cast<std::size_t>(k)].ring != half[static_cast<std::size_t>(ringStart)].ring)
      ringStart = k;
    const bool last = k + 1 == count ||
                      half[static_cast<std::size_t>(k) + 1].ring != half[static_cast<std::size_t>(k)].ring;
    const int from = welded.ids[static_cast<std::size_t>(k)];
    const int to = welded.ids[static_cast<std::size_t>(last ? ringStart : k + 1)];
    if (from == to) continue;
    const bool visible = half[static_cast<std::size_t>(k)].visible;
    const bool alongCut = welded.onPlane[static_cast<std::size_t>(from)] != 0 &&
                          welded.onPlane[static_cast<std::size_t>(to)] != 0;
    if (!alongCut) {
      segments.push_back({from, to, visible});
      continue;
    }
    const double start = paramOf(from);
    const double end = paramOf(to);
    const auto low =
        std::upper_bound(cut.begin(), cut.end(), std::make_pair(std::min(start, end), count + 1));
    const auto high = std::lower_bound(cut.begin(), cut.end(), std::make_pair(std::max(start, end), -1));
    std::vector<int> inner;
    for (auto it = low; it < high; ++it) {
      if (it->second != from && it->second != to) inner.push_back(it->second);
    }
    if (start > end) std::reverse(inner.begin(), inner.end());
    int previous = from;
    for (const int id : inner) {
      segments.push_back({previous, id, visible});
      previous = id;
    }
    segments.push_back({previous, to, visible});
  }
  return segments;
}

/// Cancels each edge against an earlier live edge running the other way between the same points.
void CancelOpposite(std::vector<Segment>& segments) {
  std::map<std::pair<int, int>, std::vector<int>> open;
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
    Segment& segment = segments[static_cast<std::size_t>(i)];
    auto found = open.find({segment.to, segment.from});
    if (found != open.end() && !found->second.empty()) {
      segments[static_cast<std::size_t>(found->second.back())].live = false;
      found->second.pop_back();
      segment.live = false;
      continue;
    }
    open[{segment.from, segment.to}].push_back(i);
  }
}

/// Chains the live edges into closed loops, each a list of edge positions. Where a chain comes
/// back to a point it passed, the loop that closes there is split off.
std::vector<std::vector<int>> ChainLoops(const std::vector<Segment>& segments, int pointCount) {
  std::vector<std::vector<int>> leaving(static_cast<std::size_t>(pointCount));
  for (int i = static_cast<int>(segments.size()) - 1; i >= 0; --i) {
    if (segments[static_cast<std::size_t>(i)].live) {
      leaving[static_cast<std::size_t>(segments[static_cast<std::size_t>(i)].from)].push_back(i);
    }
  }
  std::vector<char> used(segments.size(), 0);
  std::vector<int> positionOf(static_cast<std::size_t>(pointCount), -1);
  std::vector<std::vector<int>> loops;
  for (int first = 0; first < static_cast<int>(segments.size()); ++first) {
    if (!segments[static_cast<std::size_t>(first)].live || used[static_cast<std::size_t>(first)] != 0)
      continue;
    std::vector<int> path;
    auto enter = [&](int segment) {
      used[static_cast<std::size_t>(segment)] = 1;
      positionOf[static_cast<std::size_t>(segments[static_cast<std::size_t>(segment)].from)] =
          static_cast<int>(path.size());
      path.push_back(segment);
    };
    enter(first);
    for (;;) {
      const int at = segments[static_cast<std::size_t>(path.back())].to;
      const int back = positionOf[static_cast<std::size_t>(at)];
      if (back >= 0) {
        // The chain is back at a point it passed: the edges since then close a loop.
        std::vector<int> loop(path.begin() + back, path.end());
        for (const int segment : loop)
          positionOf[static_cast<std::size_t>(segments[static_cast<std::size_t>(segment)].from)] = -1;
        path.resize(static_cast<std::size_t>(back));
        loops.push_back(std::move(loop));
        if (path.empty()) break;
        continue;
      }
      std::vector<int>& exits = leaving[static_cast<std::size_t>(at)];
      while (!exits.empty() && used[static_cast<std::size_t>(exits.back())] != 0) exits.pop_back();
      if (exits.empty()) break;
      const int next = exits.back();
      exits.pop_back();
      enter(next);
    }
    // An open rest (the half was not closed) yields nothing.
    for (const int segment : path)
      positionOf[static_cast<std::size_t>(segments[static_cast<std::size_t>(segment)].from)] = -1;
  }
  return loops;
}

/// One point of a rebuilt loop and the visibility of the edge that starts at it.
struct LoopPoint {
  AcGePoint3d point;
  bool visible = true;
  KnownSide side;
};
using Loop = std::vector<LoopPoint>;

/// The side of the first point of `loop` off the plane, `kOn` when all lie on it.
PlaneSide FirstSideOff(const Loop& loop, const AcGePlane& plane) {
  for (const LoopPoint& at : loop) {
    const PlaneSide side = at.side.known ? at.side.side : SideOf(at.point, plane);
    if (side != PlaneSide::kOn) return side;
  }
  return PlaneSide::kOn;
}

void AppendPiece(const Loop& loop, const AcGePlane& plane, PieceList& pieces) {
  pieces.pieces.push_back(
      {static_cast<int>(pieces.points.size()), static_cast<int>(loop.size()), FirstSideOff(loop, plane)});
  for (const LoopPoint& at : loop) {
    pieces.points.push_back(at.point);
    pieces.visible.push_back(at.visible ? 1 : 0);
  }
}

/// A half with at most two points on the plane (a face cut once) is one loop as it runs: only its
/// repeated points go.
bool RebuildSimpleHalf(const Half& half, const AcGePlane& plane, PieceList& pieces, Loop& loop) {
  int onPlane = 0;
  for (const HalfPoint& point : half) {
    onPlane += point.onPlane ? 1 : 0;
    if (point.ring != half.front().ring) return false;
  }
  if (onPlane > 2) return false;
  loop.clear();
  bool offPlane = false;
  for (const HalfPoint& point : half) {
    if (!loop.empty() && loop.back().point.distanceTo(point.point) < kLoopPointTolerance) continue;
    loop.push_back({point.point, point.visible, point.side});
    offPlane = offPlane || !point.onPlane;
  }
  while (loop.size() > 1 && loop.back().point.distanceTo(loop.front().point) < kLoopPointTolerance) {
    loop.pop_back();
  }
  if (loop.size() >= 3 && offPlane) AppendPiece(loop, plane, pieces);
  return true;
}

/// Twice the vector area of the loop, its normal by the right hand.
AcGeVector3d TwiceArea(const Loop& loop) {
  AcGeVector3d twice;
  for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
    twice += (loop[i].point - loop[0].point).crossProduct(loop[i + 1].point - loop[0].point);
  }
  return twice;
}

/// Rebuilds a half into loops. A loop turning against `sense` (the outline's) is a hole left
/// whole and goes to `holes`; the others go to `pieces`. `scratch` is working room.
void RebuildFaceLoops(const Half& half, const EntFaceData& source, const AcGePlane& plane,
                      const AcGeVector3d& sense, PieceList& pieces, PieceList& holes, Loop& scratch) {
  if (RebuildSimpleHalf(half, plane, pieces, scratch)) return;
  const WeldedHalf welded = Weld(half);
  AcGeVector3d along = plane.normal().crossProduct(source.m_plane.normal());
  if (along.isZeroLength()) along = AcGeVector3d::kXAxis;
  along.normalize();
  std::vector<Segment> segments = CutSegments(half, welded, along);
  CancelOpposite(segments);
  for (const std::vector<int>& loop : ChainLoops(segments, welded.grid.Size())) {
    if (loop.size() < 3) continue;
    bool offPlane = false;
    for (const int segment : loop) {
      offPlane =
          offPlane ||
          welded.onPlane[static_cast<std::size_t>(segments[static_cast<std::size_t>(segment)].from)] == 0;
    }
    if (!offPlane) continue;
    Loop points;
    points.reserve(loop.size());
    for (const int segment : loop) {
      const Segment& edge = segments[static_cast<std::size_t>(segment)];
      points.push_back(
          {welded.grid.Point(edge.from), edge.visible, welded.sides[static_cast<std::size_t>(edge.from)]});
    }
    AppendPiece(points, plane, TwiceArea(points).dotProduct(sense) < 0 ? holes : pieces);
  }
}

/// Where the edge between `p` and `q` meets the plane, worked out from the lower end (by x, then
/// y, then z), so that the two faces beside the edge, which run it opposite ways, get the same point.
AcGePoint3d Meet(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePlane& plane) {
  const bool fromP = std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
  const AcGePoint3d& from = fromP ? p : q;
  const AcGePoint3d& to = fromP ? q : p;
  const double heightFrom = plane.signedDistanceTo(from);
  const double heightTo = plane.signedDistanceTo(to);
  return from + (to - from) * (heightFrom / (heightFrom - heightTo));
}

/// Twice the vector area of a face's loop, summed as `TwiceArea` sums it.
AcGeVector3d Sense(const EntFaceData& face) {
  const AcArray<AcGePoint3d>& loop = face.m_ptArr;
  AcGeVector3d twice;
  for (int i = 1; i + 1 < loop.length(); ++i)
    twice += (loop[i] - loop[0]).crossProduct(loop[i + 1] - loop[0]);
  return twice;
}

void SidesOf(const EntFaceData& loop, const VertexSides& sides, std::vector<PlaneSide>& of) {
  of.clear();
  for (int k = 0; k < loop.m_ptArr.length(); ++k) of.push_back(sides.Of(loop, k));
}

bool EdgeVisible(const EntFaceData& face, int k) {
  const EntLineData* edge = face.m_entLinePtrs.GetAt(k);
  return edge == nullptr || edge->m_bVisible;
}

}  // namespace

PlaneSide SideOf(const AcGePoint3d& point, const AcGePlane& plane) {
  return PlaneSideTest(plane).Of(point);
}

// The foot of a point is its orthogonal projection onto the plane, as `orthoProject` finds it:
// along the unit normal, unless that normal is not of unit length or lies in the plane.
PlaneSideTest::PlaneSideTest(const AcGePlane& plane)
    : m_origin(plane.pointOnPlane()), m_normal(plane.normal()), m_unit(m_normal.normal()) {
  m_projects = m_unit.isUnitLength() && !m_unit.isPerpendicularTo(m_unit);
  m_unitDotUnit = m_unit.dotProduct(m_unit);
}

PlaneSide PlaneSideTest::Of(const AcGePoint3d& point) const {
  AcGePoint3d foot = point;
  if (m_projects) {
    const double travel = (m_origin - point).dotProduct(m_unit) / m_unitDotUnit;
    foot = point + m_unit * travel;
  }
  const AcGeVector3d rise = point - foot;
  if (!(rise.length() >= CSliceSolid_Plane::kOnPlaneDistance)) return PlaneSide::kOn;
  return rise.angleTo(m_normal) <= CSliceSolid_Plane::kUpAngle ? PlaneSide::kAbove : PlaneSide::kBelow;
}

VertexSides::VertexSides(const Ent3dData* record, const AcGePlane& plane)
    : m_record(record), m_plane(plane), m_test(plane) {
  if (record == nullptr) return;
  m_sides.reserve(static_cast<std::size_t>(record->m_ptArr.length()));
  for (const AcGePoint3d& vertex : record->m_ptArr) m_sides.push_back(m_test.Of(vertex));
}

bool VertexSides::JudgedAgainst(const AcGePlane& plane) const {
  const AcGeVector3d normal = plane.normal();
  const AcGeVector3d ours = m_plane.normal();
  return SameBits(plane.pointOnPlane(), m_plane.pointOnPlane()) &&
         SameBits(AcGePoint3d(normal.x, normal.y, normal.z), AcGePoint3d(ours.x, ours.y, ours.z));
}

PlaneSide VertexSides::Of(const EntFaceData& face, int k) const {
  const AcGePoint3d& point = face.m_ptArr[k];
  if (k < face.m_ptIndexArr.length()) {
    const int vertex = face.m_ptIndexArr[k];
    if (vertex >= 0 && vertex < static_cast<int>(m_sides.size()) &&
        SameBits(m_record->m_ptArr[vertex], point))
      return m_sides[static_cast<std::size_t>(vertex)];
  }
  return m_test.Of(point);
}

namespace {

/// The section's point for the last few points of the cut asked about, by their exact coordinates:
/// faces listed one after another along a strip, as extrusions and sweeps list them, ask about the
/// crossing of the edge between them in turn. Asking again gives the same answer, so a point met
/// here is not asked again; any other is.
class RecentSnaps {
 public:
  /// The lowest section point within reach of `point`, or -1.
  int LowestNear(const CPointGrid& section, const AcGePoint3d& point) {
    for (std::size_t k = 0; k < m_count; ++k) {
      if (SameBits(m_entries[k].first, point)) return m_entries[k].second;
    }
    const int lowest = section.FindLowest(point);
    m_entries[m_next] = {point, lowest};
    m_next = (m_next + 1) % m_entries.size();
    m_count = std::min(m_count + 1, m_entries.size());
    return lowest;
  }

 private:
  std::array<std::pair<AcGePoint3d, int>, 8> m_entries{};
  std::size_t m_count = 0;
  std::size_t m_next = 0;
};

}  // namespace

/// The working lists of a split, kept from one face to the next.
struct FaceSplitter::Scratch {
  RecentSnaps snaps;
  std::vector<PlaneSide> faceSides;
  std::vector<PlaneSide> holeSides;
  Half upper;
  Half lower;
  Loop loop;
};

FaceSplitter::FaceSplitter(const VertexSides& sides, const CPointGrid* section)
    : m_sides(sides), m_section(section), m_scratch(std::make_unique<Scratch>()) {}

FaceSplitter::~FaceSplitter() = default;

void FaceSplitter::Split(const EntFaceData& face, PieceList& pieces) {
  Split(face, {}, pieces, pieces);
}

void FaceSplitter::Split(const EntFaceData& face, const std::vector<const EntFaceData*>& holes,
                         PieceList& pieces, PieceList& holePieces) {
  const AcGePlane& plane = m_sides.Plane();
  const CPointGrid* section = m_section;
  const AcArray<AcGePoint3d>& points = face.m_ptArr;
  const int count = points.length();
  std::vector<PlaneSide>& faceSides = m_scratch->faceSides;
  SidesOf(face, m_sides, faceSides);
  const bool above = std::find(faceSides.begin(), faceSides.end(), PlaneSide::kAbove) != faceSides.end();
  const bool below = std::find(faceSides.begin(), faceSides.end(), PlaneSide::kBelow) != faceSides.end();
  if (!above || !below) {
    const auto off = std::find_if(faceSides.begin(), faceSides.end(),
                                  [](PlaneSide side) { return side != PlaneSide::kOn; });
    pieces.pieces.push_back(
        {static_cast<int>(pieces.points.size()), count, off != faceSides.end() ? *off : PlaneSide::kOn});
    for (int k = 0; k < count; ++k) {
      pieces.points.push_back(points[k]);
      pieces.visible.push_back(EdgeVisible(face, k) ? 1 : 0);
    }
    return;
  }

  // A point of the cut, moved onto the section's point when there is one near; its side is known
  // when it stays where it was.
  auto onCut = [&](const AcGePoint3d& point, KnownSide& side) {
    const int vertex = section != nullptr ? m_scratch->snaps.LowestNear(*section, point) : -1;
    if (vertex < 0) return point;
    side = {};
    return section->Point(vertex);
  };
  // Each point goes to one half or, on the plane, to both, and each crossing to both.
  std::size_t room = 2 * static_cast<std::size_t>(count);
  for (const EntFaceData* hole : holes) room += 2 * static_cast<std::size_t>(hole->m_ptArr.length());
  Half& upper = m_scratch->upper;
  Half& lower = m_scratch->lower;
  upper.clear();
  lower.clear();
  upper.reserve(room);
  lower.reserve(room);
  // One loop of the face into both halves, `reversed` to run against the way it is stored.
  auto addRing = [&](const EntFaceData& loop, const std::vector<PlaneSide>& sides, int ring, bool reversed) {
    const AcArray<AcGePoint3d>& at = loop.m_ptArr;
    const int n = at.length();
    for (int j = 0; j < n; ++j) {
      const int k = reversed ? n - 1 - j : j;
      const int next = reversed ? (k + n - 1) % n : (k + 1) % n;
      const AcGePoint3d& p = at[k];
      const AcGePoint3d& q = at[next];
      const PlaneSide sideP = sides[static_cast<std::size_t>(k)];
      const PlaneSide sideQ = sides[static_cast<std::size_t>(next)];
      const bool visible = EdgeVisible(loop, reversed ? next : k);
      const bool onPlane = sideP == PlaneSide::kOn;
      KnownSide known{true, sideP};
      const AcGePoint3d point = onPlane ? onCut(p, known) : p;
      if (sideP != PlaneSide::kBelow) upper.push_back({point, visible, onPlane, ring, known});
      if (sideP != PlaneSide::kAbove) lower.push_back({point, visible, onPlane, ring, known});
      if (static_cast<int>(sideP) * static_cast<int>(sideQ) < 0) {
        KnownSide unknown;
        const AcGePoint3d meet = onCut(Meet(p, q, plane), unknown);
        upper.push_back({meet, visible, true, ring, unknown});
        lower.push_back({meet, visible, true, ring, unknown});
      }
    }
  };
  const AcGeVector3d sense = Sense(face);
  addRing(face, faceSides, 0, false);
  for (std::size_t h = 0; h < holes.size(); ++h) {
    SidesOf(*holes[h], m_sides, m_scratch->holeSides);
    addRing(*holes[h], m_scratch->holeSides, static_cast<int>(h) + 1, Sense(*holes[h]).dotProduct(sense) > 0);
  }
  RebuildFaceLoops(upper, face, plane, sense, pieces, holePieces, m_scratch->loop);
  RebuildFaceLoops(lower, face, plane, sense, pieces, holePieces, m_scratch->loop);
}

}  // namespace quoin::solid
