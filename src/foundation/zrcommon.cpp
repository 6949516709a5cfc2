/*
 * Compares points, directions, ranges and arrays within tolerances, and derives angles and
 * normals, largely in the XY plane. The tests answer 1 or 0 as an int. Vectors come in by value,
 * so normalising or rotating them leaves the caller's own untouched.
 */
#include <quoin/foundation/zrcommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zrcommon {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// Upper bound of the "opposite" band of `IsParallel`: a little beyond pi, so that an angle that
/// rounds above pi still counts.
constexpr double kParallelUpperBound = 3.151592653589793;
const AcGeVector3d kUpZ(0, 0, 1);
const AcGeVector3d kDownZ(0, 0, -1);

/// |cos| of the angle between two vectors, or NaN when either is of zero length.
template <class Vector>
double AbsCosine(const Vector& a, const Vector& b) {
  const double lengths = a.length() * b.length();
  // NaN fails every comparison, so a zero-length vector is perpendicular to nothing.
  if (!(lengths > 0)) return std::nan("");
  return std::abs(a.dotProduct(b) / lengths);
}

bool InClosedRange(double value, double lo, double hi) {
  return value >= lo && value <= hi;
}

}  // namespace

// Returns 1 for equal and 0 for different; it gives no ordering.
int Compare(AcGeVector3d a, AcGeVector3d b) {
  AcGeTol tol;
  tol.setEqualVector(1e-8);
  return a.isEqualTo(b, tol) ? 1 : 0;
}

int Compare(AcGePoint2d a, AcGePoint2d b) {
  AcGeTol tol;
  tol.setEqualPoint(1e-6);
  return a.isEqualTo(b, tol) ? 1 : 0;
}

int Compare(AcGePoint3d a, AcGePoint3d b) {
  AcGeTol tol;
  tol.setEqualPoint(1e-6);
  return a.isEqualTo(b, tol) ? 1 : 0;
}

// Tests each coordinate apart and strictly, so with a tolerance of 0 even identical points differ.
int IsSamePt(AcGePoint3d a, AcGePoint3d b, double tol) {
  return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.z - b.z) < tol ? 1 : 0;
}

int IsSamePt(AcGePoint2d a, AcGePoint2d b, double tol) {
  return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol ? 1 : 0;
}

int IsSameDirc(AcGeVector3d a, AcGeVector3d b, double tol) {
  const double angle = a.angleTo(b, kUpZ);
  // The angle runs from 0 to two pi, so a slight turn the other way shows up just below two pi:
  // with `tol` 0.01, a turn of -0.005 reads as about 6.278, above the limit of 6.273.
  return (angle >= 0 && angle < tol) || (angle > kTwoPi - tol && angle <= kTwoPi) ? 1 : 0;
}

int IsParallel(AcGeVector3d a, AcGeVector3d b, double tol) {
  // Without a reference vector the angle lies between 0 and pi, and opposite directions count as
  // parallel too.
  const double angle = a.angleTo(b);
  return (angle >= 0 && angle < tol) || (angle > std::numbers::pi - tol && angle < kParallelUpperBound) ? 1
                                                                                                        : 0;
}

int IsPerpendicular(const AcGeVector2d& a, const AcGeVector2d& b, double tol) {
  return AbsCosine(a, b) < 2 * std::sin(tol / 2) ? 1 : 0;
}

int IsPerpendicular(const AcGeVector3d& a, const AcGeVector3d& b, double tol) {
  // Near a right angle the cosine is about the deviation in radians: 0.01 accepts some 0.57
  // degrees either way.
  return AbsCosine(a, b) < tol ? 1 : 0;
}

int IsFirstCloseXAixs(AcGeVector3d a, AcGeVector3d b) {
  a.normalize(AcGeContext::gTol);
  b.normalize(AcGeContext::gTol);
  return std::abs(a.x) >= std::abs(b.x) ? 1 : 0;
}

double AngleTo(AcGeVector3d a, AcGeVector3d b) {
  // Swapping the vectors and looking from below cancel out, leaving the counterclockwise angle
  // from `a` to `b`: X to Y gives pi / 2.
  return b.angleTo(a, kDownZ);
}

double GetAngleOnXY(AcGeVector3d v) {
  return v.angleTo(AcGeVector3d::kXAxis, kDownZ);
}

double GetRationalAngle(double angle) {
  constexpr int kMaxTurns = 10000;
  // Adds or takes whole turns, so -pi / 2 becomes 3 pi / 2. The cap ends the loop for NaN,
  // infinite or huge angles, which come back still out of range.
  for (int turn = 0; turn < kMaxTurns; ++turn) {
    if (angle >= 0 && angle < kTwoPi) break;
    angle += angle < 0 ? kTwoPi : -kTwoPi;
  }
  return angle;
}

AcGeVector3d GetNrm(AcGePoint3d from, AcGePoint3d to) {
  return (to - from).normalize(AcGeContext::gTol);
}

AcGeVector3d GetPerpNrm(AcGePoint3d from, AcGePoint3d to) {
  AcGeVector3d d = to - from;
  // A quarter turn counterclockwise about Z that keeps the z part, unlike `GetPerpNrm3D`, which
  // flattens first.
  d.rotateBy(std::numbers::pi / 2, AcGeVector3d::kZAxis);
  return d.normalize(AcGeContext::gTol);
}

AcGeVector3d GetPerpNrm3D(AcGePoint3d from, AcGePoint3d to) {
  AcGeVector3d d = to - from;
  d.z = 0;
  d.normalize(AcGeContext::gTol);
  // Points one above the other have no direction in XY, so the X axis stands in.
  if (d.isZeroLength(AcGeContext::gTol)) return AcGeVector3d::kXAxis;
  return {-d.y, d.x, 0};
}

AcGeVector3d GetPositiveVector(AcGeVector3d v, double tol) {
  const AcGeVector3d n = v.normal(AcGeContext::gTol);
  // When x is nearly 0 its sign is mere noise, so y decides: (0, -3, 0) becomes (0, 3, 0). The
  // length is kept, as `n` only serves the test.
  if (n.x > -tol && n.x < tol) return v.y < 0 ? -v : v;
  return n.x < 0 ? -v : v;
}

double GetVectorLength(AcGeVector3d v, AcGeVector3d ref) {
  constexpr double kRightAngle = 1.5707963267948966;
  // The full length, not a projection; only the sign depends on `ref`, and a right angle counts as
  // negative.
  return IsSameDirc(v, ref, kRightAngle) != 0 ? v.length() : -v.length();
}

// Appends to `out` without clearing it, as does `Change3DptsTo2D`.
void Change2DptsTo3D(const AcArray<AcGePoint2d>& in, AcArray<AcGePoint3d>& out) {
  for (int i = 0; i < in.length(); ++i) out.append(AcGePoint3d(in[i].x, in[i].y, 0));
}

void Change3DptsTo2D(const AcArray<AcGePoint3d>& in, AcArray<AcGePoint2d>& out) {
  for (int i = 0; i < in.length(); ++i) out.append(AcGePoint2d(in[i].x, in[i].y));
}

int CompareDblArray(const AcArray<double>& a, const AcArray<double>& b) {
  if (a.length() != b.length()) return 0;
  for (int i = 0; i < a.length(); ++i) {
    if (CompareDbl(b[i], a[i]) != 0) return 0;
  }
  return 1;
}

int IsRangeInsect(double a1, double a2, double b1, double b2, int closed, double tol) {
  const double loA = std::min(a1, a2), hiA = std::max(a1, a2);
  const double loB = std::min(b1, b2), hiB = std::max(b1, b2);
  // All four ends are tested because one range may contain the other. Closed ranges are widened by
  // `tol`, so 0 to 5 meets 5 to 9; open ones are narrowed, and these two do not meet.
  if (closed != 0) {
    return InClosedRange(b1, loA - tol, hiA + tol) || InClosedRange(b2, loA - tol, hiA + tol) ||
                   InClosedRange(a1, loB - tol, hiB + tol) || InClosedRange(a2, loB - tol, hiB + tol)
               ? 1
               : 0;
  }
  if (InClosedRange(b1, loA + tol, hiA - tol) || InClosedRange(b2, loA + tol, hiA - tol) ||
      InClosedRange(a1, loB + tol, hiB - tol) || InClosedRange(a2, loB + tol, hiB - tol)) {
    return 1;
  }
  // Equal open ranges have no end inside each other, so they are matched end to end, in either
  // direction.
  if (GetAbs(a1 - b1) <= tol && GetAbs(a2 - b2) <= tol) return 1;
  if (GetAbs(a2 - b1) <= tol && GetAbs(a1 - b2) <= tol) return 1;
  return 0;
}

}  // namespace zrcommon
