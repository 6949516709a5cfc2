#include <quoin/calc/CDigistFit.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

/// `count` x `step` as an int, `count` a whole number (or infinite) of steps, clamped to the widest
/// multiple of `step` that an int holds.
int StepsToInt(double count, double step) {
  const double lowest = std::ceil(kIntMin / step);
  const double highest = std::floor(kIntMax / step);
  const double clamped = count < lowest ? lowest : count > highest ? highest : count;
  return static_cast<int>(clamped * step);
}

/// The nearest multiple of `step`, halves rounded up; 0 for NaN.
int NearestMultiple(double x, double step) {
  if (std::isnan(x)) return 0;
  const double count = x / step;
  double whole = std::floor(count);
  // count - floor(count) is exact, where count + 0.5 would round just below a half up.
  if (count - whole >= 0.5) whole += 1.0;
  return StepsToInt(whole, step);
}

}  // namespace

int CDigistFit::GetFitDigist(double x, DigistFitType type) {
  switch (type) {
    case kFitInteger:
      return GetFitInteger(x);
    case kFitTen:
      return GetTenInteger(x);
    case kFitFive:
      return GetFiveInteger(x);
  }
  return std::isnan(x) ? 0 : StepsToInt(std::trunc(x), 1.0);
}

int CDigistFit::GetFitInteger(double x) {
  return NearestMultiple(x, 1.0);
}

int CDigistFit::GetTenInteger(double x) {
  return NearestMultiple(x, 10.0);
}

int CDigistFit::GetFiveInteger(double x) {
  const int ten = GetTenInteger(x);
  const double t = ten;
  if (x < t) {
    const double five = t - 5.0;
    return t - x > x - five ? static_cast<int>(five) : ten;
  }
  const double five = t + 5.0;
  return x - t > five - x ? static_cast<int>(five) : ten;
}
