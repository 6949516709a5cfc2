/*
 * Passes debug text to a handler the program can install, and drops it when there is none. A trace
 * takes a shared reference to the handler under the lock and calls it after releasing the lock, so
 * the handler may itself trace or install another handler. It can therefore run on several threads
 * at once.
 */
#include <quoin/platform/services/OutputDebugString.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace {

struct DebugOutputState {
  std::atomic<bool> installed{false};  // read without the lock: the silent default costs one branch
  std::mutex lock;
  std::shared_ptr<const DebugOutputHandler> handler;
};

DebugOutputState& State() {
  static DebugOutputState* const state = new DebugOutputState;  // never destroyed: traces may run at exit
  return *state;
}

}  // namespace

void OutputDebugStringW(const wchar_t* text) {
  DebugOutputState& state = State();
  if (!state.installed.load(std::memory_order_acquire)) return;
  std::shared_ptr<const DebugOutputHandler> handler;
  {
    const std::lock_guard<std::mutex> guard(state.lock);
    // This copy keeps the handler alive if another thread replaces it during the call.
    handler = state.handler;
  }
  if (handler) (*handler)(text == nullptr ? L"" : text);
}

DebugOutputHandler SetDebugOutputHandler(DebugOutputHandler handler) {
  DebugOutputState& state = State();
  std::shared_ptr<const DebugOutputHandler> installed;
  // An empty handler leaves the pointer null, which switches output off.
  if (handler) installed = std::make_shared<const DebugOutputHandler>(std::move(handler));
  std::shared_ptr<const DebugOutputHandler> previous;
  {
    const std::lock_guard<std::mutex> guard(state.lock);
    state.installed.store(installed != nullptr, std::memory_order_release);
    previous = std::exchange(state.handler, std::move(installed));
  }
  return previous ? *previous : DebugOutputHandler();
}
