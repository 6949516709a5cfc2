// One box of the bounding-box index, under the caller's id.
#pragma once

#include <quoin/platform/Types.h>

/// An axis-aligned 2D box with the caller's id and a 16-bit tag. The indexes own these records
/// and store every box with min <= max on both axes.
struct _regionItem {
  /// The caller's id; -1 for a record that stands for no box (a search probe).
  __int64 id = -1;
  /// xmin, ymin, xmax, ymax, in this order.
  double box[4] = {0.0, 0.0, 0.0, 0.0};
  /// The box's class in the two-class sweep (0 or not 0); a scratch mark during a window query.
  unsigned short tag = 0;
};
