/*
 * Turns numbers, points, vectors, matrices, handles and string lists into text for output. The
 * compound forms are put together from the double form, so its six decimals set the precision of
 * points, vectors and matrices alike. The overloads keep no state and can be called in any order.
 */
#include <quoin/planar/ZrFormat.h>

#include <type_traits>

namespace ZrFormat {
namespace {

// `size` must not exceed the dimension of `entry`. Rows end in a line break, the last one
// included.
template <class Matrix>
CString MatrixText(const Matrix& matrix, int size) {
  CString text;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      text += ToCStr(matrix.entry[row][column]);
      if (column + 1 < size) text += L',';
    }
    text += L'\n';
  }
  return text;
}

}  // namespace

CString ToCStr(const CString& text) {
  return text;
}

CString ToCStr(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

CString ToCStr(unsigned short value) {
  return ToCStr(static_cast<int>(value));
}

static_assert(std::is_same_v<LONG, int>, "the int form serves the 32-bit signed word");

// ULONG is a type of its own beside unsigned long here; otherwise these two overloads would clash.
CString ToCStr(ULONG value) {
  CString text;
  text.Format(L"%u", value);
  return text;
}

CString ToCStr(long value) {
  CString text;
  text.Format(L"%ld", value);
  return text;
}

CString ToCStr(unsigned long value) {
  CString text;
  text.Format(L"%lu", value);
  return text;
}

// Fixed notation drops what lies beyond six decimals: 0.0000004 gives 0.000000, so the text cannot
// restore the exact value.
CString ToCStr(double value) {
  CString text;
  text.Format(L"%.6f", value);
  return text;
}

// Ends in a space, where the other point and vector forms end in a semicolon.
CString ToCStr(const AcGePoint2d& point) {
  return ToCStr(point.x) + L',' + ToCStr(point.y) + L' ';
}

CString ToCStr(const AcGePoint3d& point) {
  return ToCStr(point.x) + L',' + ToCStr(point.y) + L',' + ToCStr(point.z) + L';';
}

CString ToCStr(const AcGeVector2d& vector) {
  return ToCStr(vector.x) + L',' + ToCStr(vector.y) + L';';
}

CString ToCStr(const AcGeVector3d& vector) {
  return ToCStr(vector.x) + L',' + ToCStr(vector.y) + L',' + ToCStr(vector.z) + L';';
}

CString ToCStr(const AcGeMatrix2d& matrix) {
  return MatrixText(matrix, 3);
}

CString ToCStr(const AcGeMatrix3d& matrix) {
  return MatrixText(matrix, 4);
}

CString ToCStr(const CZrDbHandle& handle) {
  return handle.GetStr();
}

// The value is not read; any id gives the same fixed text.
CString ToCStr(const unsigned __int64& /*id*/) {
  return CString(L"ulax下暂无法打印objectid");
}

// Line breaks stand only between lines, so an empty array gives an empty text.
CString ToCStr(const CStringArray& lines) {
  CString text;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
    if (i > 0) text += L'\n';
    text += lines[i];
  }
  return text;
}

}  // namespace ZrFormat
