// Recognition of the two-vertex outlines with arcs: the circle and the circular segment.
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/section/CGeoTypeManage.h>

#include "section/Recognition.h"

#include <cmath>

using quoin::recognition::kPi;
using quoin::recognition::kTwoPi;
using quoin::recognition::Place;

namespace {

/// The arc of one segment of a two-vertex outline, run counter-clockwise.
AcGeCircArc2d CounterClockwiseArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
  return bulge > 0 ? AcGeCircArc2d(from, to, bulge, false) : AcGeCircArc2d(to, from, -bulge, false);
}

/// The turn of the segment's frame: its local +Y runs from the centre to the middle of the arc,
/// where the builder puts the arc.
double SegmentAngle(const AcGeCircArc2d& arc) {
  const double a0 = (arc.startPoint() - arc.center()).angle();
  double a1 = (arc.endPoint() - arc.center()).angle();
  if (a1 < a0) a1 += kTwoPi;
  double angle = (a0 + a1) / 2 - kPi / 2;
  if (angle > kTwoPi) angle -= kTwoPi;
  return angle;
}

}  // namespace

bool CGeoTypeManage::GetCircArcParam(CGeoTypeParam& param, const AcGePoint2d points[2],
                                     const double bulges[2]) {
  const double b0 = bulges[0];
  const double b1 = bulges[1];
  const auto isHalfCircle = [](double bulge) { return std::abs(std::abs(bulge) - 1.0) < s_maxZero; };
  const auto isStraight = [](double bulge) { return std::abs(bulge) < s_maxZero; };
  const double chord = points[0].distanceTo(points[1]);
  // Two equal points bound no arc and no circle.
  if (!(chord > 0.0) || !std::isfinite(chord)) return false;
  const AcGePoint2d middle = points[0] + (points[1] - points[0]) / 2;

  if (isHalfCircle(b0) && isHalfCircle(b1)) {
    // Two half circles that turn opposite ways cancel out.
    if (!(std::abs(b0 - b1) < s_maxZero)) return false;
    param.m_type = CGeoTypeParam::kGeoCircle;
    param.m_params.removeAll();
    param.m_params.append(chord);
    param.m_ptBase.x = middle.x;
    param.m_ptBase.y = middle.y;
    param.m_matrix.setToTranslation(AcGeVector3d(middle.x, middle.y, 0.0));
    return true;
  }

  // The arc, its bulge, and whether its size is taken as a half circle's.
  AcGeCircArc2d arc;
  double bulge = 0.0;
  bool halfCircle = false;
  if (isHalfCircle(b0) && isStraight(b1)) {
    arc = CounterClockwiseArc(points[0], points[1], b0);
    halfCircle = true;
  } else if (isStraight(b0)) {
    arc = CounterClockwiseArc(points[1], points[0], b1);
    bulge = b1;
    halfCircle = std::abs(b1) == 1.0;
  } else if (isStraight(b1) && !isHalfCircle(b0)) {
    arc = CounterClockwiseArc(points[0], points[1], b0);
    bulge = b0;
  } else {
    return false;
  }
  if (!(arc.radius() > 0.0) || !std::isfinite(arc.radius())) return false;

  param.m_type = CGeoTypeParam::kGeoSemiCircle;
  param.m_params.removeAll();
  if (halfCircle) {
    param.m_params.append(2 * arc.radius());
    param.m_params.append(arc.radius());
  } else {
    // The rise over the chord's middle, also for an arc over a half circle.
    param.m_params.append(chord);
    param.m_params.append(std::abs(bulge) * chord / 2);
  }
  // The builder's origin is the middle of the chord, whatever the arc's size.
  Place(param, middle, SegmentAngle(arc), false);
  return true;
}
