/*
 * Tests AcArray for growth, bounds checks, clearing of slots, searching and, above all, for
 * arguments that refer to the array's own elements while its block is being replaced. Anchored is
 * the probe for the last point: it notices when it was moved without its constructor and counts
 * the live objects. Full builds an array without spare room, so that the next insertion has to
 * reallocate, and Values reads the result back while checking each element. The remaining tests
 * use plain ints, pointers and strings.
 */
#include <gtest/gtest.h>

#include <quoin/platform/containers/AcArray.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// An element that knows its own address: a bitwise move would leave `self` pointing at the old
// slot, which `intact()` then reports. The live count catches lost or doubled destructions.
struct Anchored {
  // Shared by the instances of all arrays, so it is meaningful only as a balance: a test that
  // destroys what it made brings it back to 0.
  static inline int live = 0;
  int value = 0;
  // No constructor below lists `self`, so this initializer runs in each of them, copy and move
  // included, and gives the new object its own address.
  const Anchored* self = this;

  Anchored() { ++live; }
  Anchored(int v) : value(v) { ++live; }  // NOLINT: implicit for brevity in tests
  Anchored(const Anchored& other) : value(other.value) { ++live; }
  // Leaves the source's value as it was. The source still counts as live until its own destructor
  // runs.
  Anchored(Anchored&& other) noexcept : value(other.value) { ++live; }
  // Copies the value and leaves `self` alone, since the target stays in its slot. No move
  // assignment is declared, so assignments from temporaries come here too.
  Anchored& operator=(const Anchored& other) {
    if (this == &other) return *this;
    value = other.value;
    return *this;
  }
  ~Anchored() { --live; }
  bool intact() const { return self == this; }
  // Compares values only: `self` differs between any two objects, so including it would make
  // copies unequal.
  bool operator==(const Anchored& other) const { return value == other.value; }
};

std::vector<int> Values(const AcArray<Anchored>& array) {
  std::vector<int> values;
  for (const Anchored& element : array) {
    EXPECT_TRUE(element.intact()) << "element " << element.value << " was moved bitwise";
    values.push_back(element.value);
  }
  return values;
}

// Reserves exactly `count` slots and fills them with 0, 1, 2 and so on. The EXPECT guards the
// precondition of the callers: with a spare slot, the next insertion would not replace the block.
AcArray<Anchored> Full(int count) {
  AcArray<Anchored> array(count, 8);
  for (int i = 0; i < count; ++i) array.append(i);
  EXPECT_EQ(array.length(), array.physicalLength());
  return array;
}

TEST(AcArray, GrowsGeometricallyFromTheGrowLength) {
  AcArray<int> array(0, 8);
  std::vector<int> capacities;
  for (int i = 0; i < 300; ++i) {
    array.append(i);
    // Records a capacity only when it changes, so the list shows the growth steps. 300 elements do
    // not fit into 256, hence the last step to 512.
    if (capacities.empty() || capacities.back() != array.physicalLength())
      capacities.push_back(array.physicalLength());
  }
  EXPECT_EQ(capacities, (std::vector<int>{8, 16, 32, 64, 128, 256, 512}));

  AcArray<int> large;
  int reallocations = 0;
  const int* block = nullptr;
  for (int i = 0; i < 1'000'000; ++i) {
    large.append(i);
    // The comma makes both expressions depend on the `if`. `block` starts as null, so the first
    // allocation is counted as well.
    if (large.asArrayPtr() != block) ++reallocations, block = large.asArrayPtr();
  }
  EXPECT_EQ(reallocations, 18);  // blocks of 8 * 2^k elements, k = 0 .. 17, the last holding 2^20
  EXPECT_EQ(large[999'999], 999'999);
}

TEST(AcArray, AcceptsItsOwnElementsWhileTheBlockIsReplaced) {
  struct Case {
    const char* name;
    // Most of these pass a reference into the array's own block. If the old block were released
    // before the argument was copied, the new element would be read from freed memory. Inserting
    // last() at 2 into 0, 1, 2, 3 must give 0, 1, 3, 2, 3.
    std::function<void(AcArray<Anchored>&)> change;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"insert first at front", [](AcArray<Anchored>& a) { a.insertAt(0, a[0]); }, {0, 0, 1, 2, 3}},
      {"insert last in middle", [](AcArray<Anchored>& a) { a.insertAt(2, a.last()); }, {0, 1, 3, 2, 3}},
      {"append first", [](AcArray<Anchored>& a) { a.append(a.first()); }, {0, 1, 2, 3, 0}},
      {"append a const copy",
       [](AcArray<Anchored>& a) { a.append(static_cast<const Anchored&>(a[1])); },
       {0, 1, 2, 3, 1}},
      {"append a temporary", [](AcArray<Anchored>& a) { a.append(Anchored(7)); }, {0, 1, 2, 3, 7}},
      {"append itself", [](AcArray<Anchored>& a) { a.append(a); }, {0, 1, 2, 3, 0, 1, 2, 3}},
      {"set all to an element", [](AcArray<Anchored>& a) { a.setAll(a[2]); }, {2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      AcArray<Anchored> array = Full(4);
      c.change(array);
      EXPECT_EQ(Values(array), c.expected);
    }
    // The inner scope has destroyed the array by now, so the balance must be 0. A positive count
    // means a lost destruction, a negative one a doubled destruction.
    EXPECT_EQ(Anchored::live, 0);
  }
}

TEST(AcArray, OwnStringElementsSurviveReallocation) {
  // Long strings live on the heap: reading a released block shows under the sanitizers.
  AcArray<std::string> array(1, 1);
  array.append(std::string(100, 'a'));
  for (int i = 0; i < 6; ++i) array.insertAt(0, array.last());
  ASSERT_EQ(array.length(), 7);
  for (const std::string& text : array) EXPECT_EQ(text, std::string(100, 'a'));
}

TEST(AcArray, BadIndexThrowsAndChangesNothing) {
  // The arrays under test hold two elements, so index 2 is the first one past the end, and -1 is
  // the last one before the start.
  const std::vector<std::pair<const char*, std::function<void(AcArray<int>&)>>> cases = {
      {"at(2)", [](AcArray<int>& a) { a.at(2); }},
      {"at(-1)", [](AcArray<int>& a) { a.at(-1); }},
      {"[2]", [](AcArray<int>& a) { a[2] = 0; }},
      {"insertAt(3)", [](AcArray<int>& a) { a.insertAt(3, 9); }},
      {"insertAt(-1)", [](AcArray<int>& a) { a.insertAt(-1, 9); }},
      {"removeAt(5)", [](AcArray<int>& a) { a.removeAt(5); }},
      {"removeAt(2)", [](AcArray<int>& a) { a.removeAt(2); }},
      {"swap(0, 2)", [](AcArray<int>& a) { a.swap(0, 2); }},
      {"setAt(2)", [](AcArray<int>& a) { a.setAt(2, 9); }},
      {"findFrom(-1)", [](AcArray<int>& a) { a.findFrom(1, -1); }},
      {"setLogicalLength(-1)", [](AcArray<int>& a) { a.setLogicalLength(-1); }},
      {"setPhysicalLength(-1)", [](AcArray<int>& a) { a.setPhysicalLength(-1); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    AcArray<int> array{10, 20};
    EXPECT_THROW(change(array), CInvalidArgException);
    // The comparison covers length and contents, so a call that changes something before it throws
    // is caught as well.
    EXPECT_EQ(array, (AcArray<int>{10, 20}));
  }
  AcArray<int> empty;
  EXPECT_THROW(empty.first(), CInvalidArgException);
  EXPECT_THROW(empty.last(), CInvalidArgException);
  // EXPECT_THROW also accepts derived types. These two lines check that callers can catch the
  // error through CException and through std::exception.
  EXPECT_THROW(empty.removeFirst(), CException);
  EXPECT_THROW(empty.removeLast(), std::exception);
}

TEST(AcArray, LengthsAndBlock) {
  AcArray<int*> pointers;
  int target = 0;
  pointers.setLogicalLength(5).setAll(&target);
  pointers.setLogicalLength(0);
  pointers.setLogicalLength(5);  // the same slots come back zeroed, not with their old pointers
  for (int* pointer : pointers) EXPECT_EQ(pointer, nullptr);

  AcArray<int> numbers{1, 2, 3, 4, 5};
  // Shrinking the block below the length cuts elements off: 3, 4 and 5 are dropped and the length
  // becomes 2. A size of 0 gives up the block altogether.
  numbers.setPhysicalLength(2);
  EXPECT_EQ(numbers, (AcArray<int>{1, 2}));
  EXPECT_EQ(numbers.physicalLength(), 2);
  numbers.setPhysicalLength(0);
  EXPECT_TRUE(numbers.isEmpty());
  EXPECT_EQ(numbers.asArrayPtr(), nullptr);

  // Ten slots, growing by 4, with no elements yet. Assignment replaces the elements, while the
  // target keeps its own grow length.
  AcArray<int> target10(10, 4);
  const AcArray<int> source{7, 8, 9};
  target10 = source;
  EXPECT_EQ(target10.physicalLength(), 10);  // assignment keeps a block that is large enough
  EXPECT_EQ(target10.growLength(), 4);
  EXPECT_EQ(target10, (AcArray<int>{7, 8, 9}));
}

TEST(AcArray, SearchRemoveAndReorder) {
  AcArray<int> array{5, 6, 5, 7};
  int found = -1;
  // The search starts at index 1, so the 5 at index 0 is passed over and the one at index 2 is
  // found.
  EXPECT_TRUE(array.find(5, found, 1));
  EXPECT_EQ(found, 2);
  EXPECT_EQ(array.findFrom(5, 3), -1);
  EXPECT_EQ(array.findFrom(5, 4), -1);  // start = length is allowed
  EXPECT_FALSE(array.contains(8));
  EXPECT_FALSE(array.remove(8));
  // Removes a single match, the first from index 1 on, which is the 5 at index 2. The 5 at the
  // front stays.
  EXPECT_TRUE(array.remove(5, 1));
  EXPECT_EQ(array, (AcArray<int>{5, 6, 7}));
  array.removeFirst().removeLast();
  EXPECT_EQ(array, (AcArray<int>{6}));
  AcArray<int> odd{1, 2, 3};
  EXPECT_EQ(odd.reverse(), (AcArray<int>{3, 2, 1}));
  // reverse() worked in place, so the swap starts from 3, 2, 1 and restores the original order.
  EXPECT_EQ(odd.swap(0, 2), (AcArray<int>{1, 2, 3}));
}

}  // namespace
