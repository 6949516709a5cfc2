// Test entry point: the allocation registry is on for every test and must be empty after it.
#include <gtest/gtest.h>

#include <quoin/platform/services/CZRMemoryManager.h>

namespace {

class RegistryMustBeEmpty : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    CZRMemoryManager::Instance()->Clear();
    CZRMemoryManager::Instance()->SetEnabled(true);
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    CZRMemoryManager* registry = CZRMemoryManager::Instance();
    for (const auto& record : registry->LiveRecords()) {
      ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " left an object created at "
                    << record.sourceFile << ":" << record.line;
    }
    registry->Clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new RegistryMustBeEmpty);
  return RUN_ALL_TESTS();
}
