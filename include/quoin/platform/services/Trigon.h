// Trigonometric helpers of the base services.
#pragma once

#include <quoin/platform/Export.h>

namespace Trigon {

/// Below this |sin(angle)| the two directions count as parallel.
inline constexpr double kParallelSine = 1e-12;

/// For two directions from a corner at `angle` (radians) to each other, the point that lies
/// `dist1` from the line of the first direction and `dist2` from the line of the second, on the
/// side of each line towards the other direction. `along1` is its distance from the corner along
/// the first direction, (dist2 + dist1 cos a) / sin a, and `along2` likewise along the second,
/// (dist1 + dist2 cos a) / sin a. Returns 1. For parallel directions (|sin a| <= kParallelSine) or
/// a non-finite result, returns 0 and leaves both outputs unchanged.
QUOIN_API int GetDistToAngPt(double angle, double dist1, double dist2, double& along1, double& along2);

}  // namespace Trigon
