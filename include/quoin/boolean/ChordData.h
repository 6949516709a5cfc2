// One chord of an arc flattened for clipping.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>

/// The chord from one division point of an arc to the next, with the box of its two ends.
struct QUOIN_API ChordData {
  CZrGeExtents m_extents;
  AcGeLineSeg2d m_lineSeg;
};
