// Symbol visibility of the shared library: everything not marked QUOIN_API stays hidden.
#pragma once

#if defined(_WIN32)
#if defined(QUOIN_BUILDING)
#define QUOIN_API __declspec(dllexport)
#else
#define QUOIN_API __declspec(dllimport)
#endif
#else
#define QUOIN_API __attribute__((visibility("default")))
#endif
