// The filters of the area operations: which of the regions an operation appended it keeps.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/region/CAreaAnalyseOpr.h>

#include <optional>
#include <vector>

namespace quoin::region {

using AreaList = CArray<CGeArea, CGeArea&>;

/// The area of a closed polyline, as the operations compare them.
inline CGeArea AreaOf(const ZrDbPLine& polyline) {
  CGeArea area;
  area.ResignFrom(polyline);
  return area;
}

/// Drawing units. Every containment test of the filters.
inline constexpr double kFilterTolerance = CAreaAnalyseOpr::kTolerance;

/// The entries that one operation appended to a result list, from `first` on; what the list held
/// before is never looked at. Each entry's interior point and box are found once. Filters mark
/// entries; `Compact` then removes the marked ones in one pass, keeping the order of the rest.
class AppendedRegions {
 public:
  AppendedRegions(AreaList& out, INT_PTR first);
  AppendedRegions(const AppendedRegions&) = delete;
  AppendedRegions& operator=(const AppendedRegions&) = delete;

  int Count() const { return static_cast<int>(m_entries.size()); }
  const CGeArea& At(int i) const;
  /// A point inside entry i (`AreaOpr::GetPtOnArea`), or none.
  const std::optional<AcGePoint3d>& InteriorPoint(int i);
  const CZrGeExtents& Box(int i) const { return m_entries[static_cast<std::size_t>(i)].box; }
  bool IsDropped(int i) const { return m_entries[static_cast<std::size_t>(i)].dropped; }
  void Drop(int i) { m_entries[static_cast<std::size_t>(i)].dropped = true; }
  /// Removes the dropped entries from the list.
  void Compact();

 private:
  struct Entry {
    CZrGeExtents box;
    bool pointSought = false;
    std::optional<AcGePoint3d> point;
    bool dropped = false;
  };

  AreaList& m_out;
  INT_PTR m_first;
  std::vector<Entry> m_entries;
};

/// Keeps the entries inside `x`: an entry goes when its interior point is not inside `x` (or,
/// without one, when `x` does not cover it), and when it surrounds `x` without being covered by
/// it.
void KeepInside(AppendedRegions& regions, const CGeArea& x);
/// Drops the entries under the splitter: with `covers` (the source covers the splitter) those the
/// splitter covers; otherwise those whose interior point lies in it (without one, those it
/// covers).
void DropUnderSplitter(AppendedRegions& regions, const CGeArea& splitter, bool covers);
/// Keeps the entries that `source` covers and whose interior point, where there is one, lies in it.
void KeepCoveredBy(AppendedRegions& regions, const CGeArea& source);
/// Drops entry i when it is the outer boundary of a group of regions: it covers another entry with
/// which it shares a border.
void DropGroupOutline(AppendedRegions& regions, int i);

}  // namespace quoin::region
