#include "region/RegionFilter.h"

#include <quoin/planar/AreaOpr.h>

#include "planar/BoxXY.h"

namespace quoin::region {

namespace {

/// Drawing units. How far beyond another's box an outline may reach and still be covered by it:
/// the cover test locates points within its tolerance, in an outline that may stray from the
/// borders by as much again.
constexpr double kCoverReach = 2.0 * kFilterTolerance;

/// Whether `inner` lies within `outer` grown by `reach` on every side, in XY.
bool BoxWithin(const CZrGeExtents& inner, const CZrGeExtents& outer, double reach) {
  return quoin::planar::XYBoxOf(outer, 0.0).Holds(quoin::planar::XYBoxOf(inner, 0.0), reach);
}

bool PointWithin(const AcGePoint3d& p, const CZrGeExtents& box, double reach) {
  return p.x >= box.minPoint().x - reach && p.y >= box.minPoint().y - reach &&
         p.x <= box.maxPoint().x + reach && p.y <= box.maxPoint().y + reach;
}

/// Whether `outer` covers entry i, the boxes ruling out most pairs at once.
bool Covers(const CGeArea& outer, const CZrGeExtents& outerBox, AppendedRegions& regions, int i) {
  return BoxWithin(regions.Box(i), outerBox, kCoverReach) &&
         outer.IsCover(&regions.At(i), kFilterTolerance) != 0;
}

/// Whether the interior point of entry i lies in `area`; none when it has no interior point.
std::optional<bool> PointIn(const CGeArea& area, const CZrGeExtents& box, AppendedRegions& regions, int i) {
  const std::optional<AcGePoint3d>& point = regions.InteriorPoint(i);
  if (!point) return std::nullopt;
  return PointWithin(*point, box, kFilterTolerance) && area.IsPtIn(*point, kFilterTolerance) != 0;
}

}  // namespace

AppendedRegions::AppendedRegions(AreaList& out, INT_PTR first) : m_out(out), m_first(first) {
  for (INT_PTR i = first; i < out.GetSize(); ++i) {
    Entry entry;
    entry.box = out[i].getGeomExtents();
    m_entries.push_back(entry);
  }
}

const CGeArea& AppendedRegions::At(int i) const {
  return m_out[m_first + i];
}

const std::optional<AcGePoint3d>& AppendedRegions::InteriorPoint(int i) {
  Entry& entry = m_entries[static_cast<std::size_t>(i)];
  if (!entry.pointSought) {
    entry.pointSought = true;
    AcGePoint3d point;
    if (AreaOpr::GetPtOnArea(At(i), point) != 0) entry.point = point;
  }
  return entry.point;
}

void AppendedRegions::Compact() {
  INT_PTR kept = m_first;
  for (int i = 0; i < Count(); ++i) {
    if (IsDropped(i)) continue;
    if (kept != m_first + i) m_out[kept] = m_out[m_first + i];
    ++kept;
  }
  m_out.SetSize(kept);
  std::erase_if(m_entries, [](const Entry& entry) { return entry.dropped; });
}

void KeepInside(AppendedRegions& regions, const CGeArea& x) {
  const CZrGeExtents box = x.getGeomExtents();
  for (int i = regions.Count() - 1; i >= 0; --i) {
    if (regions.IsDropped(i)) continue;
    const std::optional<bool> in = PointIn(x, box, regions, i);
    const bool inside = in ? *in : Covers(x, box, regions, i);
    // An entry that surrounds x may still have its one interior point inside x.
    const bool surrounds = BoxWithin(box, regions.Box(i), kCoverReach) &&
                           regions.At(i).IsCover(&x, kFilterTolerance) != 0 && !Covers(x, box, regions, i);
    if (!inside || surrounds) regions.Drop(i);
  }
}

void DropUnderSplitter(AppendedRegions& regions, const CGeArea& splitter, bool covers) {
  const CZrGeExtents box = splitter.getGeomExtents();
  for (int i = regions.Count() - 1; i >= 0; --i) {
    if (regions.IsDropped(i)) continue;
    bool under = false;
    if (covers) {
      under = Covers(splitter, box, regions, i);
    } else {
      const std::optional<bool> in = PointIn(splitter, box, regions, i);
      under = in ? *in : Covers(splitter, box, regions, i);
    }
    if (under) regions.Drop(i);
  }
}

void KeepCoveredBy(AppendedRegions& regions, const CGeArea& source) {
  const CZrGeExtents box = source.getGeomExtents();
  for (int i = regions.Count() - 1; i >= 0; --i) {
    if (regions.IsDropped(i)) continue;
    const std::optional<bool> in = PointIn(source, box, regions, i);
    if ((in && !*in) || !Covers(source, box, regions, i)) regions.Drop(i);
  }
}

void DropGroupOutline(AppendedRegions& regions, int i) {
  const CGeArea& outline = regions.At(i);
  const CZrGeExtents box = regions.Box(i);
  for (int j = 0; j < regions.Count(); ++j) {
    if (j == i || !BoxWithin(regions.Box(j), box, kCoverReach)) continue;
    if (outline.IsJoin(&regions.At(j)) != 0 && outline.IsCover(&regions.At(j), kFilterTolerance) != 0) {
      regions.Drop(i);
      return;
    }
  }
}

}  // namespace quoin::region
