#include "index/CoordinateRule.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace quoin::index {

void NormaliseBox(double* box) {
  if (box[0] > box[2]) std::swap(box[0], box[2]);
  if (box[1] > box[3]) std::swap(box[1], box[3]);
}

std::vector<int> CoordinateClasses(std::span<const double> values, int& classCount) {
  // The values sorted beside their positions, so that the sort reads memory in order: numbers
  // ascending, NaN after every number. Equal values may come in any order; they share a class.
  struct Entry {
    double value;
    int position;
  };
  std::vector<Entry> byValue;
  byValue.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) byValue.push_back({values[i], static_cast<int>(i)});
  const auto numbers = std::partition(byValue.begin(), byValue.end(),
                                      [](const Entry& entry) { return !std::isnan(entry.value); });
  std::sort(byValue.begin(), numbers, [](const Entry& a, const Entry& b) { return a.value < b.value; });
  std::vector<int> classes(values.size(), 0);
  int current = -1;
  double previous = 0.0;
  for (const Entry& entry : byValue) {
    const double value = entry.value;
    const bool joins = current >= 0 && (value == previous || std::fabs(value - previous) < kTolerance ||
                                        (std::isnan(value) && std::isnan(previous)));
    if (!joins) ++current;
    classes[static_cast<std::size_t>(entry.position)] = current;
    previous = value;
  }
  classCount = current + 1;
  return classes;
}

std::vector<int> OrderByClass(std::span<const int> classes, int classCount) {
  // A counting sort: stable, and linear once the classes are known.
  std::vector<int> firstSlot(static_cast<std::size_t>(classCount) + 1, 0);
  for (const int c : classes) ++firstSlot[static_cast<std::size_t>(c) + 1];
  std::partial_sum(firstSlot.begin(), firstSlot.end(), firstSlot.begin());
  std::vector<int> order(classes.size());
  for (std::size_t position = 0; position < classes.size(); ++position) {
    order[static_cast<std::size_t>(firstSlot[static_cast<std::size_t>(classes[position])]++)] =
        static_cast<int>(position);
  }
  return order;
}

}  // namespace quoin::index
