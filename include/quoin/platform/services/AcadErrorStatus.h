// The status returned by the host's geometry and database calls.
#pragma once

namespace Acad {

/// Status of a call. Only these values occur in this library.
enum ErrorStatus : int {
  eOk = 0,
  kStatusOk = eOk,
  /// Nothing to return: out of range, not found, no intersection, a null argument.
  kStatusNoResult = 2,
  /// The object or the arguments cannot be used for the operation.
  kStatusBadInput = 3,
  /// An index out of range.
  kStatusBadIndex = 24,
};

}  // namespace Acad
