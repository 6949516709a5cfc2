// A growable array of unsigned 32-bit integers.
#pragma once

#include <quoin/platform/containers/CArray.h>

/// A `CArray` of `unsigned int`, with every promise of `CArray`; new elements are 0.
class CUIntArray : public CArray<unsigned int, unsigned int> {};
