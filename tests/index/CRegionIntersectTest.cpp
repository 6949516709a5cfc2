/*
 * Puts boxes with integer ids into an index and checks which of them a window query reports. The
 * helpers pass coordinates as raw pointers and gather the ids into a vector. Several tests run
 * with and without far boxes, because a query may test every box or walk lists, and both must find
 * the same ids although their order may differ. Later tests change the index between queries and
 * compare it with a direct overlap check. Indexes are local to their tests; only g_released
 * outlives one.
 */
#include <quoin/index/CRegionIntersect.h>

#include "index/BoxCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using box_cases::Box;
using box_cases::Jitter;
using Ids = std::vector<__int64>;

// The box is taken by value, so anything written through the pointer lands in this copy and not in
// the caller's box.
void Add(CRegionIntersect& index, __int64 id, Box box) {
  index.AddRegion(id, box.data());
}

// The window is a copy because GetIntersects reorders the corners it is given. The default
// excludeId of -1 matches no box id used in these tests.
Ids Query(CRegionIntersect& index, Box window, __int64 excludeId = -1) {
  Ids out;
  index.GetIntersects(window.data(), excludeId, out);
  return out;
}

// Duplicates are kept, so a box reported twice still makes a comparison fail.
Ids SortedIds(Ids ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

/// Boxes far above and to the right of everything else, so that a window near the origin is
/// answered by walking the lists rather than by testing every box.
void AddFarBoxes(CRegionIntersect& index, int count) {
  // Ids start at 1000 to stay clear of the small ids the tests use, since adding an id already
  // present is ignored. A count of 300 fills the diagonal from 1000 to 1299.5.
  for (int i = 0; i < count; ++i) Add(index, 1000 + i, {1000.0 + i, 1000.0 + i, 1000.5 + i, 1000.5 + i});
}

static_assert(!std::is_copy_constructible_v<CRegionIntersect> && !std::is_copy_assignable_v<CRegionIntersect>,
              "two copies would delete the same box records");

TEST(CRegionIntersect, AnEmptyIndexLeavesTheOutputAsItWas) {
  CRegionIntersect index;
  Ids out{42};
  // The corners are given in reverse. They must come back in order even though there is no box to
  // compare them with.
  double window[4] = {10, 10, 0, 0};
  index.GetIntersects(window, -1, out);
  EXPECT_EQ(out, Ids{42});
  EXPECT_EQ((Box{window[0], window[1], window[2], window[3]}), (Box{0, 0, 10, 10}));
}

TEST(CRegionIntersect, ReportsBoxesThatTouchTheWindowOrMissItByLessThanTheTolerance) {
  struct Case {
    Box box;
    bool reported;
  };
  // The y values 10.0000009 and 10.0000011 bracket the tolerance between 9e-7 and 1.1e-6. The box
  // {20, 0, 10, 10} has its x values swapped and counts as x 10 to 20, which touches the window.
  const Case cases[] = {
      {{10, 0, 20, 10}, true},        {{10.0000005, 0, 20, 10}, true}, {{10.00001, 0, 20, 10}, false},
      {{-5, 10, 0, 20}, true},        {{-5, -5, -0.0000005, 0}, true}, {{-5, -5, -0.00001, 20}, false},
      {{2, 10.0000009, 3, 11}, true}, {{2, 10.0000011, 3, 11}, false}, {{20, 0, 10, 10}, true},
      {{3, 3, 4, 4}, true},           {{-1, -1, 11, 11}, true},
  };
  for (const bool walked : {false, true}) {
    CRegionIntersect index;
    if (walked) AddFarBoxes(index, 200);
    Ids expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      // The id is the position in the table, so expected is built in ascending order and can be
      // compared with sorted results.
      Add(index, static_cast<__int64>(i), cases[i].box);
      if (cases[i].reported) expected.push_back(static_cast<__int64>(i));
    }
    EXPECT_EQ(SortedIds(Query(index, {0, 0, 10, 10})), expected)
        << (walked ? "walking the lists" : "testing every box");
    // Id 9 is the box {3, 3, 4, 4}, which is expected, so the find below has an element to erase.
    EXPECT_EQ(SortedIds(Query(index, {0, 0, 10, 10}, 9)), [&] {
      Ids without9 = expected;
      without9.erase(std::find(without9.begin(), without9.end(), 9));
      return without9;
    }());
  }
}

TEST(CRegionIntersect, ABoxOrWindowWithANaNCoordinateMeetsNothing) {
  for (const int far : {0, 300}) {
    for (std::size_t side = 0; side < 4; ++side) {
      SCOPED_TRACE(std::to_string(far) + " far boxes, NaN at " + std::to_string(side));
      Box broken{1, 1, 2, 2};
      broken[side] = std::nan("");
      CRegionIntersect index;
      AddFarBoxes(index, far);
      Add(index, 1, {0, 0, 10, 10});
      Add(index, 2, broken);
      Add(index, 3, {5, 5, 6, 6});
      EXPECT_EQ(SortedIds(Query(index, {0, 0, 10, 10})), (Ids{1, 3}));
      // Without the NaN this window would lie inside box 1, so an empty answer can come only from
      // the NaN coordinate.
      EXPECT_TRUE(Query(index, broken).empty());
    }
  }
}

TEST(CRegionIntersect, AWalkReportsInTheOrderOfTheListItWalksTestingEveryBoxInTheOrderAdded) {
  // Box i spans x [i, i + 0.5] and y [100 (i % 10), 100 (i % 10) + 50]. The window x [0, 20],
  // y [0, 450] holds 21 boxes in X (fewer than the 1000 whose xmax reaches 0) and 500 in Y by
  // ymin: 521 < 1000, so the xmin list and then the ymin list are walked.
  CRegionIntersect index;
  for (int i = 0; i < 1000; ++i) {
    const double y = 100.0 * (i % 10);
    Add(index, i, {static_cast<double>(i), y, i + 0.5, y + 50.0});
  }
  // Boxes 0 to 20 reach the window in x, and those with i % 10 up to 4 start at y 400 or lower. In
  // ymin order 0, 10 and 20 (y 0) come first, then 1 and 11 (y 100). Box 5 starts at y 500 and is
  // left out.
  EXPECT_EQ(Query(index, {0, 0, 20, 450}), (Ids{0, 10, 20, 1, 11, 2, 12, 3, 13, 4, 14}));

  CRegionIntersect few;
  Add(few, 3, {0, 2, 1, 3});
  Add(few, 1, {0, 1, 1, 2});
  Add(few, 2, {0, 0, 1, 1});
  // Sorting by id would give 1, 2, 3 and sorting by ymin 2, 1, 3, so 3, 1, 2 can only be the order
  // of adding.
  EXPECT_EQ(Query(few, {0, 0, 1, 3}), (Ids{3, 1, 2}));
}

TEST(CRegionIntersect, AQueryLeavesNoMarkBehind) {
  // The first window marks in X boxes that fail in Y; the second fails them in X and meets them in
  // Y, so a mark left over would report them.
  CRegionIntersect index;
  AddFarBoxes(index, 300);
  Add(index, 1, {0, 50, 1, 51});
  Add(index, 2, {0, 60, 1, 61});
  EXPECT_TRUE(Query(index, {0, 0, 1, 1}).empty());
  EXPECT_TRUE(Query(index, {5, 40, 6, 70}).empty());
  // This window meets both boxes, which shows that the two empty answers above were due to the
  // windows and not to lost boxes.
  EXPECT_EQ(SortedIds(Query(index, {0, 40, 6, 70})), (Ids{1, 2}));
}

TEST(CRegionIntersect, RemovedAndChangedBoxesAreFoundWhereTheyAreNow) {
  for (const int far : {0, 300}) {
    SCOPED_TRACE(far);
    CRegionIntersect index;
    AddFarBoxes(index, far);
    Add(index, 1, {0, 0, 1, 1});
    Add(index, 2, {0.5, 0.5, 2, 2});
    Add(index, 2, {50, 50, 60, 60});  // ignored: 2 is present
    Add(index, 3, {3, 3, 4, 4});
    index.RemoveRgion(1);
    // Id 77 was never added; removing it must change nothing, as must modifying 78 below.
    index.RemoveRgion(77);
    EXPECT_EQ(SortedIds(Query(index, {0, 0, 5, 5})), (Ids{2, 3}));
    // The corners are reversed on purpose: ModifyRegion puts them in order in the caller's array,
    // which the check on moved[0] reads back.
    double moved[4] = {901, 901, 900, 900};
    index.ModifyRegion(3, moved);
    index.ModifyRegion(78, moved);
    EXPECT_EQ(moved[0], 900.0);
    EXPECT_EQ(Query(index, {0, 0, 5, 5}), Ids{2});
    // The far boxes start at 1000, so only the corner of box 3 at (900, 900) touches this window.
    EXPECT_EQ(Query(index, {899, 899, 900, 900}), Ids{3});
  }
}

TEST(CRegionIntersect, ChangesReachEntriesThatANeighbourWithinTheToleranceStandsBefore) {
  // The xmin entries of 5 and 7 differ by 5e-7: a search for 7's at its coordinate stops at 5's.
  const auto build = [](CRegionIntersect& index) {
    Add(index, 5, {1, 0, 2, 1});
    Add(index, 7, {1.0000005, 0, 2, 1});
    for (int i = 0; i < 3; ++i) Add(index, 20 + i, {50, 50, 60, 60});
    EXPECT_EQ(SortedIds(Query(index, {0, 0, 3, 1})), (Ids{5, 7}));
  };
  CRegionIntersect changed;
  build(changed);
  double far[4] = {100, 0, 101, 1};
  changed.ModifyRegion(7, far);
  // Box 7 must be gone from its old place while 5, whose entry lies next to it, stays. Taking out
  // the wrong entry would swap the two answers.
  EXPECT_EQ(Query(changed, {0, 0, 3, 1}), Ids{5});
  EXPECT_EQ(Query(changed, {99, 0, 100, 1}), Ids{7});

  CRegionIntersect removed;
  build(removed);
  removed.RemoveRgion(7);
  EXPECT_EQ(Query(removed, {0, 0, 3, 1}), Ids{5});
  // Box 5 and the three boxes at 50 remain.
  EXPECT_EQ(Query(removed, {0, 0, 100, 100}).size(), 4u);
}

// The callback receives nothing but the id, so the ids are collected in a global, which has to be
// cleared before use.
std::vector<__int64> g_released;
void Remember(__int64 id) {
  g_released.push_back(id);
}

TEST(CRegionIntersect, ClearMemHandsEveryIdToTheCallerInAscendingOrder) {
  CRegionIntersect index;
  Add(index, 9, {0, 0, 1, 1});
  Add(index, -4, {0, 0, 1, 1});
  Add(index, 3, {0, 0, 1, 1});
  // Without a callback ClearMem refuses and keeps the boxes, as the count of 3 confirms.
  EXPECT_FALSE(index.ClearMem(nullptr));
  EXPECT_EQ(Query(index, {0, 0, 1, 1}).size(), 3u);
  g_released.clear();
  EXPECT_TRUE(index.ClearMem(Remember));
  EXPECT_EQ(g_released, (Ids{-4, 3, 9}));
  EXPECT_TRUE(Query(index, {0, 0, 1, 1}).empty());
  // The index can be filled again after ClearMem, and Clear empties it without a callback.
  Add(index, 1, {0, 0, 1, 1});
  index.Clear();
  EXPECT_TRUE(Query(index, {0, 0, 1, 1}).empty());
}

TEST(CRegionIntersect, RandomQueriesReportWhatTestingEveryBoxReports) {
  for (const Jitter jitter : {Jitter::kNone, Jitter::kSmall, Jitter::kChained}) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      const int lines = seed % 2 == 0 ? 12 : 40;
      std::vector<Box> boxes = box_cases::GridBoxes(seed, 150, lines, jitter);
      const std::vector<Box> windows = box_cases::GridBoxes(seed + 1000, 40, lines, jitter);
      std::mt19937 random(seed);
      CRegionIntersect index;
      // Together with boxes this models what the index should hold; a removed box keeps its slot
      // so that ids and positions still agree.
      std::vector<bool> present(boxes.size(), true);
      for (std::size_t i = 0; i < boxes.size(); ++i)
        index.AddRegion(static_cast<__int64>(i), boxes[i].data());
      std::string history =
          "jitter " + std::to_string(static_cast<int>(jitter)) + ", boxes:\n" + box_cases::Text(boxes);
      for (std::size_t w = 0; w < windows.size(); ++w) {
        // Now and then remove a box or move it onto another's place.
        const std::size_t chosen = random() % boxes.size();
        if (w % 4 == 1 && present[chosen]) {
          index.RemoveRgion(static_cast<__int64>(chosen));
          present[chosen] = false;
          history += "remove " + std::to_string(chosen) + "\n";
        } else if (w % 4 == 3) {
          // The chosen box may have been removed already. The index must then ignore the change,
          // and present keeps the box out of expected although its coordinates are updated here.
          boxes[chosen] = windows[(w + 7) % windows.size()];
          index.ModifyRegion(static_cast<__int64>(chosen), boxes[chosen].data());
          history += "move " + std::to_string(chosen) + " to " + box_cases::Text(boxes[chosen]) + "\n";
        }
        const Box window = box_cases::Ordered(windows[w]);
        Ids expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          // The query excludes id w, so box w is skipped here as well. Corners are put in order
          // first because the generated boxes need not have them so.
          if (present[i] && box_cases::Overlap(box_cases::Ordered(boxes[i]), window) && i != w)
            expected.push_back(static_cast<__int64>(i));
        }
        ASSERT_EQ(SortedIds(Query(index, windows[w], static_cast<__int64>(w))), expected)
            << history << "window " << box_cases::Text(window) << ", excluding " << w;
      }
    }
  }
}

}  // namespace
