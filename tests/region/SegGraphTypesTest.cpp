/*
 * Builds small graphs by hand and checks how segments are ordered round a node, chained together,
 * walked and turned into closed outlines. Graph owns the nodes and segments and hands out raw
 * pointers, which the paths and regions under test then refer to, so it is declared first in a
 * test and outlives them. The turn tests sort a node before asking it for the next segment. The
 * chain rules checked for joining are used again at the end, where the outline of a region must
 * match what joining copies of its segments gives.
 */
#include "RegionTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/platform/services/AfxMessageBox.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegArea.h>
#include <quoin/region/CSegNode.h>
#include <quoin/region/CSegPath.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

using namespace region_test;

namespace {

constexpr double kDegree = kPi / 180.0;
// The axis picks the side a walk turns to: +z asks for the sharpest left, -z for the sharpest
// right.
const AcGeVector3d kLeftTurn(0, 0, 1);
const AcGeVector3d kRightTurn(0, 0, -1);

// Checked while compiling, so a change that makes a region or the analysing engine copyable stops
// the build here.
static_assert(!std::is_copy_constructible_v<CSegArea> && !std::is_copy_assignable_v<CSegArea>);
static_assert(!std::is_copy_constructible_v<CAreaAnalyse> && !std::is_copy_assignable_v<CAreaAnalyse>);

/// Nodes and segments owned by the test.
struct Graph {
  // The node sits on the heap behind a unique_ptr, so the returned pointer stays valid when the
  // vector grows.
  CSegNode* Node(double x, double y) {
    nodes.push_back(std::make_unique<CSegNode>(AcGePoint3d(x, y, 0)));
    return nodes.back().get();
  }
  // The border takes its ends from the nodes, so both must be non-null. The segment is registered
  // with both nodes, which lets either of them list it and walk along it.
  CSeg* Seg(CSegNode* begin, CSegNode* end, double bulge = 0.0) {
    segs.push_back(std::make_unique<CSeg>(CGeBorder(begin->GetPt(), end->GetPt(), bulge), begin, end));
    begin->AddSeg(segs.back().get());
    end->AddSeg(segs.back().get());
    return segs.back().get();
  }
  /// A segment leaving `from` with tangent angle `angle`: straight, or an arc of radius 50 and
  /// bulge `bulge` (counter-clockwise for a positive one).
  CSeg* Leaving(CSegNode* from, double angle, double bulge = 0.0) {
    // A bulge is the tangent of a quarter of the included angle, and the chord leaves the tangent
    // by half that angle. Bulge 0.5 gives a turn of 106.3 degrees, so the chord lies 53.1 degrees
    // to the left of `angle` and is 100 * sin(53.1 degrees) = 80 long.
    const double turn = 4.0 * std::atan(std::abs(bulge));
    const double chordAngle = angle + (bulge > 0 ? turn / 2 : -turn / 2);
    // A straight segment needs a length of its own, because the arc formula gives a chord of zero
    // for a zero turn.
    const double chord = bulge == 0.0 ? 100.0 : 2.0 * 50.0 * std::sin(turn / 2);
    const AcGePoint3d& o = from->GetPt();
    // The far node is new on each call, even where another node already lies at that point.
    return Seg(from, Node(o.x + chord * std::cos(chordAngle), o.y + chord * std::sin(chordAngle)), bulge);
  }
  std::vector<std::unique_ptr<CSegNode>> nodes;
  std::vector<std::unique_ptr<CSeg>> segs;
};

// Reads the segments in the order the node holds them now, so a call after SortSeg shows the
// sorted order.
std::vector<CSeg*> ListOf(const CSegNode* node) {
  std::vector<CSeg*> out;
  for (int i = 0; i < node->GetSegCount(); ++i) out.push_back(node->GetSeg(i));
  return out;
}

/// Counts the message boxes shown while it lives.
struct MessageBoxCounter {
  MessageBoxCounter() {
    // The handler keeps this object's address, so the counter must stay in place until its
    // destructor puts the previous handler back. Nested counters have to end in reverse order.
    previous = SetMessageBoxHandler([this](const CString&, unsigned int) {
      ++shown;
      return IDOK;
    });
  }
  ~MessageBoxCounter() { SetMessageBoxHandler(previous); }
  MessageBoxHandler previous;
  int shown = 0;
};

}  // namespace

TEST(CSegNode, SortsByDepartureAndTurnsSharpestLeftOrRight) {
  Graph g;
  CSegNode* o = g.Node(0, 0);
  // Added out of order, so the order expected below can come only from SortSeg.
  CSeg* south = g.Leaving(o, 270 * kDegree);
  CSeg* west = g.Leaving(o, 180 * kDegree);
  CSeg* east = g.Leaving(o, 0);
  CSeg* north = g.Leaving(o, 90 * kDegree);
  o->SortSeg();
  EXPECT_EQ(ListOf(o), (std::vector<CSeg*>{east, north, west, south}));
  // A walk arriving from the west runs east into o along `west`.
  EXPECT_EQ(o->GetSuitSeg(west, kLeftTurn), north);
  EXPECT_EQ(o->GetSuitSeg(west, kRightTurn), south);
  // Arriving along `east` the walk heads west, which puts south on its left and north on its
  // right.
  EXPECT_EQ(o->GetSuitSeg(east, kLeftTurn), south);
  EXPECT_EQ(o->GetSuitSeg(east, kRightTurn), north);
}

TEST(CSegNode, NearlyParallelDeparturesAreOrderedByWhereTheyLead) {
  Graph g;
  CSegNode* o = g.Node(0, 0);
  // Two arcs leaving at 0.5 and 0.9 degrees that bend apart: 10 units out, the first points well
  // above the second.
  CSeg* up = g.Leaving(o, 0.5 * kDegree, 0.5);
  CSeg* down = g.Leaving(o, 0.9 * kDegree, -0.5);
  CSeg* back = g.Leaving(o, 180 * kDegree);
  MessageBoxCounter boxes;
  o->SortSeg();
  // By angle alone `up` at 0.5 degrees would precede `down` at 0.9. The clockwise arc has its
  // chord at 0.9 - 53.1 = -52.2 degrees and the other at 53.6, so `down` comes first.
  EXPECT_EQ(ListOf(o), (std::vector<CSeg*>{down, up, back}));
  EXPECT_EQ(boxes.shown, 0);

  // With two segments only the angles count.
  Graph pair;
  CSegNode* p = pair.Node(0, 0);
  CSeg* first = pair.Leaving(p, 0.5 * kDegree, 0.5);
  CSeg* second = pair.Leaving(p, 0.9 * kDegree, -0.5);
  p->SortSeg();
  // The same two arcs as above, in the opposite order, since no third segment is present.
  EXPECT_EQ(ListOf(p), (std::vector<CSeg*>{first, second}));
}

TEST(CSegNode, ANodeOfNearlyOneDepartureKeepsEverySegmentOnce) {
  Graph g;
  CSegNode* o = g.Node(0, 0);
  CSeg* a = g.Leaving(o, 0.0);
  CSeg* b = g.Leaving(o, 0.3 * kDegree);
  CSeg* c = g.Leaving(o, 0.6 * kDegree);
  MessageBoxCounter boxes;
  o->SortSeg();
  std::vector<CSeg*> sorted = ListOf(o);
  ASSERT_EQ(sorted.size(), 3u);
  // Both lists are sorted by address, so the comparison ignores the order SortSeg chose and fails
  // only if a segment is lost or doubled.
  std::sort(sorted.begin(), sorted.end());
  std::vector<CSeg*> expected{a, b, c};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  EXPECT_EQ(boxes.shown, 0);
}

TEST(CSegNode, ChoicesAfterACutBackIgnoreTheArrival) {
  Graph g;
  CSegNode* o = g.Node(0, 0);
  CSeg* arrived = g.Leaving(o, 0);
  CSeg* a = g.Leaving(o, 90 * kDegree);
  CSeg* b = g.Leaving(o, 180 * kDegree);
  CSeg* c = g.Leaving(o, 270 * kDegree);
  CSeg* toVisited = g.Leaving(o, 300 * kDegree);
  o->SortSeg();
  SegNodeList visited;
  // Leaving makes `o` the begin node, so the end node is the far one.
  visited.Add(toVisited->GetCnnEnd());
  // Heading west along `arrived`, the sharpest left with an unvisited end would be `c` at 270
  // degrees. Expecting `b` shows that the choice is not measured from the arrival. The right turn
  // below gives `a` under either rule.
  EXPECT_EQ(o->GetSuitSegExcept(arrived, kLeftTurn, visited), b);
  EXPECT_EQ(o->GetSuitSegExcept(arrived, kRightTurn, visited), a);
  (void)c;
}

TEST(CSegNode, ArrivalClosestToAProbeSkipsCollinearOnes) {
  Graph g;
  CSegNode* o = g.Node(0, 0);
  CSeg* alongProbe = g.Leaving(o, 90 * kDegree);  // arrives heading down: along the probe
  CSeg* slanted = g.Leaving(o, 120 * kDegree);
  CSeg* flat = g.Leaving(o, 180 * kDegree);
  // Arriving along `slanted` means heading at 300 degrees, 30 away from the probe at 270, while
  // `flat` arrives heading east, 90 away. `alongProbe` is at 0 degrees and is passed over.
  EXPECT_EQ(o->GetSegMinAngWith(AcGeVector3d(0, -1, 0)), slanted);
  o->RemoveSeg(slanted);
  o->RemoveSeg(flat);
  // With just the collinear segment left there is no answer, so a caller has to expect null.
  EXPECT_EQ(o->GetSegMinAngWith(AcGeVector3d(0, -1, 0)), nullptr);
  (void)alongProbe;
}

TEST(CSegNode, MergedPointsMoveTheNodeHalfway) {
  CSegNode node(AcGePoint3d(10, 10, 0));
  // A point this close must not shift the node, while the next one moves it to the midpoint in all
  // coordinates: x (10 + 10.5) / 2 = 10.25, z (0 + 0.2) / 2 = 0.1.
  node.AppendSamePt(AcGePoint3d(10.00005, 10, 0));
  EXPECT_EQ(node.GetPt(), AcGePoint3d(10, 10, 0));
  node.AppendSamePt(AcGePoint3d(10.5, 10, 0.2));
  EXPECT_EQ(node.GetPt(), AcGePoint3d(10.25, 10, 0.1));
}

TEST(CSegNode, RemovingASegmentDetachesItFromBothNodes) {
  Graph g;
  CSegNode* a = g.Node(0, 0);
  CSegNode* b = g.Node(100, 0);
  CSeg* s = g.Seg(a, b);
  a->RemoveSeg(s);
  EXPECT_EQ(a->GetSegCount(), 0);
  EXPECT_EQ(b->GetSegCount(), 0);
  EXPECT_EQ(s->GetCnnBegin(), nullptr);
  EXPECT_EQ(s->GetCnnEnd(), nullptr);
  EXPECT_EQ(s->IsClose(), 1);  // a detached segment counts as closed
  // Removing the segment again, through the node or through itself, must be harmless once it has
  // no nodes.
  a->RemoveSeg(s);
  s->RemoveCnn();
  EXPECT_EQ(s->GetCnnBegin(), nullptr);
}

TEST(CSeg, JoinReadsTheBordersInChainOrder) {
  Graph g;
  CSegNode* a = g.Node(0, 0);
  CSegNode* b = g.Node(100, 0);
  CSegNode* c = g.Node(0, 100);
  struct Row {
    bool fromC;  // the other segment runs C -> A, else A -> C
    // Join reports which end of the other segment met this one: 1 for its begin node, 2 for its
    // end node, 0 when they share none. C -> A meets A with its end, hence 2.
    int code;
  } rows[] = {{true, 2}, {false, 1}};
  for (const Row& row : rows) {
    CSeg ab(CGeBorder(a->GetPt(), b->GetPt(), 0), a, b);
    // Both forms describe the same arc, as reversing a border negates its bulge. Either way the
    // chain must therefore read C -> A with 0.2.
    CSeg other = row.fromC ? CSeg(CGeBorder(c->GetPt(), a->GetPt(), 0.2), c, a)
                           : CSeg(CGeBorder(a->GetPt(), c->GetPt(), -0.2), a, c);
    EXPECT_EQ(ab.Join(&other), row.code);
    EXPECT_EQ(ab.GetCnnBegin(), c);
    EXPECT_EQ(ab.GetCnnEnd(), b);
    BorderList borders;
    ab.GetBorder(borders);
    ASSERT_EQ(borders.GetSize(), 2);
    EXPECT_EQ(borders[0].GetPointBegin(), c->GetPt());
    EXPECT_EQ(borders[0].GetPointEnd(), a->GetPt());
    EXPECT_DOUBLE_EQ(borders[0].GetBulge(), 0.2);
    EXPECT_EQ(borders[1].GetPointEnd(), b->GetPt());
  }
  CSeg ab(CGeBorder(a->GetPt(), b->GetPt(), 0), a, b);
  // Neither end is a node of `ab`, so the join is refused and `ab` keeps its ends.
  CSeg apart(CGeBorder(c->GetPt(), AcGePoint3d(5, 5, 0), 0), c, nullptr);
  EXPECT_EQ(ab.Join(&apart), 0);
  EXPECT_EQ(ab.GetCnnBegin(), a);
}

TEST(CSeg, JoinsAtBothEndsKeepTheChainInOrder) {
  Graph g;
  CSegNode* f = g.Node(-300, 0);
  CSegNode* gn = g.Node(-200, 50);
  CSegNode* a = g.Node(-100, 0);
  CSegNode* b = g.Node(0, 0);
  CSegNode* c = g.Node(100, 0);
  CSegNode* d = g.Node(200, 0);
  CSegNode* j = g.Node(300, 50);
  CSegNode* k = g.Node(400, 0);
  const auto border = [](const CSegNode* from, const CSegNode* to, double bulge) {
    return CGeBorder(from->GetPt(), to->GetPt(), bulge);
  };
  CSeg chain(border(b, c, 0.1), b, c);
  const CSeg cd(border(c, d, 0.2), c, d);
  const CSeg ba(border(b, a, 0.3), b, a);
  CSeg fga(border(f, gn, 0.5), f, gn);
  const CSeg ga(border(gn, a, 0.6), gn, a);
  // Chains of two borders are made first, because reversing one must swap the order of its borders
  // as well as turn each round.
  ASSERT_EQ(fga.Join(&ga), 1);
  CSeg kjd(border(k, j, 0.7), k, j);
  const CSeg jd(border(j, d, 0.8), j, d);
  ASSERT_EQ(kjd.Join(&jd), 1);

  // The order of these joins matters: `fga` finds node a at the front only after `ba` has put it
  // there, and `kjd` finds d at the back only after `cd`.
  EXPECT_EQ(chain.Join(&cd), 1);   // appended as it runs
  EXPECT_EQ(chain.Join(&ba), 1);   // prepended reversed
  EXPECT_EQ(chain.Join(&fga), 2);  // two borders prepended as they run
  EXPECT_EQ(chain.Join(&kjd), 2);  // two borders appended reversed
  EXPECT_EQ(chain.GetCnnBegin(), f);
  EXPECT_EQ(chain.GetCnnEnd(), k);

  // The bulges all differ, so a border that is misplaced or not reversed shows up by its value.
  struct Expected {
    const CSegNode* from;
    const CSegNode* to;
    double bulge;  // a reversed border turns the other way
  } expected[] = {{f, gn, 0.5}, {gn, a, 0.6}, {a, b, -0.3}, {b, c, 0.1},
                  {c, d, 0.2},  {d, j, -0.8}, {j, k, -0.7}};
  BorderList borders;
  chain.GetBorder(borders);
  ASSERT_EQ(borders.GetSize(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(borders[i].GetPointBegin(), expected[i].from->GetPt());
    EXPECT_EQ(borders[i].GetPointEnd(), expected[i].to->GetPt());
    EXPECT_DOUBLE_EQ(borders[i].GetBulge(), expected[i].bulge);
  }
  EXPECT_EQ(chain.GetBeginBorder().GetPointBegin(), f->GetPt());
  EXPECT_EQ(chain.GetEndBorder().GetPointEnd(), k->GetPt());
}

TEST(CSeg, SideBookkeeping) {
  Graph g;
  CSegNode* a = g.Node(0, 0);
  CSegNode* b = g.Node(100, 0);
  CSeg* s = g.Seg(a, b);
  // A side is named by a direction and a node, and swapping both names the same side again: (1, a)
  // is (0, b).
  s->IncreaseCalTime(1, a);
  EXPECT_EQ(s->IsCaled(1, a), 1);
  EXPECT_EQ(s->IsCaled(0, b), 1);
  EXPECT_EQ(s->IsCaled(1, b), 0);
  EXPECT_EQ(s->IsCaled(0, a), 0);
  s->IncreaseCalTime(0, a);
  for (int dir : {0, 1}) {
    for (const CSegNode* n : {a, b}) EXPECT_EQ(s->IsCaled(dir, n), 1);
  }
  s->ClearCalTime();
  EXPECT_EQ(s->IsCaled(1, a), 0);
}

TEST(CSeg, SideOfAPointByTheTangent) {
  struct Row {
    Wall border;
    AcGePoint3d p;
    AcGePoint3d q;
    // A result of 1 means q is clearly on the left. A 0 covers the right side, a q too close to
    // the tangent and a p off the border alike, so it cannot be read as "right". In the sixth row
    // q lies about 1 degree off the tangent.
    int left;
  } rows[] = {
      {{-10, 0, 10, 0, 1}, {0, -10, 0}, {0, 50, 0}, 1},   // beyond the circle, still on the left
      {{-10, 0, 10, 0, 1}, {0, -10, 0}, {0, -50, 0}, 0},  // below the arc
      {{-10, 0, 10, 0, -1}, {0, 10, 0}, {0, -50, 0}, 0},
      {{0, 0, 100, 0, 0}, {50, 0, 0}, {50, 5, 0}, 1},
      {{0, 0, 100, 0, 0}, {50, 0, 0}, {50, -5, 0}, 0},
      {{0, 0, 100, 0, 0}, {50, 0, 0}, {80, 0.5, 0}, 0},  // along the border: cannot tell
      {{0, 0, 100, 0, 0}, {50, 30, 0}, {50, 40, 0}, 0},  // p off the border
  };
  for (const Row& row : rows) {
    const CGeBorder border(AcGePoint3d(row.border.x1, row.border.y1, 0),
                           AcGePoint3d(row.border.x2, row.border.y2, 0), row.border.bulge);
    const CSeg seg(border, nullptr, nullptr);
    EXPECT_EQ(seg.IsPtLeft(row.p, row.q), row.left)
        << Describe({row.border}) << " q " << row.q.x << "," << row.q.y;
  }
}

TEST(CSegPath, CutsLoopsBackAndFindsNodes) {
  Graph g;
  CSegNode* a = g.Node(0, 0);
  CSegNode* b = g.Node(100, 0);
  CSegNode* c = g.Node(200, 0);
  CSegNode* d = g.Node(200, 100);
  CSegNode* e = g.Node(300, 300);
  CSeg* ab = g.Seg(a, b);
  CSeg* bc = g.Seg(b, c);
  CSeg* cd = g.Seg(c, d);
  CSeg* db = g.Seg(d, b);
  CSegPath walk(ab);
  walk.PushSeg(bc, nullptr);
  // The index is that of the segment by which the walk leaves the node, or of the last segment for
  // the node where it ends. That is why b and c both give 1.
  EXPECT_EQ(walk.FindCnn(a), 0);
  EXPECT_EQ(walk.FindCnn(b), 1);
  EXPECT_EQ(walk.FindCnn(c), 1);
  EXPECT_EQ(walk.FindCnn(e), -1);
  walk.PushSeg(cd, nullptr);
  walk.PushSeg(db, nullptr);
  EXPECT_EQ(walk.GetCnnEnd(), b);
  // Copied before the cut, so the copy still holds all four segments when `walk` is shortened.
  CSegPath copy;
  copy.Copy(&walk);
  // The walk went a, b, c, d and back to b. Cutting at b drops the loop and leaves `ab`, and the
  // result tells whether any segment remains, so cutting the copy at its start a gives false.
  EXPECT_TRUE(walk.PopSegAt(b));
  EXPECT_EQ(walk.GetSegCount(), 1);
  EXPECT_EQ(walk.GetCnnEnd(), b);
  EXPECT_FALSE(copy.PopSegAt(a));
  EXPECT_EQ(copy.GetSegCount(), 0);
  EXPECT_EQ(walk.IsClose(), 0);
  EXPECT_FALSE(walk.PopLast());
  EXPECT_EQ(walk.GetSegCount(), 0);
}

TEST(CSegArea, OutlineOfAClosedWalkOnly) {
  Graph g;
  CSegNode* a = g.Node(0, 0);
  CSegNode* b = g.Node(100, 0);
  CSegNode* c = g.Node(0, 100);
  CSeg* ab = g.Seg(a, b);
  CSeg* cb = g.Seg(c, b);  // runs against the walk
  CSeg* ca = g.Seg(c, a);
  CSegPath walk(ab);
  walk.PushSeg(cb, nullptr);
  CSegArea open;
  // The walk still ends at c, so no outline can be made and GetArea gives null, which callers must
  // check.
  open.CopyPath(&walk);
  EXPECT_EQ(open.GetArea(), nullptr);
  open.AddSeg(ab);
  open.AddSeg(cb);
  EXPECT_EQ(open.CreateArea(), 0);
  walk.PushSeg(ca, nullptr);
  ASSERT_EQ(walk.IsClose(), 1);
  CSegArea closed;
  closed.CopyPath(&walk);
  ASSERT_NE(closed.GetArea(), nullptr);
  EXPECT_EQ(closed.GetArea()->GetBorderCount(), 3);
  // A right triangle with legs of 100: 100 * 100 / 2 = 5000, although `cb` is drawn against the
  // walk.
  EXPECT_DOUBLE_EQ(closed.GetArea()->GetArea(), 5000.0);
  EXPECT_EQ(closed.IsSegIn(cb), 1);
  // Without an outline a region covers nothing, is covered by nothing and holds no point.
  EXPECT_EQ(closed.IsCover(&open, 1.0), 0);
  EXPECT_EQ(open.IsCover(&closed, 1.0), 0);
  EXPECT_EQ(open.IsPtOn(AcGePoint3d(50, 0, 0), 1.0), 0);
  EXPECT_EQ(open.IsPtIn(AcGePoint3d(10, 10, 0)), 0);
  EXPECT_EQ(closed.IsPtIn(AcGePoint3d(10, 10, 0)), 1);
  EXPECT_EQ(closed.IsPtOn(AcGePoint3d(50, 0, 0), 1.0), 1);
}

TEST(CSegArea, OutlineReadsTheBordersAsJoiningTheSegmentsDoes) {
  // A ring of segments in both directions, one of two borders, walked from every segment both
  // ways round: the outline lists the borders that joining copies of the segments gives, from
  // the last segment back, in that order.
  Graph g;
  CSegNode* a = g.Node(0, 0);
  CSegNode* b = g.Node(400, 0);
  CSegNode* c = g.Node(400, 300);
  CSegNode* e = g.Node(200, 350);
  CSegNode* d = g.Node(0, 300);
  CSeg* ab = g.Seg(a, b, 0.1);
  CSeg* cb = g.Seg(c, b, -0.2);
  CSeg* ced = g.Seg(c, e, 0.3);
  // Its border goes into `ced`, which then ends at d, so the four segments close into a ring of
  // five borders.
  const CSeg ed(CGeBorder(e->GetPt(), d->GetPt(), 0.0), e, d);
  ASSERT_EQ(ced->Join(&ed), 1);
  CSeg* ad = g.Seg(a, d);
  const std::vector<CSeg*> ring = {ab, cb, ced, ad};
  for (const bool forward : {true, false}) {
    for (std::size_t start = 0; start < ring.size(); ++start) {
      SCOPED_TRACE(::testing::Message() << (forward ? "forward" : "backward") << " from " << start);
      CSegArea region;
      for (std::size_t k = 0; k < ring.size(); ++k) {
        // Backward steps run 4, 3, 2, 1, and modulo 4 these visit start, start - 1 and so on
        // without the unsigned index going below zero.
        const std::size_t step = forward ? k : ring.size() - k;
        region.AddSeg(ring[(start + step) % ring.size()]);
      }
      ASSERT_EQ(region.CreateArea(), 1);
      SegList walk;
      region.GetSeg(walk);
      // Works on a copy, since Join changes the segment it is called on and the ring is used again
      // in later rounds. The direction of this last segment sets the way the whole chain runs.
      CSeg joined(*walk[walk.GetUpperBound()]);
      for (INT_PTR i = walk.GetUpperBound() - 1; i >= 0; --i) ASSERT_NE(joined.Join(walk[i]), 0);
      BorderList expected;
      joined.GetBorder(expected);
      const CGeArea& outline = *region.GetArea();
      ASSERT_EQ(outline.GetBorderCount(), 5);
      ASSERT_EQ(expected.GetSize(), 5);
      for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outline.GetBorderPtr(i)->GetPointBegin(), expected[i].GetPointBegin());
        EXPECT_EQ(outline.GetBorderPtr(i)->GetPointEnd(), expected[i].GetPointEnd());
        // Compared exactly, as the outline should carry the same bulges and not recomputed ones.
        EXPECT_EQ(outline.GetBorderPtr(i)->GetBulge(), expected[i].GetBulge());
      }
    }
  }
}
