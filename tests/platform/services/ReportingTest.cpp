/*
 * Checks the reporting services: scoped timers and numbered clocks, the string builder, message
 * boxes and debug output. Timers, clocks and handlers live in global state, so the timing fixture
 * resets its part and the handler tests put back what they replaced. Message boxes and debug
 * output are observed by capturing the standard streams or by installing a handler that collects
 * the text.
 */
#include <gtest/gtest.h>

#include "support/CStringPrinter.h"

#include <quoin/platform/services/AfxMessageBox.h>
#include <quoin/platform/services/CStringBuilder.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/OutputDebugString.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// Leaves timing switched off and its records empty for the next test.
class Timing : public testing::Test {
 protected:
  // Also clears records left by code that ran before this fixture.
  void SetUp() override { CTiming::Reset(); }
  void TearDown() override {
    CTiming::SetEnabled(false);
    CTiming::Reset();
  }
};

TEST_F(Timing, RecordsNothingUntilSwitchedOn) {
  ASSERT_FALSE(CTiming::IsEnabled());
  { CTiming timer(L"Index::Sweep", true, L"Index", false); }
  zrcommon::BeginClock(21);
  zrcommon::EndClock(21);
  EXPECT_TRUE(CTiming::Measurements().empty());
  EXPECT_EQ(zrcommon::GetClockCount(21), 0);
}

TEST_F(Timing, CountsCallsPerGroupAndLabel) {
  CTiming::SetEnabled(true);
  // The timer lives for one pass of the loop and records its call when it is destroyed.
  for (int i = 0; i < 3; ++i) CTiming timer(CString(L"B::Run"), true, CString(L"B"), false);
  { CTiming timer(L"A::Run", true, L"A", false); }
  // The optional lets the test choose when the timer is destroyed, here after the reset. The three
  // B calls and the first A call are wiped, and this one lands in the emptied table as a single
  // call.
  std::optional<CTiming> acrossReset(std::in_place, L"A::Run", true, L"A", false);
  CTiming::Reset();
  acrossReset.reset();  // a timer that outlives a reset still adds safely

  const std::vector<CTiming::Measurement> measured = CTiming::Measurements();
  ASSERT_EQ(measured.size(), 1u);
  EXPECT_EQ(measured[0].label, L"A::Run");
  EXPECT_EQ(measured[0].calls, 1);

  for (int i = 0; i < 2; ++i) CTiming timer(L"B::Run", true, L"B", false);
  {
    CTiming timer(L"A::Slow", true, L"A", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Ordered by group, then by label, not by time of recording: B was timed before A::Slow but
  // comes last.
  const std::vector<CTiming::Measurement> ordered = CTiming::Measurements();
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0].label, L"A::Run");
  EXPECT_EQ(ordered[1].label, L"A::Slow");
  EXPECT_GE(ordered[1].seconds, 0.002);
  EXPECT_EQ(ordered[2].group, L"B");
  EXPECT_EQ(ordered[2].calls, 2);
}

TEST_F(Timing, ClocksTolerateUnpairedCalls) {
  CTiming::SetEnabled(true);
  zrcommon::EndClock(22);  // without a Begin: ignored
  zrcommon::BeginClock(22);
  zrcommon::BeginClock(22);  // restarts
  zrcommon::EndClock(22);
  zrcommon::EndClock(22);
  // Two Begins and three Ends make one count: an End counts only while its clock is running, and
  // the second Begin just moves the start.
  EXPECT_EQ(zrcommon::GetClockCount(22), 1);
  EXPECT_GE(zrcommon::GetClockSeconds(22), 0.0);
  EXPECT_EQ(zrcommon::GetClockCount(23), 0);
  // A clock number out of range answers 0 instead of failing.
  EXPECT_EQ(zrcommon::GetClockSeconds(-5), 0.0);
}

TEST(CStringBuilder, AppendsPiecesAndFormats) {
  CStringBuilder builder;
  EXPECT_TRUE(builder.IsEmpty());
  builder.Append(L"<").Append(CString(L"cnn")).Append(L'>').AppendFormat(L"%d,%.1f", 3, 0.25);
  // 0.25 is exact in binary and lies halfway between 0.2 and 0.3; the tie goes to the even digit,
  // 0.2.
  EXPECT_EQ(builder.ToString(), L"<cnn>3,0.2");
  EXPECT_EQ(builder.GetLength(), 10);
  builder.Clear();
  EXPECT_EQ(builder.ToString(), L"");
}

TEST(AfxMessageBox, WritesToStderrByDefaultAndNeverBlocks) {
  testing::internal::CaptureStderr();
  const int answer = AfxMessageBox(CString(L"内部分析错误!!!!!!!"), MB_OK);
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDOK);
  // Without a handler the text goes out as UTF-8 with one newline added, and the answer is IDOK.
  EXPECT_EQ(written, CString(L"内部分析错误!!!!!!!").ToUtf8() + "\n");
}

TEST(AfxMessageBox, GoesToTheInstalledHandler) {
  std::vector<std::pair<CString, unsigned int>> shown;
  // The handler keeps a reference to the local list, so it must be replaced before the test
  // returns. Its answer of 7 has to reach the caller unchanged.
  const MessageBoxHandler previous = SetMessageBoxHandler([&shown](const CString& text, unsigned int type) {
    shown.emplace_back(text, type);
    return 7;
  });
  EXPECT_FALSE(previous);  // the default is no handler
  testing::internal::CaptureStderr();
  EXPECT_EQ(AfxMessageBox(L"Num:1 Size:2"), 7);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(SetMessageBoxHandler(previous));  // hands back the one it replaces
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, L"Num:1 Size:2");
  // The call above passed no type, so this is the default argument.
  EXPECT_EQ(shown[0].second, MB_OK);
}

TEST(OutputDebugString, IsSilentUntilAHandlerListens) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  OutputDebugStringW(L"dropped\r\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  std::vector<std::wstring> lines;
  SetDebugOutputHandler([&lines](const wchar_t* text) { lines.emplace_back(text); });
  OutputDebugStringW(L"0\t1.000,2.000,3.000\r\n");
  // A null text reaches the handler as an empty string, which is the second entry expected below.
  // Building a std::wstring from a null pointer would be undefined.
  OutputDebugStringW(nullptr);
  // An empty handler switches the output off again, before the list it refers to goes out of
  // scope. The returned old handler is non-empty, and the next text must not be added.
  EXPECT_TRUE(SetDebugOutputHandler({}));
  OutputDebugStringW(L"dropped again");
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"0\t1.000,2.000,3.000\r\n", L""}));
}

}  // namespace
