// A growable array of wide strings.
#pragma once

#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>

/// A `CArray` of `CString`, with every promise of `CArray`.
class CStringArray : public CArray<CString, const CString&> {};
