// An affine map of the plane.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGeVector2d.h>

class AcGeLine2d;

/// A 3x3 matrix that acts on column vectors: a point p maps to M * (p.x, p.y, 1). `entry[row][col]`
/// is public; the translation is column 2. A * B applies B first. Every setter replaces the whole
/// matrix and returns it.
class QUOIN_API AcGeMatrix2d {
 public:
  static const AcGeMatrix2d kIdentity;

  /// The identity.
  constexpr AcGeMatrix2d() : entry{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }

  AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
  /// this = this * m: `m` is applied first.
  AcGeMatrix2d& operator*=(const AcGeMatrix2d& m);

  /// The inverse. A singular matrix, or one whose inverse is not finite, gives the identity.
  AcGeMatrix2d inverse() const;
  AcGeMatrix2d& invert();
  double det() const;

  /// Every entry within tol.equalVector() of the other's, the translation within tol.equalPoint().
  bool isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix2d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix2d& m) const { return !isEqualTo(m); }

  AcGeMatrix2d& setToIdentity();
  AcGeMatrix2d& setToTranslation(const AcGeVector2d& v);
  /// Counter-clockwise by `angle` radians about `center`.
  AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  /// Uniform scaling by `scale` about `center`.
  AcGeMatrix2d& setToScaling(double scale, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  /// The point reflection through `center`: the half turn about it.
  AcGeMatrix2d& setToMirroring(const AcGePoint2d& center);
  /// The reflection in `line`. A line of zero direction gives the identity.
  /// Defined with `AcGeLine2d`, on `setToReflection`.
  AcGeMatrix2d& setToMirroring(const AcGeLine2d& line);

  /// The entries, row by row.
  double entry[3][3];

 private:
  /// The reflection in the line through `point` along `direction`, which need not be of unit
  /// length; the identity for a zero direction. The shared body of the line form above.
  AcGeMatrix2d& setToReflection(const AcGePoint2d& point, const AcGeVector2d& direction);
};
