// A stable counting sort by small whole-number keys.
#pragma once

#include <cstddef>
#include <vector>

namespace quoin::foundation {

/// Reorders `items` stably by `bucketOf(item)`, each in [0, bucketCount): a counting sort, linear
/// in the items and the buckets. Returns where each bucket starts in the new order, and after them
/// the number of items: bucket b holds the items from entry b to entry b + 1.
template <class T, class BucketOf>
std::vector<std::size_t> StableByBucket(std::vector<T>& items, std::size_t bucketCount, BucketOf bucketOf) {
  std::vector<std::size_t> starts(bucketCount + 1, 0);
  for (const T& item : items) ++starts[static_cast<std::size_t>(bucketOf(item)) + 1];
  for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
  std::vector<T> placed(items.size());
  for (const T& item : items) placed[next[static_cast<std::size_t>(bucketOf(item))]++] = item;
  items.swap(placed);
  return starts;
}

}  // namespace quoin::foundation
