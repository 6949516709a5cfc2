// The timers and numbered clocks share one switch and one lock. Records are never freed, only
// zeroed by `Reset`, so a timer that outlives a reset still adds to valid memory.
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Timers on several threads add to these without the lock. The two sums are separate atomics, so a
// reader can catch a call whose time is not added yet.
struct TimerRecord {
  std::atomic<long long> calls{0};
  std::atomic<long long> nanoseconds{0};
};

// Plain fields, in contrast to `TimerRecord`: they are read and written only while the state's
// lock is held.
struct Clock {
  bool running = false;
  long long startNanoseconds = 0;
  long long count = 0;
  long long nanoseconds = 0;
};

struct TimingState {
  std::atomic<bool> enabled{false};
  std::mutex lock;
  // A map keeps its elements in place when others are inserted. Each running timer holds a bare
  // pointer to its record, so a container that moves its elements would break them.
  std::map<std::pair<std::wstring, std::wstring>, TimerRecord, std::less<>> records;  // by (group, label)
  std::unordered_map<int, Clock> clocks;
};

TimingState& State() {
  static TimingState* const state = new TimingState;  // never destroyed: timers may run at exit
  return *state;
}

// The steady clock never runs backwards, so a difference of two readings cannot be negative even
// if the system time is changed.
long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Null counts as length 0, which matches `Start` turning a null text into an empty one.
int TextLength(const wchar_t* text) {
  return text == nullptr ? 0 : static_cast<int>(std::wstring_view(text).size());
}

}  // namespace

CTiming::CTiming(const CString& label, bool, const CString& group, bool) {
  if (State().enabled.load(std::memory_order_relaxed)) {
    Start(label.GetString(), label.GetLength(), group.GetString(), group.GetLength());
  }
}

CTiming::CTiming(const wchar_t* label, bool, const wchar_t* group, bool) {
  if (State().enabled.load(std::memory_order_relaxed)) {
    Start(label, TextLength(label), group, TextLength(group));
  }
}

CTiming::~CTiming() {
  // A null record means there is nothing to report. The switch is not read again here, so a timer
  // started while timing was on still adds its time after it goes off.
  if (m_record == nullptr) return;
  auto* record = static_cast<TimerRecord*>(m_record);
  record->calls.fetch_add(1, std::memory_order_relaxed);
  record->nanoseconds.fetch_add(Now() - m_startNanoseconds, std::memory_order_relaxed);
}

void CTiming::Start(const wchar_t* label, int labelLength, const wchar_t* group, int groupLength) {
  TimingState& state = State();
  // The key is built before the lock is taken, which keeps copying the texts out of the locked
  // part. Group comes first, so the map sorts by group and then by label.
  std::pair<std::wstring, std::wstring> key(std::wstring(group == nullptr ? L"" : group, groupLength),
                                            std::wstring(label == nullptr ? L"" : label, labelLength));
  {
    const std::lock_guard<std::mutex> guard(state.lock);
    // An existing key yields its old record, so all timers with the same group and label add to
    // one sum. The lock covers the lookup only; the record itself is updated through its atomics.
    m_record = &state.records.try_emplace(std::move(key)).first->second;
  }
  // Read last, so that building the key and waiting for the lock do not count as measured time.
  m_startNanoseconds = Now();
}

void CTiming::SetEnabled(bool enabled) {
  State().enabled.store(enabled, std::memory_order_relaxed);
}

bool CTiming::IsEnabled() {
  return State().enabled.load(std::memory_order_relaxed);
}

// Copies the sums out under the lock, in map order. Records without a finished call are left out,
// which also hides those zeroed by `Reset`. Nanoseconds become seconds: 2,500,000,000 gives 2.5.
std::vector<CTiming::Measurement> CTiming::Measurements() {
  TimingState& state = State();
  std::vector<Measurement> result;
  const std::lock_guard<std::mutex> guard(state.lock);
  for (const auto& [key, record] : state.records) {
    const long long calls = record.calls.load(std::memory_order_relaxed);
    if (calls == 0) continue;
    result.push_back(
        Measurement{CString(key.first), CString(key.second), calls,
                    static_cast<double>(record.nanoseconds.load(std::memory_order_relaxed)) * 1e-9});
  }
  return result;
}

void CTiming::Reset() {
  TimingState& state = State();
  const std::lock_guard<std::mutex> guard(state.lock);
  for (auto& [key, record] : state.records) {
    record.calls.store(0, std::memory_order_relaxed);
    record.nanoseconds.store(0, std::memory_order_relaxed);
  }
  // Clocks can be erased outright, as no pointer to one is kept after the lock is released. A
  // clock that was running is forgotten, and its `EndClock` then does nothing.
  state.clocks.clear();
}

namespace zrcommon {

void BeginClock(int slot) {
  TimingState& state = State();
  if (!state.enabled.load(std::memory_order_relaxed)) return;
  const long long now = Now();
  const std::lock_guard<std::mutex> guard(state.lock);
  Clock& clock = state.clocks[slot];
  clock.running = true;
  // Beginning a clock that already runs restarts it: the time since the earlier begin is dropped,
  // while count and sum stay.
  clock.startNanoseconds = now;
}

void EndClock(int slot) {
  TimingState& state = State();
  if (!state.enabled.load(std::memory_order_relaxed)) return;
  // Taken before the lock, so waiting for it does not lengthen the interval.
  const long long now = Now();
  const std::lock_guard<std::mutex> guard(state.lock);
  const auto found = state.clocks.find(slot);
  // An end without a begin is ignored, so `count` grows only by completed begin and end pairs.
  if (found == state.clocks.end() || !found->second.running) return;
  Clock& clock = found->second;
  clock.running = false;
  clock.count += 1;
  clock.nanoseconds += now - clock.startNanoseconds;
}

// Gives the sum of completed intervals; a clock still running adds nothing until its `EndClock`.
// An unknown slot gives 0 and is not created.
double GetClockSeconds(int slot) {
  TimingState& state = State();
  const std::lock_guard<std::mutex> guard(state.lock);
  const auto found = state.clocks.find(slot);
  return found == state.clocks.end() ? 0.0 : static_cast<double>(found->second.nanoseconds) * 1e-9;
}

long long GetClockCount(int slot) {
  TimingState& state = State();
  const std::lock_guard<std::mutex> guard(state.lock);
  const auto found = state.clocks.find(slot);
  return found == state.clocks.end() ? 0 : found->second.count;
}

}  // namespace zrcommon
