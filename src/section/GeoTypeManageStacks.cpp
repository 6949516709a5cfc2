// Recognition of the stacked sections: three rectangles on one axis, plain or joined by haunches.
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/section/CGeoTypeManage.h>

#include "section/Recognition.h"

#include <cmath>
#include <optional>

using quoin::recognition::AngleGap;
using quoin::recognition::EdgeRing;
using quoin::recognition::IsParallelTo;
using quoin::recognition::IsPerpendicularTo;
using quoin::recognition::IsSameDirection;
using quoin::recognition::kPi;
using quoin::recognition::LineMeets;
using quoin::recognition::Place;
using quoin::recognition::SetParams;

namespace {

/// Radians (2 degrees). The sides of one side of a stack run the same way within this.
constexpr double kSideAngleTol = 0.03490658503988659;

/// The sides of the three parts match on both sides of the stack: each height, walked up one side
/// and down the other, comes back to where it started.
bool HeightsMatch(const EdgeRing& ring, int k, double tol) {
  return (ring.D(k + 1) + ring.D(k + 11)).length() <= tol &&
         (ring.D(k + 3) + ring.D(k + 9)).length() <= tol && (ring.D(k + 5) + ring.D(k + 7)).length() <= tol;
}

bool StepsMatch(const EdgeRing& ring, int k, double tol) {
  return std::abs(ring.L(k + 2) - ring.L(k + 10)) <= tol && std::abs(ring.L(k + 4) - ring.L(k + 8)) <= tol;
}

/// The width of the middle part: the distance between its two sides.
double MiddleWidth(const EdgeRing& ring, int k) {
  return ring.Edge(k + 3).distanceTo(ring.Edge(k + 9));
}

/// The end of the stack at edge k, its far end at k + 6, and the axis between their middles. The
/// end from which the axis runs at an angle below pi is the base: `k` moves to the other end when
/// needed.
struct StackAxis {
  int k;
  AcGePoint2d base;
  AcGeVector2d up;
  double angle;
};

StackAxis AxisOf(const EdgeRing& ring, int k) {
  const AcGePoint2d m1 = ring.Mid(k);
  const AcGePoint2d m2 = ring.Mid(k + 6);
  AcGeVector2d v = m2 - m1;
  double alpha = v.angle();
  if (alpha >= kPi) return {ring.Wrap(k + 6), m2, m1 - m2, alpha - kPi - kPi / 2};
  return {k, m1, v, alpha - kPi / 2};
}

/// The height of a haunch that ends at `corner`: the line through `corner` along the end of the
/// stack must pass the upright `side` by (a haunch of no height touches it), and its crossing with
/// the side's line lies that far from `foot`, where the haunch starts.
std::optional<double> HaunchHeight(const EdgeRing& ring, int k, const AcGePoint2d& corner, int side,
                                   const AcGePoint2d& foot) {
  if (LineMeets(corner, ring.Dir(k), ring.Edge(side))) return std::nullopt;
  const std::optional<AcGePoint2d> crossing = LineMeets(corner, ring.Dir(k), ring.Line(side));
  if (!crossing) return std::nullopt;
  return crossing->distanceTo(foot);
}

}  // namespace

bool CGeoTypeManage::CreateI1Param(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 12);
  const auto A = [&](int i) { return ring.D(i).angle(); };
  std::optional<int> start;
  for (int k = 0; k < 6 && !start; ++k) {
    if (AngleGap(A(k + 1), A(k + 3)) <= kSideAngleTol && AngleGap(A(k + 1), A(k + 5)) <= kSideAngleTol &&
        AngleGap(A(k + 7), A(k + 9)) <= kSideAngleTol && AngleGap(A(k + 7), A(k + 11)) <= kSideAngleTol) {
      start = k;
    }
  }
  if (!start) return false;
  const int k = *start;
  if (AngleGap(A(k + 1), A(k + 7)) < kSideAngleTol) return false;
  if (!HeightsMatch(ring, k, s_LenTol) || !StepsMatch(ring, k, s_LenTol)) return false;
  // Steps of equal length must also step the same way on both sides: a stack shifted sideways
  // has its steps opposite.
  if (!IsSameDirection(ring.Dir(k + 2), ring.Dir(k + 10)) ||
      !IsSameDirection(ring.Dir(k + 4), ring.Dir(k + 8))) {
    return false;
  }
  const double middle = MiddleWidth(ring, k);
  if (middle > ring.L(k)) return false;
  // The far end is wider than the middle too.
  if (!IsSameDirection(ring.Dir(k), ring.Dir(k + 4))) return false;

  const StackAxis axis = AxisOf(ring, k);
  const int b = axis.k;
  SetParams(param, CGeoTypeParam::kGeoI1,
            {middle, ring.L(b), ring.L(b + 6), ring.L(b + 5), ring.L(b + 3), ring.L(b + 1)});
  Place(param, axis.base + axis.up.normal() * (ring.L(b + 1) / 2), axis.angle, false);
  return true;
}

bool CGeoTypeManage::CreateI2Param(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 12);
  std::optional<int> start;
  double middle = 0.0;
  for (int k = 0; k < 6 && !start; ++k) {
    if (!IsParallelTo(ring.Edge(k), ring.Edge(k + 6))) continue;
    bool sidesUpright = true;
    for (int j = 1; j < 12; j += 2)
      sidesUpright = sidesUpright && IsPerpendicularTo(ring.Edge(k + j), ring.Edge(k));
    if (!sidesUpright || !StepsMatch(ring, k, s_LenTol) || !HeightsMatch(ring, k, s_LenTol)) continue;
    middle = MiddleWidth(ring, k);
    if (middle > ring.L(k)) return false;
    start = k;
  }
  if (!start) return false;
  const int first = *start;

  // The haunches of one side are the mirror images of the other side's in the axis.
  const AcGePoint2d m1 = ring.Mid(first);
  const AcGePoint2d m2 = ring.Mid(first + 6);
  AcGeMatrix2d mirror;
  mirror.setToMirroring(AcGeLine2d(m1, m2));
  if ((ring.D(first + 10) + mirror * ring.D(first + 2)).length() > s_LenTol) return false;
  if ((ring.D(first + 8) + mirror * ring.D(first + 4)).length() > s_LenTol) return false;

  const StackAxis axis = AxisOf(ring, first);
  const int k = axis.k;
  const std::optional<double> lower = HaunchHeight(ring, k, ring.End(k + 2), k + 1, ring.Start(k + 2));
  if (!lower) return false;
  const std::optional<double> upper = HaunchHeight(ring, k, ring.Start(k + 4), k + 5, ring.End(k + 4));
  if (!upper) return false;
  SetParams(param, CGeoTypeParam::kGeoI2,
            {middle, ring.L(k), ring.L(k + 6), ring.L(k + 5), ring.L(k + 3), ring.L(k + 1), *upper, *lower});
  Place(param, axis.base + axis.up.normal() * (ring.L(k + 1) / 2), axis.angle, false);
  return true;
}
