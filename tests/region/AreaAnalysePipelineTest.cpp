#include "RegionTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/region/CAreaAnalyse.h>

#include <vector>

using namespace region_test;

namespace {

/// A square of 1000 halved by the line x = 500, the halves' sides broken where the line meets
/// them.
Plan HalvedSquare() {
  Plan plan;
  AddRing(plan, {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {500, 1000}, {0, 1000}});
  plan.push_back({500, 0, 500, 1000});
  return plan;
}

struct ClassCase {
  const char* name;
  Plan plan;
  /// Areas expected under each single flag, in flag order 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40.
  std::vector<std::vector<double>> byFlag;
};

std::vector<ClassCase> ClassCases() {
  std::vector<ClassCase> cases;
  {
    Plan plan;
    AddRect(plan, 0, 0, 1000, 1000);
    cases.push_back({"one square is a lonely ring", plan, {{1e6}, {}, {}, {}, {}, {}, {}}});
  }
  {
    Plan plan;
    AddRect(plan, 0, 0, 1000, 1000);
    AddRect(plan, 2000, 0, 2500, 500);
    cases.push_back({"two squares apart are lonely", plan, {{250000, 1e6}, {}, {}, {}, {}, {}, {}}});
  }
  {
    Plan plan;
    AddRect(plan, 0, 0, 1000, 1000);
    AddRect(plan, 200, 200, 400, 400);
    cases.push_back({"a square inside a square", plan, {{}, {}, {40000}, {}, {1e6}, {}, {}}});
  }
  cases.push_back({"a halved square", HalvedSquare(), {{}, {5e5, 5e5}, {}, {1e6}, {}, {}, {}}});
  {
    Plan plan = HalvedSquare();
    AddRect(plan, 100, 100, 200, 200);
    cases.push_back(
        {"a halved square with a column in one half", plan, {{}, {5e5}, {10000}, {1e6}, {}, {5e5}, {}}});
  }
  {
    // Two blocks touching at one corner: the outer face passes that node twice.
    Plan plan = HalvedSquare();
    Plan second;
    AddRing(second, {{1000, 1000}, {1500, 1000}, {2000, 1000}, {2000, 2000}, {1500, 2000}, {1000, 2000}});
    second.push_back({1500, 1000, 1500, 2000});
    plan.insert(plan.end(), second.begin(), second.end());
    cases.push_back({"two halved squares touching at a corner",
                     plan,
                     {{}, {5e5, 5e5, 5e5, 5e5}, {}, {1e6, 1e6}, {}, {}, {}}});
  }
  {
    // An island hung on a line from the room's wall: the wall becomes a ring once the line is
    // pruned, and the island's outline, seen from the room, is nested in it.
    Plan plan;
    AddRing(plan, {{0, 0}, {200, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    plan.push_back({200, 0, 200, 400});
    AddRing(plan, {{100, 400}, {200, 400}, {300, 400}, {300, 500}, {200, 500}, {100, 500}});
    plan.push_back({200, 400, 200, 500});
    cases.push_back({"an island hung on a line", plan, {{}, {10000, 10000}, {}, {}, {1e6}, {20000}, {}}});
  }
  return cases;
}

}  // namespace

TEST(AreaAnalysePipeline, ClassesRegionsByNesting) {
  const int flags[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};
  for (const ClassCase& c : ClassCases()) {
    for (const Variant& v : Variants(c.plan)) {
      CAreaAnalyse engine;
      ASSERT_EQ(engine.Anayse(ToBorders(v.plan, v.shift), 0), 1) << c.name << ", " << v.name;
      std::vector<double> everyOnce;
      for (int k = 0; k < 7; ++k) {
        CAreaAnalyse::AreaList areas;
        engine.GetArea(areas, flags[k]);
        EXPECT_TRUE(SameAreas(Areas(areas), c.byFlag[static_cast<std::size_t>(k)], 0.5))
            << c.name << ", " << v.name << ", flag " << flags[k] << ": " << Describe(v.plan);
        for (double a : c.byFlag[static_cast<std::size_t>(k)]) everyOnce.push_back(a);
      }
      CAreaAnalyse::AreaList all;
      engine.GetArea(all, kRegionAll);
      EXPECT_TRUE(SameAreas(Areas(all), everyOnce, 0.5)) << c.name << ", " << v.name;
    }
  }
}

TEST(AreaAnalysePipeline, Preset119LeavesOutTheOuterBoundariesOnly) {
  Plan plan = HalvedSquare();
  AddRect(plan, 100, 100, 200, 200);
  EXPECT_TRUE(SameAreas(RegionAreas(plan, 119), {5e5, 5e5, 10000}, 0.5));
  EXPECT_TRUE(SameAreas(RegionAreas(plan, 7), {5e5, 10000}, 0.5));
}

TEST(AreaAnalysePipeline, SmallestRegionsSurviveEveryOrderOfLinkedBlocks) {
  // A square cut by x = 500, with a rectangle hung by the line x = 200 and halved by it: the walk
  // passes the line's nodes twice and must cut back by the way it arrived.
  Plan plan;
  AddRing(plan, {{0, 0}, {0, 1000}, {500, 1000}, {1000, 1000}, {1000, 0}, {500, 0}, {200, 0}});
  AddRing(plan, {{300, 500}, {300, 400}, {200, 400}, {100, 400}, {100, 500}, {200, 500}});
  plan.push_back({500, 0, 500, 1000});
  plan.push_back({200, 0, 200, 400});
  plan.push_back({200, 400, 200, 500});
  for (unsigned seed = 1; seed <= 12; ++seed) {
    for (const Variant& v : Variants(plan, seed)) {
      EXPECT_TRUE(SameAreas(RegionAreas(v.plan, 7, v.shift), {10000, 10000, 500000}, 0.5))
          << v.name << " seed " << seed << ": " << Describe(v.plan);
    }
  }
}

TEST(AreaAnalysePipeline, SnappedOutlinesStillFindTheirOuterRegion) {
  // The first border's end sits 0.01 below the corner that the rectangle's sides share, so the
  // outlines miss one another by a few thousandths and no cover test at 0.001 holds.
  Plan plan{{1000, -0.01, 1000, 1000}};
  AddRing(plan, {{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {0, 1000}});
  for (const Variant& v : Variants(plan)) {
    if (v.name.rfind("as given", 0) != 0) continue;  // the snapping order is the point
    EXPECT_TRUE(SameAreas(RegionAreas(v.plan, 119, v.shift), {1e6, 1e6}, 20.0)) << v.name;
  }
}

TEST(AreaAnalysePipeline, LinkedBlocksKeepTheirLonelyLoop) {
  // Two halved rectangles linked by lines through a plain rectangle, which the links cut into two
  // segments: a loop of exactly two regions.
  Plan plan;
  AddRing(plan, {{0, 0}, {100, 0}, {200, 0}, {200, 50}, {200, 100}, {100, 100}, {0, 100}});
  plan.push_back({100, 0, 100, 100});
  AddRing(plan, {{500, 0}, {600, 0}, {700, 0}, {700, 100}, {600, 100}, {500, 100}, {500, 50}});
  plan.push_back({600, 0, 600, 100});
  AddRing(plan, {{300, 0}, {400, 0}, {400, 50}, {400, 100}, {300, 100}, {300, 50}});
  plan.push_back({200, 50, 300, 50});
  plan.push_back({400, 50, 500, 50});
  for (const Variant& v : Variants(plan)) {
    EXPECT_TRUE(SameAreas(RegionAreas(v.plan, 7, v.shift), {10000, 10000, 10000, 10000, 10000}, 0.5))
        << v.name;
    EXPECT_TRUE(SameAreas(RegionAreas(v.plan, kRegionLonely, v.shift), {10000}, 0.5)) << v.name;
  }
}

TEST(AreaAnalysePipeline, BordersThatCloseNothingGiveNoRegion) {
  const Plan cases[] = {
      {},
      {{0, 0, 100, 0}},
      {{0, 0, 100, 0}, {100, 0, 100, 100}},
      {{0, 0, 100, 0}, {50, -50, 50, 50}, {50, 0, 50, 80}},  // a T of free ends
      {{0, 0, 0.5, 0}, {0.5, 0, 0, 0.3}},                    // everything within the tolerance
  };
  for (const Plan& plan : cases) {
    CAreaAnalyse engine;
    EXPECT_EQ(engine.Anayse(ToBorders(plan), 0), 0) << Describe(plan);
    CAreaAnalyse::AreaList out;
    CGeArea kept;
    out.Add(kept);
    engine.GetArea(out, kRegionAll);
    EXPECT_EQ(out.GetSize(), 1) << Describe(plan);
  }
}

TEST(AreaAnalysePipeline, MarksTheOuterBoundaryInEveryOutline) {
  BorderList borders = ToBorders(HalvedSquare());
  for (CGeBorder& border : borders) border.SetIsMidLine(7);
  CAreaAnalyse engine;
  ASSERT_EQ(engine.Anayse(borders, 1), 1);
  CAreaAnalyse::AreaList areas;
  engine.GetArea(areas, kRegionAll);
  ASSERT_EQ(areas.GetSize(), 3);
  for (const CGeArea& area : areas) {
    for (int i = 0; i < area.GetBorderCount(); ++i) {
      const CGeBorder border = area.GetBorderAt(i);
      const bool dividing = border.GetPointBegin().x == 500 && border.GetPointEnd().x == 500;
      EXPECT_EQ(border.IsMidLine(), dividing ? 7 : 0)
          << border.GetPointBegin().x << "," << border.GetPointBegin().y << " - " << border.GetPointEnd().x
          << "," << border.GetPointEnd().y;
    }
  }
}

TEST(AreaAnalysePipeline, ASecondRunEqualsAFreshOne) {
  Plan plan = HalvedSquare();
  AddRect(plan, 100, 100, 200, 200);
  CAreaAnalyse reused;
  reused.Anayse(ToBorders(Reversed(plan)), 1);
  reused.Anayse(ToBorders(plan), 0);
  for (int flag = 1; flag <= 0x40; flag <<= 1) {
    CAreaAnalyse::AreaList again;
    reused.GetArea(again, flag);
    EXPECT_EQ(Areas(again), RegionAreas(plan, flag)) << "flag " << flag;
  }
}

TEST(AreaAnalysePipeline, HandedOutRegionsKeepTheirOutlineButNoSegments) {
  Plan plan;
  AddRect(plan, 0, 0, 300, 200);
  CAreaAnalyse engine;
  ASSERT_EQ(engine.Anayse(ToBorders(plan), 0), 1);
  CAreaAnalyse::ConstSegAreaList regions;
  engine.GetArea(regions, kRegionAll);
  ASSERT_EQ(regions.GetSize(), 1);
  SegList segs;
  regions[0]->GetSeg(segs);
  EXPECT_TRUE(segs.IsEmpty());
  ASSERT_NE(regions[0]->GetArea(), nullptr);
  EXPECT_DOUBLE_EQ(regions[0]->GetArea()->GetArea(), 60000.0);
}

TEST(AreaAnalysePipeline, AShortBorderAtAJunctionOfACallersGraphChangesNothing) {
  // A graph built as a breaker builds one: every border becomes a segment, also one whose ends
  // fall into one node, which each node lists once.
  Plan plan = HalvedSquare();
  Plan withStub = plan;
  withStub.push_back({500, 0, 500.5, 0});
  CAreaAnalyse builder;
  const BorderList borders = ToBorders(withStub);
  SegNodeList nodes;
  nodes.SetSize(2 * borders.GetSize());
  int count = 0;
  SegList segs;
  for (const CGeBorder& border : borders) {
    CSegNode* begin = builder.InsertCnn(nodes, count, border.GetPointBegin());
    CSegNode* end = builder.InsertCnn(nodes, count, border.GetPointEnd());
    CSeg* seg = ZrHeap::Track(new CSeg(border, begin, end));
    begin->AddSeg(seg);
    end->AddSeg(seg);
    segs.Add(seg);
  }
  nodes.SetSize(count);
  const SegNodeList allNodes(nodes);
  const SegList allSegs(segs);
  CAreaAnalyse engine;
  EXPECT_EQ(engine.Anayse(nodes, segs, 0), 1);
  EXPECT_TRUE(segs.IsEmpty());
  for (const int flag : {static_cast<int>(kRegionAll), 7, 119}) {
    CAreaAnalyse::AreaList areas;
    engine.GetArea(areas, flag);
    EXPECT_EQ(Areas(areas), RegionAreas(plan, flag)) << "flag " << flag;
  }
  engine.Reset();
  for (CSeg* seg : allSegs) ZrHeap::Delete(seg);
  for (CSegNode* node : allNodes) ZrHeap::Delete(node);
}
