// Recognition of the rectangle and of the L and T sections.
#include <quoin/section/CGeoTypeManage.h>

#include "section/Recognition.h"

#include <cmath>

using quoin::recognition::EdgeRing;
using quoin::recognition::FoldedAngle;
using quoin::recognition::kPi;
using quoin::recognition::kTwoPi;
using quoin::recognition::LineMeets;
using quoin::recognition::Place;
using quoin::recognition::SetParams;

namespace {

/// The angle between the edge's direction and the X axis, folded into [0, pi/2].
double OffAxis(const AcGeVector2d& direction) {
  const double angle = direction.angleTo(AcGeVector2d::kXAxis);
  return angle > kPi / 2 ? kPi - angle : angle;
}

/// Of edges `first`, first + 2, ..., the longest; a later edge wins only when strictly longer.
int Longest(const EdgeRing& ring, int first) {
  int pick = first;
  for (int i = first + 2; i < ring.Count(); i += 2) {
    if (ring.L(i) > ring.L(pick)) pick = i;
  }
  return pick;
}

/// The sum of the rounded lengths of edges `first`, first + 2, ... other than `skip`.
double OthersOfParity(const EdgeRing& ring, int first, int skip) {
  double sum = 0.0;
  for (int i = first; i < ring.Count(); i += 2) {
    if (i != skip) sum += ring.L(i);
  }
  return sum;
}

/// The end of edge `along` nearer to edge `other` (the end unless the start is strictly nearer),
/// and the vector along the edge away from it.
struct Corner {
  AcGePoint2d point;
  AcGeVector2d away;
};

Corner CornerTowards(const EdgeRing& ring, int along, int other) {
  const AcGeLineSeg2d& edge = ring.Edge(along);
  const AcGeLineSeg2d& target = ring.Edge(other);
  if (target.distanceTo(edge.startPoint()) < target.distanceTo(edge.endPoint())) {
    return {edge.startPoint(), edge.endPoint() - edge.startPoint()};
  }
  return {edge.endPoint(), edge.startPoint() - edge.endPoint()};
}

}  // namespace

bool CGeoTypeManage::CreateRectangeParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 4);
  // Sides square to each other within the angle tolerance may still lean by tens of units over a
  // wall's length: a corner moved across a long side shows only as opposite sides of unequal length.
  if (std::abs(ring.L(0) - ring.L(2)) > s_LenTol || std::abs(ring.L(1) - ring.L(3)) > s_LenTol) return false;
  // The width is the side nearer to the X axis; on a tie, edge 0.
  const bool second = OffAxis(ring.Dir(1)) < OffAxis(ring.Dir(0));
  const int along = second ? 1 : 0;
  SetParams(param, CGeoTypeParam::kGeoRectangle, {ring.L(along), ring.L(1 - along)});
  const AcGePoint2d centre = ring.Mid(0) + (ring.Mid(2) - ring.Mid(0)) / 2;
  // The turn is read off the longer side, whose direction a coarse grid disturbs least.
  AcGeVector2d width = ring.Dir(along);
  if (ring.Length(1 - along) > ring.Length(along)) {
    const AcGeVector2d length = ring.Dir(1 - along);
    width.set(-length.y, length.x);
    if (width.dotProduct(ring.Dir(along)) < 0) width.negate();
  }
  Place(param, centre, FoldedAngle(width), false);
  return true;
}

bool CGeoTypeManage::CreateLParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 6);
  // The two long outer sides, one of each direction, meet at the outer corner.
  const int e = Longest(ring, 0);
  const int o = Longest(ring, 1);
  const bool cornerAtStart = e > o || (e == 0 && o == 5);
  if (!(std::abs(e - o) == 1 || (e == 0 && o == 5))) return false;
  if (std::abs(ring.L(e) - OthersOfParity(ring, 0, e)) > s_LenTol) return false;
  if (std::abs(ring.L(o) - OthersOfParity(ring, 1, o)) > s_LenTol) return false;

  // A: width of the leg along o; C: width of the leg along e; B, D: the inner sides of those legs.
  double a, b, c, d;
  if (cornerAtStart) {
    a = ring.L(e + 4);
    b = ring.L(e + 2);
    c = ring.L(e + 1);
    d = ring.L(e + 3);
  } else {
    a = ring.L(e + 2);
    b = ring.L(e + 4);
    c = ring.L(e + 5);
    d = ring.L(e + 3);
  }
  const Corner alongE = CornerTowards(ring, e, o);
  const Corner alongO = CornerTowards(ring, o, e);
  const AcGeVector2d u = alongE.away;
  const AcGeVector2d v = alongO.away;
  // The builder draws the leg that turns counter-clockwise into the other one horizontally.
  const bool uHorizontal = u.crossProduct(v) > 0;
  if (uHorizontal) {
    SetParams(param, CGeoTypeParam::kGeoL, {a, b, d, c});
  } else {
    SetParams(param, CGeoTypeParam::kGeoL, {c, d, b, a});
  }
  const AcGePoint2d base = alongE.point + u.normal() * (a / 2) + v.normal() * (c / 2);
  Place(param, base, uHorizontal ? u.angle() : v.angle(), false);
  return true;
}

bool CGeoTypeManage::CreateTParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 8);
  // Edge k is the top of the flange: as long as the three sides parallel to it.
  const int e = Longest(ring, 0);
  const int o = Longest(ring, 1);
  int k;
  if (std::abs(ring.L(e) - OthersOfParity(ring, 0, e)) <= s_LenTol) {
    k = e;
  } else if (std::abs(ring.L(o) - OthersOfParity(ring, 1, o)) <= s_LenTol) {
    k = o;
  } else {
    return false;
  }
  const double flange = ring.L(k + 1);
  const double stem = ring.L(k + 3);
  if (std::abs(flange - ring.L(k - 1)) > s_LenTol || std::abs(stem - ring.L(k - 3)) > s_LenTol) return false;
  // A stem end that reaches a flange end is the inside of a channel, not a stem.
  if (LineMeets(ring.Start(k + 4), ring.Dir(k + 4), ring.Edge(k + 1))) return false;
  double left = ring.L(k + 2);
  const double stemWidth = ring.L(k + 4);
  double right = ring.L(k + 6);

  // The base: where the stem's axis crosses the flange's.
  AcGePoint2d base;
  if (!AcGeLineSeg2d(ring.Mid(k + 1), ring.Mid(k - 1))
           .intersectWith(AcGeLine2d(ring.Mid(k + 4), ring.Dir(k + 3)), base)) {
    return false;
  }
  const AcGeVector2d down = ring.Mid(k + 4) - base;
  double angle = down.angle() - 3 * kPi / 2;
  if (angle < 0) angle += kTwoPi;
  // The first dimension is the overhang on the local left.
  const AcGeVector2d towardsFirst = ring.Mid(k + 1) - base;
  if (towardsFirst.crossProduct(down) < 0) std::swap(left, right);
  SetParams(param, CGeoTypeParam::kGeoT, {left, stemWidth, right, flange, stem});
  Place(param, base, angle, false);
  return true;
}
