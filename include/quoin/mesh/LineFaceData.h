// Where an edge of one topology crosses a face of another, and the points where crossings meet.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/EntLineData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class CFaceLineData;
class EntFaceData;
struct LineFaceIntersectData;

/// One edge crossing one face. `m_nLinePos` is 1 at the edge's start, 2 at its end, 0 between.
/// The face and its owner are null for a crossing with a plane rather than a face. Owns nothing.
struct QUOIN_API LineFaceData {
  LineFaceIntersectData* m_pInsData = nullptr;
  const CFaceLineData* m_pLineOwner = nullptr;
  const EntLineData* m_pLine = nullptr;
  int m_nLinePos = 0;
  const CFaceLineData* m_pFaceOwner = nullptr;
  const EntFaceData* m_pFace = nullptr;
};

/// One distinct crossing point and the crossings that meet there, which it owns. Not copyable.
struct QUOIN_API LineFaceIntersectData {
  LineFaceIntersectData() = default;
  LineFaceIntersectData(const LineFaceIntersectData&) = delete;
  LineFaceIntersectData& operator=(const LineFaceIntersectData&) = delete;
  /// Deletes the crossings.
  ~LineFaceIntersectData();

  /// Whether an edge of one of the crossings here is visible: a corner of an outline, rather than
  /// a point where only the facets of a curved surface meet.
  bool IsAnyLineShow() const {
    for (int i = 0; i < m_lineFacePtrs.length(); ++i) {
      const LineFaceData* crossing = m_lineFacePtrs[i];
      if (crossing != nullptr && crossing->m_pLine != nullptr && crossing->m_pLine->m_bVisible) return true;
    }
    return false;
  }

  AcGePoint3d m_pt;
  ZrArray<LineFaceData*> m_lineFacePtrs;
};
