// A point inside a closed outline, from the mid-lines of its box.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrPoly.h>

#include <vector>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::kSiteTol;

namespace {

/// The probes run along the box's axes, so only moves keep the answer; turns would change it.
const std::vector<AcGeVector3d>& Shifts() {
  static const std::vector<AcGeVector3d> shifts = {AcGeVector3d(0, 0, 0), AcGeVector3d(5e8, 3e8, 0)};
  return shifts;
}

ZrDbPLine Shifted(const Ring& ring, const AcGeVector3d& shift, int closed = 1) {
  ZrDbPLine polyline;
  for (const V& v : ring)
    polyline.addVertexAt(polyline.numVerts(), AcGePoint3d(v.x, v.y, 0.0) + shift, v.bulge);
  polyline.setClosed(closed);
  return polyline;
}

}  // namespace

TEST(ZrPolyPtOnArea, FirstWideEnoughPairOfNeighbouringCrossingsWithAnInsideMidpoint) {
  struct Case {
    const char* name;
    Ring ring;
    double minWidth;
    bool found;
    AcGePoint3d point;
  };
  const std::vector<Case> cases = {
      {"wide rectangle: the horizontal probe",
       {{0, 0}, {100, 0}, {100, 20}, {0, 20}},
       10.0,
       true,
       {50, 10, 0}},
      {"tall rectangle: the vertical probe", {{0, 0}, {8, 0}, {8, 20}, {0, 20}}, 10.0, true, {4, 10, 0}},
      {"chords no longer than the width", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, 5.0, false, {}},
      {"narrow in one way only", {{0, 0}, {5, 0}, {5, 20}, {0, 20}}, 10.0, true, {2.5, 10, 0}},
      // As tall as wide: the vertical probe x = 10 meets the bottom and the slope, the horizontal
      // one would give (5, 10).
      {"square box: the vertical probe", {{0, 0}, {20, 0}, {0, 20}}, 5.0, true, {10, 5, 0}},
      // The probe y = 10 meets the sides in the order of the outline: x = 0, 30, 20, 10. The first
      // pair straddles the notch (its midpoint (15, 10) is outside); the second is taken, though
      // sorted crossings would give (5, 10).
      {"U in the order of its segments",
       {{0, 20}, {0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 5}, {10, 5}, {10, 20}},
       5.0,
       true,
       {25, 10, 0}},
      // The box is 100 by 100: the vertical probe x = 200 meets the two half circles.
      {"circle of two half arcs", {{250, 100, 1}, {150, 100, 1}}, 10.0, true, {200, 100, 0}},
      // The probe's ends lie on the vertical sides; crossings there merge with nothing else.
      {"thin and long", {{0, 0}, {1000, 0}, {1000, 12}, {0, 12}}, 10.0, true, {500, 6, 0}},
  };
  for (const Case& c : cases) {
    for (const AcGeVector3d& shift : Shifts()) {
      SCOPED_TRACE(testing::Message() << c.name << ", shifted by " << shift.x);
      AcGePoint3d out(-1, -1, -1);
      EXPECT_EQ(ZrPoly::GetPtOnArea(Shifted(c.ring, shift), out, c.minWidth), c.found ? 1 : 0);
      if (c.found) {
        ExpectNear(out, c.point + shift, kSiteTol);
      } else {
        EXPECT_EQ(out, AcGePoint3d(-1, -1, -1));
      }
    }
  }
}

TEST(ZrPolyPtOnArea, OpenAndEmptyOutlinesHoldNoPoint) {
  AcGePoint3d out(-1, -1, -1);
  EXPECT_EQ(ZrPoly::GetPtOnArea(Shifted({{0, 0}, {100, 0}, {100, 20}, {0, 20}}, AcGeVector3d(0, 0, 0), 0),
                                out, 1.0),
            0);
  EXPECT_EQ(ZrPoly::GetPtOnArea(ZrDbPLine(), out, 1.0), 0);
  EXPECT_EQ(AreaOpr::GetPtOnArea(CGeArea(), out), 0);
  EXPECT_EQ(out, AcGePoint3d(-1, -1, -1));
}

TEST(ZrPolyPtOnArea, AreaFormProbesTheOutlineWithTheWidthTen) {
  for (const AcGeVector3d& shift : Shifts()) {
    SCOPED_TRACE(testing::Message() << "shifted by " << shift.x);
    AcGePoint3d out(-1, -1, -1);
    // Raised corners: the point found lies at z = 0.
    ASSERT_EQ(AreaOpr::GetPtOnArea(
                  AreaOpr::GetRect(AcGePoint3d(0, 0, 4) + shift, AcGePoint3d(100, 20, 4) + shift), out),
              1);
    ExpectNear(out, AcGePoint3d(50, 10, 0) + shift, kSiteTol);
    ASSERT_EQ(AreaOpr::GetPtOnArea(AreaOpr::GetCircle(AcGePoint3d(0, 0, 0) + shift, 6.0), out), 1);
    ExpectNear(out, AcGePoint3d(0, 0, 0) + shift, kSiteTol);
  }
  // Chords of exactly 10 are not wide enough (at the origin, where the crossings are exact).
  AcGePoint3d out(-1, -1, -1);
  EXPECT_EQ(AreaOpr::GetPtOnArea(AreaOpr::GetRect(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), out), 0);
  EXPECT_EQ(out, AcGePoint3d(-1, -1, -1));
  ASSERT_EQ(AreaOpr::GetPtOnArea(AreaOpr::GetRect(AcGePoint3d(0, 0, 0), AcGePoint3d(10.001, 10, 0)), out), 1);
  ExpectNear(out, AcGePoint3d(5.0005, 5, 0), 1e-9);
}
