/*
 * Tests the steps that turn borders into regions, one at a time. Borders become segments between
 * shared nodes; loose ends are pruned, chains joined and closed rings taken out; walks over what
 * is left then give the faces. Engine opens these steps and runs them in that order on lists that
 * shrink along the way, while it keeps separate lists for deleting. The later tests cover grouping
 * of regions, the spur check, the searches, sorting and point probes on small hand-made inputs.
 */
#include "RegionTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/region/CAreaAnalyse.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace region_test;

namespace {

/// The engine's graph steps, opened up, and a graph it built that it deletes again.
class Engine : public CAreaAnalyse {
 public:
  using CAreaAnalyse::Bisearch;
  using CAreaAnalyse::CheckLegal;
  using CAreaAnalyse::DealCnnWithOneSeg;
  using CAreaAnalyse::DealCnnWithTwoSeg;
  using CAreaAnalyse::GetCloseSeg;
  using CAreaAnalyse::GetSegNear;
  using CAreaAnalyse::InitCnnAndSeg;
  using CAreaAnalyse::IsErrorBranch;
  using CAreaAnalyse::JudgeAreaSib;
  using CAreaAnalyse::ReleaseArea;
  using CAreaAnalyse::Search;
  using CAreaAnalyse::SearchPtIn;
  using CAreaAnalyse::SeqSearch;
  using CAreaAnalyse::SortCnn;
  using CAreaAnalyse::SortPoints;

  // Regions from Search or GetCloseSeg are not freed here; a test that gets some hands them to
  // ReleaseArea first.
  ~Engine() override { Free(); }

  // Can be called again on the same engine, as it frees the previous graph first. Returns what
  // InitCnnAndSeg does: 1 for a graph, 0 for a plan of a single border.
  int Build(const Plan& plan) {
    Free();
    const int built = InitCnnAndSeg(ToBorders(plan), nodes, segs);
    // The steps that follow take entries out of `nodes` and `segs`. Without these copies the
    // removed objects could no longer be reached for deleting.
    allNodes.Copy(nodes);
    allSegs.Copy(segs);
    return built;
  }
  // Prunes, joins and collects rings until no ring is found. Pruning comes first because a stub
  // gives its node a third segment, and only a node with two can be joined. Taking out a ring may
  // leave new loose ends, hence the loop.
  void Simplify(SegAreaList& rings) {
    for (;;) {
      DealCnnWithOneSeg(nodes, segs);
      DealCnnWithTwoSeg(nodes, segs);
      if (!GetCloseSeg(segs, rings)) break;
    }
  }
  // Deletes through the full lists only, since `nodes` and `segs` point at a part of the same
  // objects. All four are emptied, so that a second call, as from the destructor, does nothing.
  void Free() {
    for (CSeg* seg : allSegs) ZrHeap::Delete(seg);
    for (CSegNode* node : allNodes) ZrHeap::Delete(node);
    allSegs.RemoveAll();
    allNodes.RemoveAll();
    segs.RemoveAll();
    nodes.RemoveAll();
  }

  // Working lists that the graph steps shrink; they own nothing.
  SegNodeList nodes;
  SegList segs;
  // Everything Build made, whatever the steps have since removed; these lists own the objects.
  SegNodeList allNodes;
  SegList allSegs;
};

/// The bulge of an arc of included angle `degrees`.
double BulgeOf(double degrees) {
  // A bulge is the tangent of a quarter of the included angle. For 8 degrees that is tan 2 =
  // 0.0349, which over a chord of 100 rises 0.0349 * 100 / 2 = 1.75.
  return std::tan(degrees * kPi / 180.0 / 4.0);
}

}  // namespace

TEST(AreaAnalyseGraph, EndsCloserThanTheToleranceShareANodeAtTheirMidpoint) {
  Engine near;
  // The ends at 100 and 100.6 merge at 100.3, leaving three nodes for four ends. With the gap of
  // 1.5 below they stay apart and there are four.
  ASSERT_EQ(near.Build({{0, 0, 100, 0}, {100.6, 0, 100, 100}}), 1);
  ASSERT_EQ(near.nodes.GetSize(), 3);
  EXPECT_EQ(near.nodes[1]->GetPt(), AcGePoint3d(100.3, 0, 0));
  EXPECT_EQ(near.segs.GetSize(), 2);
  Engine apart;
  apart.Build({{0, 0, 100, 0}, {101.5, 0, 100, 100}});
  EXPECT_EQ(apart.nodes.GetSize(), 4);
  Engine one;
  EXPECT_EQ(one.Build({{0, 0, 100, 0}}), 0);
  EXPECT_EQ(one.nodes.GetSize(), 0);
  Engine shortOne;
  // The second border is about 0.71 long, less than the tolerance, so both its ends fall into one
  // node and it is dropped.
  shortOne.Build({{0, 0, 100, 0}, {100, 0, 100.5, 0.5}});
  EXPECT_EQ(shortOne.segs.GetSize(), 1);
}

// Ends 0.9 apart in a row, 1.8 from end to end: one node in any order of the borders, at their
// mean, where taking each end into the first node within reach splits them by the order.
TEST(AreaAnalyseGraph, EndsWithinTheToleranceOfOneAnotherAreOneNodeInAnyOrder) {
  Plan walls = {{0, 0, 0, 3000}, {0.9, 0, 0.9, -3000}, {1.8, 0, 4000, 0}};
  // next_permutation stops after the last order, so it has to start from the sorted one to visit
  // all 6. The x1 values differ, which makes x1 enough as a key.
  std::sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.x1 < b.x1; });
  do {
    for (const Plan& plan : {walls, Reversed(walls)}) {
      Engine engine;
      ASSERT_EQ(engine.Build(plan), 1);
      ASSERT_EQ(engine.nodes.GetSize(), 4) << Describe(plan);
      int junctions = 0;
      for (const CSegNode* node : engine.nodes) {
        // The three far ends have one segment each; only the merged node has three, and its place
        // is the mean (0 + 0.9 + 1.8) / 3 = 0.9.
        if (node->GetSegCount() != 3) continue;
        ++junctions;
        EXPECT_NEAR(node->GetPt().distanceTo(AcGePoint3d(0.9, 0, 0)), 0.0, 1e-12) << Describe(plan);
      }
      EXPECT_EQ(junctions, 1) << Describe(plan);
    }
  } while (std::next_permutation(walls.begin(), walls.end(),
                                 [](const Wall& a, const Wall& b) { return a.x1 < b.x1; }));
}

TEST(AreaAnalyseGraph, DuplicatesBetweenTheSameNodesAreRemoved) {
  // `keptBulge` shows which copy stays: a line wins over a nearly flat arc in either order.
  // Reversing an arc also negates its bulge, so 0.3 one way and -0.3 the other way are the same
  // curve, while 0.3 and -0.3 the same way bound a region.
  struct Row {
    const char* name;
    Plan plan;
    int segs;
    double keptBulge;  // of the first segment left
  } rows[] = {
      {"two straight borders", {{0, 0, 100, 0}, {0, 0, 100, 0}}, 1, 0.0},
      {"straight and reversed straight", {{0, 0, 100, 0}, {100, 0, 0, 0}}, 1, 0.0},
      // An arc is a copy of the line when it rises no more than the tolerance over it (bulge
      // 0.018 over a chord of 100 rises 0.9); one that clears it bounds a region, however flat.
      {"an arc rising 0.9 after a line", {{0, 0, 100, 0}, {0, 0, 100, 0, 0.018}}, 1, 0.0},
      {"a line after an arc rising 0.9", {{0, 0, 100, 0, -0.018}, {0, 0, 100, 0}}, 1, 0.0},
      {"an arc rising 1.1 stays", {{0, 0, 100, 0}, {0, 0, 100, 0, 0.022}}, 2, 0.0},
      {"an 8 degree arc rising 1.75 stays", {{0, 0, 100, 0}, {0, 0, 100, 0, BulgeOf(8)}}, 2, 0.0},
      {"two equal arcs", {{0, 0, 100, 0, 0.3}, {0, 0, 100, 0, 0.3}}, 1, 0.3},
      {"an arc drawn both ways", {{0, 0, 100, 0, 0.3}, {100, 0, 0, 0, -0.3}}, 1, 0.3},
      {"mirror arcs stay", {{0, 0, 100, 0, 0.3}, {0, 0, 100, 0, -0.3}}, 2, 0.3},
  };
  for (const Row& row : rows) {
    Engine engine;
    engine.Build(row.plan);
    ASSERT_EQ(engine.segs.GetSize(), row.segs) << row.name;
    EXPECT_DOUBLE_EQ(engine.segs[0]->GetBeginBorder().GetBulge(), row.keptBulge) << row.name;
    // These plans have just two nodes, so each must list exactly the segments left. A removed
    // duplicate still listed at a node would be counted as a branch by later steps.
    for (CSegNode* node : engine.nodes) EXPECT_EQ(node->GetSegCount(), row.segs) << row.name;
  }
}

TEST(AreaAnalyseGraph, PruningJoiningAndRings) {
  {
    Engine t;
    // Three lines meeting at one point enclose nothing. Their outer ends are loose, so pruning
    // takes all of them and then the bare middle node.
    t.Build({{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100, 100}});
    SegAreaList rings;
    t.Simplify(rings);
    EXPECT_EQ(t.nodes.GetSize(), 0);
    EXPECT_EQ(t.segs.GetSize(), 0);
    EXPECT_EQ(rings.GetSize(), 0);
  }
  {
    Engine stub;
    // A right triangle of area 100 * 100 / 2 = 5000 with a stub at one corner. Once the stub is
    // pruned that corner has two segments again, and the triangle joins into a ring.
    stub.Build({{0, 0, 100, 0}, {100, 0, 0, 100}, {0, 100, 0, 0}, {100, 0, 200, -50}});
    SegAreaList rings;
    stub.Simplify(rings);
    ASSERT_EQ(rings.GetSize(), 1);
    ASSERT_NE(rings[0]->GetArea(), nullptr);
    EXPECT_DOUBLE_EQ(rings[0]->GetArea()->GetArea(), 5000.0);
    EXPECT_EQ(stub.segs.GetSize(), 0);
    stub.ReleaseArea(rings);
  }
  {
    Engine square;
    Plan plan;
    AddRect(plan, 0, 0, 100, 100);
    square.Build(plan);
    EXPECT_EQ(square.DealCnnWithOneSeg(square.nodes, square.segs), 1);
    // Every corner has two segments, so pruning finds nothing and joining runs the four sides into
    // one segment that ends where it began. GetCloseSeg then moves it from the list into a region.
    EXPECT_EQ(square.DealCnnWithTwoSeg(square.nodes, square.segs), 1);
    ASSERT_EQ(square.segs.GetSize(), 1);
    EXPECT_EQ(square.segs[0]->IsClose(), 1);
    SegAreaList rings;
    EXPECT_TRUE(square.GetCloseSeg(square.segs, rings));
    ASSERT_EQ(rings.GetSize(), 1);
    EXPECT_DOUBLE_EQ(rings[0]->GetArea()->GetArea(), 10000.0);
    square.ReleaseArea(rings);
  }
}

TEST(AreaAnalyseGraph, TheWalksUseEverySideOnce) {
  Engine engine;
  Plan plan;
  AddRect(plan, 0, 0, 100, 100);
  plan.push_back({0, 0, 100, 100});
  engine.Build(plan);
  SegAreaList rings;
  engine.Simplify(rings);
  ASSERT_EQ(rings.GetSize(), 0);
  // The diagonal leaves two corners with three segments; the other two are joined away, so five
  // borders become three segments.
  ASSERT_EQ(engine.segs.GetSize(), 3);
  engine.SortCnn(engine.nodes);
  SegAreaList faces;
  ASSERT_EQ(engine.Search(engine.segs, engine.nodes, faces), 1);
  std::vector<double> areas;
  for (const CSegArea* face : faces) areas.push_back(face->GetArea()->GetArea());
  std::sort(areas.begin(), areas.end());
  // The two triangles and the outer walk around the square. Three segments have six sides, and
  // each walk takes two, so none is left over or used twice.
  EXPECT_EQ(areas, (std::vector<double>{5000, 5000, 10000}));
  for (const CSeg* seg : engine.segs) {
    for (int dir : {0, 1}) EXPECT_EQ(seg->IsCaled(dir, seg->GetCnnBegin()), 1);
  }
  CString text;
  EXPECT_EQ(engine.CheckLegal(engine.segs, engine.nodes, text), 1) << text.ToUtf8();
  engine.ReleaseArea(faces);
}

TEST(AreaAnalyseGraph, ASegmentsGroupIsTheRegionsConnectedToItAndLeavesTheList) {
  // Two blocks apart, each a square cut by its diagonal: three faces each.
  Engine engine;
  Plan plan;
  for (const double x : {0.0, 1000.0}) {
    AddRect(plan, x, 0, x + 100, 100);
    plan.push_back({x, 0, x + 100, 100});
  }
  engine.Build(plan);
  SegAreaList rings;
  engine.Simplify(rings);
  ASSERT_EQ(rings.GetSize(), 0);
  engine.SortCnn(engine.nodes);
  SegAreaList faces;
  ASSERT_EQ(engine.Search(engine.segs, engine.nodes, faces), 1);
  ASSERT_EQ(faces.GetSize(), 6);
  // The first block ends at x = 100, so the begin point alone tells which block a segment belongs
  // to, also after joining.
  const auto inSecondBlock = [](const CSeg* seg) { return seg->GetBeginPoint().x >= 1000.0; };
  CSeg* first = *std::find_if_not(engine.segs.begin(), engine.segs.end(), inSecondBlock);
  CSeg* second = *std::find_if(engine.segs.begin(), engine.segs.end(), inSecondBlock);
  const auto areasOf = [](const SegAreaList& group) {
    std::vector<double> areas;
    for (const CSegArea* region : group) areas.push_back(region->GetArea()->GetArea());
    std::sort(areas.begin(), areas.end());
    return areas;
  };

  SegAreaList group;
  // Follows the connections from one segment, adds the regions met to `group` and takes their
  // segments off the list: 3 of 6 remain, all in the other block.
  engine.JudgeAreaSib(first, engine.segs, group);
  EXPECT_EQ(areasOf(group), (std::vector<double>{5000, 5000, 10000}));
  ASSERT_EQ(engine.segs.GetSize(), 3);
  EXPECT_TRUE(std::all_of(engine.segs.begin(), engine.segs.end(), inSecondBlock));
  // The segment has left the list: asking again finds nothing and keeps the list.
  engine.JudgeAreaSib(first, engine.segs, group);
  EXPECT_EQ(group.GetSize(), 3);
  EXPECT_EQ(engine.segs.GetSize(), 3);
  // New regions are appended and the old ones stay, so `group` must be emptied by a caller who
  // wants one block at a time.
  engine.JudgeAreaSib(second, engine.segs, group);
  EXPECT_EQ(areasOf(group), (std::vector<double>{5000, 5000, 5000, 5000, 10000, 10000}));
  EXPECT_EQ(engine.segs.GetSize(), 0);
  engine.ReleaseArea(faces);
}

TEST(AreaAnalyseGraph, AWalkBackAtANodeIsCutThereAndRecorded) {
  // Two squares touching at one corner, each with a diagonal so that nothing becomes a ring.
  Plan plan;
  AddRect(plan, 0, 0, 100, 100);
  plan.push_back({0, 0, 100, 100});
  AddRect(plan, 100, 100, 200, 200);
  plan.push_back({100, 100, 200, 200});
  CAreaAnalyse engine;
  ASSERT_EQ(engine.Anayse(ToBorders(plan), 0), 1);
  bool cutBack = false;
  for (const CAreaAnalyse::Status& status : engine.GetStatus()) {
    // Other entries may be recorded too, so this looks for one with code 0 at the shared corner.
    // The walk around the outside passes that corner twice and is split there.
    cutBack = cutBack || (status.code == 0 && status.pt.isEqualTo(AcGePoint3d(100, 100, 0)));
  }
  EXPECT_TRUE(cutBack);
  CAreaAnalyse::AreaList areas;
  engine.GetArea(areas, 7);
  // Only the four triangles are returned; the outer outlines of 10000 are not among them.
  EXPECT_TRUE(SameAreas(Areas(areas), {5000, 5000, 5000, 5000}, 1e-6));
}

TEST(AreaAnalyseGraph, SpurTest) {
  // Nodes and segments live on the stack and are passed to the check directly, so the engine's own
  // lists stay empty and nothing here is deleted by it.
  CSegNode a(AcGePoint3d(0, 0, 0));
  CSegNode b(AcGePoint3d(100, 0, 0));
  CSegNode c(AcGePoint3d(200, 0, 0));
  CSegNode d(AcGePoint3d(200, 100, 0));
  CSeg ab(CGeBorder(a.GetPt(), b.GetPt(), 0), &a, &b);
  CSeg bc(CGeBorder(b.GetPt(), c.GetPt(), 0), &b, &c);
  CSeg cb(CGeBorder(c.GetPt(), b.GetPt(), 0.5), &c, &b);
  CSeg cd(CGeBorder(c.GetPt(), d.GetPt(), 0), &c, &d);
  CSeg db(CGeBorder(d.GetPt(), b.GetPt(), 0), &d, &b);
  Engine engine;
  CSegPath spur(&ab);
  spur.PushSeg(&bc, nullptr);
  spur.PushSeg(&cb, nullptr);
  // The path comes back to b after bc and cb with only c in between. That counts as a spur even
  // though cb is an arc and not the same line.
  EXPECT_EQ(engine.IsErrorBranch(&spur, &b), 1);
  CSegPath loop(&ab);
  loop.PushSeg(&bc, nullptr);
  loop.PushSeg(&cd, nullptr);
  loop.PushSeg(&db, nullptr);
  // This path also returns to b, but by way of c and d, so it is a real loop and not an error.
  EXPECT_EQ(engine.IsErrorBranch(&loop, &b), 0);
}

TEST(AreaAnalyseGraph, BinarySearchesOverNodes) {
  SegNodeList nodes;
  std::vector<std::unique_ptr<CSegNode>> owned;
  for (double x : {0.0, 10.0, 20.0, 30.0}) {
    owned.push_back(std::make_unique<CSegNode>(AcGePoint3d(x, 0, 0)));
    nodes.Add(owned.back().get());
  }
  Engine engine;
  // The result is an exact match or the node just before: 15 gives 1, as 10 <= 15 < 20. A point
  // past the range gives hi + 1, one before the first node gives -1, and an empty range with lo
  // above hi gives lo. Callers must check the result before using it as an index.
  struct Row {
    double x;
    int lo;
    int hi;
    int found;
  } rows[] = {{15, 0, 3, 1}, {20, 0, 3, 2}, {31, 0, 3, 4}, {-5, 0, 3, -1}, {5, 0, 0, 1}, {25, 4, 3, 4}};
  for (const Row& row : rows) {
    EXPECT_EQ(engine.Bisearch(nodes, AcGePoint3d(row.x, 0, 0), row.lo, row.hi), row.found) << row.x;
  }
  SegNodeList empty;
  EXPECT_EQ(engine.Bisearch(empty, AcGePoint3d(1, 0, 0), 0, 0), -1);
  EXPECT_EQ(engine.SeqSearch(nodes, 0, 3, AcGePoint3d(20.5, 0, 0)), 2);
  EXPECT_EQ(engine.SeqSearch(nodes, 0, 3, AcGePoint3d(25, 0, 0)), 2);
}

TEST(AreaAnalyseGraph, SortingAlongADirectionKeepsIdsAlong) {
  Engine engine;
  AcArray<AcGePoint3d> pts{{0, 5, 0}, {0, -3, 0}, {0, 9, 0}, {0, 5, 0}};
  AcArray<int> ids{0, 1, 2, 3};
  EXPECT_EQ(engine.SortPoints(pts, ids, AcGeVector3d(0, 1, 0)), 1);
  // Along y the points measure 5, -3, 9 and 5, so the ids come out as 1, 0, 3, 2. The two equal
  // points keep their order, 0 before 3.
  EXPECT_EQ(ids, (AcArray<int>{1, 0, 3, 2}));
  AcArray<int> shortIds{0};
  // Four points with one id cannot be paired; the call returns 0 and leaves the ids as they were.
  EXPECT_EQ(engine.SortPoints(pts, shortIds, AcGeVector3d(0, 1, 0)), 0);
  EXPECT_EQ(shortIds, (AcArray<int>{0}));
}

TEST(AreaAnalyseGraph, AProbeThroughANodeOfTangentArcsFindsNoSide) {
  // Two arcs leave the origin tangent to the y axis, one up and one down, and a line lies above:
  // the probe down from (0, 50) meets only the node, where no segment can tell a side.
  const double bulge = std::tan(kPi / 8.0);  // quarter circles about (-100, 0)
  Engine engine;
  // Simplify is left out here: all three borders have loose ends and would be pruned away.
  engine.Build({{0, 0, -100, 100, bulge}, {0, 0, -100, -100, -bulge}, {-50, 100, 50, 100}});
  CSeg* seg = nullptr;
  int left = -1;
  EXPECT_EQ(engine.GetSegNear(AcGePoint3d(0, 50, 0), AcGeVector3d(0, 1, 0), engine.segs, seg, left), 0);
  CGeArea out;
  EXPECT_EQ(engine.SearchPtIn(AcGePoint3d(0, 50, 0), engine.segs, engine.nodes, out), 0);
  // There is one entry after both calls. SearchPtIn reports a point it cannot place by returning 0
  // and recording code 3.
  EXPECT_EQ(engine.GetStatus().GetSize(), 1);
  EXPECT_EQ(engine.GetStatus()[0].code, 3);
}
