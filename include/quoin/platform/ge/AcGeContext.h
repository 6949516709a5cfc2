// The process-wide geometric context.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeTol.h>

/// Holds the tolerance used wherever a caller passes none.
struct QUOIN_API AcGeContext {
  /// The global tolerance, default-constructed. Changing it changes every later call that relies
  /// on it; it is not guarded against concurrent writes.
  static AcGeTol gTol;
};
