// Rounding of dimensions to a whole number, a multiple of ten or a multiple of five.
#pragma once

#include <quoin/platform/Export.h>

/// Results are clamped to the range of int (to its widest multiple of the step for the ten and
/// five forms); a value that is not a number gives 0.
class QUOIN_API CDigistFit {
 public:
  enum DigistFitType : int {
    kFitInteger = 0,  ///< the nearest whole number
    kFitTen = 1,      ///< the nearest multiple of 10
    kFitFive = 2,     ///< the nearest multiple of 5
  };

  CDigistFit() = default;
  CDigistFit(const CDigistFit&) = default;
  CDigistFit& operator=(const CDigistFit&) = default;
  virtual ~CDigistFit() = default;

  /// The rounding `type` asks for; any other type value truncates `x` toward zero.
  static int GetFitDigist(double x, DigistFitType type);
  /// The nearest whole number, halves rounded up: 2.5 gives 3, -2.5 gives -2.
  static int GetFitInteger(double x);
  /// 10 x `GetFitInteger(x / 10)`.
  static int GetTenInteger(double x);
  /// The nearest multiple of 5; a tie between a multiple of ten and an odd multiple of five goes to
  /// the multiple of ten, so 12.5 gives 10 and 7.5 gives 10.
  static int GetFiveInteger(double x);
};
