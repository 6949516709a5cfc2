#include "index/CoordinateRule.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quoin::index {

void NormaliseBox(double* box) {
  if (box[0] > box[2]) std::swap(box[0], box[2]);
  if (box[1] > box[3]) std::swap(box[1], box[3]);
}

std::vector<int> CoordinateClasses(std::span<const double> values, int& classCount) {
  std::vector<int> byValue(values.size());
  std::iota(byValue.begin(), byValue.end(), 0);
  // A total order: numbers ascending, NaN after every number.
  std::sort(byValue.begin(), byValue.end(), [values](int a, int b) {
    const double va = values[static_cast<std::size_t>(a)];
    const double vb = values[static_cast<std::size_t>(b)];
    return va < vb || (!std::isnan(va) && std::isnan(vb));
  });
  std::vector<int> classes(values.size(), 0);
  int current = -1;
  double previous = 0.0;
  for (const int position : byValue) {
    const double value = values[static_cast<std::size_t>(position)];
    const bool joins = current >= 0 && (value == previous || std::fabs(value - previous) < kTolerance ||
                                        (std::isnan(value) && std::isnan(previous)));
    if (!joins) ++current;
    classes[static_cast<std::size_t>(position)] = current;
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
