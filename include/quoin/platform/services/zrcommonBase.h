// The base comparisons and numbered clocks of the `zrcommon` namespace. The library's own members
// of the namespace (point, vector, angle and interval helpers) are declared elsewhere.
#pragma once

#include <quoin/platform/Export.h>

namespace zrcommon {

/// Tolerance of the two-argument `CompareDbl`: values at most this far apart are equal.
inline constexpr double kDefaultCompareTolerance = 1e-6;

/// Three-way comparison within `tol`, bound included: 0 when |a - b| <= tol (or a == b, which
/// covers equal infinities), -1 when a is below b by more, 1 when above by more. A NaN operand is
/// never equal and gives 1.
QUOIN_API int CompareDbl(double a, double b, double tol);
/// The same with `kDefaultCompareTolerance`.
QUOIN_API int CompareDbl(double a, double b);

/// |x|.
QUOIN_API double GetAbs(double x);

/// Start and stop the clock numbered `slot` (any int). Each Begin/End pair adds its elapsed time
/// to the slot. Nothing is measured while `CTiming` is switched off; an `EndClock` without a
/// running `BeginClock` is ignored, and a second `BeginClock` restarts the running interval.
QUOIN_API void BeginClock(int slot);
QUOIN_API void EndClock(int slot);
/// Seconds accumulated in `slot` since the timers were last reset; 0 for a slot never used.
QUOIN_API double GetClockSeconds(int slot);
/// Number of completed Begin/End pairs of `slot`.
QUOIN_API long long GetClockCount(int slot);

}  // namespace zrcommon
