/*
 * Passes a message box's text and type to one process-wide, replaceable handler, or writes the
 * text to stderr when none is installed.
 */
#include <quoin/platform/services/AfxMessageBox.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace {

struct MessageBoxState {
  std::mutex lock;
  // Shared, so a call in progress keeps its handler alive while another thread replaces it; null
  // until one is set, and again after an empty one is set.
  std::shared_ptr<const MessageBoxHandler> handler;
};

MessageBoxState& State() {
  static MessageBoxState* const state = new MessageBoxState;  // never destroyed: boxes may show at exit
  return *state;
}

}  // namespace

int AfxMessageBox(const CString& text, unsigned int type, unsigned int) {
  std::shared_ptr<const MessageBoxHandler> handler;
  {
    const std::lock_guard<std::mutex> guard(State().lock);
    handler = State().handler;
  }
  // Called outside the lock, so that a handler may show a box or replace itself.
  if (handler) return (*handler)(text, type);
  std::string line = text.ToUtf8();
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
  // Without a handler the answer is IDOK, whatever `type` is.
  return IDOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  std::shared_ptr<const MessageBoxHandler> installed;
  if (handler) installed = std::make_shared<const MessageBoxHandler>(std::move(handler));
  std::shared_ptr<const MessageBoxHandler> previous;
  {
    const std::lock_guard<std::mutex> guard(State().lock);
    previous = std::exchange(State().handler, std::move(installed));
  }
  // Copied rather than moved out, since a box on another thread may still be running the same
  // object.
  return previous ? *previous : MessageBoxHandler();
}
