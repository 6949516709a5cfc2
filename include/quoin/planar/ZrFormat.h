// Debug texts of values and shapes, for traces and diagnostics.
#pragma once

#include <quoin/foundation/CZrDbHandle.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/containers/CStringArray.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

/// Integers are written as "%d", doubles as "%.6f" (fixed, six decimals, no grouping, whatever
/// the locale). Coordinates are joined by "," without blanks; a 3D point and both vectors end in
/// ";", a 2D point in a blank. The texts of polylines, borders and areas are declared with them.
namespace ZrFormat {

QUOIN_API CString ToCStr(const CString& text);
/// Also the form of `LONG`, the library's 32-bit signed word.
QUOIN_API CString ToCStr(int value);
QUOIN_API CString ToCStr(unsigned short value);
/// The 32-bit unsigned word (`CZrDbHandle::low()`, `high()`): 0 to 4294967295.
QUOIN_API CString ToCStr(ULONG value);
/// The platform's `long` and `unsigned long`, whatever their width, as decimal numbers.
QUOIN_API CString ToCStr(long value);
QUOIN_API CString ToCStr(unsigned long value);
QUOIN_API CString ToCStr(double value);
QUOIN_API CString ToCStr(const AcGePoint2d& point);
QUOIN_API CString ToCStr(const AcGePoint3d& point);
QUOIN_API CString ToCStr(const AcGeVector2d& vector);
QUOIN_API CString ToCStr(const AcGeVector3d& vector);
/// One line per row, entries joined by ",", every line ended by "\n".
QUOIN_API CString ToCStr(const AcGeMatrix2d& matrix);
QUOIN_API CString ToCStr(const AcGeMatrix3d& matrix);
/// The handle's own text.
QUOIN_API CString ToCStr(const CZrDbHandle& handle);
/// A fixed text: object ids are not printed.
QUOIN_API CString ToCStr(const unsigned __int64& id);
/// The entries joined by "\n", nothing after the last.
QUOIN_API CString ToCStr(const CStringArray& lines);

}  // namespace ZrFormat
