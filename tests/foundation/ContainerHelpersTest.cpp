/*
 * Exercises the free helpers that edit, search and empty pointer lists, the key-value array and
 * the bucket grouping. Lists are built from addresses of local items where nothing is deleted, and
 * from registered heap items where the helper must delete. Each such item writes its id to a
 * shared vector as it dies, so one comparison shows both which items were deleted and in what
 * order.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/CMapA2BArray.h>
#include <quoin/foundation/ZrCommonFun.h>

#include "foundation/StableByBucket.h"

#include <vector>

namespace {

// Without a vector the destructor records nothing, which is what the stack items rely on. A vector
// that is passed in must outlive the item, because the destructor writes to it.
struct Item {
  explicit Item(std::vector<int>* deaths = nullptr, int id = 0) : m_deaths(deaths), m_id(id) {}
  ~Item() {
    if (m_deaths != nullptr) m_deaths->push_back(m_id);
  }
  std::vector<int>* m_deaths;
  int m_id;
};

using ItemList = CArray<Item*, Item*>;

ItemList ListOf(std::initializer_list<Item*> items) {
  ItemList list;
  for (Item* item : items) list.Add(item);
  return list;
}

std::vector<Item*> Contents(const ItemList& list) {
  return std::vector<Item*>(list.GetData(), list.GetData() + list.GetSize());
}

// Enters a heap item in the memory registry and hands the same item back with its type restored,
// so that the deleting helpers have an entry to remove.
Item* Registered(Item* item) {
  return static_cast<Item*>(CZRMemoryManager::Instance()->AddMemoryInfo(item, __FILE__, __LINE__));
}

}  // namespace

TEST(ContainerHelpers, RemoveRepeatedAndGivenPointers) {
  Item a, b, c, d;
  ItemList list = ListOf({&a, &b, &a, &c, &b});
  RemoveSameItems(list);
  EXPECT_EQ(Contents(list), (std::vector<Item*>{&a, &c, &b})) << "each survives at its last place";

  list = ListOf({&a, &a, &a});
  RemoveSameItems(list);
  EXPECT_EQ(Contents(list), (std::vector<Item*>{&a}));

  list = ListOf({&a, &d, &a});
  RemoveItem(list, &a);
  EXPECT_EQ(Contents(list), (std::vector<Item*>{&d}));

  list = ListOf({&a, &b, &c, &a});
  // Asking to remove d, which is not in the list, changes nothing, while both occurrences of a go.
  RemoveItems(list, ListOf({&a, &d}));
  EXPECT_EQ(Contents(list), (std::vector<Item*>{&b, &c}));
}

TEST(ContainerHelpers, FindIndexes) {
  Item a, b;
  const ItemList list = ListOf({&a, &b, &a, &b});
  EXPECT_EQ(FindItemIndex(list, &b), 1);
  EXPECT_EQ(FindItemIndex(ListOf({}), &b), -1);
  Item absent;
  EXPECT_EQ(FindItemIndex(list, &absent), -1);

  AcArray<int> numbers;
  numbers.append(4);
  numbers.append(4);
  EXPECT_EQ(FindIndex(numbers, 4), 0);
  EXPECT_EQ(FindIndex(numbers, 5), -1);
}

TEST(ContainerHelpers, DeleteAllHelpersReleaseAndUnregister) {
  std::vector<int> deaths;
  // The null between the two items must be passed over: it adds no death and does not stop the
  // second item from being deleted.
  ItemList list = ListOf({Registered(new Item(&deaths, 1)), nullptr, Registered(new Item(&deaths, 2))});
  FreeMem_PtrCArray(list);
  EXPECT_EQ(deaths, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.GetSize(), 0);

  std::vector<Item*> vector = {Registered(new Item(&deaths, 3))};
  FreeMem_PtrVector(vector);
  EXPECT_TRUE(vector.empty());

  ZrArray<Item*> array;
  array.append(Registered(new Item(&deaths, 4)));
  ClearPtrArray(array);
  EXPECT_EQ(array.length(), 0);
  // Clearing an array that is already empty must delete nothing again; the death list checked next
  // would show a second 4.
  ClearPtrArray(array);
  EXPECT_EQ(deaths, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(CZRMemoryManager::Instance()->Count(), 0u);
}

// Equal keys are kept as separate pairs, so 5 takes indexes 0 and 1 and key 6 is found at 2. A
// failed lookup returns 0 and leaves the output argument as it was. With three pairs, index 3 is
// one past the end and throws.
TEST(ContainerHelpers, KeyValueArrayAnswersTheFirstPair) {
  CMapA2BArray<int, AcArray<int>*> map;
  AcArray<int> x, y;
  map.Add(5, &x);
  map.Add(5, &y);
  map.Add(6, &y);
  AcArray<int>* found = nullptr;
  EXPECT_EQ(map.Lookup(5, found), 1);
  EXPECT_EQ(found, &x);
  AcArray<int>* untouched = &y;
  EXPECT_EQ(map.Lookup(7, untouched), 0);
  EXPECT_EQ(untouched, &y);
  EXPECT_EQ(map.FindKey(6), 2);
  EXPECT_EQ(map.GetCount(), 3);
  EXPECT_THROW(map.GetValueAt(3), CInvalidArgException);
}

// Items of one bucket keep the order they came in; empty buckets start where the next one does.
TEST(ContainerHelpers, StableByBucketGroupsInOrder) {
  struct Item {
    int bucket;
    int order;
  };
  std::vector<Item> items{{2, 0}, {0, 1}, {2, 2}, {4, 3}, {0, 4}, {2, 5}};
  const std::vector<std::size_t> starts =
      quoin::foundation::StableByBucket(items, 5, [](const Item& item) { return item.bucket; });
  const std::vector<int> order{1, 4, 0, 2, 5, 3};
  ASSERT_EQ(items.size(), order.size());
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].order, order[i]) << i;
  // Bucket b occupies starts[b] up to starts[b + 1], hence six entries for five buckets. Buckets
  // 0, 2 and 4 hold 2, 3 and 1 items; bucket 1 is empty and shares start 2 with bucket 2, and the
  // last entry is the item count.
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 2, 2, 5, 5, 6}));
  std::vector<Item> none;
  EXPECT_EQ(quoin::foundation::StableByBucket(none, 3, [](const Item& item) { return item.bucket; }),
            (std::vector<std::size_t>{0, 0, 0, 0}));
}
