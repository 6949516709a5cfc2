// Removal of vertices that add nothing to a polyline's shape, and the orientation test built on it.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>

#include "planar/SignedRingArea.h"
#include "planar/XYShadow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace ZrPoly {

namespace {

/// Drawing units. Two arcs belong to one circle when their centres lie this close.
constexpr double kSameCircleTolerance = 0.001;
/// Drawing units. Straight runs of the width-keeping clean-up.
constexpr double kWidthLineTolerance = 0.001;

bool IsStraight(double bulge) {
  return zrcommon::CompareDbl(bulge, 0.0) == 0;
}

/// A segment whose ends coincide within 1e-6 has no shape: its bulge is read as 0, so that the
/// neighbouring segment alone decides what the joined segment looks like.
double ShapingBulge(const AcGePoint3d& from, const AcGePoint3d& to, double bulge) {
  return zrcommon::Compare(from, to) != 0 ? 0.0 : bulge;
}

/// The bulge of the one arc that follows two successive arcs of one circle: the tangent of the sum
/// of their quarter angles. Together they must turn less than a full circle, else no single arc
/// (and no bulge) can stand for them.
std::optional<double> MergedBulge(double first, double second) {
  const double denominator = 1.0 - first * second;
  if (!(denominator > 0.0)) return std::nullopt;
  return (first + second) / denominator;
}

/// The corner A -> B -> C of three successive vertices and how it is judged.
struct Corner {
  AcGePoint3d a, b, c;
  /// Stored bulges of A -> B and B -> C.
  double bulgeAB = 0.0, bulgeBC = 0.0;
};

struct CornerRules {
  /// How far C (or A) may lie off the line through the other two.
  double lineTol = 0.0;
  /// The straight test asks whether A lies on the line through C and B (otherwise C on A, B).
  bool lineFromC = false;
};

/// When B adds nothing, the bulge of the one segment A -> C that replaces A -> B -> C.
/// `outerSame` says that A and C are one point, so that two arcs through B would close a circle.
std::optional<double> JoinedBulge(const Corner& corner, const CornerRules& rules, bool outerSame) {
  const bool zeroAB = zrcommon::Compare(corner.a, corner.b) != 0;
  const double b1 = ShapingBulge(corner.a, corner.b, corner.bulgeAB);
  const double b2 = ShapingBulge(corner.b, corner.c, corner.bulgeBC);
  if (IsStraight(b1) && IsStraight(b2)) {
    const int collinear = rules.lineFromC ? ZrGeFun::IsSameLine(corner.c, corner.b, corner.a, rules.lineTol)
                                          : ZrGeFun::IsSameLine(corner.a, corner.b, corner.c, rules.lineTol);
    // A -> C keeps A's own straight bulge, or B's when A -> B had no length.
    if (collinear != 0) return zeroAB ? corner.bulgeBC : corner.bulgeAB;
  }
  if (ZrGeFun::IsSameArc(corner.a, corner.b, corner.c, b1, b2, kSameCircleTolerance) == 0)
    return std::nullopt;
  if (outerSame) return std::nullopt;
  return MergedBulge(b1, b2);
}

Corner CornerAt(const ZrDbPLine& polyline, int a, int b, int c) {
  Corner corner;
  polyline.getPointAt(a, corner.a);
  polyline.getPointAt(b, corner.b);
  polyline.getPointAt(c, corner.c);
  corner.bulgeAB = polyline.getBulgeAt(a);
  corner.bulgeBC = polyline.getBulgeAt(b);
  return corner;
}

/// Distance from `p` to the segment from `a` to `c` with `bulge`: to the chord in 3D for a straight
/// segment, to the circle in XY for an arc.
double DistanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& c, double bulge) {
  AcGePoint3d centre;
  if (!IsStraight(bulge) && ZrGeFun::GetOrigin({a.x, a.y}, {c.x, c.y}, bulge, centre) != 0) {
    const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
    return std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius);
  }
  const AcGeVector3d chord = c - a;
  const double squared = chord.lengthSqrd();
  const double along = squared > 0.0 ? std::clamp((p - a).dotProduct(chord) / squared, 0.0, 1.0) : 0.0;
  return p.distanceTo(a + chord * along);
}

/// The drawn vertices that each segment of the polyline being cleaned stands for: for each vertex,
/// named by its place in the list the clean-up started from, those removed from the segment that
/// starts there. A vertex goes only when it and every drawn vertex on either side of it stay
/// within the tolerance of the one segment that replaces them, so that a run of nearly collinear
/// vertices (the facets of a drawn arc) cannot creep away from what was drawn one corner at a time.
class DrawnPoints {
 public:
  explicit DrawnPoints(std::size_t count) : m_removed(count) {}

  /// Whether `gone`, of the corner a -> b -> c, and what a -> b and b -> c stand for lie within
  /// `tol` of the segment a -> c with `bulge`.
  bool Hold(const Corner& corner, std::size_t a, std::size_t b, const AcGePoint3d& gone, double bulge,
            double tol) const {
    const auto near = [&](const AcGePoint3d& p) {
      return DistanceToSegment(p, corner.a, corner.c, bulge) <= tol;
    };
    return near(gone) && std::all_of(m_removed[a].begin(), m_removed[a].end(), near) &&
           std::all_of(m_removed[b].begin(), m_removed[b].end(), near);
  }

  /// One of the vertices a and b of a corner went and `kept` (the other) starts the joined
  /// segment, which stands for `point` and what a -> b and b -> c stood for.
  void Join(std::size_t a, std::size_t b, std::size_t kept, const AcGePoint3d& point) {
    std::vector<AcGePoint3d>& first = m_removed[a];
    std::vector<AcGePoint3d>& second = m_removed[b];
    first.push_back(point);
    first.insert(first.end(), second.begin(), second.end());
    second.clear();
    if (kept != a) std::swap(first, second);
  }

 private:
  std::vector<std::vector<AcGePoint3d>> m_removed;
};

/// A vertex of the list being cleaned.
struct CleanVertex {
  AcGePoint3d point;
  double bulge = 0.0;
};
using CleanVertices = std::vector<CleanVertex>;

/// Scanning from the end, the earlier of two successive vertices that coincide goes, the later
/// being the nearest vertex after it that stays; then a last vertex that repeats the first goes
/// and the list becomes closed.
void DropRepeated(CleanVertices& vertices, int& closed, const AcGeTol& tol) {
  CleanVertices kept;  // from the end
  kept.reserve(vertices.size());
  kept.push_back(vertices.back());
  for (std::size_t i = vertices.size() - 1; i-- > 0;) {
    if (!kept.back().point.isEqualTo(vertices[i].point, tol)) kept.push_back(vertices[i]);
  }
  std::reverse(kept.begin(), kept.end());
  if (kept.front().point.isEqualTo(kept.back().point, tol)) {
    kept.pop_back();
    closed = 1;
  }
  vertices = std::move(kept);
}

/// Tests the corner at vertex b of `vertices` (a, b and c their places) and, when b adds nothing
/// and the joined segment keeps every drawn vertex it replaces within the tolerance, gives vertex
/// a the joined bulge. True when b goes. The merge pass removes only vertices between two that
/// stay, so what a -> b -> c stands for is every vertex between a and c, b among them, running
/// on past the last vertex to the first where c comes before a.
bool Merges(CleanVertices& vertices, std::size_t a, std::size_t b, std::size_t c, const CornerRules& rules,
            const AcGeTol& tol) {
  const Corner corner{vertices[a].point, vertices[b].point, vertices[c].point, vertices[a].bulge,
                      vertices[b].bulge};
  const std::optional<double> joined = JoinedBulge(corner, rules, corner.c.isEqualTo(corner.a, tol));
  if (!joined) return false;
  const std::size_t count = vertices.size();
  for (std::size_t i = (a + 1) % count; i != c; i = (i + 1) % count) {
    if (!(DistanceToSegment(vertices[i].point, corner.a, corner.c, *joined) <= rules.lineTol)) return false;
  }
  vertices[a].bulge = *joined;
  return true;
}

/// The merge pass in one sweep from the end: the corner at each vertex b, from the last but one
/// down to vertex 1, runs from its predecessor to the nearest vertex after b that stayed. Nothing
/// before b has gone yet, so b's place is also its index at removal. A closed list then tests
/// the corners at its last and at its first vertex once each.
void DropMerged(CleanVertices& vertices, int closed, const AcGeTol& tol, AcArray<int>& removed) {
  const std::size_t count = vertices.size();
  if (count < 3) return;
  const CornerRules inner{tol.equalPoint(), true};
  std::vector<std::size_t> kept{count - 1};  // from the end
  kept.reserve(count);
  for (std::size_t b = count - 2; b >= 1; --b) {
    if (Merges(vertices, b - 1, b, kept.back(), inner, tol)) {
      removed.append(static_cast<int>(b));
    } else {
      kept.push_back(b);
    }
  }
  kept.push_back(0);
  std::reverse(kept.begin(), kept.end());

  if (closed != 0) {
    const CornerRules wrap{tol.equalPoint(), false};
    std::size_t n = kept.size();
    if (n >= 3 && Merges(vertices, kept[n - 2], kept[n - 1], kept[0], wrap, tol)) {
      kept.pop_back();
      removed.append(static_cast<int>(n - 1));
    }
    n = kept.size();
    if (n >= 3 && Merges(vertices, kept[n - 1], kept[0], kept[1], wrap, tol)) {
      kept.erase(kept.begin());
      removed.append(0);
    }
  }
  CleanVertices survivors;
  survivors.reserve(kept.size());
  for (const std::size_t place : kept) survivors.push_back(vertices[place]);
  vertices = std::move(survivors);
}

/// Both passes of `RemoveVertexNotNeed` on a list of at least 3 vertices.
void CleanUp(CleanVertices& vertices, int& closed, const AcGeTol& tol, int passes, AcArray<int>& removed) {
  if ((passes & kRemoveRepeated) != 0) DropRepeated(vertices, closed, tol);
  if ((passes & kRemoveMerged) != 0) DropMerged(vertices, closed, tol, removed);
}

/// Removes vertex `index` with its width, where the list has one.
void RemoveWithWidth(ZrDbPLine& polyline, AcArray<double>& widths, int index) {
  polyline.removeVertexAt(index);
  if (index < widths.length()) widths.removeAt(index);
}

/// The width-keeping corner test at vertex b: when b adds nothing and the joined segment keeps
/// every drawn vertex it replaces within the tolerance, b goes and a takes the joined bulge, or,
/// when a and b coincide, a goes and b takes it. `places` holds, for each vertex, its place in the
/// polyline the clean-up started from. The removed index, if any.
std::optional<int> MergeCornerWithWidth(ZrDbPLine& polyline, AcArray<double>& widths, DrawnPoints& drawn,
                                        std::vector<std::size_t>& places, int a, int b, int c) {
  const CornerRules rules{kWidthLineTolerance, true};
  const Corner corner = CornerAt(polyline, a, b, c);
  const std::optional<double> joined = JoinedBulge(corner, rules, zrcommon::Compare(corner.a, corner.c) != 0);
  const bool keepA = zrcommon::Compare(corner.b, corner.a) == 0;
  const int kept = keepA ? a : b;
  const int gone = keepA ? b : a;
  const AcGePoint3d& point = keepA ? corner.b : corner.a;
  const auto placeOf = [&](int index) { return places[static_cast<std::size_t>(index)]; };
  if (!joined || !drawn.Hold(corner, placeOf(a), placeOf(b), point, *joined, rules.lineTol))
    return std::nullopt;
  polyline.setBulgeAt(kept, *joined);
  RemoveWithWidth(polyline, widths, gone);
  drawn.Join(placeOf(a), placeOf(b), placeOf(kept), point);
  places.erase(places.begin() + gone);
  return gone;
}

}  // namespace

int RemoveVertexNotNeed(ZrDbPLine& polyline, AcArray<int>& removed, AcGeTol tol, int passes) {
  const int count = polyline.numVerts();
  if (count < 3) return 1;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  int closed = 0;
  polyline.GetPoly(points, bulges, closed);
  CleanVertices vertices;
  vertices.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) vertices.push_back({points[i], bulges[i]});
  CleanUp(vertices, closed, tol, passes, removed);
  // Nothing went, so nothing changed: no bulge is joined and no ring closed without a removal.
  if (vertices.size() == static_cast<std::size_t>(count)) return 1;

  // The survivors written over the first records, the rest cut off: one pass, however many go.
  const int kept = static_cast<int>(vertices.size());
  for (int i = 0; i < kept; ++i) {
    polyline.setPointAt(i, vertices[static_cast<std::size_t>(i)].point);
    polyline.setBulgeAt(i, vertices[static_cast<std::size_t>(i)].bulge);
  }
  polyline.reset(1, kept);
  polyline.setClosed(closed);
  return 1;
}

int RemoveVertexNotNeed(ZrDbPLine& polyline, AcArray<int>& removed, int passes) {
  AcGeTol tol;
  tol.setEqualPoint(kRemoveVertexTolerance);
  return RemoveVertexNotNeed(polyline, removed, tol, passes);
}

int RemoveVertexNotNeed(ZrDbPLine& polyline, AcGeTol tol, int passes) {
  AcArray<int> scratch;
  return RemoveVertexNotNeed(polyline, scratch, tol, passes);
}

int RemoveVertexNotNeed(ZrDbPLine& polyline, int passes) {
  AcArray<int> scratch;
  return RemoveVertexNotNeed(polyline, scratch, passes);
}

int RemoveVertexNotNeedWithWidth(ZrDbPLine& polyline, AcArray<double>& widths) {
  if (polyline.numVerts() >= 2) {
    AcGePoint3d first;
    AcGePoint3d last;
    polyline.getStartPoint(first);
    polyline.getEndPoint(last);
    if (zrcommon::Compare(first, last) != 0) {
      RemoveWithWidth(polyline, widths, polyline.numVerts() - 1);
      polyline.setClosed(1);
    }
  }
  if (polyline.numVerts() < 3) return 1;

  const auto count = static_cast<std::size_t>(polyline.numVerts());
  DrawnPoints drawn(count);
  std::vector<std::size_t> places(count);
  for (std::size_t i = 0; i < count; ++i) places[i] = i;
  if (polyline.isClosed() == 0) {
    for (int i = polyline.numVerts() - 1; i >= 2; --i)
      MergeCornerWithWidth(polyline, widths, drawn, places, i - 2, i - 1, i);
    return 1;
  }
  // Cyclic scan: after a removal below the cursor, vertex C has moved down with it and is tested
  // again against its new predecessors.
  int i = polyline.numVerts() - 1;
  while (polyline.numVerts() >= 3 && i >= 0) {
    const int n = polyline.numVerts();
    const int b = (i + n - 1) % n;
    const int a = (b + n - 1) % n;
    const std::optional<int> gone = MergeCornerWithWidth(polyline, widths, drawn, places, a, b, i);
    if (!gone || *gone < i) --i;
  }
  return 1;
}

bool IsConterClock(const ZrDbPLine* polyline) {
  if (polyline == nullptr || polyline->isClosed() == 0) return false;
  // The shadow is cleaned as a list of its own: the caller's polyline stays as it is, and no
  // polyline is built only to be measured.
  const quoin::planar::XYShadow shadow(*polyline);
  CleanVertices cleaned;
  cleaned.reserve(static_cast<std::size_t>(shadow.numVerts()));
  for (int i = 0; i < shadow.numVerts(); ++i) cleaned.push_back({shadow.Point(i), shadow.Bulge(i)});
  int closed = shadow.isClosed();
  if (cleaned.size() >= 3) {
    AcGeTol tol;
    tol.setEqualPoint(kRemoveVertexTolerance);
    AcArray<int> scratch;
    CleanUp(cleaned, closed, tol, kRemoveBoth, scratch);
  }
  const int count = static_cast<int>(cleaned.size());
  if (count < 2) return true;
  const auto at = [&](int i) -> const CleanVertex& { return cleaned[static_cast<std::size_t>(i)]; };
  const double area = quoin::SignedRingArea(
      count, [&](int i) { return AcGePoint3d(at(i).point.x, at(i).point.y, 0.0); },
      [&](int i) { return at(i).bulge; });
  if (count == 2 && area == 0.0) return true;
  return area > 0.0;
}

}  // namespace ZrPoly
