// The boolean operations of regions: polygons, faces and polylines.
#pragma once

namespace UlAx {

/// A boolean operation of two regions, the subject first and the clip second. The type holds any
/// int: every value other than the first three acts as exclusive-or.
enum BoolOperType : int {
  kBoolUnion = 0,      ///< in the subject or the clip
  kBoolIntersect = 1,  ///< in both
  kBoolSubtract = 2,   ///< in the subject and not in the clip
  kBoolXor = 3,        ///< in exactly one of them
};

}  // namespace UlAx
