// Sizes of planar point loops in space.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

namespace quoin::solid {

/// Half the sum of the cross products round the loop, taken from its first point: its normal
/// times its area, pointing the way about which the loop runs counter-clockwise.
inline AcGeVector3d VectorArea(const AcArray<AcGePoint3d>& loop) {
  AcGeVector3d twice;
  const int count = loop.length();
  for (int i = 1; i + 1 < count; ++i) twice += (loop[i] - loop[0]).crossProduct(loop[i + 1] - loop[0]);
  return twice / 2;
}

inline double LoopArea(const AcArray<AcGePoint3d>& loop) {
  return VectorArea(loop).length();
}

inline CZrGeExtents BoxOf(const AcArray<AcGePoint3d>& loop) {
  CZrGeExtents box;
  for (int i = 0; i < loop.length(); ++i) box.addPoint(loop[i]);
  return box;
}

}  // namespace quoin::solid
