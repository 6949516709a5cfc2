// The one file that knows the clipping engine. The operands are read and checked, the clip is
// snapped onto the subject, both are put on the engine's integer grid about a local origin and
// clipped with even-odd fill. The engine's contours are then traced apart into one simple loop
// per region boundary wherever they meet, nested by containment, and handed back as outer loops
// each followed by its holes, with the operands' exact coordinates on every vertex that survives.
#include <quoin/clip/GpcPolygon.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include "foundation/StableByBucket.h"
#include "planar/BoxPairs.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using ClipperLib::PolyNode;
using quoin::planar::BoxXY;
__extension__ using Int128 = __int128;

/// Grid steps per drawing unit are a power of two of at least 2^20 (about 1e6): as many as let the
/// largest local coordinate take at most 2^50 steps, so that crossings come out well within a
/// millionth of a unit and every product of the engine's wide arithmetic stays exact, but no more
/// than two steps per unit in the last place of the largest coordinate handed in, so that distinct
/// grid points come back as distinct coordinates.
constexpr int kLeastScaleExponent = 20;
constexpr int kMostScaleExponent = 60;
constexpr double kGridReach = 1125899906842624.0;  // 2^50
constexpr int kDoubleDigits = std::numeric_limits<double>::digits - 1;
/// The engine refuses coordinates beyond its 62-bit range; this leaves a margin for rounding.
constexpr double kEngineReach = 4.0e18;

// ---- Operands ----------------------------------------------------------------------------------

/// A vertex as handed in, relative to the local origin, and on the grid.
struct Node {
  double worldX = 0.0;
  double worldY = 0.0;
  double localX = 0.0;
  double localY = 0.0;
  IntPoint grid;
};
using Ring = std::vector<Node>;
using Rings = std::vector<Ring>;

/// The local origin and the grid steps per drawing unit.
struct Frame {
  double originX = 0.0;
  double originY = 0.0;
  double scale = 1.0;
};

/// The operand's contours as rings without repeated consecutive points or a repeated closing
/// point; rings of fewer than 3 points are left out. False when counts and arrays do not match or
/// a coordinate is not finite.
bool ReadOperand(const gpc_polygon& polygon, Rings& rings) {
  if (polygon.num_contours < 0 || (polygon.num_contours > 0 && polygon.contour == nullptr)) return false;
  for (int c = 0; c < polygon.num_contours; ++c) {
    const gpc_vertex_list& list = polygon.contour[c];
    if (list.num_vertices < 0 || (list.num_vertices > 0 && list.vertex == nullptr)) return false;
    Ring ring;
    ring.reserve(static_cast<std::size_t>(list.num_vertices));
    for (int v = 0; v < list.num_vertices; ++v) {
      const gpc_vertex& vertex = list.vertex[v];
      if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) return false;
      if (!ring.empty() && ring.back().worldX == vertex.x && ring.back().worldY == vertex.y) continue;
      Node node;
      node.worldX = vertex.x;
      node.worldY = vertex.y;
      ring.push_back(node);
    }
    while (ring.size() > 1 && ring.back().worldX == ring.front().worldX &&
           ring.back().worldY == ring.front().worldY) {
      ring.pop_back();
    }
    if (ring.size() >= 3) rings.push_back(std::move(ring));
  }
  return true;
}

/// The origin at the middle of the operands' box and the finest grid that holds them; none when
/// they spread wider than the engine reaches.
std::optional<Frame> FrameFor(const Rings& subject, const Rings& clip) {
  double minX = std::numeric_limits<double>::infinity();
  double minY = minX;
  double maxX = -minX;
  double maxY = -minX;
  for (const Rings* rings : {&subject, &clip}) {
    for (const Ring& ring : *rings) {
      for (const Node& node : ring) {
        minX = std::min(minX, node.worldX);
        minY = std::min(minY, node.worldY);
        maxX = std::max(maxX, node.worldX);
        maxY = std::max(maxY, node.worldY);
      }
    }
  }
  Frame frame;
  frame.scale = std::ldexp(1.0, kLeastScaleExponent);
  if (minX > maxX) return frame;
  frame.originX = minX + (maxX - minX) / 2;
  frame.originY = minY + (maxY - minY) / 2;
  const double reach =
      std::max({maxX - frame.originX, frame.originX - minX, maxY - frame.originY, frame.originY - minY});
  if (!std::isfinite(frame.originX) || !std::isfinite(frame.originY) || !std::isfinite(reach))
    return std::nullopt;
  const double largest = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)});
  const int finest = largest > 0 ? kDoubleDigits - 1 - std::ilogb(largest) : kMostScaleExponent;
  int exponent = kLeastScaleExponent;
  while (exponent < std::min(kMostScaleExponent, finest) && std::ldexp(reach, exponent + 1) <= kGridReach)
    ++exponent;
  if (std::ldexp(reach, exponent) > kEngineReach) return std::nullopt;
  frame.scale = std::ldexp(1.0, exponent);
  return frame;
}

/// The nearest integer, halves away from zero, as `std::llround` gives it, for values within the
/// engine's reach, without a library call. The truncated value and the remainder are exact: below
/// 2^53 the integer part converts back exactly, and from there on the value is an integer.
cInt RoundToGrid(double value) {
  auto whole = static_cast<cInt>(value);
  const double rest = value - static_cast<double>(whole);
  if (rest >= 0.5) ++whole;
  if (rest <= -0.5) --whole;
  return whole;
}

IntPoint OnGrid(double localX, double localY, const Frame& frame) {
  return IntPoint(RoundToGrid(localX * frame.scale), RoundToGrid(localY * frame.scale));
}

void Place(Rings& rings, const Frame& frame) {
  for (Ring& ring : rings) {
    for (Node& node : ring) {
      node.localX = node.worldX - frame.originX;
      node.localY = node.worldY - frame.originY;
      node.grid = OnGrid(node.localX, node.localY, frame);
    }
  }
}

/// A point made by snapping, known only locally.
Node NodeAt(double localX, double localY, const Frame& frame) {
  Node node;
  node.localX = localX;
  node.localY = localY;
  node.worldX = frame.originX + localX;
  node.worldY = frame.originY + localY;
  node.grid = OnGrid(localX, localY, frame);
  return node;
}

// ---- Snapping the clip onto the subject --------------------------------------------------------

/// The edge from vertex `index` of ring `ring` to the next one.
struct EdgeRef {
  int ring;
  int index;
};

/// The nearest point of a segment to a point, with its parameter along the segment.
struct Foot {
  double distance = 0.0;
  double t = 0.0;
  double x = 0.0;
  double y = 0.0;
};

Foot FootOn(const Node& point, const Node& a, const Node& b) {
  const double dx = b.localX - a.localX;
  const double dy = b.localY - a.localY;
  const double lengthSquared = dx * dx + dy * dy;
  Foot foot;
  if (lengthSquared > 0) {
    foot.t = std::clamp(((point.localX - a.localX) * dx + (point.localY - a.localY) * dy) / lengthSquared,
                        0.0, 1.0);
  }
  foot.x = a.localX + foot.t * dx;
  foot.y = a.localY + foot.t * dy;
  foot.distance = std::hypot(point.localX - foot.x, point.localY - foot.y);
  return foot;
}

/// Whether `foot` lies inside its segment and nearer than the coincidence tolerance.
bool IsNearInterior(const Foot& foot) {
  return foot.distance < kGpcEpsilon && foot.t > 0 && foot.t < 1;
}

/// Whether the edge from `p` to `q` runs along the edge from `a` to `b`: the two overlap, seen
/// along `a` to `b`, over more than the coincidence tolerance, and over all that stretch the first
/// stays nearer to the second's line than the tolerance. An edge that merely passes near another,
/// crossing it or ending by it, does not.
bool RunsAlong(const Node& p, const Node& q, const Node& a, const Node& b) {
  const double dx = b.localX - a.localX;
  const double dy = b.localY - a.localY;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return false;
  const double ux = dx / length;
  const double uy = dy / length;
  const auto along = [&](const Node& n) { return (n.localX - a.localX) * ux + (n.localY - a.localY) * uy; };
  const auto across = [&](const Node& n) { return (n.localY - a.localY) * ux - (n.localX - a.localX) * uy; };
  const double tp = along(p);
  const double tq = along(q);
  const double lo = std::max(std::min(tp, tq), 0.0);
  const double hi = std::min(std::max(tp, tq), length);
  if (!(hi - lo > kGpcEpsilon)) return false;
  // The distance from the line changes linearly along the edge: the stretch's ends bound it.
  const double dp = across(p);
  const double dq = across(q);
  const auto at = [&](double t) { return dp + (dq - dp) * (t - tp) / (tq - tp); };
  return std::abs(at(lo)) < kGpcEpsilon && std::abs(at(hi)) < kGpcEpsilon;
}

BoxXY PointBox(const Node& node, double grow) {
  return {node.localX - grow, node.localY - grow, node.localX + grow, node.localY + grow};
}

std::vector<EdgeRef> EdgesOf(const Rings& rings, std::vector<BoxXY>& boxes) {
  std::size_t count = 0;
  for (const Ring& ring : rings) count += ring.size();
  std::vector<EdgeRef> edges(count);
  const std::size_t first = boxes.size();
  boxes.resize(first + count);
  EdgeRef* edge = edges.data();
  BoxXY* box = boxes.data() + first;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Ring& ring = rings[r];
    for (std::size_t i = 0; i < ring.size(); ++i, ++edge, ++box) {
      const Node& a = ring[i];
      const Node& b = i + 1 < ring.size() ? ring[i + 1] : ring.front();
      *edge = {static_cast<int>(r), static_cast<int>(i)};
      *box = {std::min(a.localX, b.localX), std::min(a.localY, b.localY), std::max(a.localX, b.localX),
              std::max(a.localY, b.localY)};
    }
  }
  return edges;
}

BoxXY BoxOf(const Rings& rings) {
  BoxXY box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const Ring& ring : rings) {
    for (const Node& node : ring) box.Add(AcGePoint3d(node.localX, node.localY, 0.0));
  }
  return box;
}

/// How many of the boxes meet `region`.
std::size_t CountMeeting(const std::vector<BoxXY>& boxes, const BoxXY& region) {
  return static_cast<std::size_t>(
      std::count_if(boxes.begin(), boxes.end(), [&region](const BoxXY& box) { return box.Meets(region); }));
}

/// The positions of the boxes that meet `region`: only they can take part.
std::vector<int> Meeting(const std::vector<BoxXY>& boxes, const BoxXY& region) {
  std::vector<int> positions;
  positions.reserve(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].Meets(region)) positions.push_back(static_cast<int>(i));
  }
  return positions;
}

std::vector<BoxXY> BoxesAt(const std::vector<BoxXY>& boxes, const std::vector<int>& positions) {
  std::vector<BoxXY> kept;
  kept.reserve(positions.size());
  for (const int i : positions) kept.push_back(boxes[static_cast<std::size_t>(i)]);
  return kept;
}

/// Leaving the boxes out of the other list's reach out of the sweep pays for copying the others
/// only where it leaves out at least this share of all of them: one in four.
constexpr std::size_t kLeftOutShare = 4;

/// For each box of `rows`, the positions of the boxes of `columns` it meets, ascending. The boxes
/// are finite and not turned inside out; where many lie outside the other list's reach, those are
/// left out of the sweep.
std::vector<std::vector<int>> MeetingPairs(const std::vector<BoxXY>& rows, const BoxXY& rowReach,
                                           const std::vector<BoxXY>& columns, const BoxXY& columnReach) {
  // A box outside the other list's reach meets none of its boxes, so the sweep over all of them
  // pairs the same boxes: operands that lie across each other leave few out, and are swept whole.
  const std::size_t leftOut =
      rows.size() - CountMeeting(rows, columnReach) + columns.size() - CountMeeting(columns, rowReach);
  if (leftOut * kLeftOutShare < rows.size() + columns.size())
    return quoin::planar::OverlappingColumnsInRuns(rows, columns);
  const std::vector<int> rowAt = Meeting(rows, columnReach);
  const std::vector<int> columnAt = Meeting(columns, rowReach);
  const auto pairs =
      quoin::planar::OverlappingColumnsInRuns(BoxesAt(rows, rowAt), BoxesAt(columns, columnAt));
  std::vector<std::vector<int>> found(rows.size());
  for (std::size_t r = 0; r < pairs.size(); ++r) {
    std::vector<int>& list = found[static_cast<std::size_t>(rowAt[r])];
    for (const int c : pairs[r]) list.push_back(columnAt[static_cast<std::size_t>(c)]);
  }
  return found;
}

const Node& EdgeStart(const Rings& rings, const EdgeRef& edge) {
  return rings[static_cast<std::size_t>(edge.ring)][static_cast<std::size_t>(edge.index)];
}

const Node& EdgeEnd(const Rings& rings, const EdgeRef& edge) {
  const Ring& ring = rings[static_cast<std::size_t>(edge.ring)];
  return ring[(static_cast<std::size_t>(edge.index) + 1) % ring.size()];
}

/// Points to insert into edges, each with its parameter along the edge.
using Insertions = std::vector<std::vector<std::pair<double, Node>>>;

/// Rebuilds the rings with the insertions in order along each edge, dropping repeated grid points.
/// `sourceEdge`, when given, receives for each vertex of the rebuilt rings, in order, the edge it
/// came from or was inserted into, counted through the old rings.
void InsertIntoRings(Rings& rings, Insertions& insertions, std::vector<std::size_t>* sourceEdge = nullptr) {
  if (sourceEdge != nullptr) sourceEdge->clear();
  std::size_t edge = 0;
  for (Ring& ring : rings) {
    Ring rebuilt;
    std::vector<std::size_t> sources;
    for (std::size_t i = 0; i < ring.size(); ++i, ++edge) {
      const auto push = [&](const Node& node) {
        if (!rebuilt.empty() && rebuilt.back().grid == node.grid) return;
        rebuilt.push_back(node);
        sources.push_back(edge);
      };
      push(ring[i]);
      auto& points = insertions[edge];
      std::stable_sort(points.begin(), points.end(),
                       [](const auto& lhs, const auto& rhs) { return lhs.first < rhs.first; });
      for (const auto& [t, node] : points) push(node);
    }
    while (rebuilt.size() > 1 && rebuilt.back().grid == rebuilt.front().grid) {
      rebuilt.pop_back();
      sources.pop_back();
    }
    ring = std::move(rebuilt);
    if (sourceEdge != nullptr) sourceEdge->insert(sourceEdge->end(), sources.begin(), sources.end());
  }
}

/// Which edges of the clip and of the subject come near each other, as found before snapping.
/// Snapping moves clip vertices by less than `kGpcEpsilon` and puts subject vertices onto subject
/// edges, so a vertex of either that comes within `kGpcEpsilon` of an edge of the other, before or
/// after the clip's vertices move, starts or lies on an edge listed against it.
class NearEdges {
 public:
  /// Drawing units. Two tolerances for the search and the moves, and one for rounding.
  static constexpr double kReach = 3 * kGpcEpsilon;

  std::vector<std::vector<int>> subjectNearClip;  ///< per clip edge, ascending

  /// `clipBoxes` are taken over and grown.
  NearEdges(const Rings& subject, const std::vector<BoxXY>& subjectBoxes, const Rings& clip,
            std::vector<BoxXY> clipBoxes) {
    for (BoxXY& box : clipBoxes) box = box.Grown(kReach);
    subjectNearClip = MeetingPairs(clipBoxes, BoxOf(clip).Grown(kReach), subjectBoxes, BoxOf(subject));
    // Counted per subject edge, then filled in order of clip edges: each list comes out ascending.
    m_clipStarts.assign(subjectBoxes.size() + 1, 0);
    for (const std::vector<int>& near : subjectNearClip) {
      for (const int s : near) ++m_clipStarts[static_cast<std::size_t>(s) + 1];
    }
    std::partial_sum(m_clipStarts.begin(), m_clipStarts.end(), m_clipStarts.begin());
    m_clipNearSubject.resize(m_clipStarts.back());
    std::vector<std::size_t> next(m_clipStarts.begin(), m_clipStarts.end() - 1);
    for (std::size_t c = 0; c < subjectNearClip.size(); ++c) {
      for (const int s : subjectNearClip[c])
        m_clipNearSubject[next[static_cast<std::size_t>(s)]++] = static_cast<int>(c);
    }
  }

  /// The clip edges near subject edge `s`, ascending.
  std::span<const int> ClipNearSubject(std::size_t s) const {
    return {m_clipNearSubject.data() + m_clipStarts[s], m_clipStarts[s + 1] - m_clipStarts[s]};
  }

 private:
  std::vector<int> m_clipNearSubject;     ///< the lists of all subject edges, one after another
  std::vector<std::size_t> m_clipStarts;  ///< per subject edge, where its list starts; one more at the end
};

/// Clip vertices near the subject move onto it where an edge of the clip at the vertex runs along
/// a subject edge: onto the lowest subject vertex nearer than the tolerance at the end of such an
/// edge, otherwise onto the nearest such subject edge, which gains the point as a vertex. The
/// subject vertices near a point are ends of the subject edges whose boxes meet the point's.
/// `sourceEdge` receives, for each subject vertex afterwards, the subject edge it came from.
/// `edges` and `edgeBoxes` are the subject's edges and their boxes as `EdgesOf` gives them.
void SnapClipVertices(Rings& subject, Rings& clip, const NearEdges& near, const Frame& frame,
                      const std::vector<EdgeRef>& edges, const std::vector<BoxXY>& edgeBoxes,
                      std::vector<std::size_t>& sourceEdge) {
  // Edge k starts at subject vertex k, counted through the rings in order; the edge at the end of
  // a ring ends at the ring's first vertex.
  const auto endOf = [&](std::size_t k) {
    const auto index = static_cast<std::size_t>(edges[k].index);
    return index + 1 == subject[static_cast<std::size_t>(edges[k].ring)].size() ? k - index : k + 1;
  };
  const auto vertexAt = [&](std::size_t k) -> const Node& { return EdgeStart(subject, edges[k]); };

  // Filled only once a point is inserted: most clips run along no subject edge.
  Insertions insertions;
  std::vector<int> candidates;
  // Clip vertex i starts clip edge i, so the subject edges near the point are among those near
  // that edge.
  std::size_t i = 0;
  for (Ring& ring : clip) {
    for (std::size_t v = 0; v < ring.size(); ++v) {
      const std::vector<int>& nearby = near.subjectNearClip[i++];
      if (nearby.empty()) continue;
      Node& point = ring[v];
      const Node& previous = ring[(v + ring.size() - 1) % ring.size()];
      const Node& next = ring[(v + 1) % ring.size()];
      const BoxXY box = PointBox(point, kGpcEpsilon);
      candidates.clear();
      for (const int e : nearby) {
        if (!box.Meets(edgeBoxes[static_cast<std::size_t>(e)])) continue;
        const EdgeRef& edge = edges[static_cast<std::size_t>(e)];
        const Node& a = EdgeStart(subject, edge);
        const Node& b = EdgeEnd(subject, edge);
        if (RunsAlong(previous, point, a, b) || RunsAlong(point, next, a, b)) candidates.push_back(e);
      }
      if (candidates.empty()) continue;
      std::size_t vertex = edges.size();
      for (const int e : candidates) {
        for (const std::size_t k : {static_cast<std::size_t>(e), endOf(static_cast<std::size_t>(e))}) {
          const Node& candidate = vertexAt(k);
          if (k < vertex &&
              std::hypot(point.localX - candidate.localX, point.localY - candidate.localY) < kGpcEpsilon) {
            vertex = k;
          }
        }
      }
      if (vertex < edges.size()) {
        point = vertexAt(vertex);
        continue;
      }
      std::optional<std::pair<int, Foot>> best;
      for (const int e : candidates) {
        const EdgeRef& edge = edges[static_cast<std::size_t>(e)];
        const Foot foot = FootOn(point, EdgeStart(subject, edge), EdgeEnd(subject, edge));
        if (IsNearInterior(foot) && (!best || foot.distance < best->second.distance)) best.emplace(e, foot);
      }
      if (!best) continue;
      point = NodeAt(best->second.x, best->second.y, frame);
      if (insertions.empty()) insertions.resize(edges.size());
      insertions[static_cast<std::size_t>(best->first)].emplace_back(best->second.t, point);
    }
  }
  if (!insertions.empty()) {
    InsertIntoRings(subject, insertions, &sourceEdge);
  } else {
    sourceEdge.resize(edges.size());
    std::iota(sourceEdge.begin(), sourceEdge.end(), 0);
  }
}

/// Subject vertices near a clip edge along which a subject edge at the vertex runs become
/// vertices of it. Subject vertex k came from subject edge `sourceEdge[k]`.
void InsertSubjectVerticesIntoClip(const Rings& subject, Rings& clip, const NearEdges& near,
                                   const std::vector<std::size_t>& sourceEdge) {
  std::vector<BoxXY> edgeBoxes;
  const std::vector<EdgeRef> edges = EdgesOf(clip, edgeBoxes);
  // Filled only once a point is inserted.
  Insertions insertions;
  std::size_t k = 0;
  for (const Ring& ring : subject) {
    for (std::size_t v = 0; v < ring.size(); ++v) {
      const std::span<const int> nearby = near.ClipNearSubject(sourceEdge[k++]);
      if (nearby.empty()) continue;
      const Node& point = ring[v];
      const Node& previous = ring[(v + ring.size() - 1) % ring.size()];
      const Node& next = ring[(v + 1) % ring.size()];
      const BoxXY box = PointBox(point, kGpcEpsilon);
      for (const int e : nearby) {
        if (!box.Meets(edgeBoxes[static_cast<std::size_t>(e)])) continue;
        const EdgeRef& edge = edges[static_cast<std::size_t>(e)];
        const Node& a = EdgeStart(clip, edge);
        const Node& b = EdgeEnd(clip, edge);
        if (point.grid == a.grid || point.grid == b.grid) continue;
        const Foot foot = FootOn(point, a, b);
        if (!IsNearInterior(foot) || !(RunsAlong(previous, point, a, b) || RunsAlong(point, next, a, b)))
          continue;
        if (insertions.empty()) insertions.resize(edges.size());
        insertions[static_cast<std::size_t>(e)].emplace_back(foot.t, point);
      }
    }
  }
  if (!insertions.empty()) InsertIntoRings(clip, insertions);
}

/// The edges of both operands are paired once, before snapping, and both passes pick their
/// candidates from those pairs.
void SnapClipOntoSubject(Rings& subject, Rings& clip, const Frame& frame) {
  if (subject.empty() || clip.empty()) return;
  std::vector<BoxXY> subjectBoxes;
  std::vector<BoxXY> clipBoxes;
  const std::vector<EdgeRef> subjectEdges = EdgesOf(subject, subjectBoxes);
  EdgesOf(clip, clipBoxes);
  const NearEdges near(subject, subjectBoxes, clip, std::move(clipBoxes));
  std::vector<std::size_t> sourceEdge;
  SnapClipVertices(subject, clip, near, frame, subjectEdges, subjectBoxes, sourceEdge);
  InsertSubjectVerticesIntoClip(subject, clip, near, sourceEdge);
}

// ---- The engine --------------------------------------------------------------------------------

/// Grid points filed by square cells of `kCellSide` grid steps, each point numbered in the order
/// it was added: the first point added at or near a given one is found among the points of the
/// one or two cells a query covers along each axis, however many points there are. A cell's
/// points are chained newest first; the table's slots name a cell by its newest point.
class PointCells {
 public:
  /// Grid steps: the side of a cell. A query within `kCellSide / 2` covers at most two cells along
  /// each axis; welding's, within a sixteenth of it, covers one cell along an axis seven times in
  /// eight. A cell is still far below a drawing unit, so it seldom holds more than one point.
  static constexpr int kCellShift = 6;
  static constexpr cInt kCellSide = cInt{1} << kCellShift;

  /// Room for `count` points without growing the table again.
  void Reserve(std::size_t count) {
    m_points.reserve(count);
    m_next.reserve(count);
    if (2 * count > m_slots.size()) Rehash(SlotsFor(count));
  }

  /// Adds the point; points are numbered in the order they are added.
  void Add(const IntPoint& point) {
    if (2 * (m_points.size() + 1) > m_slots.size()) Rehash(SlotsFor(m_points.size() + 1));
    const auto number = static_cast<std::uint32_t>(m_points.size());
    m_points.push_back(point);
    std::uint32_t& head = m_slots[SlotOf(CellX(point), CellY(point))];
    m_next.push_back(head);
    head = number;
  }

  /// The number of the first point added at exactly `point`, which is added when there is none:
  /// one probe of the table for both.
  std::size_t FindOrAdd(const IntPoint& point) {
    if (2 * (m_points.size() + 1) > m_slots.size()) Rehash(SlotsFor(m_points.size() + 1));
    std::uint32_t& head = m_slots[SlotOf(CellX(point), CellY(point))];
    std::uint32_t first = kNone;
    for (std::uint32_t at = head; at != kNone; at = m_next[at]) {
      if (m_points[at] == point) first = at;
    }
    if (first != kNone) return first;
    const auto number = static_cast<std::uint32_t>(m_points.size());
    m_points.push_back(point);
    m_next.push_back(head);
    head = number;
    return number;
  }

  std::size_t Size() const { return m_points.size(); }
  const IntPoint& Point(std::size_t number) const { return m_points[number]; }

  /// The number of the first point added at exactly `point`.
  std::optional<std::size_t> FindExact(const IntPoint& point) const {
    if (m_points.empty()) return std::nullopt;
    std::optional<std::size_t> first;
    for (std::uint32_t at = m_slots[SlotOf(CellX(point), CellY(point))]; at != kNone; at = m_next[at]) {
      if (m_points[at] == point) first = at;
    }
    return first;
  }

  /// The number of the first point added within `reach` grid steps of `point` (distance at most
  /// `reach`, which is at most half a cell).
  std::optional<std::size_t> FindFirstNear(const IntPoint& point, cInt reach) const {
    return FindFirstNear(point, reach, [](std::size_t) { return true; });
  }

  /// The same among the points whose numbers `counts` accepts.
  template <class Counts>
  std::optional<std::size_t> FindFirstNear(const IntPoint& point, cInt reach, Counts counts) const {
    if (m_points.empty()) return std::nullopt;
    std::optional<std::size_t> first;
    for (cInt cellX = CellX(point.X - reach); cellX <= CellX(point.X + reach); ++cellX) {
      for (cInt cellY = CellY(point.Y - reach); cellY <= CellY(point.Y + reach); ++cellY) {
        for (std::uint32_t at = m_slots[SlotOf(cellX, cellY)]; at != kNone; at = m_next[at]) {
          const cInt dx = m_points[at].X - point.X;
          const cInt dy = m_points[at].Y - point.Y;
          if (dx * dx + dy * dy <= reach * reach && (!first || at < *first) && counts(at)) first = at;
        }
      }
    }
    return first;
  }

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  static cInt CellX(cInt x) { return x >> kCellShift; }
  static cInt CellY(cInt y) { return y >> kCellShift; }
  static cInt CellX(const IntPoint& point) { return CellX(point.X); }
  static cInt CellY(const IntPoint& point) { return CellY(point.Y); }

  /// A power of two at least twice `count`, so that at most half the slots are used.
  static std::size_t SlotsFor(std::size_t count) {
    std::size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    return slots;
  }

  /// The slot of the cell, or the empty slot where it would go: probed linearly from a hash whose
  /// low bits depend on every bit of both cell numbers.
  std::size_t SlotOf(cInt cellX, cInt cellY) const {
    const std::uint64_t hash = (static_cast<std::uint64_t>(cellX) * 0x9E3779B97F4A7C15ULL) ^
                               (static_cast<std::uint64_t>(cellY) * 0xC2B2AE3D27D4EB4FULL);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t head = m_slots[slot];
      if (head == kNone || (CellX(m_points[head]) == cellX && CellY(m_points[head]) == cellY)) return slot;
    }
  }

  /// Refiles every point into a table of `slots` slots.
  void Rehash(std::size_t slots) {
    m_slots.assign(slots, kNone);
    for (std::size_t number = 0; number < m_points.size(); ++number) {
      std::uint32_t& head = m_slots[SlotOf(CellX(m_points[number]), CellY(m_points[number]))];
      m_next[number] = head;
      head = static_cast<std::uint32_t>(number);
    }
  }

  std::vector<IntPoint> m_points;
  std::vector<std::uint32_t> m_next;   ///< the point added before it in its cell, or `kNone`
  std::vector<std::uint32_t> m_slots;  ///< the newest point of a cell, or `kNone`
};

/// Where each grid point came from in the operands, the subject's first, and which of them lie
/// on the contours handed to the engine.
class WorldPoints {
 public:
  void Reserve(std::size_t count) {
    m_points.Reserve(count);
    m_world.reserve(count);
    m_handedOn.reserve(count);
  }
  void Add(const IntPoint& grid, const gpc_vertex& world, bool handedOn) {
    m_points.Add(grid);
    m_world.push_back(world);
    m_handedOn.push_back(handedOn ? 1 : 0);
  }
  std::optional<gpc_vertex> Find(const IntPoint& grid) const {
    const std::optional<std::size_t> order = m_points.FindExact(grid);
    if (!order) return std::nullopt;
    return m_world[*order];
  }
  /// The first point handed on within `reach` grid steps of `point`.
  std::optional<IntPoint> FindFirstHandedOnNear(const IntPoint& point, cInt reach) const {
    const std::optional<std::size_t> found =
        m_points.FindFirstNear(point, reach, [this](std::size_t order) { return m_handedOn[order] != 0; });
    if (!found) return std::nullopt;
    return m_points.Point(*found);
  }

 private:
  PointCells m_points;
  std::vector<gpc_vertex> m_world;
  std::vector<unsigned char> m_handedOn;  ///< 1 for a point handed on
};

Paths ToPaths(const Rings& rings, WorldPoints& world) {
  Paths paths;
  paths.reserve(rings.size());
  for (const Ring& ring : rings) {
    Path path;
    path.reserve(ring.size());
    for (const Node& node : ring) {
      if (path.empty() || path.back() != node.grid) path.push_back(node.grid);
    }
    while (path.size() > 1 && path.back() == path.front()) path.pop_back();
    // A point the path leaves out repeats the grid point before it (or the first), which comes
    // earlier: only the rings left out hand on none of their points.
    const bool handedOn = path.size() >= 3;
    for (const Node& node : ring) world.Add(node.grid, gpc_vertex{node.worldX, node.worldY}, handedOn);
    if (handedOn) paths.push_back(std::move(path));
  }
  return paths;
}

ClipperLib::ClipType EngineOperation(gpc_op op) {
  switch (op) {
    case GPC_DIFF:
      return ClipperLib::ctDifference;
    case GPC_INT:
      return ClipperLib::ctIntersection;
    case GPC_XOR:
      return ClipperLib::ctXor;
    case GPC_UNION:
      break;
  }
  return ClipperLib::ctUnion;
}

// ---- The outcome -------------------------------------------------------------------------------

Int128 Cross(const IntPoint& origin, const IntPoint& a, const IntPoint& b) {
  return static_cast<Int128>(a.X - origin.X) * (b.Y - origin.Y) -
         static_cast<Int128>(b.X - origin.X) * (a.Y - origin.Y);
}

/// For each point in order, a number shared by the points equal to it and no other, counted from
/// 0 in the order the points first appear; `distinct` receives how many there are.
std::vector<std::size_t> DistinctIds(const Path& points, std::size_t& distinct) {
  // The first point of each number is filed under it.
  PointCells firsts;
  firsts.Reserve(points.size());
  std::vector<std::size_t> ids(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) ids[i] = firsts.FindOrAdd(points[i]);
  distinct = firsts.Size();
  return ids;
}

/// Splits a contour where it passes through one of its vertices again: each return closes a loop.
std::vector<Path> SplitAtTouches(Path contour) {
  std::size_t distinct = 0;
  const std::vector<std::size_t> ids = DistinctIds(contour, distinct);
  if (distinct == contour.size()) {
    std::vector<Path> whole;
    whole.push_back(std::move(contour));
    return whole;
  }
  constexpr std::size_t kUnseen = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> seenAt(distinct, kUnseen);
  std::vector<Path> loops;
  Path stack;
  std::vector<std::size_t> stackIds;
  stack.reserve(contour.size());
  stackIds.reserve(contour.size());
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const std::size_t start = seenAt[ids[i]];
    if (start == kUnseen) {
      seenAt[ids[i]] = stack.size();
      stack.push_back(contour[i]);
      stackIds.push_back(ids[i]);
      continue;
    }
    for (std::size_t k = start + 1; k < stack.size(); ++k) seenAt[stackIds[k]] = kUnseen;
    loops.emplace_back(stack.begin() + static_cast<std::ptrdiff_t>(start), stack.end());
    stack.resize(start + 1);
    stackIds.resize(start + 1);
  }
  loops.push_back(std::move(stack));
  return loops;
}

/// Grid steps. Vertices and edges meant to coincide can come out of the engine a rounding apart:
/// outcome points this close are one point, a point this close to an edge lies on it, and a spike
/// this thin goes like a straight vertex.
constexpr double kNeedleWidth = 4.0;

/// Whether `b` lies straight between `a` and `c`, or is the tip of a needle: the contour turns
/// back at it and the two edges stay within `kNeedleWidth` of each other.
bool IsStraightOrNeedle(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
  const Int128 cross = Cross(a, b, c);
  if (cross == 0) return true;
  const double inX = static_cast<double>(b.X - a.X);
  const double inY = static_cast<double>(b.Y - a.Y);
  const double outX = static_cast<double>(c.X - b.X);
  const double outY = static_cast<double>(c.Y - b.Y);
  if (inX * outX + inY * outY >= 0) return false;
  const double longer = std::max(std::hypot(inX, inY), std::hypot(outX, outY));
  return std::abs(static_cast<double>(cross)) <= kNeedleWidth * longer;
}

/// Removes vertices straight between their neighbours and needle tips, all the way round.
void RemoveStraightVertices(Path& loop) {
  Path kept;
  kept.reserve(loop.size());
  for (const IntPoint& point : loop) {
    kept.push_back(point);
    while (kept.size() >= 3 &&
           IsStraightOrNeedle(kept[kept.size() - 3], kept[kept.size() - 2], kept.back())) {
      kept.erase(kept.end() - 2);
    }
  }
  std::size_t first = 0;
  bool changed = true;
  while (changed && kept.size() - first >= 3) {
    changed = false;
    if (IsStraightOrNeedle(kept[kept.size() - 2], kept.back(), kept[first])) {
      kept.pop_back();
      changed = true;
    } else if (IsStraightOrNeedle(kept.back(), kept[first], kept[first + 1])) {
      ++first;
      changed = true;
    }
  }
  loop.assign(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.end());
  if (loop.size() < 3) loop.clear();
}

/// Whether `point` lies within `kNeedleWidth` of the segment from `a` to `b`.
bool IsNearSegment(const IntPoint& point, const IntPoint& a, const IntPoint& b) {
  const double dx = static_cast<double>(b.X - a.X);
  const double dy = static_cast<double>(b.Y - a.Y);
  const double length = std::hypot(dx, dy);
  const double along = static_cast<double>(point.X - a.X) * dx + static_cast<double>(point.Y - a.Y) * dy;
  if (length == 0 || along < -kNeedleWidth * length || along > (length + kNeedleWidth) * length) {
    return std::hypot(static_cast<double>(point.X - a.X), static_cast<double>(point.Y - a.Y)) <= kNeedleWidth;
  }
  return std::abs(static_cast<double>(Cross(a, b, point))) <= kNeedleWidth * length;
}

/// -1 on the loop (within `kNeedleWidth`: loops of the outcome that share a stretch of edge meet
/// there only up to the grid's rounding), 1 inside, 0 outside.
int PointInLoop(const IntPoint& point, const Path& loop) {
  bool inside = false;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const IntPoint& a = loop[i];
    const IntPoint& b = loop[(i + 1) % loop.size()];
    if (IsNearSegment(point, a, b)) return -1;
    if ((a.Y > point.Y) != (b.Y > point.Y) && (Cross(point, a, b) > 0) == (b.Y > a.Y)) inside = !inside;
  }
  return inside ? 1 : 0;
}

/// One simple loop of the outcome.
struct Loop {
  Path path;
  double twiceArea = 0.0;  ///< signed, grid units squared; positive counter-clockwise
  BoxXY box;
  int parent = -1;  ///< the smallest loop around it
  int depth = 0;    ///< the loops around it: even for an outer loop, odd for a hole
};

Loop MakeLoop(Path path) {
  Loop loop;
  loop.path = std::move(path);
  const IntPoint& origin = loop.path.front();
  cInt minX = origin.X;
  cInt minY = origin.Y;
  cInt maxX = origin.X;
  cInt maxY = origin.Y;
  for (std::size_t i = 0; i < loop.path.size(); ++i) {
    const IntPoint& a = loop.path[i];
    const IntPoint& b = loop.path[(i + 1) % loop.path.size()];
    loop.twiceArea += static_cast<double>(a.X - origin.X) * static_cast<double>(b.Y - origin.Y) -
                      static_cast<double>(b.X - origin.X) * static_cast<double>(a.Y - origin.Y);
    minX = std::min(minX, a.X);
    minY = std::min(minY, a.Y);
    maxX = std::max(maxX, a.X);
    maxY = std::max(maxY, a.Y);
  }
  loop.box = {static_cast<double>(minX), static_cast<double>(minY), static_cast<double>(maxX),
              static_cast<double>(maxY)};
  return loop;
}

bool BoxHolds(const BoxXY& outer, const BoxXY& inner) {
  return outer.minX <= inner.minX && inner.maxX <= outer.maxX && outer.minY <= inner.minY &&
         inner.maxY <= outer.maxY;
}

/// Whether `inner`, which neither crosses nor overlaps `outer`, lies inside it: decided by the
/// first of its vertices, then of its edge middles, that is not on `outer`.
bool Encloses(const Loop& outer, const Loop& inner) {
  for (const IntPoint& point : inner.path) {
    const int where = PointInLoop(point, outer.path);
    if (where >= 0) return where == 1;
  }
  for (std::size_t i = 0; i < inner.path.size(); ++i) {
    const IntPoint& a = inner.path[i];
    const IntPoint& b = inner.path[(i + 1) % inner.path.size()];
    const int where = PointInLoop(IntPoint(a.X + (b.X - a.X) / 2, a.Y + (b.Y - a.Y) / 2), outer.path);
    if (where >= 0) return where == 1;
  }
  return true;
}

/// The engine's contours in the order of its tree, moved out of it.
Paths TreeContours(ClipperLib::PolyTree& tree) {
  Paths contours;
  contours.reserve(static_cast<std::size_t>(tree.Total()));
  std::vector<PolyNode*> pending;
  for (auto root = tree.Childs.rbegin(); root != tree.Childs.rend(); ++root) pending.push_back(*root);
  while (!pending.empty()) {
    PolyNode* node = pending.back();
    pending.pop_back();
    contours.push_back(std::move(node->Contour));
    for (auto child = node->Childs.rbegin(); child != node->Childs.rend(); ++child) pending.push_back(*child);
  }
  return contours;
}

/// Moves each outcome vertex onto the first point within `kNeedleWidth` of it among the operands'
/// vertices and then the outcome's own: the engine's crossings can land a rounding away from the
/// vertex where edges meet, and points of one operand meant to coincide reach it a rounding
/// apart. Operand vertices come first, so that they survive with their exact coordinates.
void Weld(Paths& contours, const WorldPoints& operands) {
  // Every operand vertex comes before every outcome vertex, so the first point near a vertex is
  // the first operand vertex near it when there is one.
  PointCells outcome;
  std::size_t count = 0;
  for (const Path& contour : contours) count += contour.size();
  outcome.Reserve(count);
  for (const Path& contour : contours)
    for (const IntPoint& point : contour) outcome.Add(point);
  constexpr auto kReach = static_cast<cInt>(kNeedleWidth);
  static_assert(2 * kReach <= PointCells::kCellSide);
  for (Path& contour : contours) {
    Path welded;
    welded.reserve(contour.size());
    for (const IntPoint& point : contour) {
      // The point itself is among the outcome's, so some point is always found.
      IntPoint onto = point;
      if (const std::optional<IntPoint> operand = operands.FindFirstHandedOnNear(point, kReach)) {
        onto = *operand;
      } else if (const std::optional<std::size_t> own = outcome.FindFirstNear(point, kReach)) {
        onto = outcome.Point(*own);
      }
      if (welded.empty() || welded.back() != onto) welded.push_back(onto);
    }
    while (welded.size() > 1 && welded.back() == welded.front()) welded.pop_back();
    contour = std::move(welded);
  }
}

/// The outcome's vertices filed by strips along x about as wide as their edges reach along x on
/// average, no more strips than vertices, each strip's vertices side by side in order of y: the
/// vertices in a box are found in the strips it covers, each by one search along y.
class VertexStrips {
 public:
  struct Vertex {
    IntPoint point;
    std::size_t order;  ///< in contour order
    double X() const { return static_cast<double>(point.X); }
    double Y() const { return static_cast<double>(point.Y); }
  };

  explicit VertexStrips(const Paths& contours) {
    std::size_t count = 0;
    double reach = 0.0;
    double maxX = -std::numeric_limits<double>::infinity();
    double largest = 0.0;
    m_minX = std::numeric_limits<double>::infinity();
    for (const Path& contour : contours) {
      for (std::size_t i = 0; i < contour.size(); ++i) {
        const IntPoint& a = contour[i];
        const IntPoint& b = i + 1 < contour.size() ? contour[i + 1] : contour.front();
        const double x = static_cast<double>(a.X);
        m_minX = std::min(m_minX, x);
        maxX = std::max(maxX, x);
        largest = std::max({largest, std::abs(x), std::abs(static_cast<double>(a.Y))});
        reach += std::abs(static_cast<double>(b.X - a.X));
      }
      count += contour.size();
    }
    if (count == 0) return;
    m_slack = kSlackUlps * std::numeric_limits<double>::epsilon() * largest;
    Size(std::max(reach / static_cast<double>(count), 1.0), maxX - m_minX, count);
    File(contours, count);
  }

  /// Calls `visit` with every vertex for which `box.minX <= x + kNeedleWidth`,
  /// `x - kNeedleWidth <= box.maxX` and the same along y hold as evaluated in doubles, and with
  /// some others near them.
  template <class Visit>
  void ForEachNear(const BoxXY& box, Visit visit) const {
    if (m_filed.empty()) return;
    const double reach = kNeedleWidth + m_slack;
    const double lowY = box.minY - reach;
    const double highY = box.maxY + reach;
    const std::size_t last = Strip(box.maxX + reach);
    for (std::size_t strip = Strip(box.minX - reach); strip <= last; ++strip) {
      const auto end = m_filed.begin() + static_cast<std::ptrdiff_t>(m_starts[strip + 1]);
      auto near = std::partition_point(m_filed.begin() + static_cast<std::ptrdiff_t>(m_starts[strip]), end,
                                       [lowY](const Vertex& v) { return v.Y() < lowY; });
      for (; near != end && near->Y() <= highY; ++near) visit(*near);
    }
  }

 private:
  /// Units in the last place of the largest coordinate allowed for rounding in the box tests:
  /// they matter only beyond 2^53 grid steps, where doubles no longer hold every grid point.
  static constexpr double kSlackUlps = 8.0;

  /// The strip numbers rise with x, whatever the rounding: a difference and a product with a
  /// positive factor both round monotonically, and so does taking the whole part of what is left.
  std::size_t Strip(double x) const {
    const double strip = (x - m_minX) * m_perWidth;
    if (!(strip > 0)) return 0;
    return strip < m_lastStrip ? static_cast<std::size_t>(strip) : m_strips - 1;
  }

  void Size(double width, double span, std::size_t vertices) {
    const auto most = static_cast<double>(vertices);
    for (;;) {
      m_perWidth = 1.0 / width;
      const double strips = std::floor(span * m_perWidth) + 1;
      if (strips <= most) {
        m_strips = static_cast<std::size_t>(strips);
        m_lastStrip = static_cast<double>(m_strips - 1);
        return;
      }
      width *= std::max(strips / most, 1.5);
    }
  }

  /// The vertices in contour order sorted stably by strip, then each strip in order of y.
  void File(const Paths& contours, std::size_t count) {
    m_filed.reserve(count);
    for (const Path& contour : contours) {
      for (const IntPoint& point : contour) m_filed.push_back({point, m_filed.size()});
    }
    m_starts = quoin::foundation::StableByBucket(m_filed, m_strips,
                                                 [this](const Vertex& v) { return Strip(v.X()); });
    for (std::size_t strip = 0; strip < m_strips; ++strip) {
      if (m_starts[strip + 1] - m_starts[strip] < 2) continue;
      std::sort(m_filed.begin() + static_cast<std::ptrdiff_t>(m_starts[strip]),
                m_filed.begin() + static_cast<std::ptrdiff_t>(m_starts[strip + 1]),
                [](const Vertex& l, const Vertex& r) { return l.point.Y < r.point.Y; });
    }
  }

  double m_minX = 0.0;
  double m_slack = 0.0;
  double m_perWidth = 1.0;  ///< strips per grid step
  double m_lastStrip = 0.0;
  std::size_t m_strips = 0;
  std::vector<std::size_t>
      m_starts;  ///< per strip, where its vertices start in `m_filed`; one more at the end
  std::vector<Vertex> m_filed;
};

/// A vertex of the outcome lying on an edge of it, not at the edge's ends, becomes a vertex of that
/// edge too: the engine can leave a hole touching its outline there, and only shared vertices
/// show where regions meet. The vertices tried against an edge are those whose box, `kNeedleWidth`
/// about them, meets the edge's box. The points inserted into an edge go in order along it, and
/// in contour order where they lie equally far along.
void InsertTouchingVertices(Paths& contours) {
  /// A point to insert into edge `edge` (numbered in contour order), `t` along it.
  struct Insertion {
    std::size_t edge;
    double t;
    std::size_t order;
    IntPoint point;
  };
  const VertexStrips strips(contours);
  // Found edge by edge, so that the insertions of each edge follow each other.
  std::vector<Insertion> insertions;
  std::size_t edge = 0;
  for (const Path& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i, ++edge) {
      const IntPoint& a = contour[i];
      const IntPoint& b = contour[(i + 1) % contour.size()];
      const double ax = static_cast<double>(a.X);
      const double ay = static_cast<double>(a.Y);
      const BoxXY box{std::min(ax, static_cast<double>(b.X)), std::min(ay, static_cast<double>(b.Y)),
                      std::max(ax, static_cast<double>(b.X)), std::max(ay, static_cast<double>(b.Y))};
      strips.ForEachNear(box, [&](const VertexStrips::Vertex& near) {
        const double x = near.X();
        const double y = near.Y();
        if (!(box.minX <= x + kNeedleWidth && x - kNeedleWidth <= box.maxX)) return;
        if (!(y - kNeedleWidth <= box.maxY && box.minY <= y + kNeedleWidth)) return;
        const IntPoint& point = near.point;
        if (point == a || point == b || !IsNearSegment(point, a, b)) return;
        const double dx = static_cast<double>(b.X - a.X);
        const double dy = static_cast<double>(b.Y - a.Y);
        const double t = (static_cast<double>(point.X - a.X) * dx + static_cast<double>(point.Y - a.Y) * dy) /
                         (dx * dx + dy * dy);
        if (t <= 0 || t >= 1) return;
        insertions.push_back({edge, t, near.order, point});
      });
    }
  }
  if (insertions.empty()) return;
  std::sort(insertions.begin(), insertions.end(), [](const Insertion& l, const Insertion& r) {
    if (l.edge != r.edge) return l.edge < r.edge;
    return l.t < r.t || (!(r.t < l.t) && l.order < r.order);
  });
  auto next = insertions.cbegin();
  edge = 0;
  for (Path& contour : contours) {
    Path rebuilt;
    rebuilt.reserve(contour.size());
    for (const IntPoint& point : contour) {
      if (rebuilt.empty() || rebuilt.back() != point) rebuilt.push_back(point);
      for (; next != insertions.cend() && next->edge == edge; ++next) {
        if (rebuilt.back() != next->point) rebuilt.push_back(next->point);
      }
      ++edge;
    }
    while (rebuilt.size() > 1 && rebuilt.back() == rebuilt.front()) rebuilt.pop_back();
    contour = std::move(rebuilt);
  }
}

/// The contours as simple loops, each split where it passes through one of its vertices again;
/// with `clean` set, straight vertices and needles go too.
std::vector<Loop> SimpleLoops(Paths contours, bool clean) {
  std::vector<Loop> loops;
  for (Path& contour : contours) {
    for (Path& piece : SplitAtTouches(std::move(contour))) {
      if (clean) RemoveStraightVertices(piece);
      if (piece.size() >= 3) loops.push_back(MakeLoop(std::move(piece)));
    }
  }
  return loops;
}

/// The simple loops without their straight vertices and needles; those left with fewer than 3
/// vertices go. A simple loop passes through no vertex twice, so it needs no splitting.
std::vector<Loop> CleanLoops(std::vector<Loop> simple) {
  std::vector<Loop> loops;
  loops.reserve(simple.size());
  for (Loop& loop : simple) {
    RemoveStraightVertices(loop.path);
    if (loop.path.size() >= 3) loops.push_back(MakeLoop(std::move(loop.path)));
  }
  return loops;
}

/// Gives every loop the smallest loop around it and its depth. The engine's own nesting is not
/// used: it can misplace a contour after joining touching ones, and it names no parent for the
/// pieces of a split contour.
void Nest(std::vector<Loop>& loops) {
  std::vector<BoxXY> boxes;
  boxes.reserve(loops.size());
  for (const Loop& loop : loops) boxes.push_back(loop.box);
  const std::vector<std::vector<int>> overlapping = quoin::planar::OverlappingColumns(boxes, {}, boxes, {});
  const auto size = [&loops](int i) { return std::abs(loops[static_cast<std::size_t>(i)].twiceArea); };

  // Larger loops first, so that a loop's parent has its depth when the loop is reached.
  std::vector<int> bySize(loops.size());
  std::iota(bySize.begin(), bySize.end(), 0);
  std::stable_sort(bySize.begin(), bySize.end(), [&size](int a, int b) { return size(a) > size(b); });
  std::vector<int> around;
  for (const int i : bySize) {
    Loop& loop = loops[static_cast<std::size_t>(i)];
    around.clear();
    for (const int j : overlapping[static_cast<std::size_t>(i)]) {
      if (j != i && size(j) > size(i) && BoxHolds(boxes[static_cast<std::size_t>(j)], loop.box))
        around.push_back(j);
    }
    std::stable_sort(around.begin(), around.end(), [&size](int a, int b) { return size(a) < size(b); });
    for (const int j : around) {
      if (Encloses(loops[static_cast<std::size_t>(j)], loop)) {
        loop.parent = j;
        loop.depth = loops[static_cast<std::size_t>(j)].depth + 1;
        break;
      }
    }
  }
}

/// Turns every loop so that its region lies on its left: outer loops counter-clockwise, holes
/// clockwise.
void Orient(std::vector<Loop>& loops) {
  for (Loop& loop : loops) {
    if ((loop.depth % 2 == 0) != (loop.twiceArea > 0)) {
      std::reverse(loop.path.begin(), loop.path.end());
      loop.twiceArea = -loop.twiceArea;
    }
  }
}

/// The clockwise turn, in (0, 2pi], from direction `from` to direction `to`; a turn back onto
/// `from` itself is the full 2pi.
double ClockwiseTurn(const IntPoint& from, const IntPoint& to) {
  if (Cross(IntPoint(0, 0), from, to) == 0 &&
      static_cast<double>(from.X) * static_cast<double>(to.X) +
              static_cast<double>(from.Y) * static_cast<double>(to.Y) >
          0) {
    return 2 * std::numbers::pi;
  }
  double turn = std::atan2(static_cast<double>(from.Y), static_cast<double>(from.X)) -
                std::atan2(static_cast<double>(to.Y), static_cast<double>(to.X));
  while (turn <= 0) turn += 2 * std::numbers::pi;
  return turn;
}

/// Where loops of the oriented outcome meet at a vertex, the boundary is traced anew so that each
/// region gets its own loop: at such a vertex an edge arriving is followed by the first edge
/// leaving clockwise from where it came. Regions touching at a point come apart, and a hole
/// touching its outer loop at two points splits the region in two. None where no loops meet: the
/// loops stand as they are.
std::optional<Paths> TraceAtJunctions(const std::vector<Loop>& loops) {
  struct Edge {
    IntPoint from;
    IntPoint to;
    std::size_t next = 0;
    std::size_t previous = 0;
    bool traced = false;
  };
  // Each loop is simple, so only a vertex of two loops is a junction; most outcomes have none.
  if (loops.size() < 2) return std::nullopt;
  Path points;
  for (const Loop& loop : loops) points.insert(points.end(), loop.path.begin(), loop.path.end());
  std::size_t distinct = 0;
  const std::vector<std::size_t> ids = DistinctIds(points, distinct);
  std::vector<int> uses(distinct, 0);
  std::vector<std::size_t> junctions;  // a position in `points` of each
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (++uses[ids[i]] == 2) junctions.push_back(i);
  }
  if (junctions.empty()) return std::nullopt;

  // Edge k leaves point k, the loops' vertices taken in order.
  constexpr std::size_t kNoJunction = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> junctionOf(distinct, kNoJunction);
  for (std::size_t j = 0; j < junctions.size(); ++j) junctionOf[ids[junctions[j]]] = j;
  std::vector<Edge> edges;
  edges.reserve(points.size());
  std::vector<std::vector<std::size_t>> leaving(junctions.size());
  for (const Loop& loop : loops) {
    const std::size_t first = edges.size();
    const std::size_t count = loop.path.size();
    for (std::size_t i = 0; i < count; ++i) {
      Edge edge;
      edge.from = loop.path[i];
      edge.to = loop.path[(i + 1) % count];
      edge.next = first + (i + 1) % count;
      edge.previous = first + (i + count - 1) % count;
      const std::size_t junction = junctionOf[ids[edges.size()]];
      if (junction != kNoJunction) leaving[junction].push_back(edges.size());
      edges.push_back(edge);
    }
  }

  for (std::size_t j = 0; j < junctions.size(); ++j) {
    const IntPoint& junction = points[junctions[j]];
    const std::vector<std::size_t>& out = leaving[j];
    std::vector<std::size_t> arriving;
    arriving.reserve(out.size());
    for (const std::size_t e : out) arriving.push_back(edges[e].previous);
    std::vector<bool> taken(out.size(), false);
    for (const std::size_t in : arriving) {
      const IntPoint back(edges[in].from.X - junction.X, edges[in].from.Y - junction.Y);
      std::size_t best = out.size();
      double bestTurn = 0.0;
      for (std::size_t k = 0; k < out.size(); ++k) {
        if (taken[k]) continue;
        const Edge& candidate = edges[out[k]];
        const double turn =
            ClockwiseTurn(back, IntPoint(candidate.to.X - junction.X, candidate.to.Y - junction.Y));
        if (best == out.size() || turn < bestTurn) {
          best = k;
          bestTurn = turn;
        }
      }
      taken[best] = true;
      edges[in].next = out[best];
    }
  }

  Paths traced;
  for (std::size_t start = 0; start < edges.size(); ++start) {
    if (edges[start].traced) continue;
    Path path;
    for (std::size_t e = start; !edges[e].traced; e = edges[e].next) {
      edges[e].traced = true;
      path.push_back(edges[e].from);
    }
    traced.push_back(std::move(path));
  }
  return traced;
}

/// Grid units. Measured only for the loops handed back: those nested and traced on the way there
/// are remade first.
double Perimeter(const Path& path) {
  double perimeter = 0.0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const IntPoint& a = path[i];
    const IntPoint& b = path[(i + 1) % path.size()];
    perimeter += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
  }
  return perimeter;
}

/// Grid units: the sum of each edge's reach along x and along y, which is never below its length,
/// found without a square root.
double AxisPerimeter(const Path& path) {
  double perimeter = 0.0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const IntPoint& a = path[i];
    const IntPoint& b = i + 1 < path.size() ? path[i + 1] : path.front();
    perimeter += std::abs(static_cast<double>(b.X - a.X)) + std::abs(static_cast<double>(b.Y - a.Y));
  }
  return perimeter;
}

/// By how much, relatively, a loop must clear the width test measured along the axes for the
/// test on its true perimeter to be passed unmeasured: far more than the rounding of the two sums
/// of any loop that fits in memory.
constexpr double kAxisPerimeterMargin = 1e-6;

/// Mean width, in drawing units: twice the area over the perimeter.
bool IsThin(const Loop& loop, const Frame& frame) {
  const double area = std::abs(loop.twiceArea);
  // The perimeter is at most the axis perimeter: a loop wide enough by that one is not thin.
  const double axisPerimeter = AxisPerimeter(loop.path);
  if (axisPerimeter > 0 && area >= kGpcEpsilon * axisPerimeter * frame.scale * (1 + kAxisPerimeterMargin))
    return false;
  const double perimeter = Perimeter(loop.path);
  return perimeter <= 0 || area / (perimeter * frame.scale) < kGpcEpsilon;
}

/// The outcome's contours in order, each with its hole flag.
struct Contour {
  const Loop* loop;
  bool hole;
};

/// The outer loops in order, each followed by its holes; thin loops go, an outer one with its
/// holes.
std::vector<Contour> Arrange(const std::vector<Loop>& loops, const Frame& frame) {
  std::vector<std::vector<int>> holesOf(loops.size());
  for (std::size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].depth % 2 == 1)
      holesOf[static_cast<std::size_t>(loops[i].parent)].push_back(static_cast<int>(i));
  }
  std::vector<Contour> contours;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].depth % 2 == 1 || IsThin(loops[i], frame)) continue;
    contours.push_back({&loops[i], false});
    for (const int h : holesOf[i]) {
      const Loop& hole = loops[static_cast<std::size_t>(h)];
      if (!IsThin(hole, frame)) contours.push_back({&hole, true});
    }
  }
  return contours;
}

gpc_vertex WorldOf(const IntPoint& point, const WorldPoints& world, const Frame& frame) {
  if (const std::optional<gpc_vertex> found = world.Find(point)) return *found;
  return {frame.originX + static_cast<double>(point.X) / frame.scale,
          frame.originY + static_cast<double>(point.Y) / frame.scale};
}

bool IsSame(const gpc_vertex& a, const gpc_vertex& b) {
  return a.x == b.x && a.y == b.y;
}

template <class T>
T* MallocArray(std::size_t count) {
  if (count == 0) return nullptr;
  T* block = static_cast<T*>(std::calloc(count, sizeof(T)));
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

/// The contours as a polygon on the C heap: outer loops counter-clockwise, holes clockwise.
gpc_polygon BuildPolygon(const std::vector<Contour>& contours, const WorldPoints& world, const Frame& frame) {
  gpc_polygon polygon{0, nullptr, nullptr};
  try {
    polygon.hole = MallocArray<int>(contours.size());
    polygon.contour = MallocArray<gpc_vertex_list>(contours.size());
    polygon.num_contours = static_cast<int>(contours.size());
    for (std::size_t c = 0; c < contours.size(); ++c) {
      const Path& path = contours[c].loop->path;
      const bool counterClockwise = contours[c].loop->twiceArea > 0;
      const bool reverse = counterClockwise == contours[c].hole;
      gpc_vertex_list& list = polygon.contour[c];
      list.vertex = MallocArray<gpc_vertex>(path.size());
      for (std::size_t v = 0; v < path.size(); ++v) {
        const gpc_vertex point = WorldOf(path[reverse ? path.size() - 1 - v : v], world, frame);
        // Far from the origin two grid points may share a coordinate; they are one vertex then.
        if (list.num_vertices > 0 && IsSame(list.vertex[list.num_vertices - 1], point)) continue;
        list.vertex[list.num_vertices++] = point;
      }
      while (list.num_vertices > 1 && IsSame(list.vertex[list.num_vertices - 1], list.vertex[0]))
        --list.num_vertices;
      polygon.hole[c] = contours[c].hole ? 1 : 0;
    }
  } catch (...) {
    gpc_free_polygon(&polygon);
    throw;
  }
  return polygon;
}

bool IsOperation(gpc_op op) {
  return op == GPC_DIFF || op == GPC_INT || op == GPC_XOR || op == GPC_UNION;
}

std::size_t NodeCount(const Rings& rings) {
  std::size_t count = 0;
  for (const Ring& ring : rings) count += ring.size();
  return count;
}

/// The snapped operands as they go to the engine, and where each of their grid points came from.
struct EngineInput {
  Paths subject;
  Paths clip;
  WorldPoints world;
};

/// Reads, places and snaps the operands; nothing when an operand cannot be read or placed. The
/// rings are gone when this returns, before the engine builds its own edges.
std::optional<EngineInput> Prepare(const gpc_polygon& subjectPolygon, const gpc_polygon& clipPolygon,
                                   Frame& frame) {
  Rings subject;
  Rings clip;
  if (!ReadOperand(subjectPolygon, subject) || !ReadOperand(clipPolygon, clip)) return std::nullopt;
  const std::optional<Frame> found = FrameFor(subject, clip);
  if (!found) return std::nullopt;
  frame = *found;
  Place(subject, frame);
  Place(clip, frame);
  SnapClipOntoSubject(subject, clip, frame);

  std::optional<EngineInput> input(std::in_place);
  input->world.Reserve(NodeCount(subject) + NodeCount(clip));
  input->subject = ToPaths(subject, input->world);
  input->clip = ToPaths(clip, input->world);
  return input;
}

/// The engine's outcome of `op` on the operands, as its contours in tree order; false when the
/// engine refuses. The operands' paths are released once the engine holds their edges.
bool RunEngine(gpc_op op, EngineInput& input, Paths& contours) {
  ClipperLib::Clipper engine;
  const bool subjectEdges = engine.AddPaths(input.subject, ClipperLib::ptSubject, true);
  const bool clipEdges = engine.AddPaths(input.clip, ClipperLib::ptClip, true);
  // The engine reports failure for having no edge at all; that outcome is simply empty.
  if (!subjectEdges && !clipEdges) return true;
  Paths().swap(input.subject);
  Paths().swap(input.clip);
  ClipperLib::PolyTree tree;
  if (!engine.Execute(EngineOperation(op), tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
    return false;
  contours = TreeContours(tree);
  return true;
}

bool Clip(gpc_op op, const gpc_polygon& subjectPolygon, const gpc_polygon& clipPolygon,
          gpc_polygon& outcome) {
  Frame frame;
  std::optional<EngineInput> input = Prepare(subjectPolygon, clipPolygon, frame);
  if (!input) return false;
  Paths contours;
  if (!RunEngine(op, *input, contours)) return false;
  const WorldPoints& world = input->world;
  Weld(contours, world);
  InsertTouchingVertices(contours);
  // Nested once to orient every loop by its region, so that the boundary can be traced at the
  // vertices where loops meet; nested again for the loops traced.
  std::vector<Loop> loops = SimpleLoops(std::move(contours), false);
  Nest(loops);
  Orient(loops);
  std::optional<Paths> traced = TraceAtJunctions(loops);
  loops = traced ? SimpleLoops(std::move(*traced), true) : CleanLoops(std::move(loops));
  Nest(loops);
  outcome = BuildPolygon(Arrange(loops, frame), world, frame);
  return true;
}

}  // namespace

bool gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result) {
  if (!IsOperation(op) || subject == nullptr || clip == nullptr || result == nullptr) return false;
  try {
    gpc_polygon outcome{0, nullptr, nullptr};
    if (!Clip(op, *subject, *clip, outcome)) return false;
    // A result that is also an operand has been read in full; its old arrays go now.
    if (result == subject || result == clip) gpc_free_polygon(result);
    *result = outcome;
    return true;
  } catch (...) {
    // The engine throws for coordinates out of its range and any step can run out of memory:
    // the caller gets a refusal, never an exception.
    return false;
  }
}
