// One segment of a polyline flattened for clipping: straight, or an arc with its chords.
#pragma once

#include <quoin/boolean/ChordData.h>
#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGePoint2d.h>

/// A straight segment keeps `m_lineSeg` and the box of its two ends. An arc keeps `m_arcSeg`, the
/// box of its whole circle (at z 0) and its chords in order from start to end, which the segment
/// owns (heap records registered with the allocation registry). Not copyable: each chord has one
/// owner.
struct QUOIN_API PolySegData {
  /// A straight segment from the origin to the origin, no chords, bulge 0; the arc is the unit
  /// circle about the origin.
  PolySegData();
  PolySegData(const PolySegData&) = delete;
  PolySegData& operator=(const PolySegData&) = delete;
  /// Deletes the chords.
  ~PolySegData();

  CZrGeExtents m_extents;
  AcGeLineSeg2d m_lineSeg;
  AcGeCircArc2d m_arcSeg;
  bool m_bLine = true;
  ZrArray<ChordData*> m_chordPtrs;
  AcGePoint2d m_ptStart;
  AcGePoint2d m_ptEnd;
  double m_dBulge = 0.0;
};
