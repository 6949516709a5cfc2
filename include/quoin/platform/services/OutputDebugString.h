// Debug output: trace lines for a debugger to collect.
#pragma once

#include <quoin/platform/Export.h>

#include <functional>

/// Hands `text` (null is taken as empty) to the debug output handler. Without a handler the text
/// is dropped, at the cost of one branch.
QUOIN_API void OutputDebugStringW(const wchar_t* text);

/// Receives every debug output text.
using DebugOutputHandler = std::function<void(const wchar_t* text)>;

/// Installs `handler` for every thread and returns the one it replaces (empty for none). An empty
/// handler makes debug output silent again. The handler may be called from any thread.
QUOIN_API DebugOutputHandler SetDebugOutputHandler(DebugOutputHandler handler);
