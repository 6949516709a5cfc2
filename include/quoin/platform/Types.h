// The host's integer spellings, fixed to the widths the library's interfaces and stored formats rely on.
#pragma once

#include <cstdint>

// `__int64` is `long long` (not `std::int64_t`, which is `long` here), so that overloads taking
// `__int64` stay apart from those taking `long` or `unsigned long`.
#if !defined(_MSC_VER) && !defined(__int64)
#define __int64 long long
#endif

/// Signed pointer-sized count and index of the host's containers (`CArray` sizes and indexes).
using INT_PTR = long long;

/// The host's 32-bit `long` and `unsigned long`. Plain `long` is 64 bits wide on this platform, so
/// every interface and stored field that carries a 32-bit long is spelled with these.
using LONG = std::int32_t;
using ULONG = std::uint32_t;
