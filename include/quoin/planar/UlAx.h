// Modes of the polyline operations.
#pragma once

namespace UlAx {

/// Which polylines `ZrDbPLine::intersectWith` prolongs: a prolonged polyline has its first segment
/// extended beyond its start and its last segment beyond its end (both ways when it has one
/// segment), closed or not. Any other value extends nothing.
enum Intersect {
  kIntersectAsIs = 0,         ///< no segment is extended
  kIntersectExtendSelf = 1,   ///< the calling polyline's end segments
  kIntersectExtendOther = 2,  ///< the argument polyline's end segments
  kIntersectExtendBoth = 3,   ///< the end segments of both
};

}  // namespace UlAx
