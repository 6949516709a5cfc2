/*
 * Checks both sweeps of CBoundIntersect, the one over all boxes and the one between two classes,
 * against literal results and two slower methods. EveryPair tests each pair of boxes and fixes
 * which ids belong together; StepByStep repeats the sweep with plain loops and fixes their order
 * as well. OneSet and TwoClass run a sweep and copy its output into Results, and Sorted drops the
 * order where it does not count. Both slower methods need boxes with their corners in order, so
 * the random tests order them after filling the index.
 */
#include <quoin/index/CBoundIntersect.h>

#include "index/BoxCases.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>

#include "support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using box_cases::Box;
using box_cases::Jitter;

/// A box's id and the ids found to overlap it, in the order given.
using Result = std::pair<__int64, std::vector<__int64>>;
using Results = std::vector<Result>;

Results OneSet(CBoundIntersect& index) {
  std::vector<_boundInItem*> items;
  index.GetInBound(items);
  Results results;
  // Key and ids are copied before FreeMem_BoundVector takes the items away.
  for (const _boundInItem* item : items) results.emplace_back(item->key, item->ids);
  CBoundIntersect::FreeMem_BoundVector(items);
  return results;
}

std::pair<Results, Results> TwoClass(CBoundIntersect& index) {
  // This form fills vectors of whole items, so there is nothing to hand back to
  // FreeMem_BoundVector.
  std::vector<_boundInItem> out0;
  std::vector<_boundInItem> out1;
  index.GetInBound(out0, out1);
  std::pair<Results, Results> results;
  for (const _boundInItem& item : out0) results.first.emplace_back(item.key, item.ids);
  for (const _boundInItem& item : out1) results.second.emplace_back(item.key, item.ids);
  return results;
}

// The box is taken by value: AddRegion rewrites the corners it is given, and here that changes the
// copy alone.
void Add(CBoundIntersect& index, __int64 id, Box box, int tag = 0) {
  index.AddRegion(id, box.data(), tag);
}

/// The sweep as its steps read, with plain loops: the coordinate list sorted stably by the rule,
/// the open boxes in a list ordered by top edge, each new one placed after those equal to it. For
/// boxes whose coordinates the rule orders (no chains), it fixes the order of every result.
/// `classes` empty: every pair; otherwise only pairs of different classes, class 0 results first.
std::pair<Results, Results> StepByStep(const std::vector<Box>& boxes, const std::vector<__int64>& ids,
                                       const std::vector<int>& classes) {
  // Two values less than 1e-6 apart are neither below the other: 1.0 and 1.0000005 tie, while 1.0
  // is below 1.00001. This makes an order only where ties do not chain, as std::stable_sort
  // requires.
  const auto below = [](double a, double b) { return !(std::fabs(a - b) < 1e-6) && a < b; };
  // One x edge of a box: key is the coordinate, box the index into boxes, and kind 0 for the left
  // edge or 1 for the right.
  struct Entry {
    double key;
    std::size_t box;
    int kind;
  };
  std::vector<std::size_t> byId(boxes.size());
  std::iota(byId.begin(), byId.end(), std::size_t{0});
  // Entries are made in ascending id order, so the stable sort below leaves full ties in that
  // order. Indexes are sorted instead of boxes, which keeps boxes, ids and classes aligned.
  std::sort(byId.begin(), byId.end(), [&](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });
  std::vector<Entry> entries;
  for (const std::size_t box : byId) {
    entries.push_back({boxes[box][0], box, 0});
    entries.push_back({boxes[box][2], box, 1});
  }
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (below(a.key, b.key) || below(b.key, a.key)) return a.key < b.key;
    // Starts go before ends at one coordinate. A box ending at 1.0 is then still open when another
    // starts at 1.0000005, and the touching pair is found.
    if (a.kind != b.kind) return a.kind < b.kind;
    // Among edges of one coordinate and kind, the box with the lower bottom edge goes first.
    return below(boxes[a.box][1], boxes[b.box][1]);
  });
  const auto classOf = [&](std::size_t box) { return classes.empty() ? 0 : classes[box]; };
  // One list of open boxes per class. Without classes, all boxes go to open[0] and are searched
  // there.
  std::vector<std::size_t> open[2];
  std::vector<std::vector<__int64>> found(boxes.size());
  std::pair<Results, Results> results;
  for (const Entry& entry : entries) {
    const Box& b = boxes[entry.box];
    const int own = classOf(entry.box);
    std::vector<std::size_t>& mine = open[own];
    if (entry.kind == 0) {
      // Without classes this is the same vector as mine. The new box is inserted after the search,
      // so it does not find itself.
      const std::vector<std::size_t>& others = open[classes.empty() ? 0 : 1 - own];
      // The open list is ordered by top edge, so the boxes whose top lies below the new bottom
      // edge are all at its front and can be skipped together.
      std::size_t k = 0;
      while (k < others.size() && below(boxes[others[k]][3], b[1])) ++k;
      for (; k < others.size(); ++k) {
        const Box& a = boxes[others[k]];
        // Being open already means overlap in x, and the skip above settled the top edge. What
        // remains is whether the open box's bottom edge is above the new box's top.
        if (std::fabs(a[1] - b[3]) < 1e-6 || b[3] > a[1]) {
          // Both lists grow at once. A box therefore lists first those open when it started, by
          // top edge, and then those that started later.
          found[others[k]].push_back(ids[entry.box]);
          found[entry.box].push_back(ids[others[k]]);
        }
      }
      // Goes past equal tops: with open tops 5 and 9, a new top of 5 lands between them.
      std::size_t place = 0;
      while (place < mine.size() && !below(b[3], boxes[mine[place]][3])) ++place;
      mine.insert(mine.begin() + static_cast<std::ptrdiff_t>(place), entry.box);
    } else {
      // The box is in the list because its start sorts before its end, even at zero width, where
      // kind decides. This relies on corners given in order. No later start can meet a closed box,
      // so its result is complete here.
      mine.erase(std::find(mine.begin(), mine.end(), entry.box));
      (own == 0 ? results.first : results.second).emplace_back(ids[entry.box], found[entry.box]);
    }
  }
  return results;
}

/// Every overlapping pair, by testing every pair: id -> sorted ids.
std::map<__int64, std::vector<__int64>> EveryPair(const std::vector<Box>& boxes,
                                                  const std::vector<__int64>& ids,
                                                  const std::vector<int>& classes) {
  // Tests each pair from both sides, so the lists agree with each other without further work.
  std::map<__int64, std::vector<__int64>> pairs;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Creates the entry, so that a box without partners has an empty list, as it has in the
    // sweep's results.
    pairs[ids[i]];
    for (std::size_t j = 0; j < boxes.size(); ++j) {
      const bool sameClass = !classes.empty() && classes[i] == classes[j];
      if (i != j && !sameClass && box_cases::Overlap(boxes[i], boxes[j])) pairs[ids[i]].push_back(ids[j]);
    }
    std::sort(pairs[ids[i]].begin(), pairs[ids[i]].end());
  }
  return pairs;
}

std::map<__int64, std::vector<__int64>> Sorted(const Results& results) {
  std::map<__int64, std::vector<__int64>> sorted;
  for (const auto& [id, found] : results) {
    // A map would hide an id reported twice, so this is checked before the second list overwrites
    // the first.
    EXPECT_FALSE(sorted.contains(id)) << "two results for " << id;
    sorted[id] = found;
    std::sort(sorted[id].begin(), sorted[id].end());
  }
  return sorted;
}

static_assert(!std::is_copy_constructible_v<CBoundIntersect> && !std::is_copy_assignable_v<CBoundIntersect>,
              "two copies would delete the same box records");

TEST(CBoundIntersect, NoBoxesGiveNoResults) {
  CBoundIntersect index;
  EXPECT_TRUE(OneSet(index).empty());
  const auto [out0, out1] = TwoClass(index);
  EXPECT_TRUE(out0.empty());
  EXPECT_TRUE(out1.empty());
}

TEST(CBoundIntersect, PutsTheCallersCornersInOrderAndStoresThatBox) {
  CBoundIntersect index;
  double box[4] = {5.0, 5.0, 0.0, 0.0};
  index.AddRegion(1, box);
  // The caller's own array is rewritten, from {5, 5, 0, 0} to {0, 0, 5, 5}.
  EXPECT_EQ((Box{box[0], box[1], box[2], box[3]}), (Box{0.0, 0.0, 5.0, 5.0}));
  // Meets box 1 at the single point (5, 5), so the pair is found if box 1 was stored with its
  // corners in order.
  Add(index, 2, {5.0, 5.0, 6.0, 6.0});
  EXPECT_EQ(OneSet(index), (Results{{1, {2}}, {2, {1}}}));
}

TEST(CBoundIntersect, BoxesThatTouchOrMissByLessThanTheToleranceOverlap) {
  struct Case {
    Box a;
    Box b;
    bool overlap;
  };
  // A gap of 5e-7 is within the tolerance and one of 1e-5 is outside it. Each axis is judged by
  // itself, so a box off by 5e-7 in both x and y still overlaps.
  const Case cases[] = {
      {{0, 0, 1, 1}, {1, 0, 2, 1}, true},
      {{0, 0, 1, 1}, {1.0000005, 0, 2, 1}, true},
      {{0, 0, 1, 1}, {1.00001, 0, 2, 1}, false},
      {{0, 0, 1, 1}, {0, 1, 1, 2}, true},
      {{0, 0, 1, 1}, {0, 1.0000005, 1, 2}, true},
      {{0, 0, 1, 1}, {0, 1.00001, 1, 2}, false},
      {{0, 0, 1, 1}, {1.0000005, 1.0000005, 2, 2}, true},
      {{0, 0, 1, 1}, {-2, -2, -1.00001, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(box_cases::Text(c.a) + " and " + box_cases::Text(c.b));
    // Swapping gives each box the other's id and class, so the answer cannot depend on which came
    // first.
    for (const bool swapped : {false, true}) {
      CBoundIntersect index;
      Add(index, 1, swapped ? c.b : c.a, 0);
      Add(index, 2, swapped ? c.a : c.b, 1);
      const Results expected = c.overlap ? Results{{1, {2}}, {2, {1}}} : Results{{1, {}}, {2, {}}};
      EXPECT_EQ(Sorted(OneSet(index)), Sorted(expected));
      const auto [out0, out1] = TwoClass(index);
      EXPECT_EQ(out0, (Results{{1, c.overlap ? std::vector<__int64>{2} : std::vector<__int64>{}}}));
      EXPECT_EQ(out1, (Results{{2, c.overlap ? std::vector<__int64>{1} : std::vector<__int64>{}}}));
    }
  }
}

TEST(CBoundIntersect, ABoxWithANaNCoordinateOverlapsNothingAndStillGetsItsResult) {
  for (std::size_t side = 0; side < 4; ++side) {
    SCOPED_TRACE(side);
    // Lies inside box 1, so it would be found there if its coordinates were all numbers. Box 3 is
    // a sound neighbour whose pair with box 1 must survive.
    Box broken{1, 1, 2, 2};
    broken[side] = std::nan("");
    CBoundIntersect index;
    Add(index, 1, {0, 0, 10, 10}, 0);
    Add(index, 2, broken, 1);
    Add(index, 3, {5, 5, 6, 6}, 1);
    EXPECT_EQ(Sorted(OneSet(index)), (std::map<__int64, std::vector<__int64>>{{1, {3}}, {2, {}}, {3, {1}}}));
    const auto [out0, out1] = TwoClass(index);
    EXPECT_EQ(out0, (Results{{1, {3}}}));
    // Sorted, because the place of the NaN box's result among the others is left open.
    EXPECT_EQ(Sorted(out1), (std::map<__int64, std::vector<__int64>>{{2, {}}, {3, {1}}}));
  }
}

TEST(CBoundIntersect, ResultsComeByRightEdgeAndListTheOpenBoxesThenTheLaterOnes) {
  CBoundIntersect index;
  Add(index, 3, {2, 0, 12, 1});
  Add(index, 1, {0, 0, 10, 1});
  Add(index, 2, {1, 0, 11, 1});
  // Right edges 10, 11 and 12 set the order of the results. Box 2 lists 1, open when it started,
  // before 3, which started later.
  EXPECT_EQ(OneSet(index), (Results{{1, {2, 3}}, {2, {1, 3}}, {3, {1, 2}}}));

  // Open boxes are listed by ascending top edge; at one right edge the lower box comes first.
  CBoundIntersect stacked;
  Add(stacked, 1, {0, 0, 10, 5});
  Add(stacked, 2, {0, 3, 10, 9});
  Add(stacked, 3, {0, 1, 10, 2});
  // Starts while tops 2 (box 3), 5 (box 1) and 9 (box 2) are open, and meets them in that order:
  // {3, 1, 2}. At the shared right edge 10 the bottoms 0, 1, 1.5 and 3 give the result order 1, 3,
  // 4, 2.
  Add(stacked, 4, {1, 1.5, 10, 4});
  EXPECT_EQ(OneSet(stacked), (Results{{1, {3, 2, 4}}, {3, {1, 4}}, {4, {3, 1, 2}}, {2, {1, 4}}}));
}

TEST(CBoundIntersect, ABoxAloneGetsAnEmptyListAndASecondSweepRepeatsTheResults) {
  CBoundIntersect index;
  Add(index, 7, {0, 0, 1, 1});
  EXPECT_EQ(OneSet(index), (Results{{7, {}}}));
  Add(index, 8, {0.5, 0.5, 3, 3});
  std::vector<_boundInItem*> items;
  index.GetInBound(items);
  // The second call appends to the same vector, so two results per sweep make four items.
  index.GetInBound(items);
  ASSERT_EQ(items.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i)]->key, 7);
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i)]->ids, std::vector<__int64>{8});
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i + 1)]->key, 8);
  }
  // A null entry among the items must be tolerated when they are freed.
  items.push_back(nullptr);
  CBoundIntersect::FreeMem_BoundVector(items);
  EXPECT_TRUE(items.empty());
}

TEST(CBoundIntersect, AnIdAlreadyPresentKeepsItsBoxAndTagsKeepTheirLowSixteenBits) {
  CBoundIntersect index;
  Add(index, 1, {0, 0, 1, 1});
  // Is ignored. Had it replaced the first box, boxes 1 and 2 would coincide and list each other.
  Add(index, 1, {5, 5, 6, 6});
  Add(index, 2, {5, 5, 6, 6});
  EXPECT_EQ(OneSet(index), (Results{{1, {}}, {2, {}}}));

  CBoundIntersect classes;
  Add(classes, 1, {0, 0, 1, 1}, 0);
  // 65536 is 0x10000, whose low sixteen bits are 0; 65537 leaves 1.
  Add(classes, 2, {0, 0, 1, 1}, 65536);  // class 0, as box 1
  Add(classes, 3, {0, 0, 1, 1}, 65537);  // class 1
  const auto [out0, out1] = TwoClass(classes);
  EXPECT_EQ(out0, (Results{{1, {3}}, {2, {3}}}));
  EXPECT_EQ(out1, (Results{{3, {1, 2}}}));
}

TEST(CBoundIntersect, IdsOutOfOrderRepeatedOrRemovedAndAddedAgainKeepTheBoxPresentFirst) {
  CBoundIntersect index;
  Add(index, 5, {0, 0, 1, 1});
  Add(index, 3, {10, 0, 11, 1});
  Add(index, 5, {10, 0, 11, 1});  // 5 is present, though this comes out of order
  Add(index, 7, {20, 0, 21, 1});
  index.RemoveRgion(7);
  Add(index, 7, {0, 0, 1, 1});  // removed just before: the new box stands
  index.RemoveRgion(3);
  Add(index, 3, {20, 0, 21, 1});  // removed, and out of order: the new box stands
  Add(index, 3, {0, 0, 1, 1});
  // Had either repeated Add taken effect, 5 would have moved away from 7, or 3 would have joined
  // them at x = 0.
  EXPECT_EQ(OneSet(index), (Results{{5, {7}}, {7, {5}}, {3, {}}}));

  CBoundIntersect many;
  for (int id = 0; id < 10; ++id) Add(many, id, {id * 10.0, 0, id * 10.0 + 1, 1});
  for (int id = 0; id < 8; ++id) many.RemoveRgion(id);
  // Removing an id that has already gone must do nothing.
  many.RemoveRgion(3);
  // Placed exactly on box 8, so that its pair shows the new box is used and not the one removed
  // from x = 40.
  Add(many, 4, {80, 0, 81, 1});
  EXPECT_EQ(OneSet(many), (Results{{4, {8}}, {8, {4}}, {9, {}}}));
}

TEST(CBoundIntersect, RemovedChangedAndClearedBoxesAreSweptAsTheyAreNow) {
  CBoundIntersect index;
  Add(index, 1, {0, 0, 2, 2});
  Add(index, 2, {1, 1, 3, 3});
  Add(index, 3, {2.5, 2.5, 4, 4});
  EXPECT_EQ(Sorted(OneSet(index)),
            (std::map<__int64, std::vector<__int64>>{{1, {2}}, {2, {1, 3}}, {3, {2}}}));
  index.RemoveRgion(9);
  index.RemoveRgion(2);
  EXPECT_EQ(OneSet(index), (Results{{1, {}}, {3, {}}}));
  double moved[4] = {4, 4, 1.5, 1.5};
  index.ModifyRegion(3, moved);
  // An unknown id changes no box; the sweep below still gives two results.
  index.ModifyRegion(9, moved);
  EXPECT_EQ(moved[0], 1.5);
  // Box 3 now spans 1.5 to 4 on both axes and so reaches into box 1, which ends at 2.
  EXPECT_EQ(OneSet(index), (Results{{1, {3}}, {3, {1}}}));
  index.Clear();
  EXPECT_TRUE(OneSet(index).empty());
  Add(index, 4, {0, 0, 1, 1});
  EXPECT_EQ(OneSet(index), (Results{{4, {}}}));
}

TEST(CBoundIntersect, TheSweepOfEveryPairTimesItselfAndEachStartOfABox) {
  CTiming::Reset();
  CTiming::SetEnabled(true);
  CBoundIntersect index;
  Add(index, 1, {0, 0, 1, 1}, 0);
  Add(index, 2, {0, 0, 1, 1}, 1);
  Add(index, 3, {5, 5, 6, 6}, 0);
  OneSet(index);
  TwoClass(index);
  // Taken before the reset, which clears the shared measurements for later tests.
  const std::vector<CTiming::Measurement> measured = CTiming::Measurements();
  CTiming::SetEnabled(false);
  CTiming::Reset();
  ASSERT_EQ(measured.size(), 2u);
  EXPECT_EQ(measured[0].group, L"CBoundIntersect");
  EXPECT_EQ(measured[0].label, L"CBoundIntersect::GetInBound");
  EXPECT_EQ(measured[0].calls, 1);
  EXPECT_EQ(measured[1].group, L"CBoundIntersect");
  EXPECT_EQ(measured[1].label, L"CBoundIntersect::GetInBound::Insert");
  // Three starts from the sweep over all boxes; the sweep by classes adds to neither count.
  EXPECT_EQ(measured[1].calls, 3);
}

TEST(CBoundIntersect, TopEdgesChainedAcrossTheToleranceStillGiveEveryBoxItsResult) {
  // The tops lie in steps of 8e-7: neighbours are equal under the rule, but 1 and 1.0000016 are
  // not. The four have no consistent order, so the lists are compared sorted. All the boxes
  // overlap, and closing one must still find it among the open ones.
  CBoundIntersect index;
  Add(index, 1, {0, 0, 11, 1.0000016});
  Add(index, 2, {1, 0, 10, 1.0000008});
  Add(index, 3, {2, 0, 12, 1.0000024});
  Add(index, 4, {3, 0, 13, 1});
  EXPECT_EQ(Sorted(OneSet(index)), (std::map<__int64, std::vector<__int64>>{
                                       {1, {2, 3, 4}}, {2, {1, 3, 4}}, {3, {1, 2, 4}}, {4, {1, 2, 3}}}));
}

TEST(CBoundIntersect, RandomBoxesGiveThePairsOfEveryPairTestInTheSweepsOrder) {
  for (const Jitter jitter : {Jitter::kNone, Jitter::kSmall, Jitter::kChained}) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      const int count = 20 + static_cast<int>(seed) * 3;
      std::vector<Box> boxes = box_cases::GridBoxes(seed, count, 12, jitter);
      std::vector<__int64> ids(boxes.size());
      std::iota(ids.begin(), ids.end(), static_cast<__int64>(100));
      // Shuffled, so that id order differs from the order in which boxes are added.
      std::shuffle(ids.begin(), ids.end(), std::mt19937(seed));
      std::vector<int> classes;
      for (std::size_t i = 0; i < boxes.size(); ++i) classes.push_back(i % 3 == 0 ? 1 : 0);

      CBoundIntersect index;
      // Class 1 is passed as tag 7, so the class is not simply a tag equal to 1.
      for (std::size_t i = 0; i < boxes.size(); ++i) index.AddRegion(ids[i], boxes[i].data(), classes[i] * 7);
      // EveryPair and StepByStep need ordered corners, while GridBoxes gives some the wrong way
      // round.
      for (Box& box : boxes) box = box_cases::Ordered(box);
      const Results oneSet = OneSet(index);
      const auto [out0, out1] = TwoClass(index);

      SCOPED_TRACE("jitter " + std::to_string(static_cast<int>(jitter)) + ", boxes by id:\n" + [&] {
        std::string text;
        for (std::size_t i = 0; i < boxes.size(); ++i)
          text += std::to_string(ids[i]) + " (class " + std::to_string(classes[i]) +
                  "): " + box_cases::Text(boxes[i]) + "\n";
        return text;
      }());
      ASSERT_EQ(Sorted(oneSet), EveryPair(boxes, ids, {}));
      // The classes are joined so that Sorted also reports an id that appears in both outputs.
      Results bothClasses = out0;
      bothClasses.insert(bothClasses.end(), out1.begin(), out1.end());
      ASSERT_EQ(Sorted(bothClasses), EveryPair(boxes, ids, classes));
      if (jitter == Jitter::kChained) continue;  // the rule orders no chain; the pairs are all that is fixed
      // Compared unsorted, so the order of the results and of the ids in them must match. Without
      // classes all results are in first.
      ASSERT_EQ(oneSet, StepByStep(boxes, ids, {}).first);
      ASSERT_EQ(std::make_pair(out0, out1), StepByStep(boxes, ids, classes));
    }
  }
}

}  // namespace

TEST(CBoundIntersect, ManyBoxesOnBothSidesOfZeroGiveThePairsOfEveryPairTestInTheSweepsOrder) {
  // Enough boxes that the coordinate sorts take their path for long lists, with corners below
  // and above zero.
  std::vector<Box> boxes = box_cases::GridBoxes(7, 1500, 150, Jitter::kSmall);
  for (Box& box : boxes) {
    // Moves the grid to run from about -76800 to 78848. Scaling turns the smallest stray of 1e-7
    // into about 1e-4, far above the tolerance, so coordinates are either the same or clearly
    // apart and no chain can form.
    for (double& value : box) value = (value - 75.0) * 1024.0;
  }
  std::vector<__int64> ids(boxes.size());
  // Ids run from -700 to 799, so negative ones are sorted too.
  std::iota(ids.begin(), ids.end(), static_cast<__int64>(-700));
  std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
  CBoundIntersect index;
  for (std::size_t i = 0; i < boxes.size(); ++i) index.AddRegion(ids[i], boxes[i].data());
  for (Box& box : boxes) box = box_cases::Ordered(box);
  const Results oneSet = OneSet(index);
  ASSERT_EQ(Sorted(oneSet), EveryPair(boxes, ids, {}));
  EXPECT_EQ(oneSet, StepByStep(boxes, ids, {}).first);
}
