// Breaks whose pieces are handed on and whose graph nobody reads.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/region/CBorderBreaker.h>

namespace quoin::region {

/// The border moved onto z = 0, as the segments of a polyline come.
inline CGeBorder Flattened(const CGeBorder& border) {
  CGeBorder flat(border);
  AcGePoint3d begin = flat.GetPointBegin();
  AcGePoint3d end = flat.GetPointEnd();
  if (begin.z != 0.0 || end.z != 0.0) {
    begin.z = 0.0;
    end.z = 0.0;
    flat.SetPointBegin(begin);
    flat.SetPointEnd(end);
  }
  return flat;
}

/// `CBorderBreaker::BreakAll` for a caller that reads the pieces alone: the breaker keeps no copy
/// of them for a graph, and is left without one (`GetBreakItem` then finds no nodes).
struct BreakerStage {
  static void BreakAll(CBorderBreaker& breaker, BorderList& out, int trim) {
    breaker.m_keepsGraph = false;
    breaker.BreakAll(out, trim);
    breaker.m_keepsGraph = true;
  }

  /// The same on a breaker with nothing queued, for `borders` as if they were queued, without
  /// queueing a copy of them.
  static void BreakAll(CBorderBreaker& breaker, const BorderList& borders, BorderList& out, int trim) {
    BorderList working;
    working.SetSize(0, borders.GetSize());
    for (const CGeBorder& border : borders) working.Add(Flattened(border));
    breaker.m_keepsGraph = false;
    breaker.BreakWorking(working, out, trim);
    breaker.m_keepsGraph = true;
  }
};

}  // namespace quoin::region
