// A break whose pieces are handed on and whose graph nobody reads.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/region/CBorderBreaker.h>

namespace quoin::region {

/// `CBorderBreaker::BreakAll` for a caller that reads the pieces alone: the breaker keeps no copy
/// of them for a graph, and is left without one (`GetBreakItem` then finds no nodes).
struct BreakerStage {
  static void BreakAll(CBorderBreaker& breaker, BorderList& out, int trim) {
    breaker.m_keepsGraph = false;
    breaker.BreakAll(out, trim);
    breaker.m_keepsGraph = true;
  }
};

}  // namespace quoin::region
