// Points compared by their bits, for lookups that must tell apart exactly what a computation
// would: -0.0 from 0.0, and one NaN from another.
#pragma once

#include <quoin/platform/ge/AcGePoint3d.h>

#include <bit>
#include <cstdint>

namespace quoin::mesh {

/// Whether the coordinates of `a` and `b` are the same to the bit.
inline bool SameBits(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
         std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

}  // namespace quoin::mesh
