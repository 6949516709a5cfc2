/*
 * Derives two lengths from an angle in radians and two distances; at a right angle, distances 3
 * and 4 give about 4 and 3. On a return of 0 the outputs are left untouched.
 */
#include <quoin/platform/services/Trigon.h>

#include <cmath>

namespace Trigon {

int GetDistToAngPt(double angle, double dist1, double dist2, double& along1, double& along2) {
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  if (!(std::fabs(sine) > kParallelSine)) return 0;  // also refuses a NaN angle
  const double first = (dist2 + dist1 * cosine) / sine;
  const double second = (dist1 + dist2 * cosine) / sine;
  if (!std::isfinite(first) || !std::isfinite(second)) return 0;
  along1 = first;
  along2 = second;
  return 1;
}

}  // namespace Trigon
