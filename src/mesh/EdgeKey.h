// One number for an undirected edge between two vertices of a record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quoin::mesh {

using EdgeKey = std::uint64_t;

/// The same key for (a, b) and (b, a): the lower vertex in the high word.
inline EdgeKey KeyOfEdge(int a, int b) {
  return (static_cast<EdgeKey>(static_cast<std::uint32_t>(std::min(a, b))) << 32) |
         static_cast<std::uint32_t>(std::max(a, b));
}

/// The edge's two vertices, lower first.
inline std::pair<int, int> EndsOfEdge(EdgeKey key) {
  return {static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu)};
}

}  // namespace quoin::mesh
