/*
 * Exercises the process-wide registry of memory records: adding, removing, switching off and use
 * from several threads. The tests share that one instance and compare absolute counts, so each
 * must leave it empty and switched on for the next.
 */
#include <gtest/gtest.h>

#include <quoin/platform/services/CZRMemoryManager.h>

#include <thread>
#include <vector>

TEST(CZRMemoryManager, RecordsUntilRemovedAndAcceptsNullAndStrangers) {
  CZRMemoryManager* registry = CZRMemoryManager::Instance();
  int a = 0, b = 0;
  EXPECT_EQ(registry->AddMemoryInfo(&a, "a.cpp", 1), &a);
  EXPECT_EQ(registry->AddMemoryInfo(nullptr, "a.cpp", 2), nullptr);
  registry->AddMemoryInfo(&b, "b.cpp", 3);
  ASSERT_EQ(registry->Count(), 2u);
  // The front record is the one added first. Adding null returned null and left no record, hence a
  // count of 2 after three calls.
  EXPECT_EQ(registry->LiveRecords().front().sourceFile, "a.cpp");

  int stranger = 0;
  registry->RemoveMemoryInfo(&stranger, "c.cpp", 4);
  registry->RemoveMemoryInfo(nullptr, "c.cpp", 5);
  EXPECT_EQ(registry->Count(), 2u);
  registry->RemoveMemoryInfo(&a, "c.cpp", 6);
  registry->RemoveMemoryInfo(&b, "c.cpp", 7);
  EXPECT_EQ(registry->Count(), 0u);
}

TEST(CZRMemoryManager, RecordsNothingWhileOff) {
  CZRMemoryManager* registry = CZRMemoryManager::Instance();
  registry->SetEnabled(false);
  int a = 0;
  // The pointer is handed back even while recording is off, so a caller can use the result either
  // way.
  EXPECT_EQ(registry->AddMemoryInfo(&a, "a.cpp", 1), &a);
  EXPECT_EQ(registry->Count(), 0u);
  registry->SetEnabled(true);
}

TEST(CZRMemoryManager, IsSafeFromSeveralThreads) {
  std::vector<int> cells(4000);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&cells, t] {
      for (int i = 0; i < 1000; ++i) {
        // Each thread has its own block of 1000 addresses, so no two threads touch the same
        // record.
        void* p = &cells[t * 1000 + i];
        CZRMemoryManager::Instance()->AddMemoryInfo(p, "t.cpp", i);
        if (i % 2 == 0) CZRMemoryManager::Instance()->RemoveMemoryInfo(p, "t.cpp", i);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Each thread removes its 500 even entries, and 4 * 500 remain.
  EXPECT_EQ(CZRMemoryManager::Instance()->Count(), 2000u);
  CZRMemoryManager::Instance()->Clear();
}
