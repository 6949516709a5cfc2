// Where an edge of one topology crosses a face of another, and the points where crossings meet.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class CFaceLineData;
class EntFaceData;
struct EntLineData;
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

  AcGePoint3d m_pt;
  ZrArray<LineFaceData*> m_lineFacePtrs;
};
