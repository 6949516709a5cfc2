// The overlaps found for one box by the sweep.
#pragma once

#include <quoin/platform/Types.h>

#include <vector>

/// One result of `CBoundIntersect::GetInBound`: a box's id and the ids of the boxes that overlap
/// it, in the order the sweep found them.
struct _boundInItem {
  __int64 key = 0;
  std::vector<__int64> ids;
};
