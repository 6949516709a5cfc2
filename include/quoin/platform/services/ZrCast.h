// Narrowing of container counts and indexes to `int`.
#pragma once

#include <climits>
#include <concepts>
#include <type_traits>
#include <utility>

namespace ZrCast {

/// `value` as an `int`; a value outside the `int` range saturates to INT_MIN or INT_MAX rather
/// than wrapping, so a huge count never turns into a negative loop bound. Serves every integer
/// type that counts (`__int64`, `unsigned int`, `unsigned __int64` and the standard sizes
/// alike); `bool` and the character types are not counts and are refused.
template <std::integral I>
requires(!std::is_same_v<std::remove_cv_t<I>, bool>) constexpr int ToInt(I value) {
  if (std::cmp_less(value, INT_MIN)) return INT_MIN;
  if (std::cmp_greater(value, INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace ZrCast
