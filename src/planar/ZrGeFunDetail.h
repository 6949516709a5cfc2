// What the sources of the geometric functions share: the turn constants and the arc formulas in
// closed form.
#pragma once

#include <quoin/platform/ge/AcGePoint2d.h>

#include <numbers>

namespace ZrGeFun::detail {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2.0;

/// The middle of the arc start -> end with `bulge`: the chord's middle moved by the sagitta,
/// bulge * half the chord, to the right of the direction of travel. Exact for every bulge, 0 included.
inline AcGePoint2d BulgeArcMiddle(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  return {start.x + (dx + bulge * dy) / 2.0, start.y + (dy - bulge * dx) / 2.0};
}

/// The centre of the arc start -> end with a non-zero `bulge`: the chord's middle moved to the
/// left of the direction of travel by (1 - bulge^2) / (4 bulge) times the chord, written so that
/// no square overflows. Not finite for a bulge of 0 or one too small to invert.
inline AcGePoint2d BulgeArcCentre(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  const double across = (1.0 / bulge - bulge) / 4.0;
  return {start.x + dx / 2.0 - across * dy, start.y + dy / 2.0 + across * dx};
}

}  // namespace ZrGeFun::detail
