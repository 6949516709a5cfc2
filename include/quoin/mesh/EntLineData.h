// One distinct edge of a face topology.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>

/// The edge between vertices `m_nPt1` < `m_nPt2` of the record, shared by the faces at
/// `m_faceIndexArr` (positions in the topology's face list, in reading order). The segment runs
/// the way the first face that used the edge runs.
struct QUOIN_API EntLineData {
  int m_nPt1 = -1;
  int m_nPt2 = -1;
  AcGeLineSeg3d m_lineSeg;
  CZrGeExtents m_extents;
  bool m_bVisible = true;
  AcArray<int> m_faceIndexArr;
};
