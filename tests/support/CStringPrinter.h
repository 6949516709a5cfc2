// Lets test failures show wide strings as readable UTF-8.
#pragma once

#include <quoin/platform/containers/CString.h>

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* os) {
  *os << '"' << text.ToUtf8() << '"';
}
