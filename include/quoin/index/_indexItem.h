// One coordinate of one box, as an entry of a coordinate list.
#pragma once

#include <quoin/index/_regionItem.h>

/// An entry of a `CIntersectIndex`: one side of the box of `region`, which it does not own.
struct _indexItem {
  /// The coordinate.
  double key = 0.0;
  /// The box the coordinate belongs to; null in entries made only to fill a list.
  _regionItem* region = nullptr;
  /// 0: the box's minimum edge (where it starts along the sweep axis); 1: its maximum edge.
  unsigned char kind = 0;
};
