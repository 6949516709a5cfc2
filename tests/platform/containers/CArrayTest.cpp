/*
 * Tests the CArray family, mostly through CStringArray and int arrays, and the pointer map
 * CMapPtrToPtr. The central cases hand an array a reference to its own element, or the array
 * itself, while the block has to be replaced; Full prepares them by trimming the spare room. Other
 * tests fix which arguments throw, when slots are zeroed or the block is released, and how often a
 * growing array reallocates.
 */
#include <gtest/gtest.h>

#include "support/CStringPrinter.h"

#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CMapPtrToPtr.h>
#include <quoin/platform/containers/CStringArray.h>
#include <quoin/platform/containers/CUIntArray.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Long enough to live on the heap, so that reading a released block shows under the sanitizers.
CString Long(wchar_t ch) {
  return CString(ch, 40);
}

// Copies into a vector, so that a result can be compared with an expected list in one step.
std::vector<CString> Items(const CStringArray& array) {
  return {array.begin(), array.end()};
}

CStringArray Full(std::initializer_list<wchar_t> letters) {
  CStringArray array;
  for (wchar_t ch : letters) array.Add(Long(ch));
  array.FreeExtra();  // the next insertion must replace the block
  return array;
}

TEST(CArray, AcceptsItsOwnElementsWhileTheBlockIsReplaced) {
  struct Case {
    const char* name;
    std::function<void(CStringArray&)> change;
    std::vector<CString> expected;
  };
  const CString a = Long(L'a'), b = Long(L'b'), c = Long(L'c');
  // Each array starts as a, b. Inserting s[1] twice at the front gives b, b, a, b. An index of 3
  // lies beyond the size of 2, so slot 2 is filled with an empty string before the element lands
  // at 3. Inserting the array into itself at 1 puts a, b between the old a and b.
  const std::vector<Case> cases = {
      {"Add first", [](CStringArray& s) { s.Add(s[0]); }, {a, b, a}},
      {"Add a temporary", [](CStringArray& s) { s.Add(Long(L'c')); }, {a, b, c}},
      {"InsertAt front, last, twice", [](CStringArray& s) { s.InsertAt(0, s[1], 2); }, {b, b, a, b}},
      {"InsertAt beyond the end", [](CStringArray& s) { s.InsertAt(3, s[0]); }, {a, b, CString(), a}},
      {"SetAtGrow beyond the end", [](CStringArray& s) { s.SetAtGrow(3, s[1]); }, {a, b, CString(), b}},
      {"Append itself", [](CStringArray& s) { s.Append(s); }, {a, b, a, b}},
      {"InsertAt itself", [](CStringArray& s) { s.InsertAt(1, &s); }, {a, a, b, b}},
      {"Copy itself", [](CStringArray& s) { s.Copy(s); }, {a, b}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    // A new array for each case, again without spare room, since the previous change has altered
    // the size and the block.
    CStringArray array = Full({L'a', L'b'});
    item.change(array);
    EXPECT_EQ(Items(array), item.expected);
  }
}

TEST(CArray, BadIndexOrCountThrowsAndChangesNothing) {
  // RemoveAt(1, 2) starts at a valid index, but its range would end at 3, past the size of 2. In
  // InsertAt(0, nullptr) the argument does not convert to int, so the overload that takes a
  // pointer to an array is the one called.
  const std::vector<std::pair<const char*, std::function<void(CArray<int, int>&)>>> cases = {
      {"GetAt(2)", [](CArray<int, int>& a) { a.GetAt(2); }},
      {"[-1]", [](CArray<int, int>& a) { a[-1] = 0; }},
      {"ElementAt(2)", [](CArray<int, int>& a) { a.ElementAt(2); }},
      {"SetAt(2)", [](CArray<int, int>& a) { a.SetAt(2, 9); }},
      {"RemoveAt(2)", [](CArray<int, int>& a) { a.RemoveAt(2); }},
      {"RemoveAt(1, 2)", [](CArray<int, int>& a) { a.RemoveAt(1, 2); }},
      {"RemoveAt(0, -1)", [](CArray<int, int>& a) { a.RemoveAt(0, -1); }},
      {"InsertAt(-1)", [](CArray<int, int>& a) { a.InsertAt(-1, 9); }},
      {"InsertAt(0, 9, -1)", [](CArray<int, int>& a) { a.InsertAt(0, 9, -1); }},
      {"InsertAt(0, null)", [](CArray<int, int>& a) { a.InsertAt(0, nullptr); }},
      {"SetAtGrow(-1)", [](CArray<int, int>& a) { a.SetAtGrow(-1, 9); }},
      {"SetSize(-1)", [](CArray<int, int>& a) { a.SetSize(-1); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    CArray<int, int> array;
    array.Add(10);
    array.Add(20);
    EXPECT_THROW(change(array), CInvalidArgException);
    // Asserted before the elements are read, because indexing a shortened array would throw and
    // end the test without a clear message.
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0], 10);
    EXPECT_EQ(array[1], 20);
  }
  CArray<int, int> empty;
  try {
    empty.GetAt(0);
    // Without this line the test would pass silently if GetAt returned normally.
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& error) {  // catchable through the standard base as well
    // Casting a pointer gives null for another type instead of throwing, so the exact type can be
    // checked behind the standard base.
    EXPECT_NE(dynamic_cast<const CInvalidArgException*>(&error), nullptr);
  }
}

TEST(CArray, SizesRemovalAndGrowth) {
  CArray<int*, int*> pointers;
  int target = 0;
  pointers.SetSize(4);
  for (int i = 0; i < 4; ++i) pointers[i] = &target;
  pointers.SetSize(0);  // the block is kept ...
  pointers.SetSize(4);  // ... and its old slots come back zeroed
  for (int* pointer : pointers) EXPECT_EQ(pointer, nullptr);
  // Unlike SetSize(0), RemoveAll gives the block back, so the data pointer becomes null.
  pointers.RemoveAll();
  EXPECT_EQ(pointers.GetData(), nullptr);

  CUIntArray flags;
  for (unsigned int i = 0; i < 6; ++i) flags.Add(i);
  // Removes three elements from index 1 on: 0, 1, 2, 3, 4, 5 becomes 0, 4, 5.
  flags.RemoveAt(1, 3);
  ASSERT_EQ(flags.GetCount(), 3);
  EXPECT_EQ(flags[0], 0u);
  EXPECT_EQ(flags[1], 4u);
  EXPECT_EQ(flags.GetUpperBound(), 2);
  flags.RemoveAt(3, 0);  // an empty range at the end is valid

  CArray<long long, long long> many;
  int reallocations = 0;
  const long long* block = nullptr;
  for (int i = 0; i < 1'000'000; ++i) {
    // Add returns the index of the new element, which equals the size before the call.
    EXPECT_EQ(many.Add(i), i);
    if (many.GetData() != block) ++reallocations, block = many.GetData();
  }
  EXPECT_EQ(reallocations, 21);  // blocks of 2^k elements, k = 0 .. 20
}

TEST(CArray, CopiesAreDeepAndAppendReturnsTheOldSize) {
  CStringArray first = Full({L'a', L'b'});
  CStringArray second(first);
  second[0] = L"changed";
  EXPECT_EQ(first[0], Long(L'a'));
  // The returned 2 is the old size and therefore the index at which the first appended element now
  // stands.
  EXPECT_EQ(second.Append(first), 2);
  EXPECT_EQ(second.GetSize(), 4);
  first = second;
  EXPECT_EQ(Items(first), Items(second));
}

TEST(CMapPtrToPtr, MapsAddressesToAddresses) {
  CMapPtrToPtr map;
  int a = 0, b = 0, c = 0;
  // Set to a known address beforehand, so that a failed lookup that writes to its output would
  // show.
  void* value = &c;
  EXPECT_FALSE(map.Lookup(&a, value));
  EXPECT_EQ(value, &c);  // untouched when absent
  map.SetAt(&a, &b);
  map.SetAt(&a, &c);  // replaces
  map.SetAt(nullptr, &a);
  map[&b] = nullptr;
  // Three keys remain: &a, the null pointer and &b. The second SetAt for &a replaced its value,
  // and writing through map[&b] created an entry.
  EXPECT_EQ(map.GetCount(), 3);
  ASSERT_TRUE(map.Lookup(&a, value));
  EXPECT_EQ(value, &c);
  ASSERT_TRUE(map.Lookup(nullptr, value));
  EXPECT_EQ(value, &a);
  // A stored null is told apart from a missing key by the return value, not by the pointer.
  ASSERT_TRUE(map.Lookup(&b, value));
  EXPECT_EQ(value, nullptr);
  EXPECT_TRUE(map.RemoveKey(&a));
  EXPECT_FALSE(map.RemoveKey(&a));
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
}

}  // namespace
