// A region found in the border graph: the segments of one closed walk and its outline.
#pragma once

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/region/CSegNode.h>

#include <cstdint>

class CSegPath;

/// A found region: the segments of its closed walk, in walk order, and the outline built from
/// them. The region owns its outline only; the segment pointers are valid while the graph exists.
/// A region without an outline (its chain does not close) covers nothing, is covered by nothing
/// and holds no point.
class QUOIN_API CSegArea {
 public:
  /// Drawing units. The tolerance of `IsPtIn`.
  static constexpr double kInsideTolerance = 1.0;

  CSegArea() = default;
  CSegArea(const CSegArea&) = delete;
  CSegArea& operator=(const CSegArea&) = delete;
  ~CSegArea() = default;

  void AddSeg(CSeg* seg);
  /// `out` becomes a copy of the segments.
  void GetSeg(SegList& out) const;
  /// The outline, null when there is none; it stays the region's: the caller must not delete it.
  const CGeArea* GetArea() const { return m_pArea.get(); }
  CGeArea* GetArea() { return m_pArea.get(); }
  /// Rebuilds the outline: the segments joined into one chain, from the last backwards
  /// (`CSeg::Join`), which becomes an area when it closes and has at least two borders. 1 when an
  /// outline results. A region without segments raises the container's invalid-argument exception.
  int CreateArea();
  /// The outline becomes that of the ring `seg` (`CSeg::CreateArea`); no segment is added.
  void CopyPath(const CSeg* seg);
  /// For a closed walk: the segments become a copy of the walk's and the outline is rebuilt. An
  /// open walk changes nothing.
  void CopyPath(const CSegPath* path);
  /// 1 when both have outlines and this one covers other's within `tol` (`CGeArea::IsCover`).
  int IsCover(const CSegArea* other, double tol) const;
  /// 1 when the outline holds `p` within `tol`; 0 without an outline.
  int IsPtOn(AcGePoint3d p, double tol) const;
  /// 1 when `p` lies inside the outline by more than `kInsideTolerance`; 0 without an outline.
  int IsPtIn(AcGePoint3d p) const;
  /// 1 when the segment is in the list.
  int IsSegIn(const CSeg* seg) const;
  /// An empty text.
  CString ToCStr() const;

 private:
  friend class CAreaAnalyse;

  /// `out` becomes the borders of `segs` joined as `CreateArea` joins them, each copied once;
  /// whether the chain closes. Raises as `CreateArea` does on no segments.
  static bool JoinedBorders(const SegList& segs, BorderList& out);

  SegList m_arrSeg;
  ZrHeap::Owned<CGeArea> m_pArea;
  /// The mark of the last step of an analysis that singled the region out (one whose group holds
  /// it, or that gave it a class); 0 for none.
  std::uint64_t m_mark = 0;
};

/// Regions, not owned unless a holder says so.
using SegAreaList = CArray<CSegArea*, CSegArea*>;
