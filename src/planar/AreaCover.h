// Whether borders, and whole areas, lie in an area: the test behind `CGeArea::IsCover`, kept
// where a caller that tests many areas against one can build it once.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>

#include "planar/GeAreaDetail.h"

#include <optional>
#include <vector>

namespace quoin::planar {

/// Whether borders lie in an area, for many borders against one area: the crossings come from
/// the area's own borders, the point tests from the area rebuilt from its outline polyline, each
/// through a box grid built once. The borders must outlive the test.
class BorderInTest {
 public:
  BorderInTest(const BorderList& borders, const ZrDbPLine& outline);
  /// The point tests from the outline polyline of the area with these borders, read through its
  /// ring (`OutlineRing`) rather than written out.
  explicit BorderInTest(const BorderList& borders);

  int Holds(const CGeBorder& b, double tol);

 private:
  const BorderList& m_borders;
  ChainLocator m_locator;
  BoxGrid m_grid;
  std::vector<int> m_candidates;
};

/// `CGeArea::IsCover` of one area against many others: every answer is the one `IsCover` gives,
/// while the area's indexes are built once, at the first test that needs them. The test keeps
/// its own copy of the area's borders.
class AreaCoverTest {
 public:
  explicit AreaCoverTest(const CGeArea& area);
  AreaCoverTest(const AreaCoverTest&) = delete;
  AreaCoverTest& operator=(const AreaCoverTest&) = delete;

  /// The same as `area.IsCover(other, tol)`.
  int Covers(const CGeArea* other, double tol);

 private:
  BorderList m_borders;
  CZrGeExtents m_extents;
  std::optional<BorderInTest> m_test;
};

}  // namespace quoin::planar
