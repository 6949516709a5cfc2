// Seeded random floor plans: the tidy walls, and the same plan drawn the way real drawings are.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cstdint>
#include <string>

namespace regionops {

struct Plan {
  /// The walls as designed: every wall one border between its junctions, arcs included.
  BorderList tidy;
  /// The same walls drawn untidily: merged into long lines or cut into overlapping pieces (arcs too), drawn
  /// twice, ends overshooting or stopping short by less than 0.5, shuffled, some reversed, the
  /// whole moved by `offset`.
  BorderList drawn;
  AcGeVector3d offset;
  std::string description;
};

/// Blocks of rooms on random grids with random missing walls, curved outer walls, free-standing
/// columns (square or round) and stubs; a second block may lie apart, touch the first at a
/// corner, or hang on it by a line.
Plan RandomPlan(std::uint32_t seed);

}  // namespace regionops
