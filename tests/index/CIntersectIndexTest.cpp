/*
 * Checks the list of coordinate entries behind the box sweep: its sorts, its bound searches, and
 * changing or removing single entries. An entry holds a key, a pointer to a region and a kind.
 * Tests fill a list with Add, sort it with QSort (by key) or QXSort (by key, kind and ymin), and
 * compare keys or region ids with literals or with std::stable_sort under the same rule. Lists
 * point into a Regions object, which must outlive them.
 */
#include <quoin/index/CIntersectIndex.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

/// Regions owned by the test; lists only point at them.
struct Regions {
  std::vector<_regionItem> items;
  // The vector gets its full size here and is not grown later, so the pointers handed out by
  // operator[] stay valid. Each id is the region's index, which lets a test read an entry's
  // original place from its region.
  explicit Regions(int count) : items(static_cast<std::size_t>(count)) {
    for (int i = 0; i < count; ++i) items[static_cast<std::size_t>(i)].id = i;
  }
  _regionItem* operator[](int i) { return &items[static_cast<std::size_t>(i)]; }
};

// Entry i points at region i, so regions needs at least as many items as there are keys.
CIntersectIndex ListOfKeys(const std::vector<double>& keys, Regions& regions) {
  CIntersectIndex list;
  for (std::size_t i = 0; i < keys.size(); ++i) list.Add({keys[i], regions[static_cast<int>(i)], 0});
  return list;
}

std::vector<double> KeysOf(CIntersectIndex& list) {
  std::vector<double> keys;
  for (const _indexItem& item : list) keys.push_back(item.key);
  return keys;
}

std::vector<__int64> IdsOf(CIntersectIndex& list) {
  std::vector<__int64> ids;
  // Reads through the region pointer, so it is not for lists made by count, whose entries have
  // none.
  for (const _indexItem& item : list) ids.push_back(item.region->id);
  return ids;
}

// The comparisons as the index's rule states them, for an independent sort of the same entries.
bool Below(double a, double b) {
  // Values less than 1e-6 apart tie: 2.0 is not below 2.0000005, but it is below 2.0000011.
  return !(std::fabs(a - b) < 1e-6) && a < b;
}

bool StartsBefore(const _indexItem& a, const _indexItem& b) {
  // The raw keys are compared once the rule has told them apart. Keys that tie go on to kind and
  // then ymin, however their last digits differ.
  if (Below(a.key, b.key) || Below(b.key, a.key)) return a.key < b.key;
  if (a.kind != b.kind) return a.kind < b.kind;
  return Below(a.region->box[1], b.region->box[1]);
}

TEST(CIntersectIndex, AnEmptyListFindsNothing) {
  CIntersectIndex list;
  Regions regions(1);
  EXPECT_EQ(list.Lowerbound(1.0), list.end());
  EXPECT_EQ(list.Upperbound(1.0), list.end());
  EXPECT_EQ(list.FindLowerbound(1.0), -1);
  EXPECT_EQ(list.FindUpperbound(1.0), -1);
  EXPECT_FALSE(list.Mod(1.0, 2.0, {1.0, regions[0], 0}));
  EXPECT_FALSE(list.Del(1.0, {1.0, regions[0], 0}));
}

TEST(CIntersectIndex, BoundsCountTheEntriesOnEachSideAndAnswerMinusOneAtTheEnd) {
  Regions regions(3);
  CIntersectIndex list = ListOfKeys({1.0, 2.0, 3.0}, regions);
  list.QSort();
  struct Case {
    double x;
    int below;  // FindLowerbound
    int above;  // FindUpperbound
  };
  // For 2.0 one entry lies below and one above. For 3.0 nothing lies above, which gives -1 and not
  // 0; 4.0 gives -1 for both, though three entries lie below it. 2.0000011 is 1.1e-6 past 2.0, so
  // that entry now counts as below: 2 and 1.
  const Case cases[] = {
      {2.0, 1, 1},       {4.0, -1, -1},     {3.0, 2, -1},      {0.0, 0, 3},
      {2.0000005, 1, 1}, {1.9999995, 1, 1}, {2.0000011, 2, 1}, {0.9999989, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(list.FindLowerbound(c.x), c.below);
    EXPECT_EQ(list.FindUpperbound(c.x), c.above);
  }
  // The entry at 2.0 equals both arguments under the rule: the lower bound stops at it and the
  // upper bound passes it to reach 3.0.
  EXPECT_EQ(list.Lowerbound(2.0000005)->key, 2.0);
  EXPECT_EQ(list.Upperbound(1.9999995)->key, 3.0);
}

TEST(CIntersectIndex, QXSortPutsStartsBeforeEndsAndThenLowerBoxesFirst) {
  Regions regions(2);
  regions[0]->box[1] = 3.0;
  regions[1]->box[1] = 1.0;
  // The keys are 4e-7 apart and tie, so kind must decide whichever of them is numerically smaller.
  for (const bool endFirst : {true, false}) {
    CIntersectIndex list;
    const _indexItem end{endFirst ? 5.0 : 5.0000004, regions[0], 1};
    const _indexItem start{endFirst ? 5.0000004 : 5.0, regions[1], 0};
    list.Add(end);
    list.Add(start);
    list.QXSort();
    EXPECT_EQ(list.GetIndex()[0].kind, 0) << "end first: " << endFirst;
  }
  // Same key and kind, so ymin decides: region 1 at 1.0 goes before region 0 at 3.0.
  CIntersectIndex starts;
  starts.Add({7.0, regions[0], 0});
  starts.Add({7.0, regions[1], 0});
  starts.QXSort();
  EXPECT_EQ(IdsOf(starts), (std::vector<__int64>{1, 0}));
}

TEST(CIntersectIndex, SortsAgreeWithTheRuleAndKeepTheOrderOfTies) {
  // Keys, kinds and ymins near grid lines (within 3e-7 of them), so the rule is an order and a
  // stable sort by it has one answer.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> line(0, 6);
  std::uniform_int_distribution<int> stray(-3, 3);
  for (int round = 0; round < 50; ++round) {
    Regions regions(40);
    CIntersectIndex list;
    for (int i = 0; i < 40; ++i) {
      // Two values on one line differ by at most 6e-7 and so tie, while lines are 1 apart; no
      // chain can form.
      regions[i]->box[1] = line(random) + stray(random) * 1e-7;
      list.Add(
          {line(random) + stray(random) * 1e-7, regions[i], static_cast<unsigned char>(line(random) % 2)});
    }
    // Both copies are taken before the list is sorted, so all sorts start from the same insertion
    // order.
    std::vector<_indexItem> expected = list.GetIndex();
    CIntersectIndex byKey = list;
    std::stable_sort(expected.begin(), expected.end(), StartsBefore);
    list.QXSort();
    ASSERT_EQ(IdsOf(list),
              [&] {
                std::vector<__int64> ids;
                for (const _indexItem& item : expected) ids.push_back(item.region->id);
                return ids;
              }())
        << "round " << round;

    expected = byKey.GetIndex();
    // QSort goes by key alone, so entries that tie must keep their insertion order whatever their
    // kind and ymin.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const _indexItem& a, const _indexItem& b) { return Below(a.key, b.key); });
    byKey.QSort();
    std::vector<__int64> expectedIds;
    for (const _indexItem& item : expected) expectedIds.push_back(item.region->id);
    ASSERT_EQ(IdsOf(byKey), expectedIds) << "round " << round;
  }
}

TEST(CIntersectIndex, LongListsOfKeysOfEveryMagnitudeAndSignSortAsTheRuleSays) {
  // Long enough that the sorts take their path for long lists, and runs of one coordinate and
  // kind long enough that the ymin sort does too. Keys and ymins lie within 3e-7 of lines far
  // apart, so the rule is an order; zero comes as both -0.0 and +0.0.
  const double keyLines[] = {-1e9, -3.0, -0.0, 0.0, 7.25, 1e6 + 0.5, 3e8};
  const double yminLines[] = {-5e8, -0.5, -0.0, 2.0, 4096.0, 1e9};
  // Spread over seven key lines and two kinds, this gives roughly 640 entries per combination.
  constexpr int kCount = 9000;
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> keyLine(0, std::size(keyLines) - 1);
  std::uniform_int_distribution<std::size_t> yminLine(0, std::size(yminLines) - 1);
  std::uniform_int_distribution<int> stray(-3, 3);
  Regions regions(kCount);
  CIntersectIndex list;
  for (int i = 0; i < kCount; ++i) {
    regions[i]->box[1] = yminLines[yminLine(random)] + stray(random) * 1e-7;
    list.Add(
        {keyLines[keyLine(random)] + stray(random) * 1e-7, regions[i], static_cast<unsigned char>(i % 2)});
  }
  // IdsOf takes a CIntersectIndex; this does the same for the plain vectors sorted by the standard
  // library.
  const auto idsOf = [](const std::vector<_indexItem>& items) {
    std::vector<__int64> ids;
    for (const _indexItem& item : items) ids.push_back(item.region->id);
    return ids;
  };
  CIntersectIndex byKey = list;
  std::vector<_indexItem> expected = list.GetIndex();
  std::stable_sort(expected.begin(), expected.end(), StartsBefore);
  list.QXSort();
  EXPECT_EQ(IdsOf(list), idsOf(expected));

  expected = byKey.GetIndex();
  std::stable_sort(expected.begin(), expected.end(),
                   [](const _indexItem& a, const _indexItem& b) { return Below(a.key, b.key); });
  byKey.QSort();
  EXPECT_EQ(IdsOf(byKey), idsOf(expected));
}

TEST(CIntersectIndex, KeysJoinedByAChainOfEqualStepsSortAsOneCoordinate) {
  // 1.0 = 1.0000008 = 1.0000016 under the rule, although 1.0 and 1.0000016 are not equal.
  Regions regions(4);
  CIntersectIndex list = ListOfKeys({1.0000016, 2.0, 1.0, 1.0000008}, regions);
  list.QSort();
  // The three chained keys stay in the order they were added, with 1.0000016 first, and 2.0 goes
  // behind them. The answer is written out because Below is no valid order for std::stable_sort on
  // such keys.
  EXPECT_EQ(KeysOf(list), (std::vector<double>{1.0000016, 1.0, 1.0000008, 2.0}));
}

TEST(CIntersectIndex, FindItemWalksOnlyOverKeysWithinOneHundredthOfTheTolerance) {
  Regions regions(8);
  // The two keys tie within 1e-6, so a search for 1.0000005 begins at whichever entry was added
  // first. From there it goes on only over keys within 1e-8.
  const _indexItem five{1.0, regions[5], 0};
  const _indexItem seven{1.0000005, regions[7], 0};
  {
    CIntersectIndex list;
    list.Add(five);
    list.Add(seven);
    EXPECT_FALSE(list.Del(1.0000005, seven));  // stops at region 5, 5e-7 away
    EXPECT_EQ(list.GetCount(), 2);
  }
  {
    CIntersectIndex list;
    // With region 7 in front, the search begins at the wanted entry itself.
    list.Add(seven);
    list.Add(five);
    EXPECT_TRUE(list.Del(1.0000005, seven));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetIndex()[0].region->id, 5);
  }
}

TEST(CIntersectIndex, ModAndDelFindAnEntryOnlyAtItsOwnCoordinate) {
  Regions regions(3);
  CIntersectIndex list = ListOfKeys({1.0, 2.0, 3.0}, regions);
  // Region 1 sits at 2.0, so looking at 3.0 does not find it. The coordinate comes from the first
  // argument; the item's own key of 0.0 plays no part, as the successful calls below show.
  EXPECT_FALSE(list.Del(3.0, {0.0, regions[1], 0}));
  EXPECT_FALSE(list.Mod(3.0, 9.0, {0.0, regions[1], 0}));
  EXPECT_EQ(KeysOf(list), (std::vector<double>{1.0, 2.0, 3.0}));

  // A key moved past its neighbours stays where it was until the next sort.
  EXPECT_TRUE(list.Mod(2.0, 9.0, {0.0, regions[1], 0}));
  EXPECT_EQ(KeysOf(list), (std::vector<double>{1.0, 9.0, 3.0}));
  // Sorting puts 9.0 behind 3.0 again, so that the Del at 9.0 can find it.
  list.QSort();
  EXPECT_EQ(KeysOf(list), (std::vector<double>{1.0, 3.0, 9.0}));
  EXPECT_TRUE(list.Del(9.0, {0.0, regions[1], 0}));
  EXPECT_EQ(IdsOf(list), (std::vector<__int64>{0, 2}));
}

TEST(CIntersectIndex, CountedListsHoldZeroedEntriesThatMatchNothing) {
  CIntersectIndex list(3);
  ASSERT_EQ(list.GetCount(), 3);
  for (const _indexItem& item : list) {
    EXPECT_EQ(item.key, 0.0);
    EXPECT_EQ(item.region, nullptr);
    EXPECT_EQ(item.kind, 0);
  }
  Regions regions(1);
  EXPECT_FALSE(list.Del(0.0, {0.0, regions[0], 0}));
  // A null region matches nothing, not even the null regions of the three entries at 0.0.
  EXPECT_FALSE(list.Del(0.0, {0.0, nullptr, 0}));

  // Marks the first entry, to show that shrinking to one keeps it.
  list.GetIndex()[0].key = 4.0;
  list.Init(1);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetIndex()[0].key, 4.0);
  list.Init(4);
  ASSERT_EQ(list.GetCount(), 4);
  // Growing from one entry to four fills the new places with zeroed entries.
  EXPECT_EQ(list.GetIndex()[3].key, 0.0);
  EXPECT_EQ(list.GetIndex()[3].region, nullptr);
  // A negative count empties the list.
  list.Init(-1);
  EXPECT_EQ(list.GetCount(), 0);
  list.Add({1.0, nullptr, 1});
  list.Reset();
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
