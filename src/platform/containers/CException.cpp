/*
 * Gives the container exceptions their fixed messages: what() returns a string literal, so it
 * needs no allocation even when memory has run out.
 */
#include <quoin/platform/containers/CException.h>

CException::~CException() = default;
const char* CException::what() const noexcept {
  return "container exception";
}

CMemoryException::~CMemoryException() = default;
const char* CMemoryException::what() const noexcept {
  return "out of memory";
}

CInvalidArgException::~CInvalidArgException() = default;
const char* CInvalidArgException::what() const noexcept {
  return "invalid argument";
}

// Never returns normally: control leaves by the throw.
void AfxThrowMemoryException() {
  throw CMemoryException();
}
void AfxThrowInvalidArgException() {
  throw CInvalidArgException();
}
