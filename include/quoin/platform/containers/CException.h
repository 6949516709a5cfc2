// The container exceptions. Every container of the platform layer reports a bad index or size with
// `CInvalidArgException` and a failed allocation with `CMemoryException`, in every build.
#pragma once

#include <quoin/platform/Export.h>

#include <exception>

/// Base of the container exceptions; catch it, or `std::exception`, to catch either.
class QUOIN_API CException : public std::exception {
 public:
  CException() = default;
  ~CException() override;
  const char* what() const noexcept override;
};

/// An allocation failed or a requested size cannot be represented. The container is unchanged.
class QUOIN_API CMemoryException : public CException {
 public:
  ~CMemoryException() override;
  const char* what() const noexcept override;
};

/// An index, count or length lies outside what the operation accepts. Nothing was changed.
class QUOIN_API CInvalidArgException : public CException {
 public:
  ~CInvalidArgException() override;
  const char* what() const noexcept override;
};

/// Throw the matching exception; shared by the containers so that each reports the same way.
[[noreturn]] QUOIN_API void AfxThrowMemoryException();
[[noreturn]] QUOIN_API void AfxThrowInvalidArgException();
