// Recognition of the sections built of bars at right angles: the cross, the Z and the F.
#include <quoin/section/CGeoTypeManage.h>

#include "section/Recognition.h"

#include <cmath>
#include <optional>
#include <utility>

using quoin::recognition::EdgeRing;
using quoin::recognition::FoldedAngle;
using quoin::recognition::IsSameDirection;
using quoin::recognition::kPi;
using quoin::recognition::kTwoPi;
using quoin::recognition::LineMeets;
using quoin::recognition::MakeTol;
using quoin::recognition::Place;
using quoin::recognition::SetParams;
using quoin::recognition::TurnedAbout;

namespace {

/// Sides of a cross that lie on one line: within 1.0 of it, directions within 1e-4.
const AcGeTol& CollinearTol() {
  static const AcGeTol tol = MakeTol(1.0, 1e-4);
  return tol;
}

bool IsColinear(const EdgeRing& ring, int a, int b) {
  return ring.Edge(a).isColinearTo(ring.Edge(b), CollinearTol());
}

/// The first k at which the sides of one bar (k, k + 4), the undersides of the other bar's arms
/// (k + 1, k + 9), their upper sides (k + 3, k + 7) and the first bar's other sides (k + 6, k + 10)
/// lie pairwise on one line.
std::optional<int> CrossStart(const EdgeRing& ring) {
  for (int k = 0; k < 6; ++k) {
    if (IsColinear(ring, k, k + 4) && IsColinear(ring, k + 1, k + 9) && IsColinear(ring, k + 3, k + 7) &&
        IsColinear(ring, k + 6, k + 10)) {
      return k;
    }
  }
  return std::nullopt;
}

/// The web of a Z: the distance across it, from one end of edge k along dir(k + 1) to edge k + 4;
/// -1 where neither end's line meets that edge.
double WebWidth(const EdgeRing& ring, int k) {
  for (const AcGePoint2d& from : {ring.Start(k), ring.End(k)}) {
    if (const std::optional<AcGePoint2d> across = LineMeets(from, ring.Dir(k + 1), ring.Edge(k + 4))) {
      return from.distanceTo(*across);
    }
  }
  return -1.0;
}

/// A flange whose outer side is `outer` and inner side `inner` stands out by the web width.
bool FlangeFits(double outer, double inner, double web, double tol) {
  const double e = outer - inner;
  return e >= 0 ? std::abs(e - web) <= tol : std::abs(e + web) <= tol;
}

}  // namespace

bool CGeoTypeManage::CreateCrossParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 12);
  const std::optional<int> start = CrossStart(ring);
  if (!start) return false;
  const int k = *start;
  if (!IsSameDirection(ring.Dir(k), ring.Dir(k + 4)) || !IsSameDirection(ring.Dir(k + 1), ring.Dir(k + 9))) {
    return false;
  }
  // Lengths as they come, the roles of the local frame with edge k along local Y.
  double bottom = ring.Length(k);
  double hBar = ring.Length(k + 2);
  double top = ring.Length(k + 4);
  double right = ring.Length(k + 1);
  double vBar = ring.Length(k - 1);
  double left = ring.Length(k - 3);
  // Sides on common lines leave the ends of the arms free: each arm's two sides, either side of
  // its end, are as long as each other.
  for (const int end : {k - 1, k + 2, k + 5, k + 8}) {
    if (std::abs(ring.Length(end - 1) - ring.Length(end + 1)) > s_LenTol) return false;
  }
  // An I-shaped outline has the same sides on common lines as a cross; its flanges are longer
  // than the two sides beside them together and reach across the web.
  if (hBar > top + bottom && ring.IsIn(k + 5, k + 1, k + 3)) return false;
  if (vBar > left + right && ring.IsIn(k + 2, k + 4, k + 6)) return false;

  AcGePoint2d centre;
  if (!AcGeLineSeg2d(ring.Mid(k + 2), ring.Mid(k + 8))
           .intersectWith(AcGeLineSeg2d(ring.Mid(k + 5), ring.Mid(k + 11)), centre)) {
    return false;
  }
  const double c = FoldedAngle(ring.Dir(k));
  const bool alongY = c > kPi / 4;
  const double angle = alongY ? c - kPi / 2 : c;
  if (!alongY) {
    std::swap(left, top);
    std::swap(vBar, hBar);
    std::swap(right, bottom);
  }
  // Which arm lies where, seen in the local frame.
  const AcGePoint2d p = TurnedAbout(ring.Start(k), -angle, centre);
  const AcGePoint2d q = TurnedAbout(ring.Start(k + 4), -angle, centre);
  const AcGePoint2d p1 = TurnedAbout(ring.Start(k + 1), -angle, centre);
  const AcGePoint2d q1 = TurnedAbout(ring.Start(k - 3), -angle, centre);
  if (alongY) {
    if (p.y > q.y) std::swap(top, bottom);
    if (q1.x > p1.x) std::swap(left, right);
  } else {
    if (q.x > p.x) std::swap(left, right);
    if (p1.y > q1.y) std::swap(top, bottom);
  }
  SetParams(param, CGeoTypeParam::kGeoCross, {left, vBar, right, top, hBar, bottom});
  Place(param, centre, angle, false);
  return true;
}

bool CGeoTypeManage::CreateZParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 8);
  // Edges k and k + 4 are the sides of the web, k + 1 and k + 5 the outer sides of the flanges.
  // The search keeps its answer in plain values: an optional held across these early continues
  // makes the static analysis of optional access run for many minutes.
  int found = -1;
  double web = 0.0;
  for (int k = 0; k < 4 && found < 0; ++k) {
    if ((ring.Dir(k - 1) - ring.Dir(k + 1)).length() > 1.0) continue;
    if ((ring.Dir(k + 3) - ring.Dir(k + 5)).length() > 1.0) continue;
    if ((ring.Dir(k) + ring.Dir(k + 4)).length() > 1.0) continue;
    if (std::abs(ring.L(k + 1) + ring.L(k - 1) - ring.L(k + 3) - ring.L(k + 5)) > s_LenTol) continue;
    const double width = WebWidth(ring, k);
    if (width < s_LenTol) continue;
    found = k;
    web = width;
  }
  if (found < 0) return false;
  const int k = found;
  if (!FlangeFits(ring.L(k + 1), ring.L(k + 3), web, s_LenTol)) return false;
  if (!FlangeFits(ring.L(k + 5), ring.L(k - 1), web, s_LenTol)) return false;
  // The sides along the web, counted with the way they run, close: sides square within the angle
  // tolerance may lean by tens of units over a long flange, and only this shows it.
  double alongWeb = 0.0;
  for (int j = 0; j < 8; j += 2)
    alongWeb += ring.Dir(k + j).dotProduct(ring.Dir(k)) > 0 ? ring.L(k + j) : -ring.L(k + j);
  if (std::abs(alongWeb) > s_LenTol) return false;

  const double turn = ring.Dir(k).crossProduct(ring.Dir(k + 1));
  const double theta = FoldedAngle(ring.Dir(k)) - kPi / 2;
  double topOverhang = std::min(ring.L(k + 1), ring.L(k + 3));
  double bottomOverhang = std::min(ring.L(k - 1), ring.L(k - 3));
  double topThickness = ring.L(k + 2);
  double bottomThickness = ring.L(k - 2);
  const double clearWeb = (ring.L(k) + ring.L(k + 4) - topThickness - bottomThickness) / 2;
  // Edge k seen in the frame: running up, its start is on the bottom flange.
  AcGeVector2d side = ring.D(k);
  side.rotateBy(-theta);
  AcGePoint2d a, b;
  if (side.y >= 0) {
    a = ring.Start(k);
    b = ring.End(k + 4);
  } else {
    a = ring.End(k);
    b = ring.Start(k + 4);
    std::swap(topOverhang, bottomOverhang);
    std::swap(topThickness, bottomThickness);
  }
  SetParams(param, CGeoTypeParam::kGeoZ,
            {topOverhang, web, bottomOverhang, topThickness, clearWeb, bottomThickness});
  const AcGePoint2d base = a + (b - a) / 2;
  if (turn > 0) {
    Place(param, base, theta, false);
  } else {
    Place(param, base, kTwoPi - theta, true);
  }
  return true;
}

bool CGeoTypeManage::CreateFParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 10);
  const auto L = [&](int i) { return ring.L(i); };
  const auto D = [&](int i) { return ring.D(i); };
  // Every k is tried; the last full match stands.
  CGeoTypeParam match;
  bool matched = false;
  for (int k = 0; k < 10; ++k) {
    // The forward test reads the ring onwards from edge k, the backward one its mirror image,
    // backwards from edge k.
    const bool forward = (D(k) + D(k + 2)).length() > L(k);
    if (!forward && (D(k) + D(k - 2)).length() < L(k)) continue;
    const int s = forward ? 1 : -1;
    const auto at = [&](int j) { return k + s * j; };
    if (L(at(9)) > L(at(1))) continue;
    if (std::abs(L(k) - L(at(6)) - L(at(8))) > s_LenTol) continue;
    if (std::abs(L(at(1)) + L(at(3)) + L(at(5)) - L(at(7)) - L(at(9))) > s_LenTol) continue;
    if ((D(at(2)) + D(at(4))).length() > s_LenTol) continue;
    if ((D(k) + D(at(6)) + D(at(8))).length() > s_LenTol) continue;

    const double gap = L(at(1)) - L(at(9));
    CGeoTypeParam found;
    SetParams(found, CGeoTypeParam::kGeoF, {L(at(8)), L(at(6)), L(at(4)), L(at(5)), L(at(3)), gap, L(at(9))});
    // Down the stem from the middle of its top to the middle of the flange.
    const AcGeVector2d down = (forward ? D(at(7)) : -D(at(7))).normal();
    const AcGePoint2d base = ring.Mid(at(6)) + down * (L(at(5)) + L(at(3)) + gap + L(at(9)) / 2);
    const AcGeVector2d up = forward ? D(at(1)) : -D(at(1));
    const AcGeVector2d bottom = forward ? ring.Dir(k) : -ring.Dir(k);
    if (bottom.crossProduct(up) >= 0) {
      Place(found, base, up.angle() - kPi / 2, false);
    } else {
      Place(found, base, kPi / 2 - up.angle(), true);
    }
    match = found;
    matched = true;
  }
  if (!matched) return false;
  param.m_type = match.m_type;
  param.m_params = match.m_params;
  param.m_ptBase.x = match.m_ptBase.x;
  param.m_ptBase.y = match.m_ptBase.y;
  param.m_dAngle = match.m_dAngle;
  param.m_bMirror = match.m_bMirror;
  param.m_matrix = match.m_matrix;
  return true;
}
