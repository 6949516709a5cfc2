// Offsets of polylines: every segment moved sideways by its own distance and its neighbours made
// to meet again; and the band that a border sweeps when it is widened to both sides.
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace ZrPoly {

namespace {

/// Drawing units. Moved neighbours whose ends lie this close on every axis still touch there.
constexpr double kTouchTolerance = 1e-6;
/// Drawing units. A segment of an open polyline no longer than this has no direction to move in.
constexpr double kShortestOpenSegment = 1e-5;
/// Drawing units. A band with a side shorter than this is no band.
constexpr double kShortestBandSide = 1.0;

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using BorderVector = std::vector<CGeBorder>;
using PointVector = std::vector<AcGePoint3d>;

AcGePoint3d OnZ0(const AcGePoint2d& point) {
  return AcGePoint3d(point.x, point.y, 0.0);
}

/// The vertices of a polyline in XY (z = 0) with their bulges.
struct Vertices {
  PointVector points;
  std::vector<double> bulges;

  int Count() const { return static_cast<int>(points.size()); }
};

Vertices ReadInXY(const ZrDbPLine& polyline) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  int closed = 0;
  polyline.GetPoly(points, bulges, closed);
  Vertices vertices;
  vertices.points.reserve(static_cast<std::size_t>(points.length()));
  for (const AcGePoint2d& point : points) vertices.points.push_back(OnZ0(point));
  vertices.bulges.assign(bulges.begin(), bulges.end());
  return vertices;
}

bool IsFinite(const AcGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

/// A distance that is not finite would leave its border where it was, and a coordinate or bulge
/// that is not finite leaves no corner near it meaningful: neither gives an offset.
bool AllFinite(const Vertices& vertices, const AcArray<double>& distances) {
  for (const AcGePoint3d& point : vertices.points) {
    if (!IsFinite(point)) return false;
  }
  for (double bulge : vertices.bulges) {
    if (!std::isfinite(bulge)) return false;
  }
  for (double distance : distances) {
    if (!std::isfinite(distance)) return false;
  }
  return true;
}

/// The borders of the segments, each moved by its distance along its chord's left normal. An
/// arc moved onto or past its centre still moves, and comes back inside out. An open polyline's
/// segment no longer than `kShortestOpenSegment` gives nothing.
std::optional<BorderVector> MovedSegments(const Vertices& vertices, const AcArray<double>& distances,
                                          bool closed) {
  const int count = vertices.Count();
  const int segments = closed ? count : count - 1;
  BorderVector moved;
  moved.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const AcGePoint3d& begin = vertices.points[static_cast<std::size_t>(i)];
    const AcGePoint3d& end = vertices.points[static_cast<std::size_t>((i + 1) % count)];
    if (!closed && !(begin.distanceTo(end) > kShortestOpenSegment)) return std::nullopt;
    CGeBorder border(begin, end, vertices.bulges[static_cast<std::size_t>(i)]);
    border.MoveByZoom(border.GetLeftVector(), distances[i]);
    moved.push_back(border);
  }
  return moved;
}

/// The moved borders with the connectors bridging neighbours that cannot meet, and the corners in
/// the order they were found: one for each pair of neighbours, the two ends of a connector for a
/// bridged pair.
struct Joined {
  BorderVector borders;
  PointVector corners;
};

/// Which of two points lies nearer to `to`: 0 or 1, the first on a tie.
int NearerOfTwo(const AcArray<AcGePoint3d>& two, const AcGePoint3d& to) {
  return two[1].distanceTo(to) < two[0].distanceTo(to) ? 1 : 0;
}

/// Walks the pairs of neighbouring moved borders, the last with the first on a ring. Neighbours
/// that still touch meet where they touch; others meet where their lines or circles cross, at the
/// crossing nearer to the vertex the two segments shared. Both ends touching closes only a ring of
/// two borders; parallel neighbours get a connector, except on an open polyline where one of them
/// is an arc. Nothing comes back when the walk gives up.
std::optional<Joined> JoinNeighbours(const BorderVector& moved, const PointVector& vertices, bool closed) {
  const int count = static_cast<int>(moved.size());
  const int pairs = closed ? count : count - 1;
  Joined joined;
  joined.borders.reserve(2 * static_cast<std::size_t>(count));
  joined.corners.reserve(2 * static_cast<std::size_t>(count));
  for (int i = 0; i < pairs; ++i) {
    const CGeBorder& first = moved[static_cast<std::size_t>(i)];
    const CGeBorder& second = moved[static_cast<std::size_t>((i + 1) % count)];
    const AcGePoint3d& shared = vertices[static_cast<std::size_t>((i + 1) % vertices.size())];
    joined.borders.push_back(first);

    AcArray<AcGePoint3d> touching;
    first.IsJoinWith(second, touching, kTouchTolerance);
    if (touching.length() == 2) {
      if (!closed || count != 2 || i != 0) return std::nullopt;
      // A ring of two borders, a circle say: both joints are found at once.
      const int nearer = NearerOfTwo(touching, shared);
      joined.corners.push_back(touching[nearer]);
      joined.corners.push_back(touching[1 - nearer]);
      joined.borders.push_back(second);
      return joined;
    }
    if (touching.length() == 1) {
      joined.corners.push_back(touching[0]);
      continue;
    }

    AcArray<AcGePoint3d> crossings;
    first.IntersectExtendBoth(second, crossings);
    if (crossings.length() == 2) {
      joined.corners.push_back(crossings[NearerOfTwo(crossings, shared)]);
    } else if (!crossings.isEmpty()) {
      joined.corners.push_back(crossings[0]);
    } else {
      if (!closed && (first.IsArc() != 0 || second.IsArc() != 0)) return std::nullopt;
      joined.borders.emplace_back(first.GetPointEnd(), second.GetPointBegin(), 0.0);
      joined.corners.push_back(first.GetPointEnd());
      joined.corners.push_back(second.GetPointBegin());
    }
  }
  if (!closed) joined.borders.push_back(moved.back());
  return joined;
}

/// The angle an arc turns from its begin to pt, about its centre in its own sense, in [0, 2pi)
/// except that the half of the gap behind the begin counts negative. It holds for arcs of any
/// size, also those too short to have a parameter of their own.
double TurnFromBegin(const CGeBorder& arc, const AcGePoint3d& centre, const AcGePoint3d& pt) {
  const AcGePoint3d begin = arc.GetPointBegin();
  const double fromX = begin.x - centre.x;
  const double fromY = begin.y - centre.y;
  const double toX = pt.x - centre.x;
  const double toY = pt.y - centre.y;
  double turn = std::atan2(fromX * toY - fromY * toX, fromX * toX + fromY * toY);
  if (arc.GetBulge() < 0.0) turn = -turn;
  if (turn < 0.0) turn += kTwoPi;
  if (turn > kPi + 0.5 * arc.GetAngle()) turn -= kTwoPi;
  return turn;
}

/// The bulge of the moved border re-fitted between two corners on its carrier. Corners that keep
/// their order along the arc give the part between them in the arc's own sense; corners that have
/// crossed over give the short way back, as a straight border runs back between crossed corners,
/// rather than nearly the whole circle.
double BulgeBetweenCorners(const CGeBorder& border, const AcGePoint3d& from, const AcGePoint3d& to) {
  if (border.IsArc() == 0) return 0.0;
  AcGePoint3d centre;
  // An arc shrunk to a point has no circle left to follow.
  if (border.GetPointCent(centre) == 0) return 0.0;
  const double turn = TurnFromBegin(border, centre, to) - TurnFromBegin(border, centre, from);
  const double bulge = std::tan(turn / 4.0);
  return border.GetBulge() < 0.0 ? -bulge : bulge;
}

/// Writes `out` from the points of the result and the borders running between them; the borders
/// of an open result end at the last point, those of a ring at the first.
void WriteOutline(const BorderVector& borders, const PointVector& points, ZrDbPLine& out) {
  const std::size_t count = borders.size();
  AcArray<AcGePoint2d> outPoints(static_cast<int>(points.size()));
  AcArray<double> outBulges(static_cast<int>(count));
  for (const AcGePoint3d& point : points) outPoints.append(AcGePoint2d(point.x, point.y));
  for (std::size_t k = 0; k < count; ++k) {
    outBulges.append(BulgeBetweenCorners(borders[k], points[k], points[(k + 1) % points.size()]));
  }
  AssignPoly(outPoints, outBulges, out);
}

/// For each vertex of `cleaned`, the index of the vertex of `source` that it is. The clean-up of
/// repeated vertices removes vertices and keeps the others bit for bit, and of a run of repeats
/// the last one stays; so walking both lists from their ends and taking, for each vertex kept, the
/// latest source vertex at exactly its point finds the very vertex that stayed. Nothing when a
/// vertex cannot be found.
std::optional<std::vector<int>> SourceIndexes(const ZrDbPLine& source, const ZrDbPLine& cleaned) {
  std::vector<int> indexes(static_cast<std::size_t>(cleaned.numVerts()));
  int next = source.numVerts() - 1;
  for (int k = cleaned.numVerts() - 1; k >= 0; --k) {
    AcGePoint3d kept;
    cleaned.getPointAt(k, kept);
    AcGePoint3d candidate;
    for (; next >= 0; --next) {
      source.getPointAt(next, candidate);
      if (candidate.x == kept.x && candidate.y == kept.y && candidate.z == kept.z) break;
    }
    if (next < 0) return std::nullopt;
    indexes[static_cast<std::size_t>(k)] = next--;
  }
  return indexes;
}

}  // namespace

int MovePoly(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out) {
  const int count = polyline.numVerts();
  const bool closed = polyline.isClosed() != 0;
  if (distances.length() != (closed ? count : count - 1)) return 0;

  ZrDbPLine cleaned;
  AssignPoly(polyline, cleaned);
  RemoveVertexNotNeed(cleaned, kRemoveRepeated);
  // The clean-up closes an open polyline that ends where it starts; its closing segment would
  // need a distance that the caller never gave.
  if (!closed && cleaned.isClosed() != 0) return 0;
  const std::optional<std::vector<int>> sources = SourceIndexes(polyline, cleaned);
  if (!sources) return 0;

  const int segments = closed ? cleaned.numVerts() : cleaned.numVerts() - 1;
  AcArray<double> cleanedDistances(segments > 0 ? segments : 0);
  for (int k = 0; k < segments; ++k)
    cleanedDistances.append(distances[(*sources)[static_cast<std::size_t>(k)]]);
  return closed ? MovePoly_Close(cleaned, cleanedDistances, out)
                : MovePoly_NotClose(cleaned, cleanedDistances, out);
}

int MovePoly_NotClose(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out) {
  const int count = polyline.numVerts();
  if (count < 2 || distances.length() != count - 1) return 0;
  const Vertices vertices = ReadInXY(polyline);
  if (!AllFinite(vertices, distances)) return 0;
  const std::optional<BorderVector> moved = MovedSegments(vertices, distances, false);
  if (!moved) return 0;
  const std::optional<Joined> joined = JoinNeighbours(*moved, vertices.points, false);
  if (!joined) return 0;

  // The ends are the feet of the polyline's own ends on the first and last moved segment.
  PointVector points;
  points.reserve(joined->corners.size() + 2);
  AcGePoint3d start;
  moved->front().GetClosestPoint(vertices.points.front(), start);
  AcGePoint3d end;
  moved->back().GetClosestPoint(vertices.points.back(), end);
  points.push_back(start);
  points.insert(points.end(), joined->corners.begin(), joined->corners.end());
  points.push_back(end);
  WriteOutline(joined->borders, points, out);
  return 1;
}

int MovePoly_Close(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out) {
  const int count = polyline.numVerts();
  if (polyline.isClosed() == 0 || count < 2 || distances.length() != count) return 0;
  const Vertices vertices = ReadInXY(polyline);
  if (!AllFinite(vertices, distances)) return 0;
  const std::optional<BorderVector> moved = MovedSegments(vertices, distances, true);
  if (!moved) return 0;
  const std::optional<Joined> joined = JoinNeighbours(*moved, vertices.points, true);
  if (!joined || joined->corners.size() < 2) return 0;

  // Each corner is where the next border begins, so the ring of points starts with the corner
  // that closes it, the last one found.
  PointVector points;
  points.reserve(joined->corners.size());
  points.push_back(joined->corners.back());
  points.insert(points.end(), joined->corners.begin(), joined->corners.end() - 1);
  WriteOutline(joined->borders, points, out);
  return 1;
}

int MoveSimplePoly(const ZrDbPLine& polyline, double distance, ZrDbPLine& out) {
  const int count = polyline.numVerts();
  if (count < 2) return 0;
  const int segments = polyline.isClosed() != 0 ? count : count - 1;
  AcArray<double> distances(segments);
  for (int i = 0; i < segments; ++i) distances.append(distance);
  return MovePoly(polyline, distances, out);
}

int MoveSimplePoly_Spec(const ZrDbPLine& polyline, double distance, ZrDbPLine& out) {
  return MoveSimplePoly(polyline, IsConterClock(&polyline) ? -distance : distance, out);
}

int GenByBorderMove(const CGeBorder& border, double left, double right, ZrDbPLine& out) {
  out.reset(0, 0);
  const AcGeVector3d leftward = border.GetLeftVector();
  CGeBorder leftCopy(border);
  CGeBorder rightCopy(border);
  if (leftCopy.MoveByZoom(leftward, left) == 0 || rightCopy.MoveByZoom(-leftward, right) == 0) return 0;

  const AcGePoint2d corners[] = {
      {rightCopy.GetPointBegin().x, rightCopy.GetPointBegin().y},
      {rightCopy.GetPointEnd().x, rightCopy.GetPointEnd().y},
      {leftCopy.GetPointEnd().x, leftCopy.GetPointEnd().y},
      {leftCopy.GetPointBegin().x, leftCopy.GetPointBegin().y},
  };
  for (int i = 0; i < 4; ++i) {
    // Written so that a side that is not a number is refused as well.
    if (!(corners[i].distanceTo(corners[(i + 1) % 4]) >= kShortestBandSide)) return 0;
  }
  const AcArray<AcGePoint2d> points{corners[0], corners[1], corners[2], corners[3]};
  const AcArray<double> bulges{border.GetBulge(), 0.0, -border.GetBulge(), 0.0};
  AssignPoly(points, bulges, out);
  return 1;
}

}  // namespace ZrPoly
