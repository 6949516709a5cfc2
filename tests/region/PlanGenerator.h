// Seeded random floor plans: the tidy walls, and the same plan drawn the way real drawings are.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cstdint>
#include <string>

namespace regionops {

/// Drawing units. How far from its tidy line a drawn wall may lie: moved sideways, then drawn
/// again beside itself.
inline constexpr double kDrawingError = 0.75;
/// Drawing units. The snap the plans are drawn against.
inline constexpr double kSnap = 1.0;

struct Plan {
  /// The walls as designed: every wall one border between its junctions, arcs included.
  BorderList tidy;
  /// The same walls drawn untidily, as far as a snap of 1.0 allows: merged into long lines or cut
  /// into pieces that overlap or leave gaps under the snap (arcs too), drawn twice, on top of or
  /// beside themselves, moved sideways, ends overshooting or stopping short of their junctions by
  /// up to 0.9, or whole blocks drawn room by room with corners off by up to 0.45 on each axis;
  /// shuffled, some reversed, the whole moved by `offset`.
  BorderList drawn;
  AcGeVector3d offset;
  /// How far a corner of a region may lie from its tidy place: the drawing error, or more where an
  /// arc meets a wall at a small angle: the arc then lies within the snap of the wall as drawn,
  /// itself up to the drawing error off, for as far as both over the sine of that angle, and the
  /// two may meet anywhere on that stretch.
  double cornerReach = kDrawingError;
  std::string description;
};

/// Blocks of rooms on random grids with random missing walls, curved outer walls, bays,
/// free-standing columns (square or round) and stubs; a second block may lie apart, touch the first at a
/// corner, or hang on it by a line.
Plan RandomPlan(std::uint32_t seed);

}  // namespace regionops
