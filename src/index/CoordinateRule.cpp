#include "index/CoordinateRule.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace quoin::index {

namespace {

/// Below this many entries a comparison sort is quicker than counting digits: every pass of the
/// radix sort clears and sums its 2,048 counts, and a coordinate of a drawing takes four to six
/// passes. Runs of a few hundred equal x, which a floor of rooms and columns gives its sweep per
/// grid line, stay with the comparison sort.
constexpr std::size_t kRadixSortMinimum = 2048;

/// The bits of a number as an unsigned key of the same order: negative numbers have every bit
/// turned, the others only their sign bit, so -0.0 comes just before +0.0.
std::uint64_t OrderedBits(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double FromOrderedBits(std::uint64_t key) {
  return std::bit_cast<double>((key >> 63) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

}  // namespace

void SortByValue(std::vector<PlacedValue>& entries) {
  if (entries.size() < kRadixSortMinimum) {
    std::sort(entries.begin(), entries.end(),
              [](const PlacedValue& a, const PlacedValue& b) { return a.value < b.value; });
    return;
  }
  // A least-significant-digit radix sort on the ordered bits, eleven bits at a time; a digit that
  // every key shares (the low bits of whole or rounded coordinates, the sign and exponent of
  // those of one drawing) costs neither a count nor a pass.
  struct Keyed {
    std::uint64_t key;
    int position;
  };
  constexpr int kDigitBits = 11;
  constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  const std::uint64_t firstKey = OrderedBits(entries.front().value);
  std::uint64_t differing = 0;
  for (const PlacedValue& entry : entries) {
    const std::uint64_t key = OrderedBits(entry.value);
    differing |= key ^ firstKey;
    keyed.push_back({key, entry.position});
  }
  std::vector<Keyed> spare(keyed.size());
  std::vector<std::size_t> count(kBuckets);
  for (int shift = 0; shift < 64; shift += kDigitBits) {
    if (((differing >> shift) & kDigitMask) == 0) continue;
    std::fill(count.begin(), count.end(), 0);
    for (const Keyed& entry : keyed) ++count[(entry.key >> shift) & kDigitMask];
    std::size_t next = 0;
    for (std::size_t& slot : count) next += std::exchange(slot, next);
    for (const Keyed& entry : keyed) spare[count[(entry.key >> shift) & kDigitMask]++] = entry;
    keyed.swap(spare);
  }
  for (std::size_t i = 0; i < keyed.size(); ++i)
    entries[i] = {FromOrderedBits(keyed[i].key), keyed[i].position};
}

std::vector<int> CoordinateClasses(std::span<const double> values, int& classCount) {
  // The values sorted beside their positions, so that the sort reads memory in order: numbers
  // ascending, NaN after every number. Equal values may come in any order; they share a class.
  std::vector<PlacedValue> byValue;
  byValue.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) byValue.push_back({values[i], static_cast<int>(i)});
  const auto numbers = std::partition(byValue.begin(), byValue.end(),
                                      [](const PlacedValue& entry) { return !std::isnan(entry.value); });
  std::vector<PlacedValue> nans(numbers, byValue.end());
  byValue.erase(numbers, byValue.end());
  SortByValue(byValue);
  byValue.insert(byValue.end(), nans.begin(), nans.end());
  std::vector<int> classes(values.size(), 0);
  int current = -1;
  double previous = 0.0;
  for (const PlacedValue& entry : byValue) {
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
