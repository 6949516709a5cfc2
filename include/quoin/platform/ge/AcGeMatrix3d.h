// An affine map of space.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGeLine3d;
class AcGePlane;

/// A 4x4 matrix that acts on column vectors: a point p maps to M * (p.x, p.y, p.z, 1).
/// `entry[row][col]` is public; the translation is column 3. A * B applies B first. Every setter
/// replaces the whole matrix and returns it.
class QUOIN_API AcGeMatrix3d {
 public:
  static const AcGeMatrix3d kIdentity;

  /// The identity.
  constexpr AcGeMatrix3d()
      : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}} {}

  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }

  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  /// this = this * m: `m` is applied first.
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m);

  /// The inverse; that of a translation is exact. A singular matrix, or one whose inverse is not
  /// finite, gives the identity.
  AcGeMatrix3d inverse() const;
  AcGeMatrix3d& invert();
  double det() const;

  /// Every entry within tol.equalVector() of the other's, the translation within tol.equalPoint().
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }

  /// Column 3 above the last row.
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  /// The right-handed turn by `angle` radians about the line through `center` along `axis`,
  /// which is normalised first; a zero axis gives the identity. A turn about Z leaves z exactly.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  /// Uniform scaling by `scale` about `center`.
  AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  /// The point reflection through `center`.
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& center);
  /// The reflection in `plane`. A plane with a zero normal gives the identity.
  AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
  /// The half turn about `line`. A line of zero direction gives the identity.
  AcGeMatrix3d& setToMirroring(const AcGeLine3d& line);
  // The plane and line forms are defined with those classes, on the private bodies below.

  /// The map from the local frame to the world: local (1, 0, 0) goes to origin + xAxis, and so on.
  /// The axes are taken as given: they may be of any length and left-handed.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  /// The frame that `setCoordSystem` stores.
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                      AcGeVector3d& zAxis) const;

  /// The entries, row by row.
  double entry[4][4];

 private:
  /// The shared bodies of the plane and line forms of `setToMirroring`. The normal and the
  /// direction need not be of unit length; a zero one gives the identity.
  AcGeMatrix3d& setToPlaneReflection(const AcGePoint3d& point, const AcGeVector3d& normal);
  AcGeMatrix3d& setToHalfTurn(const AcGePoint3d& point, const AcGeVector3d& direction);
};
