// The message box: texts that the host would show to the user.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>

#include <functional>

/// Box styles and answers, as the host numbers them.
inline constexpr unsigned int MB_OK = 0x0;
inline constexpr int IDOK = 1;

/// Shows `text` and returns the user's answer. The library never waits for a user: without a
/// handler the text is written as one line of UTF-8 to stderr and the answer is `IDOK`.
/// `helpId` is accepted and has no effect.
QUOIN_API int AfxMessageBox(const CString& text, unsigned int type = MB_OK, unsigned int helpId = 0);

/// Receives every message box text and its style and returns the answer.
using MessageBoxHandler = std::function<int(const CString& text, unsigned int type)>;

/// Installs `handler` for every thread and returns the one it replaces (empty for the default).
/// An empty handler restores the default. The handler may be called from any thread, and may
/// itself show a message box or replace the handler.
QUOIN_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
