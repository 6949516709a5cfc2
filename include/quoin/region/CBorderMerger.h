// Merging of borders that run along one another.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>

/// Replaces borders that run along one another (two straight borders on one line, two arcs on one
/// circle) by pieces, so that every stretch shared by two or more input borders is present once.
class QUOIN_API CBorderMerger {
 public:
  /// Appends to `out` (not emptied first), input border by input border, the pieces of each that
  /// no lower-indexed border has emitted yet: a stretch that two or more borders cover comes once,
  /// with the lowest-indexed of them, and runs in the direction of the border it was first split
  /// from; a border that overlaps nothing comes as a copy of itself, and so does a null one.
  /// Candidates are the pairs whose boxes, grown by 10.0, overlap. `tol` (drawing units) decides
  /// whether ends lie on the other's line or circle and closes shorter gaps; `angleTol` (radians)
  /// is how far from parallel two straight borders may be.
  static void Merge(const BorderList& in, BorderList& out, double tol, double angleTol);
};
