// Reaches the private members of a border that tests check directly.
#pragma once

#include <quoin/planar/CGeBorder.h>

// Forwards each static call to the border member of the same name and hands back what it returns,
// so a test sees what the border's own code computes. The struct keeps no state. Access rests on
// CGeBorder granting this exact type friendship, so a rename here must be matched there.
struct CGeBorderTestPeer {
  static int IsBulgeNeg(const CGeBorder& b) { return b.IsBulgeNeg(); }
  static const AcGeCurve2d* GetCurve(const CGeBorder& b) { return b.GetCurve(); }
  static const AcGeCircArc2d* CachedArc(const CGeBorder& b) { return b.CachedArc(); }
  static const AcGeLineSeg2d* CachedSegment(const CGeBorder& b) { return b.CachedSegment(); }
  static int IsRangeInsect(const CGeBorder& b, double lo1, double hi1, double lo2, double hi2, double tol) {
    return b.IsRangeInsect(lo1, hi1, lo2, hi2, tol);
  }
  static int IsInRange(const CGeBorder& b, double a, double c, double x) { return b.IsInRange(a, c, x); }
  /// The relation code as a plain int (0, 2 to 7).
  static int GetRelOfAng(const CGeBorder& b, double a1, double a2, double c1, double c2) {
    return static_cast<int>(b.GetRelOfAng(a1, a2, c1, c2));
  }
  // Both arcs come from the test, so they need not be the curve that the border itself holds.
  static int GetArcIntersecPoints(const CGeBorder& b, const AcGeCircArc2d* thisArc,
                                  const AcGeCircArc2d* otherArc, AcArray<AcGePoint2d>& pts,
                                  const AcGeTol& tol) {
    return b.GetArcIntersecPoints(thisArc, otherArc, pts, tol);
  }
  static int GetLineIntersecPoints(const CGeBorder& b, const AcGeLineSeg2d* thisSeg,
                                   const AcGeLineSeg2d* otherSeg, AcArray<AcGePoint2d>& pts,
                                   const AcGeTol& tol) {
    return b.GetLineIntersecPoints(thisSeg, otherSeg, pts, tol);
  }
};
