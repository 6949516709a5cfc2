// The pieces of a polyline offset and what is done with them once the moved segments are joined:
// where their lines and circles meet, and how the raw offset is cut at its own crossings into
// the loops that are the offset. Everything here is in local coordinates, near the origin.
#pragma once

#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGeVector2d.h>

#include <optional>
#include <vector>

namespace quoin::planar::offset {

/// Drawing units. Ends of moved segments this close on every axis still touch there; carriers
/// this near to meeting meet; crossings this close are one; a loop enclosing less than this
/// times its length holds nothing.
constexpr double kTouchTolerance = 1e-6;

/// The whole line or circle a piece lies on, run the way its segment of the source runs.
struct Carrier {
  bool isArc = false;
  AcGePoint2d origin;      ///< a point of the line, or the centre of the circle
  AcGeVector2d direction;  ///< the line's unit direction
  double radius = 0.0;     ///< the circle's radius
  bool clockwise = false;  ///< whether the circle is run clockwise
};

/// Up to two points, in the order found.
struct TwoPoints {
  int count = 0;
  AcGePoint2d points[2];

  void Add(const AcGePoint2d& point) { points[count++] = point; }
  const AcGePoint2d& operator[](int i) const { return points[i]; }
  const AcGePoint2d* begin() const { return points; }
  const AcGePoint2d* end() const { return points + count; }
};

/// The points where two carriers meet: none, one (they touch) or two. Parallel lines and
/// concentric circles meet nowhere, also when they coincide.
TwoPoints CarrierCrossings(const Carrier& a, const Carrier& b);

/// One straight or arc segment, from `begin` to `end` with `bulge`, on `carrier` (the circle of
/// an arc, the line of a straight one), and the distance it is moved by (or was moved by) from
/// its segment of the source.
struct Piece {
  AcGePoint2d begin;
  AcGePoint2d end;
  double bulge = 0.0;
  Carrier carrier;
  double distance = 0.0;
};
using PieceList = std::vector<Piece>;

/// The piece's point at parameter t in [0, 1], proportional to length.
AcGePoint2d PointAt(const Piece& piece, double t);

/// The angle an arc turns from its begin to `point` of its circle, about its centre in its own
/// sense, in [0, 2pi) except that the half of the gap behind the begin counts negative. It holds
/// for arcs of any size, also those too short to have a parameter of their own.
double TurnFromBegin(const Piece& arc, const AcGePoint2d& point);

/// The offset out of its raw form `raw` (the moved segments joined in order, each piece ending
/// where the next begins; on a ring the last ends where the first begins), cut at its own
/// crossings. A piece that comes nearer to a segment of `source` than the smaller of their two
/// distances (near a vertex, than the smallest of those of the segments meeting there), less
/// `kTouchTolerance`, lies where no offset can be; distances that differ in sign are not set
/// against each other.
/// - On a ring, of the loops that lie nowhere too near, the one that runs the way `source` does
///   and bounds what they cover is the answer (a loop of that sense inside it only covers its
///   inside twice over); none, several, or a loop of the other sense that leaves its inside
///   uncovered (a hole, which one ring cannot hold) give nothing.
/// - On an open path, the loops that come too near are cut out and the path that is left is the
///   answer, unless it comes too near itself.
std::optional<PieceList> OffsetLoop(PieceList raw, const PieceList& source, bool closed);

}  // namespace quoin::planar::offset
