/*
 * Checks the array's block management apart from its contents: how the physical length grows, what
 * the length setters do to block and elements, and what assignment keeps. Other cases cover edits,
 * searches, rejected indexes, failed allocation and the deletion of owned pointers. Many of them
 * compare length() with physicalLength(), the slots in use against the slots allocated.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/services/CZRMemoryManager.h>

#include <string>
#include <vector>

namespace {

// Appends one element at a time and notes the physical length whenever it differs from the last
// one noted, which gives the sequence of block sizes. The array starts with no slots and a grow
// length of 8.
template <class T>
std::vector<int> PhysicalLengthsWhileAppending(int count) {
  ZrArray<T> array(0, 8);
  std::vector<int> lengths;
  for (int i = 0; i < count; ++i) {
    array.append(T{});
    if (lengths.empty() || lengths.back() != array.physicalLength())
      lengths.push_back(array.physicalLength());
  }
  return lengths;
}

// Holds a reference to the death list, so the list must be declared before the array whose
// elements write to it.
struct Tracked {
  explicit Tracked(std::vector<int>& deaths, int id) : m_deaths(deaths), m_id(id) {}
  ~Tracked() { m_deaths.push_back(m_id); }
  std::vector<int>& m_deaths;
  int m_id;
};

}  // namespace

TEST(ZrArray, BlockDoublesUpTo64KiBThenGrowsBy64KiB) {
  // With 8-byte pointers 64 KiB is 8192 slots, so the steps after 8192 add 8192 each. 30000
  // appends end inside the block of 32768.
  const std::vector<int> pointers = PhysicalLengthsWhileAppending<void*>(30000);
  const std::vector<int> expectedPointers = {8,    16,   32,   64,   128,   256,   512,
                                             1024, 2048, 4096, 8192, 16384, 24576, 32768};
  EXPECT_EQ(pointers, expectedPointers);

  // A one-byte element reaches 64 KiB at 65536 slots. 140000 appends pass 131072 and need one more
  // step of 65536, giving 196608.
  const std::vector<int> flags = PhysicalLengthsWhileAppending<bool>(140000);
  ASSERT_GE(flags.size(), 3u);
  EXPECT_EQ(flags[flags.size() - 3], 65536);
  EXPECT_EQ(flags[flags.size() - 2], 131072);
  EXPECT_EQ(flags.back(), 196608);
}

TEST(ZrArray, LengthSettersKeepTheirRules) {
  ZrArray<void*> array(0, 8);
  // The block becomes exactly 20 slots, not the next multiple of the grow length, 24.
  array.setLogicalLength(20);
  EXPECT_EQ(array.physicalLength(), 20);
  EXPECT_EQ(array.length(), 20);
  EXPECT_EQ(array[19], nullptr) << "new pointer slots are null";
  // A negative length counts as 0 and empties the array, but the block stays.
  array.setLogicalLength(-3);
  EXPECT_EQ(array.length(), 0);
  EXPECT_EQ(array.physicalLength(), 20);

  ZrArray<int> numbers;
  for (int i = 0; i < 5; ++i) numbers.append(i);
  // Shrinking the block below the length cuts the elements off: of 0..4, the values 0 and 1
  // remain. Shrinking it to 0 releases the block, so the data pointer is null.
  numbers.setPhysicalLength(2);
  EXPECT_EQ(numbers.length(), 2);
  EXPECT_EQ(numbers[1], 1);
  numbers.setPhysicalLength(0);
  EXPECT_EQ(numbers.length(), 0);
  EXPECT_EQ(numbers.asArrayPtr(), nullptr);
  EXPECT_THROW(numbers.setPhysicalLength(-1), CInvalidArgException);

  // A grow length of 0 must still let an append make room.
  ZrArray<int> noGrowth(0, 0);
  noGrowth.append(1);
  ASSERT_EQ(noGrowth.length(), 1);
  EXPECT_EQ(noGrowth[0], 1);
}

TEST(ZrArray, InsertingOwnElementSurvivesReallocation) {
  ZrArray<std::string> words(0, 2);
  words.append(std::string(40, 'a'));
  words.append(std::string(40, 'b'));
  // The block has to be full here, so that the insertion reallocates while its argument still
  // refers to an element of the old block. Strings of 40 characters are longer than common
  // in-object string buffers, so their text sits in its own allocation.
  ASSERT_EQ(words.length(), words.physicalLength());
  words.insertAt(0, words[0]);
  ASSERT_EQ(words.length(), 3);
  EXPECT_EQ(words[0], std::string(40, 'a'));
  EXPECT_EQ(words[1], std::string(40, 'a'));
  EXPECT_EQ(words[2], std::string(40, 'b'));

  // The source is the array being extended, so its length must be taken before it grows: three
  // words become six, and index 5 repeats index 2.
  words.append(words);
  ASSERT_EQ(words.length(), 6);
  EXPECT_EQ(words[5], std::string(40, 'b'));
}

TEST(ZrArray, BadIndexesThrowAndChangeNothing) {
  ZrArray<int> array;
  array.append(1).append(2);
  EXPECT_THROW(array.removeAt(5), CInvalidArgException);
  EXPECT_THROW(array.removeAt(-1), CInvalidArgException);
  EXPECT_THROW(array.insertAt(3, 9), CInvalidArgException);
  EXPECT_THROW(array.swap(0, 2), CInvalidArgException);
  EXPECT_THROW(array.findFrom(1, -1), CInvalidArgException);
  EXPECT_THROW(array[2], CInvalidArgException);
  ASSERT_EQ(array.length(), 2);
  EXPECT_EQ(array[1], 2);
  // Unlike operator[], GetAt answers a bad index with a zero value instead of throwing.
  EXPECT_EQ(array.GetAt(-1), 0);
  EXPECT_EQ(array.GetAt(2), 0);
}

// A block that cannot be had, here one whose size in bytes no address can hold, is reported by the
// library's own exception, as by its other containers, and the array stays as it was.
TEST(ZrArray, ABlockThatCannotBeAllocatedThrowsTheLibrarysException) {
  // 2^26 elements of 2^40 bytes make 2^66 bytes, more than a 64-bit size can express. No element
  // is ever constructed.
  struct Huge {
    char bytes[std::size_t{1} << 40];
  };
  ZrArray<Huge> array;
  EXPECT_THROW(array.setPhysicalLength(1 << 26), CMemoryException);
  EXPECT_THROW(ZrArray<Huge>(1 << 26), CMemoryException);
  EXPECT_EQ(array.physicalLength(), 0);
  EXPECT_EQ(array.length(), 0);
}

TEST(ZrArray, EditsAndSearches) {
  ZrArray<int> array;
  for (int v : {1, 2, 3, 2}) array.append(v);
  EXPECT_EQ(array.findFrom(2, 0), 1);
  EXPECT_EQ(array.findFrom(2, 2), 3);
  // A start equal to the length is accepted and finds nothing.
  EXPECT_EQ(array.findFrom(2, 4), -1);
  EXPECT_FALSE(array.remove(7, 0));
  // The search for the value 2 begins at index 2, so the one at index 3 goes and the one at index
  // 1 stays, leaving 1, 2, 3 to be reversed.
  EXPECT_TRUE(array.remove(2, 2));
  array.reverse();
  EXPECT_EQ(std::vector<int>(array.asArrayPtr(), array.asArrayPtr() + array.length()),
            (std::vector<int>{3, 2, 1}));
  array.removeAt(array.length() - 1);
  EXPECT_EQ(array.length(), 2);
  array.setAll(7);
  EXPECT_EQ(array[0] + array[1], 14);
}

TEST(ZrArray, AssignmentKeepsALargeEnoughBlockAndItsGrowLength) {
  ZrArray<int> target(10, 4);
  ZrArray<int> source;
  for (int v : {1, 2, 3}) source.append(v);
  // Three elements fit in the ten slots, so the target keeps its block and its own grow length of
  // 4 rather than taking the source's.
  target = source;
  EXPECT_EQ(target.physicalLength(), 10);
  EXPECT_EQ(target.growLength(), 4);
  EXPECT_EQ(target.length(), 3);
  EXPECT_EQ(target[2], 3);

  ZrArray<int> copy(source);
  EXPECT_EQ(copy.length(), 3);
  EXPECT_NE(copy.asArrayPtr(), source.asArrayPtr());
}

TEST(ZrArray, DeleteAllItemsDeletesAndUnregistersEveryElement) {
  std::vector<int> deaths;
  CZRMemoryManager* registry = CZRMemoryManager::Instance();
  ZrArray<Tracked*> owned;
  owned.append(static_cast<Tracked*>(registry->AddMemoryInfo(new Tracked(deaths, 1), __FILE__, __LINE__)));
  owned.append(nullptr);
  owned.append(static_cast<Tracked*>(registry->AddMemoryInfo(new Tracked(deaths, 2), __FILE__, __LINE__)));
  const int block = owned.physicalLength();
  // Deletes the elements and skips the null, then sets the length to 0 without giving up the
  // block.
  owned.DeleteAllItems();
  EXPECT_EQ(deaths, (std::vector<int>{1, 2}));
  EXPECT_EQ(owned.length(), 0);
  EXPECT_EQ(owned.physicalLength(), block);
  EXPECT_EQ(registry->Count(), 0u);
}
