/*
 * Compares doubles within a tolerance, giving -1, 0 or 1.
 */
#include <quoin/platform/services/zrcommonBase.h>

#include <cmath>

namespace zrcommon {

int CompareDbl(double a, double b, double tol) {
  // Needed for equal infinities: their difference is NaN, which fails the tolerance test.
  if (a == b) return 0;
  const double difference = a - b;
  if (std::fabs(difference) <= tol) return 0;
  return difference < 0.0 ? -1 : 1;
}

int CompareDbl(double a, double b) {
  return CompareDbl(a, b, kDefaultCompareTolerance);
}

double GetAbs(double x) {
  return std::fabs(x);
}

}  // namespace zrcommon
