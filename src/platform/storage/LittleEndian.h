// Fixed-width unsigned integers to and from little-endian bytes, whatever the host's byte order.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>

namespace quoin::storage {

template <std::unsigned_integral Unsigned>
std::array<unsigned char, sizeof(Unsigned)> ToLittleEndian(Unsigned value) {
  std::array<unsigned char, sizeof(Unsigned)> bytes{};
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  return bytes;
}

template <std::unsigned_integral Unsigned>
Unsigned FromLittleEndian(const unsigned char* bytes) {
  Unsigned value = 0;
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(bytes[i]) << (8 * i);
  return value;
}

}  // namespace quoin::storage
