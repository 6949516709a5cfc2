// The tolerance rule of the bounding-box index as tests, classes and the order they give.
#pragma once

#include <quoin/index/CIntersectIndex.h>

#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace quoin::index {

inline constexpr double kTolerance = CIntersectIndex::kCoordinateTolerance;

/// a is below b: they are not equal under the rule and a < b.
inline bool IsBelow(double a, double b) {
  return !(std::fabs(a - b) < kTolerance) && a < b;
}

/// `low` is not above `high`: they are equal under the rule or high > low. False when either is
/// NaN. Falls as `low` grows and rises as `high` grows, which lets a bound over a running minimum
/// or maximum stand for every entry it covers.
inline bool Reaches(double low, double high) {
  // One subtraction does both tests: where high > low the difference is negative, elsewhere it is
  // |low - high|; a NaN (also from infinities of one sign) compares false. Without a branch, so
  // that a loop over several bounds vectorises.
  return low - high < kTolerance;
}

/// Two boxes {xmin, ymin, xmax, ymax} overlap: closed on both axes, within the tolerance. A box
/// with a NaN coordinate overlaps nothing.
inline bool BoxesOverlap(const double* a, const double* b) {
  return Reaches(a[0], b[2]) && Reaches(b[0], a[2]) && Reaches(a[1], b[3]) && Reaches(b[1], a[3]);
}

/// Every coordinate is a number, so the box can overlap something.
inline bool IsComparable(const double* box) {
  return !std::isnan(box[0]) && !std::isnan(box[1]) && !std::isnan(box[2]) && !std::isnan(box[3]);
}

/// Puts the box's minima first: xmin, ymin, xmax, ymax.
inline void NormaliseBox(double* box) {
  if (box[0] > box[2]) std::swap(box[0], box[2]);
  if (box[1] > box[3]) std::swap(box[1], box[3]);
}

/// A number and the place it came from.
struct PlacedValue {
  double value;
  int position;
};

/// Sorts the entries by ascending value; none may be NaN. Equal values come in any order.
void SortByValue(std::vector<PlacedValue>& entries);

/// The class of each value, numbered from 0 in ascending order of value: values equal under the
/// rule share a class, and so do values joined by a chain of equal steps. NaN values form the
/// last class. `classCount` receives the number of classes.
std::vector<int> CoordinateClasses(std::span<const double> values, int& classCount);

/// The positions 0 to classes.size() - 1 ordered by class, ties in ascending position.
std::vector<int> OrderByClass(std::span<const int> classes, int classCount);

}  // namespace quoin::index
