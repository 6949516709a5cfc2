// Ends that stop short of, or run past, the border they meet, moved onto it.
#pragma once

#include "region/MergeDetail.h"

#include <quoin/planar/CGeBorder.h>

namespace quoin::region {

/// Drawing units. A point closer than this to an end of a border is that end: a few roundings of
/// site coordinates.
inline constexpr double kAtEnd = 1e-6;

/// Moves every end of `borders` that lies within `tol` of where its border, prolonged or cut back
/// along its own line or circle, would meet another border: onto the nearest crossing of the two
/// carriers that lies within `tol` of the end and within `tol` of the other border. Failing any
/// such crossing (nearly parallel carriers, or a line passing a circle), an end within `tol` of
/// another border moves onto that border's nearest point. Ends at one corner so come to share one
/// point, also when each stops short of it, and a stem that stops short of a wall or runs through
/// it ends on it. A move that would turn a border round, or wrap an arc past a full turn, is not
/// made. The others are taken from `candidates` (border index -> the indexes of those whose boxes
/// overlap its own, grown by more than `tol`); null borders neither move nor are met.
void ReachEnds(BorderList& borders, const CandidateMap& candidates, double tol);

}  // namespace quoin::region
