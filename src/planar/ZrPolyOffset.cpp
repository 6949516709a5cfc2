// Offsets of polylines: every segment moved sideways by its own distance, its neighbours made to
// meet again on their lines and circles, and the parts that the move turned inside out cut away;
// and the band that a border sweeps when it is widened to both sides.
#include "planar/ZrPolyOffsetLoops.h"

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <cmath>
#include <optional>
#include <vector>

namespace ZrPoly {

namespace {

using quoin::planar::offset::CarrierCrossings;
using quoin::planar::offset::kTouchTolerance;
using quoin::planar::offset::OffsetLoop;
using quoin::planar::offset::Piece;
using quoin::planar::offset::PieceList;
using quoin::planar::offset::TurnFromBegin;
using quoin::planar::offset::TwoPoints;

/// Drawing units. A segment of an open polyline no longer than this has no direction to move in.
constexpr double kShortestOpenSegment = 1e-5;
/// Drawing units. A band with a side shorter than this is no band.
constexpr double kShortestBandSide = 1.0;

/// The vertices of a polyline in XY with their bulges, relative to its first vertex so that site
/// coordinates lose no digits.
struct Vertices {
  AcGePoint2d origin;
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;

  int Count() const { return static_cast<int>(points.size()); }
};

/// The polyline's XY shadow, where its offset is written.
Vertices ReadLocal(const ZrDbPLine& polyline) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  int closed = 0;
  GetPlPtAndBugle(polyline, points, bulges, closed);
  Vertices vertices;
  if (!points.isEmpty()) vertices.origin = points[0];
  vertices.points.reserve(static_cast<std::size_t>(points.length()));
  for (const AcGePoint2d& point : points)
    vertices.points.push_back(AcGePoint2d::kOrigin + (point - vertices.origin));
  vertices.bulges.assign(bulges.begin(), bulges.end());
  return vertices;
}

bool IsFinite(const AcGePoint2d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

/// A distance that is not finite would leave its segment where it was, and a coordinate or bulge
/// that is not finite leaves no corner near it meaningful: neither gives an offset.
bool AllFinite(const Vertices& vertices, const AcArray<double>& distances) {
  if (!IsFinite(vertices.origin)) return false;
  for (const AcGePoint2d& point : vertices.points) {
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

bool IsArcBulge(double bulge) {
  return zrcommon::CompareDbl(bulge, 0.0) != 0;
}

/// Segment i of the polyline with its distance, on its line or circle; nothing for one whose
/// ends coincide, which has neither.
std::optional<Piece> SegmentAt(const Vertices& vertices, int i, double distance) {
  const AcGePoint2d& begin = vertices.points[static_cast<std::size_t>(i)];
  const AcGePoint2d& end = vertices.points[static_cast<std::size_t>((i + 1) % vertices.Count())];
  const AcGeVector2d chord = end - begin;
  const double length = chord.length();
  if (!(length > 0.0)) return std::nullopt;
  Piece segment{begin, end, vertices.bulges[static_cast<std::size_t>(i)], {}, distance};
  const AcGeVector2d left(-chord.y / length, chord.x / length);
  if (IsArcBulge(segment.bulge)) {
    // With b the bulge and c the chord: the centre lies c (1 - b^2) / 4b to the chord's left of
    // its middle, at the radius c (1 + b^2) / 4|b|.
    const double b = segment.bulge;
    segment.carrier.isArc = true;
    segment.carrier.origin = begin + chord * 0.5 + left * (length * (1.0 - b * b) / (4.0 * b));
    segment.carrier.radius = length * (1.0 + b * b) / (4.0 * std::abs(b));
    segment.carrier.clockwise = b < 0.0;
  } else {
    segment.bulge = 0.0;
    segment.carrier.origin = begin;
    segment.carrier.direction = chord / length;
  }
  return segment;
}

/// The segment moved to its left by its distance: a straight one parallel to itself, an arc to
/// the concentric arc whose radius changes by the distance (its left is its inside when it turns
/// counter-clockwise). Nothing for an arc that the move takes onto or past its centre: it has
/// turned inside out.
std::optional<Piece> MovedToTheLeft(const Piece& segment) {
  Piece moved = segment;
  if (!segment.carrier.isArc) {
    const AcGeVector2d shift =
        AcGeVector2d(-segment.carrier.direction.y, segment.carrier.direction.x) * segment.distance;
    moved.begin += shift;
    moved.end += shift;
    moved.carrier.origin += shift;
    return moved;
  }
  const double radius = segment.carrier.radius - (segment.bulge > 0.0 ? segment.distance : -segment.distance);
  if (!(radius > kTouchTolerance)) return std::nullopt;
  const double scale = radius / segment.carrier.radius;
  const AcGePoint2d& centre = segment.carrier.origin;
  moved.begin = centre + (segment.begin - centre) * scale;
  moved.end = centre + (segment.end - centre) * scale;
  moved.carrier.radius = radius;
  return moved;
}

/// A moved segment and the vertices of the source it was moved from.
struct Moved {
  Piece piece;
  AcGePoint2d from;
  AcGePoint2d to;
};

/// The source's segments with their distances, and the moved segments that are left: those of
/// arcs turned inside out drop out, so that their neighbours meet each other. An open polyline
/// gives nothing when a segment is no longer than `kShortestOpenSegment` or an end segment turns
/// inside out.
struct Movement {
  PieceList source;
  std::vector<Moved> moved;
};

std::optional<Movement> MoveSegments(const Vertices& vertices, const AcArray<double>& distances,
                                     bool closed) {
  const int count = vertices.Count();
  const int segments = closed ? count : count - 1;
  Movement movement;
  movement.source.reserve(static_cast<std::size_t>(segments));
  movement.moved.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const AcGePoint2d& begin = vertices.points[static_cast<std::size_t>(i)];
    const AcGePoint2d& end = vertices.points[static_cast<std::size_t>((i + 1) % count)];
    if (!closed && !(begin.distanceTo(end) > kShortestOpenSegment)) return std::nullopt;
    const std::optional<Piece> segment = SegmentAt(vertices, i, distances[i]);
    if (!segment) continue;
    movement.source.push_back(*segment);
    if (const std::optional<Piece> moved = MovedToTheLeft(*segment)) {
      movement.moved.push_back({*moved, begin, end});
    } else if (!closed && (i == 0 || i == segments - 1)) {
      return std::nullopt;
    }
  }
  return movement;
}

/// The moved segments with the connectors bridging neighbours that cannot meet, and the corners in
/// the order they were found: one for each pair of neighbours, the two ends of a connector for a
/// bridged pair.
struct Joined {
  PieceList borders;
  std::vector<AcGePoint2d> corners;
};

/// Which of two points lies nearer to `to`: 0 or 1, the first on a tie.
int NearerOfTwo(const TwoPoints& two, const AcGePoint2d& to) {
  return two[1].distanceTo(to) < two[0].distanceTo(to) ? 1 : 0;
}

bool Touch(const AcGePoint2d& a, const AcGePoint2d& b) {
  return std::abs(a.x - b.x) < kTouchTolerance && std::abs(a.y - b.y) < kTouchTolerance;
}

/// The ends of `first` that touch an end of `second`: its begin, then its end.
TwoPoints TouchingEnds(const Piece& first, const Piece& second) {
  TwoPoints touching;
  for (const AcGePoint2d& end : {first.begin, first.end}) {
    if (Touch(end, second.begin) || Touch(end, second.end)) touching.Add(end);
  }
  return touching;
}

/// A straight border from the end of `first` to the begin of `second`. It is moved as far as the
/// nearer of the two, when both are moved the same way.
Piece Connector(const Piece& first, const Piece& second) {
  Piece connector{first.end, second.begin, 0.0, {}, 0.0};
  const AcGeVector2d chord = second.begin - first.end;
  const double length = chord.length();
  connector.carrier.origin = first.end;
  if (length > 0.0) connector.carrier.direction = chord / length;
  if (first.distance * second.distance > 0.0) {
    connector.distance =
        std::abs(first.distance) < std::abs(second.distance) ? first.distance : second.distance;
  }
  return connector;
}

/// Walks the pairs of neighbouring moved segments, the last with the first on a ring. Neighbours
/// that still touch meet where they touch; others meet where their lines or circles cross, however
/// short the segments, at the crossing nearer to the source between them. Both ends touching
/// closes only a ring of two; neighbours that never meet get a connector, except on an open
/// polyline where one of them is an arc. Nothing comes back when the walk gives up.
std::optional<Joined> JoinNeighbours(const std::vector<Moved>& moved, bool closed) {
  const int count = static_cast<int>(moved.size());
  const int pairs = closed ? count : count - 1;
  Joined joined;
  joined.borders.reserve(2 * static_cast<std::size_t>(count));
  joined.corners.reserve(2 * static_cast<std::size_t>(count));
  for (int i = 0; i < pairs; ++i) {
    const Moved& first = moved[static_cast<std::size_t>(i)];
    const Moved& second = moved[static_cast<std::size_t>((i + 1) % count)];
    // The vertex the two shared, or the middle of the run of segments that dropped out between.
    const AcGePoint2d shared = first.to + (second.from - first.to) * 0.5;
    joined.borders.push_back(first.piece);

    const TwoPoints touching = TouchingEnds(first.piece, second.piece);
    if (touching.count == 2) {
      if (!closed || count != 2 || i != 0) return std::nullopt;
      // A ring of two borders, a circle say: both joints are found at once.
      const int nearer = NearerOfTwo(touching, shared);
      joined.corners.push_back(touching[nearer]);
      joined.corners.push_back(touching[1 - nearer]);
      joined.borders.push_back(second.piece);
      return joined;
    }
    if (touching.count == 1) {
      joined.corners.push_back(touching[0]);
      continue;
    }

    const TwoPoints crossings = CarrierCrossings(first.piece.carrier, second.piece.carrier);
    if (crossings.count == 2) {
      joined.corners.push_back(crossings[NearerOfTwo(crossings, shared)]);
    } else if (crossings.count == 1) {
      joined.corners.push_back(crossings[0]);
    } else {
      if (!closed && (first.piece.carrier.isArc || second.piece.carrier.isArc)) return std::nullopt;
      joined.borders.push_back(Connector(first.piece, second.piece));
      joined.corners.push_back(first.piece.end);
      joined.corners.push_back(second.piece.begin);
    }
  }
  if (!closed) joined.borders.push_back(moved.back().piece);
  return joined;
}

/// Re-fits the border between two corners on its carrier. Corners that keep their order along an
/// arc give the part between them in the arc's own sense; corners that have crossed over give the
/// short way back, as a straight border runs back between crossed corners, rather than nearly the
/// whole circle.
void FitBetween(Piece& border, const AcGePoint2d& from, const AcGePoint2d& to) {
  if (border.carrier.isArc) {
    const double bulge = std::tan((TurnFromBegin(border, to) - TurnFromBegin(border, from)) / 4.0);
    border.bulge = border.bulge < 0.0 ? -bulge : bulge;
  }
  border.begin = from;
  border.end = to;
}

/// The raw offset: each border re-fitted between its corners, those of an open one ending at the
/// last point, those of a ring at the first.
PieceList RawOffset(PieceList borders, const std::vector<AcGePoint2d>& points) {
  for (std::size_t k = 0; k < borders.size(); ++k)
    FitBetween(borders[k], points[k], points[(k + 1) % points.size()]);
  return borders;
}

/// Writes `out` from the pieces of the offset, moved back from the local origin.
void WriteOutline(const PieceList& pieces, bool closed, const AcGePoint2d& origin, ZrDbPLine& out) {
  AcArray<AcGePoint2d> points(static_cast<int>(pieces.size()) + 1);
  AcArray<double> bulges(static_cast<int>(pieces.size()));
  for (const Piece& piece : pieces) {
    points.append(origin + piece.begin.asVector());
    bulges.append(piece.bulge);
  }
  if (!closed && !pieces.empty()) points.append(origin + pieces.back().end.asVector());
  AssignPoly(points, bulges, out);
}

/// The offset of the polyline read into `vertices`: the segments moved, joined, and the raw
/// offset cut at its own crossings down to the one loop or path that is the offset.
std::optional<PieceList> Offset(const Vertices& vertices, const AcArray<double>& distances, bool closed) {
  const std::optional<Movement> movement = MoveSegments(vertices, distances, closed);
  if (!movement || movement->moved.size() < (closed ? 2u : 1u)) return std::nullopt;
  std::optional<Joined> joined = JoinNeighbours(movement->moved, closed);
  if (!joined) return std::nullopt;

  std::vector<AcGePoint2d> points;
  points.reserve(joined->corners.size() + 2);
  if (closed) {
    if (joined->corners.size() < 2) return std::nullopt;
    // Each corner is where the next border begins, so the ring of points starts with the corner
    // that closes it, the last one found.
    points.push_back(joined->corners.back());
    points.insert(points.end(), joined->corners.begin(), joined->corners.end() - 1);
  } else {
    points.push_back(movement->moved.front().piece.begin);
    points.insert(points.end(), joined->corners.begin(), joined->corners.end());
    points.push_back(movement->moved.back().piece.end);
  }
  return OffsetLoop(RawOffset(std::move(joined->borders), points), movement->source, closed);
}

int OffsetInto(const ZrDbPLine& polyline, const AcArray<double>& distances, bool closed, ZrDbPLine& out) {
  const Vertices vertices = ReadLocal(polyline);
  if (!AllFinite(vertices, distances)) return 0;
  const std::optional<PieceList> offset = Offset(vertices, distances, closed);
  if (!offset || offset->empty()) return 0;
  WriteOutline(*offset, closed, vertices.origin, out);
  return 1;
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
  return OffsetInto(polyline, distances, false, out);
}

int MovePoly_Close(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out) {
  const int count = polyline.numVerts();
  if (polyline.isClosed() == 0 || count < 2 || distances.length() != count) return 0;
  return OffsetInto(polyline, distances, true, out);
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
