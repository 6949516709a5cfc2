/*
 * Pins down how BoundInOpr pairs borders and polylines, comparing its lists with literal indexes
 * or with a second way of getting them. Helpers build the inputs and copy the outputs into
 * standard containers, so a comparison covers list order and empty lists as well as contents.
 * Border tests call GetBorderInBound, which fills a map or appends to an array. Polyline tests
 * call GetObjIn: its input lists point at polylines the test holds, and its pair outputs hold heap
 * lists until Release deletes them. The last test reads shared clocks, so it resets them before
 * and after.
 */
#include <quoin/index/BoundInOpr.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <random>
#include <vector>

namespace {

using Indexes = std::vector<int>;
using Pairs = std::map<int, Indexes>;

BorderList Borders(std::initializer_list<CGeBorder> borders) {
  BorderList list;
  for (const CGeBorder& border : borders) list.Add(border);
  return list;
}

CGeBorder Line(double x1, double y1, double x2, double y2) {
  return CGeBorder(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0), 0.0);
}

Indexes ToIndexes(const AcArray<int>& list) {
  return Indexes(list.begin(), list.end());
}

// A key with an empty list stays in the result, so a border that met nothing, {0, {}}, differs
// from a border that got no entry.
Pairs ToPairs(const std::map<int, AcArray<int>>& pairs) {
  Pairs result;
  for (const auto& [key, list] : pairs) result[key] = ToIndexes(list);
  return result;
}

// Starts from an empty map, because the map form leaves the list of a key that is already there.
Pairs PairsOf(const BorderList& borders) {
  std::map<int, AcArray<int>> pairs;
  BoundInOpr::GetBorderInBound(borders, pairs);
  return ToPairs(pairs);
}

/// A closed polyline through the points, owned by the test.
ZrHeap::Owned<ZrDbPLine> Polygon(std::initializer_list<AcGePoint2d> points) {
  ZrHeap::Owned<ZrDbPLine> polyline(ZrHeap::Track(new ZrDbPLine));
  for (const AcGePoint2d& point : points) polyline->addVertexAt(polyline->numVerts(), point, 0.0);
  // Closing supplies the edge from the last point back to the first, so callers do not repeat the
  // first point.
  polyline->setClosed(1);
  return polyline;
}

ZrHeap::Owned<ZrDbPLine> Rect(double x1, double y1, double x2, double y2) {
  return Polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

// The list holds plain pointers into the Owned objects, so these must outlive it. A nullptr
// argument becomes a null entry, which still takes up an index: in {&a, nullptr, &b}, b is 2.
BoundInOpr::PolylineList ListOf(std::initializer_list<const ZrHeap::Owned<ZrDbPLine>*> polylines) {
  BoundInOpr::PolylineList list;
  for (const ZrHeap::Owned<ZrDbPLine>* polyline : polylines) {
    list.insertAt(list.length(), polyline != nullptr ? polyline->get() : nullptr);
  }
  return list;
}

/// The pairs as (index, list) in order; the lists are deleted, so `pairs` is not to be read again.
std::vector<std::pair<int, Indexes>> Release(BoundInOpr::PolylinePairs& pairs) {
  // A vector rather than a map, because the pairs may hold one key twice and their order is part
  // of what is tested.
  std::vector<std::pair<int, Indexes>> result;
  for (int i = 0; i < pairs.GetCount(); ++i) {
    AcArray<int>* list = pairs.GetValueAt(i);
    // The indexes are copied out before the list is deleted on the next line.
    result.emplace_back(pairs.GetKeyAt(i), ToIndexes(*list));
    ZrHeap::Delete(list);
  }
  return result;
}

TEST(BoundInOpr, EmptyBorderListsPairNothingAndLeaveTheOutputAlone) {
  const BorderList none;
  const BorderList one = Borders({Line(0, 0, 1, 0)});
  std::map<int, AcArray<int>> pairs;
  // An entry no call below could produce from its inputs: it must still be there, and alone, after
  // three calls that return 0.
  pairs[5] = AcArray<int>{1};
  EXPECT_EQ(BoundInOpr::GetBorderInBound(none, pairs), 0);
  EXPECT_EQ(BoundInOpr::GetBorderInBound(none, one, pairs), 0);
  EXPECT_EQ(BoundInOpr::GetBorderInBound(one, none, pairs), 0);
  EXPECT_EQ(ToPairs(pairs), (Pairs{{5, {1}}}));
  CMapA2BArray<int, AcArray<int>> appended;
  EXPECT_EQ(BoundInOpr::GetBorderInBound(none, appended), 0);
  EXPECT_EQ(appended.GetCount(), 0);
}

TEST(BoundInOpr, BordersPairWhenTheirBoxesGrownByTenOverlap) {
  EXPECT_EQ(PairsOf(Borders({Line(0, 0, 100, 0)})), (Pairs{{0, {}}}));
  // Grown boxes of borders 20 apart touch at y = 10.
  EXPECT_EQ(PairsOf(Borders({Line(0, 0, 100, 0), Line(0, 20, 100, 20)})), (Pairs{{0, {1}}, {1, {0}}}));
  EXPECT_EQ(PairsOf(Borders({Line(0, 0, 100, 0), Line(0, 20.00001, 100, 20.00001)})),
            (Pairs{{0, {}}, {1, {}}}));
  // The same limit along x: the first box ends at 100 + 10 = 110, where the second starts at 120 -
  // 10 = 110.
  EXPECT_EQ(PairsOf(Borders({Line(0, 0, 100, 0), Line(120, 5, 130, 5)})), (Pairs{{0, {1}}, {1, {0}}}));
  // The half circle from (0, 0) to (100, 0) with bulge 1 runs down to y = -50: it reaches a
  // border at y = -65, and not its mirror image at y = 65.
  const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 1.0);
  // The arc's grown box reaches down to -50 - 10 = -60 and the line's up to -65 + 10 = -55, so
  // they overlap. Above, the arc's box stops at 0 + 10 = 10, well short of 65 - 10 = 55.
  EXPECT_EQ(PairsOf(Borders({arc, Line(40, -65, 60, -65)})), (Pairs{{0, {1}}, {1, {0}}}));
  EXPECT_EQ(PairsOf(Borders({arc, Line(40, 65, 60, 65)})), (Pairs{{0, {}}, {1, {}}}));
  // Heights do not count.
  const CGeBorder high(AcGePoint3d(0, 30, 500), AcGePoint3d(100, 30, -500), 0.0);
  // Grown in y, the boxes are [0, 20] and [20, 40] and touch at 20, while the z values of 500 and
  // -500 change nothing.
  EXPECT_EQ(PairsOf(Borders({Line(0, 10, 100, 10), high})), (Pairs{{0, {1}}, {1, {0}}}));
}

TEST(BoundInOpr, PairsComeInTheSweepsOrder) {
  // Boxes: 0 spans x [-10, 110], 2 [10, 30], 1 [40, 60]; 2 ends before 1 starts.
  const BorderList borders = Borders({Line(0, 0, 100, 0), Line(50, -20, 50, 20), Line(20, -30, 20, 30)});
  // Border 0 is open when 2 starts at x = 10 and when 1 starts at x = 40, hence {2, 1}. Borders 1
  // and 2 are not open together, so neither lists the other.
  EXPECT_EQ(PairsOf(borders), (Pairs{{0, {2, 1}}, {1, {0}}, {2, {0}}}));
  CMapA2BArray<int, AcArray<int>> appended;
  appended.Add(0, AcArray<int>{7});
  EXPECT_EQ(BoundInOpr::GetBorderInBound(borders, appended), 1);
  ASSERT_EQ(appended.GetCount(), 4);
  // The earlier entry with key 0 stays in front. The new ones follow in the order their boxes end:
  // 2 at x = 30, 1 at 60, 0 at 110. Key 0 then stands twice, since this form appends without
  // looking for the key.
  const int keys[] = {0, 2, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(appended.GetKeyAt(i), keys[i]);
  EXPECT_EQ(ToIndexes(appended.GetValueAt(3)), (Indexes{2, 1}));

  // A key already present keeps its list in the map form.
  std::map<int, AcArray<int>> pairs;
  pairs[1] = AcArray<int>{9};
  EXPECT_EQ(BoundInOpr::GetBorderInBound(borders, pairs), 1);
  EXPECT_EQ(ToPairs(pairs), (Pairs{{0, {2, 1}}, {1, {9}}, {2, {0}}}));
}

TEST(BoundInOpr, TwoBorderListsPairOnlyAcrossThemselves) {
  const BorderList a = Borders({Line(0, 0, 100, 0), Line(0, 5, 100, 5)});
  const BorderList b =
      Borders({Line(0, 20, 100, 20), Line(0, 25.00001, 100, 25.00001), Line(0, -5, 100, -5)});
  // Keys are indexes into a, values indexes into b. In y, a0 is [-10, 10] and a1 [-5, 15]; b0 is
  // [10, 30] and touches a0, while b1 starts at 15.00001 and misses a1 by 1e-5. That a0 and a1
  // overlap each other leaves no trace.
  std::map<int, AcArray<int>> pairs;
  EXPECT_EQ(BoundInOpr::GetBorderInBound(a, b, pairs), 1);
  // At x = -10 the boxes start by ymin: b2, a0, a1, b0, b1.
  EXPECT_EQ(ToPairs(pairs), (Pairs{{0, {2, 0}}, {1, {2, 0}}}));
}

TEST(BoundInOpr, PairingAListWithItselfAddsEachBorderToItsOwnPairs) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coordinate(0.0, 400.0);
  std::uniform_real_distribution<double> offset(-30.0, 30.0);
  std::uniform_int_distribution<int> kind(0, 3);
  for (int round = 0; round < 20; ++round) {
    BorderList borders;
    for (int i = 0; i < 60; ++i) {
      const double x = coordinate(random);
      const double y = coordinate(random);
      // About one border in four is an arc, with a bulge between -1.5 and 1.5, so boxes that reach
      // beyond the two end points are covered too.
      const double bulge = kind(random) == 0 ? offset(random) / 20.0 : 0.0;
      borders.Add(
          CGeBorder(AcGePoint3d(x, y, 0), AcGePoint3d(x + offset(random), y + offset(random), 0), bulge));
    }
    const Pairs within = PairsOf(borders);
    std::map<int, AcArray<int>> acrossPairs;
    // With the same list on both sides, a border also meets its own copy, which the one-list form
    // leaves out. Adding the key to the one-list result must therefore give the same set.
    BoundInOpr::GetBorderInBound(borders, borders, acrossPairs);
    Pairs across = ToPairs(acrossPairs);
    ASSERT_EQ(across.size(), within.size());
    for (auto& [key, list] : across) {
      Indexes expected = within.at(key);
      expected.push_back(key);
      // Both sides are sorted, as this test compares which borders are found and not their order.
      std::sort(expected.begin(), expected.end());
      std::sort(list.begin(), list.end());
      ASSERT_EQ(list, expected) << "round " << round << ", border " << key;
      for (const int other : within.at(key)) {
        // Overlap is mutual: if key lists other, other must list key.
        const Indexes& back = within.at(other);
        ASSERT_NE(std::find(back.begin(), back.end(), key), back.end()) << key << " and " << other;
      }
    }
  }
}

TEST(BoundInOpr, TheMapAndTheAppendedFormListTheSamePairs) {
  // The map is read from a table by border index, the appended form straight from the sweep's
  // results: every border, a null one and one with a NaN end among them, gets the same list in
  // both, in the same order.
  std::mt19937 random(23);
  std::uniform_real_distribution<double> coordinate(0.0, 300.0);
  std::uniform_real_distribution<double> offset(-30.0, 30.0);
  std::uniform_int_distribution<int> kind(0, 5);
  for (int round = 0; round < 20; ++round) {
    BorderList borders;
    for (int i = 0; i < 80; ++i) {
      const double x = coordinate(random);
      const double y = coordinate(random);
      const int shape = kind(random);
      const double bulge = shape == 0 ? offset(random) / 20.0 : 0.0;
      // Shape 1 puts both ends on one point. Shape 2 gives a NaN end when i is a multiple of 7 and
      // an ordinary border otherwise, so a round has at most twelve NaN borders among its 80.
      const AcGePoint3d end = shape == 1 ? AcGePoint3d(x, y, 0)
                              : shape == 2 && i % 7 == 0
                                  ? AcGePoint3d(std::nan(""), y, 0)
                                  : AcGePoint3d(x + offset(random), y + offset(random), 0);
      borders.Add(CGeBorder(AcGePoint3d(x, y, 0), end, bulge));
    }
    const Pairs mapped = PairsOf(borders);
    CMapA2BArray<int, AcArray<int>> appended;
    ASSERT_EQ(BoundInOpr::GetBorderInBound(borders, appended), 1);
    // One entry per border, including those that meet nothing. The size checks come before the
    // loop, which looks up each appended key in the map with at().
    ASSERT_EQ(appended.GetCount(), borders.GetSize()) << "round " << round;
    ASSERT_EQ(mapped.size(), static_cast<std::size_t>(borders.GetSize())) << "round " << round;
    for (int i = 0; i < appended.GetCount(); ++i) {
      const int key = appended.GetKeyAt(i);
      // Neither list is sorted, so a difference in order fails as well.
      EXPECT_EQ(ToIndexes(appended.GetValueAt(i)), mapped.at(key)) << "round " << round << ", border " << key;
    }
  }
}

TEST(BoundInOpr, APolylineAgainstAListKeepsThoseItIntersectsOrCovers) {
  const auto square = Rect(0, 0, 10, 10);
  const auto crossing = Rect(5, 5, 15, 15);
  const auto inside = Rect(2, 2, 3, 3);
  const auto far = Rect(100, 100, 110, 110);
  // Its box, grown by 1, meets the square's; its nearest edge stays 1.77 from the square's corner.
  const auto nearCorner = Polygon({{10.5, 12}, {12, 10.5}, {14, 14}});
  const BoundInOpr::PolylineList lines = ListOf({&crossing, nullptr, &inside, &far, &nearCorner});
  // The 42 must be gone afterwards: this form replaces the contents of out instead of appending.
  AcArray<int> out{42};
  EXPECT_EQ(BoundInOpr::GetObjIn(*square, lines, out, 1.0), 1);
  // crossing cuts the square's edges and inside lies within it without touching them. The null
  // entry keeps position 1, so inside is reported as 2.
  EXPECT_EQ(ToIndexes(out), (Indexes{0, 2}));
  // Finding nothing returns 0 and still empties out, which held {0, 2} from the call before.
  EXPECT_EQ(BoundInOpr::GetObjIn(*far, ListOf({&crossing, nullptr}), out, 1.0), 0);
  EXPECT_TRUE(out.isEmpty());
}

TEST(BoundInOpr, TwoPolylineListsGiveEveryPolylineOfTheFirstAPair) {
  const auto square = Rect(0, 0, 10, 10);
  const auto crossing = Rect(5, 5, 15, 15);
  const auto inside = Rect(2, 2, 3, 3);
  const auto far = Rect(100, 100, 110, 110);
  const auto nearCorner = Polygon({{10.5, 12}, {12, 10.5}, {14, 14}});
  BoundInOpr::PolylinePairs out;
  // An earlier pair, to show that new pairs are added behind it. Its list is freed by Release with
  // the others.
  out.Add(9, ZrHeap::Track(new AcArray<int>));
  EXPECT_EQ(BoundInOpr::GetObjIn(ListOf({&square, nullptr, &far}),
                                 ListOf({&crossing, &inside, nullptr, &nearCorner}), out, 1.0),
            1);
  // The square's box starts first; then inside's, crossing's and nearCorner's, which is not kept.
  EXPECT_EQ(Release(out), (std::vector<std::pair<int, Indexes>>{{9, {}}, {0, {1, 0}}, {2, {}}}));
  BoundInOpr::PolylinePairs none;
  EXPECT_EQ(BoundInOpr::GetObjIn(ListOf({nullptr}), ListOf({&crossing}), none, 1.0), 0);
}

TEST(BoundInOpr, PolylinesOfOneListAreTestedOnceAndAnsweredInBothPairs) {
  const auto square = Rect(0, 0, 10, 10);
  const auto crossing = Rect(5, 5, 15, 15);
  const auto inside = Rect(2, 2, 3, 3);
  const auto nearCorner = Polygon({{10.5, 12}, {12, 10.5}, {14, 14}});
  BoundInOpr::PolylinePairs out;
  out.Add(0, ZrHeap::Track(new AcArray<int>));  // an earlier pair with key 0 is not consulted
  EXPECT_EQ(BoundInOpr::GetObjIn(ListOf({&square, &crossing}), out, 1.0), 1);
  EXPECT_EQ(Release(out), (std::vector<std::pair<int, Indexes>>{{0, {}}, {0, {1}}, {1, {0}}}));

  BoundInOpr::PolylinePairs five;
  EXPECT_EQ(BoundInOpr::GetObjIn(ListOf({&square, nullptr, &nearCorner, &inside, &crossing}), five, 1.0), 1);
  // Order is dropped here by sorting the lists and keying them by index; what counts is that both
  // sides of a pair name each other.
  std::map<int, Indexes> found;
  for (auto& [key, list] : Release(five)) {
    std::sort(list.begin(), list.end());
    found[key] = list;
  }
  // nearCorner's box meets the square's, but only crossing holds it.
  EXPECT_EQ(found, (std::map<int, Indexes>{{0, {3, 4}}, {2, {4}}, {3, {0}}, {4, {0, 2}}}));
  BoundInOpr::PolylinePairs none;
  EXPECT_EQ(BoundInOpr::GetObjIn(ListOf({}), none, 1.0), 0);
}

TEST(BoundInOpr, PairingPolylineListsRunsTheNumberedClocks) {
  const auto square = Rect(0, 0, 10, 10);
  const auto crossing = Rect(5, 5, 15, 15);
  // The clocks outlive a single test, so earlier counts are cleared before timing is switched on.
  CTiming::Reset();
  CTiming::SetEnabled(true);
  BoundInOpr::PolylinePairs across;
  BoundInOpr::GetObjIn(ListOf({&square}), ListOf({&crossing}), across, 1.0);
  // Read before the second call, because that call runs clock 23 again.
  const long long counts[] = {zrcommon::GetClockCount(21), zrcommon::GetClockCount(22),
                              zrcommon::GetClockCount(23)};
  BoundInOpr::PolylinePairs within;
  BoundInOpr::GetObjIn(ListOf({&square, &crossing}), within, 1.0);
  // The counts add up: one run from the call on two lists and one from the call on a single list
  // make 2.
  const long long sweepsWithin = zrcommon::GetClockCount(23);
  CTiming::SetEnabled(false);
  CTiming::Reset();
  Release(across);
  Release(within);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(sweepsWithin, 2);
}

}  // namespace
