// The intersection table of two topologies: where the edges of each cross the faces of the other.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/LineFaceData.h>
#include <quoin/platform/Export.h>

class CPointGrid;

/// Owns its point records (and through them the crossings); the crossing lists only point into
/// them. The two topologies must outlive the table. Not copyable.
class QUOIN_API CEntDataIntersect {
 public:
  CEntDataIntersect() = default;
  CEntDataIntersect(const CEntDataIntersect&) = delete;
  CEntDataIntersect& operator=(const CEntDataIntersect&) = delete;
  virtual ~CEntDataIntersect();

  /// Empties both crossing lists and deletes every point record; the operands stay.
  void Release();

  /// Builds the table afresh: the crossings of `first`'s edges with `other`'s faces, then those
  /// of `other`'s edges with `first`'s faces, each edge against the faces in order. An edge
  /// crosses a face where it meets the face's plane (within 0.5 along it, not parallel within
  /// 0.001) at a point in the face's box grown by 0.1 and not outside its loop. Crossings within
  /// 0.5 of a recorded point on every axis share its record. Returns the number of point records.
  int CreateIntersect(const CFaceLineData* first, const CFaceLineData* other);

  const ZrArray<LineFaceIntersectData*>* GetInsPtrs() const { return &m_insPtrs; }
  const ZrArray<const LineFaceData*>* GetFirstLineInsPtrs() const { return &m_firstLineInsPtrs; }
  const ZrArray<const LineFaceData*>* GetOtherLineInsPtrs() const { return &m_otherLineInsPtrs; }

 private:
  void Intersect(const CFaceLineData* lines, const CFaceLineData* faces, ZrArray<const LineFaceData*>& out,
                 CPointGrid& points);

  const CFaceLineData* m_pFirstData = nullptr;
  const CFaceLineData* m_pOtherData = nullptr;
  ZrArray<LineFaceIntersectData*> m_insPtrs;
  ZrArray<const LineFaceData*> m_firstLineInsPtrs;
  ZrArray<const LineFaceData*> m_otherLineInsPtrs;
};
