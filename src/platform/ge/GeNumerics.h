// Numerical helpers shared by the geometry value classes.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace quoin::ge {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// The sine below which two unit directions count as equal or opposite: a few rounding errors of
/// a normalised vector. Angles this small are reported as exactly 0 (or pi).
constexpr double kRoundingSine = 8.0 * std::numeric_limits<double>::epsilon();

/// sqrt(sum of squares) for the vectors' `length` where the plain sum of squares overflows,
/// underflows or is not a number: the plain root is theirs, inline.
/// A NaN component gives NaN, unless another component is infinite, which gives infinity: a
/// vector with no length is never taken for a short one.
inline double scaledEuclideanLength(double sumOfSquares, double x, double y, double z = 0.0) {
  // The scaled form divides by the largest magnitude, found by comparisons that a NaN fails: it
  // would call (0, NaN) of length 0. Without an infinite component the sum is NaN only for a NaN.
  if (std::isnan(sumOfSquares)) {
    const bool infinite = std::isinf(x) || std::isinf(y) || std::isinf(z);
    return infinite ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  }
  return std::hypot(x, y, z);
}

/// True when `length` is a usable divisor for normalising under the tolerance `equalVector`.
inline bool isNormalisable(double length, double equalVector) {
  return length > equalVector && length > 0.0 && std::isfinite(length);
}

/// The unit vector of `v`, 2D or 3D; the zero vector when `v` is of zero length or not finite.
template <class Vector>
Vector unitOrZero(const Vector& v) {
  const double length = v.length();
  return isNormalisable(length, 0.0) ? v / length : Vector();
}

/// The unsigned angle from its sine (>= 0) and cosine, snapped to exactly 0 or pi when the sine
/// is within rounding of zero.
inline double unsignedAngle(double sine, double cosine) {
  if (!(sine > kRoundingSine)) {
    return cosine < 0.0 ? std::numbers::pi : 0.0;
  }
  return std::atan2(sine, cosine);
}

/// Row-major square matrix helpers shared by the 2D and 3D matrices.
template <int N>
using Entries = double[N][N];

template <int N>
void multiply(const Entries<N>& a, const Entries<N>& b, Entries<N>& out) {
  for (int row = 0; row < N; ++row) {
    for (int column = 0; column < N; ++column) {
      double sum = 0.0;
      for (int k = 0; k < N; ++k) {
        sum += a[row][k] * b[k][column];
      }
      out[row][column] = sum;
    }
  }
}

template <int N>
void setIdentity(Entries<N>& m) {
  for (int row = 0; row < N; ++row) {
    for (int column = 0; column < N; ++column) {
      m[row][column] = row == column ? 1.0 : 0.0;
    }
  }
}

/// Index of the row at or below `column` with the largest magnitude in that column.
template <int N>
int pivotRow(const Entries<N>& m, int column) {
  int best = column;
  for (int row = column + 1; row < N; ++row) {
    if (std::abs(m[row][column]) > std::abs(m[best][column])) {
      best = row;
    }
  }
  return best;
}

template <int N>
void swapRows(Entries<N>& m, int a, int b) {
  for (int column = 0; column < N; ++column) {
    std::swap(m[a][column], m[b][column]);
  }
}

/// Gauss-Jordan elimination with partial pivoting. Rows whose factor is exactly 0 are left
/// untouched, so the inverse of a translation is exact. False, with `out` unspecified, when the
/// matrix is singular or the inverse is not finite.
template <int N>
bool invert(const Entries<N>& m, Entries<N>& out) {
  double work[N][N];
  for (int row = 0; row < N; ++row) {
    for (int column = 0; column < N; ++column) {
      work[row][column] = m[row][column];
    }
  }
  setIdentity<N>(out);
  for (int column = 0; column < N; ++column) {
    const int pivot = pivotRow<N>(work, column);
    if (!(std::abs(work[pivot][column]) > 0.0)) {
      return false;
    }
    swapRows<N>(work, column, pivot);
    swapRows<N>(out, column, pivot);
    const double scale = work[column][column];
    for (int k = 0; k < N; ++k) {
      work[column][k] /= scale;
      out[column][k] /= scale;
    }
    for (int row = 0; row < N; ++row) {
      const double factor = work[row][column];
      if (row == column || factor == 0.0) {
        continue;
      }
      for (int k = 0; k < N; ++k) {
        work[row][k] -= factor * work[column][k];
        out[row][k] -= factor * out[column][k];
      }
    }
  }
  for (int row = 0; row < N; ++row) {
    for (int column = 0; column < N; ++column) {
      if (!std::isfinite(out[row][column])) {
        return false;
      }
    }
  }
  return true;
}

/// The determinant by Gaussian elimination with partial pivoting.
template <int N>
double determinant(const Entries<N>& m) {
  double work[N][N];
  for (int row = 0; row < N; ++row) {
    for (int column = 0; column < N; ++column) {
      work[row][column] = m[row][column];
    }
  }
  double det = 1.0;
  for (int column = 0; column < N; ++column) {
    const int pivot = pivotRow<N>(work, column);
    if (work[pivot][column] == 0.0) {
      return 0.0;
    }
    if (pivot != column) {
      swapRows<N>(work, column, pivot);
      det = -det;
    }
    det *= work[column][column];
    for (int row = column + 1; row < N; ++row) {
      const double factor = work[row][column] / work[column][column];
      if (factor == 0.0) {
        continue;
      }
      for (int k = column; k < N; ++k) {
        work[row][k] -= factor * work[column][k];
      }
    }
  }
  return det;
}

/// Entries compared one by one: the translation column (above the last row) within `pointTol`,
/// all others within `vectorTol`.
template <int N>
bool entriesEqual(const Entries<N>& a, const Entries<N>& b, double pointTol, double vectorTol) {
  for (int row = 0; row < N; ++row) {
    for (int column = 0; column < N; ++column) {
      const double tol = (column == N - 1 && row < N - 1) ? pointTol : vectorTol;
      if (!(std::abs(a[row][column] - b[row][column]) <= tol)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace quoin::ge
