// The overlap merge as the breaker runs it: over candidate pairs it already has.
#pragma once

#include "index/BorderCandidates.h"

#include <quoin/planar/CGeBorder.h>

namespace quoin::region {

/// Border index -> the indexes of the borders whose grown boxes overlap its own.
using CandidateMap = quoin::index::BorderCandidates;

/// Whether `CMergeNode::SplitWith` of a piece holding `mine` with one holding `theirs` finds a
/// shared stretch; nothing is made.
bool SharesStretch(const CGeBorder& mine, const CGeBorder& theirs, double tol, double angleTol);

/// `CBorderMerger::Merge` of `in` over its candidate pairs `candidates`, except that when no
/// border shares a stretch with a partner nothing is split, `out` is left as it was and the
/// result is true: `in` and its candidates then stand for the merge.
bool MergeBorders(const BorderList& in, const CandidateMap& candidates, BorderList& out, double tol,
                  double angleTol);

}  // namespace quoin::region
