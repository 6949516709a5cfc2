/*
 * Tests picking regions of a floor plan by a point, in two ways: GetPtBound returns the one region
 * that surrounds the point, while AnalyseClose returns the regions beside the border the point
 * lies on, or the ends of a gap that keeps the outline open. Plans are lists of segments, turned
 * into borders by ToBorders just before each call. Where a test runs over Variants, the variant's
 * shift has to go to the pick point as well as to the borders, or the two no longer match. Each
 * call to the engine gets a fresh CAreaAnalyse.
 */
#include "RegionTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/region/CAreaAnalyse.h>

#include <vector>

using namespace region_test;

namespace {

/// Two rooms of 1000 x 1000 sharing the wall x = 1000, drawn upwards.
Plan TwoRooms() {
  Plan plan;
  // The ring has vertices at (1000, 0) and (1000, 1000), so the wall added next meets it end to
  // end and splits no side.
  AddRing(plan, {{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {0, 1000}});
  plan.push_back({1000, 0, 1000, 1000});
  return plan;
}

// Gives -1 when no region is found, which no real area can equal, so a row of the table can expect
// a miss in the same column as an area.
double BoundArea(const Plan& plan, AcGePoint3d pt, Shift shift = {}) {
  CAreaAnalyse engine;
  CGeArea out;
  pt.x += shift.dx;
  pt.y += shift.dy;
  return engine.GetPtBound(pt, ToBorders(plan, shift), out) != 0 ? out.GetArea() : -1.0;
}

}  // namespace

TEST(AreaAnalysePick, GetPtBoundFindsTheRoomAroundThePoint) {
  // The column measures 200 x 200, hence 40000 inside it. A pick beside it still expects the full
  // 1e6: the column is not subtracted from the room.
  Plan withColumn = TwoRooms();
  AddRect(withColumn, 200, 200, 400, 400);
  Plan withRingRoom;
  AddRect(withRingRoom, 0, 0, 1000, 1000);
  AddRect(withRingRoom, 2000, 0, 3000, 1000);
  AddRing(withRingRoom, {{100, 100}, {900, 100}, {900, 900}, {100, 900}});  // a ring inside a ring
  Plan equalRingAndFace = TwoRooms();
  AddRing(equalRingAndFace, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});  // drawn once more
  // Islands inside the left room, each halved so that it is no ring: the crossings nearest to the
  // point belong to them, and the room is found further out.
  Plan islands = TwoRooms();
  // From (450, 500) this island lies straight below, with its top at y = 200, and the next one
  // straight to the left, with its right side at x = 300.
  AddRing(islands, {{400, 100}, {500, 100}, {600, 100}, {600, 200}, {500, 200}, {400, 200}});
  islands.push_back({500, 100, 500, 200});
  AddRing(islands, {{100, 450}, {200, 450}, {300, 450}, {300, 550}, {200, 550}, {100, 550}});
  islands.push_back({200, 450, 200, 550});
  struct Row {
    const char* name;
    Plan plan;
    AcGePoint3d pt;
    double area;  // -1 for none
  } rows[] = {
      {"inside the left room", TwoRooms(), {300, 700, 0}, 1e6},
      {"inside the right room", TwoRooms(), {1500, 20, 0}, 1e6},
      {"on the shared wall", TwoRooms(), {1000, 500, 0}, -1},
      {"above everything", TwoRooms(), {500, 1500, 0}, -1},
      {"beside a column", withColumn, {700, 700, 0}, 1e6},
      {"inside a column", withColumn, {300, 300, 0}, 40000},
      {"inside a ring inside a ring", withRingRoom, {500, 500, 0}, 640000},
      {"between the two rings", withRingRoom, {50, 500, 0}, 1e6},
      {"a ring and a face of equal area", equalRingAndFace, {500, 500, 0}, 1e6},
      {"among islands", islands, {450, 500, 0}, 1e6},
      {"inside an island", islands, {450, 150, 0}, 10000},
  };
  for (const Row& row : rows) {
    for (const Variant& v : Variants(row.plan)) {
      EXPECT_NEAR(BoundArea(v.plan, row.pt, v.shift), row.area, 0.5) << row.name << ", " << v.name;
    }
  }
}

TEST(AreaAnalysePick, GetPtBoundLeavesOutAloneAndRecordsAMissingCrossing) {
  CAreaAnalyse engine;
  CGeArea out;
  Plan marker;
  AddRect(marker, -10, -10, -5, -5);
  out.Set(ToBorders(marker));
  EXPECT_EQ(engine.GetPtBound(AcGePoint3d(500, 1500, 0), ToBorders(TwoRooms()), out), 0);
  // The 5 x 5 marker is still there, so a failed pick does not clear the caller's area.
  EXPECT_DOUBLE_EQ(out.GetArea(), 25.0);
  bool missing = false;
  for (const CAreaAnalyse::Status& status : engine.GetStatus()) missing = missing || status.code == 3;
  EXPECT_TRUE(missing);
}

TEST(AreaAnalysePick, AnalyseCloseGivesBothSidesOfTheBorder) {
  for (const Variant& v : Variants(TwoRooms())) {
    if (v.name.find("reversed") != std::string::npos) continue;  // the wall's direction decides the order
    CAreaAnalyse engine;
    CAreaAnalyse::AreaList out;
    AcArray<AcGePoint3d> gaps;
    const AcGePoint3d pt(1000 + v.shift.dx, 500 + v.shift.dy, 0);
    ASSERT_EQ(engine.AnalyseClose(pt, ToBorders(v.plan, v.shift), out, gaps, 10.0), 1) << v.name;
    ASSERT_EQ(out.GetSize(), 2) << v.name;
    // The wall runs up, so the room on its left is the one at x < 1000.
    EXPECT_LT(out[0].getGeomExtents().minPoint().x, pt.x - 500) << v.name;
    // The right room starts at the wall itself, so its lowest x equals pt.x; the margin of 1
    // absorbs rounding.
    EXPECT_GT(out[1].getGeomExtents().minPoint().x, pt.x - 1) << v.name;
    EXPECT_EQ(gaps.length(), 0);
  }
}

TEST(AreaAnalysePick, AnalyseCloseOnARingGivesTheRingAlone) {
  Plan plan;
  AddRect(plan, 0, 0, 1000, 500);
  AddRect(plan, 100, 100, 200, 200);
  CAreaAnalyse engine;
  CAreaAnalyse::AreaList out;
  AcArray<AcGePoint3d> gaps;
  ASSERT_EQ(engine.AnalyseClose(AcGePoint3d(150, 100, 0), ToBorders(plan), out, gaps, 10.0), 1);
  // The point is on the bottom side of the inner 100 x 100 square; the surrounding 1000 x 500
  // rectangle must not be reported with it.
  EXPECT_TRUE(SameAreas(Areas(out), {10000}, 1e-6));
}

TEST(AreaAnalysePick, AnalyseCloseOnALinkFindsNothing) {
  Plan plan;
  AddRing(plan, {{0, 0}, {100, 0}, {200, 0}, {200, 50}, {200, 100}, {100, 100}, {0, 100}});
  plan.push_back({100, 0, 100, 100});
  AddRing(plan, {{500, 0}, {600, 0}, {700, 0}, {700, 100}, {600, 100}, {500, 100}, {500, 50}});
  plan.push_back({600, 0, 600, 100});
  // The link joins two halved blocks at existing vertices. Both of its sides face the open
  // outside, so there is no region to return, although the blocks have rooms of their own.
  plan.push_back({200, 50, 500, 50});
  CAreaAnalyse engine;
  CAreaAnalyse::AreaList out;
  AcArray<AcGePoint3d> gaps;
  EXPECT_EQ(engine.AnalyseClose(AcGePoint3d(350, 50, 0), ToBorders(plan), out, gaps, 10.0), 0);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(AreaAnalysePick, AnalyseCloseReportsTheNodesOfAGap) {
  struct Row {
    double gap;
    double gapDist;
    int areas;
    // A gap of 5 is reported within 10 but not within 4, and yields no area either way. A gap of
    // 0.8 counts as closed, so the area comes back and no points do.
    int gapPoints;
  } rows[] = {{5.0, 10.0, 0, 2}, {5.0, 4.0, 0, 0}, {0.8, 10.0, 1, 0}};
  for (const Row& row : rows) {
    // A rectangle whose corner at the origin is open: the bottom starts `gap` to the right.
    const Plan plan{{row.gap, 0, 1000, 0}, {1000, 0, 1000, 500}, {1000, 500, 0, 500}, {0, 500, 0, 0}};
    CAreaAnalyse engine;
    CAreaAnalyse::AreaList out;
    AcArray<AcGePoint3d> gaps;
    EXPECT_EQ(engine.AnalyseClose(AcGePoint3d(500, 0, 0), ToBorders(plan), out, gaps, row.gapDist), row.areas)
        << "gap " << row.gap << " within " << row.gapDist;
    EXPECT_EQ(out.GetSize(), row.areas);
    ASSERT_EQ(gaps.length(), row.gapPoints) << "gap " << row.gap << " within " << row.gapDist;
    if (row.gapPoints == 2) {
      // Compared exactly: the points must be the drawn ends, not moved. A distance equal to the
      // gap also proves them different, so the next check, which accepts either order, covers both
      // ends.
      EXPECT_EQ(gaps[0].distanceTo(gaps[1]), row.gap);
      for (const AcGePoint3d& p : gaps) EXPECT_TRUE(p.isEqualTo({0, 0, 0}) || p.isEqualTo({row.gap, 0, 0}));
    }
  }
}
