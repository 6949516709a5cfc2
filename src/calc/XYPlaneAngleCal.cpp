/*
 * Measures the angle from the X axis to a direction in the XY plane, in radians, ignoring z. The
 * Get2PIXAngle overloads tell opposite directions apart, while the GetPIXAngle ones treat them as
 * one line. Segments are reduced to their end points and points to a difference, so every overload
 * ends in FullTurnAngle or HalfTurnAngle.
 */
#include <quoin/calc/CXYPlaneAngleCal.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

double FullTurnAngle(double x, double y, double tol) {
  const double angle = AcGeVector2d(x, y).angle();
  // A direction just short of a full turn snaps to 0, so nearly equal directions do not land at
  // opposite ends of the range: with tol 0.01, 6.28 is about 0.003 short and gives 0.
  return tol > kTwoPi - angle ? 0.0 : angle;
}

double HalfTurnAngle(double x, double y, double tol) {
  double angle = AcGeVector2d(x, y).angle();
  // Folds opposite directions together: (0, -1) at 3 pi / 2 becomes pi / 2. Exactly pi is left for
  // the next line, which makes it 0 when tol is positive.
  if (angle > kPi) angle -= kPi;
  return tol > kPi - angle ? 0.0 : angle;
}

}  // namespace

double CXYPlaneAngleCal::Get2PIXAngle(const AcGeVector2d& direction, double tol) {
  return FullTurnAngle(direction.x, direction.y, tol);
}

double CXYPlaneAngleCal::Get2PIXAngle(const AcGeVector3d& direction, double tol) {
  return FullTurnAngle(direction.x, direction.y, tol);
}

double CXYPlaneAngleCal::Get2PIXAngle(const AcGeLineSeg3d& segment, double tol) {
  return Get2PIXAngle(segment.startPoint(), segment.endPoint(), tol);
}

double CXYPlaneAngleCal::Get2PIXAngle(const AcGeLineSeg2d& segment, double tol) {
  return Get2PIXAngle(segment.startPoint(), segment.endPoint(), tol);
}

double CXYPlaneAngleCal::Get2PIXAngle(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol) {
  return FullTurnAngle(p2.x - p1.x, p2.y - p1.y, tol);
}

double CXYPlaneAngleCal::Get2PIXAngle(const AcGePoint2d& p1, const AcGePoint2d& p2, double tol) {
  return FullTurnAngle(p2.x - p1.x, p2.y - p1.y, tol);
}

double CXYPlaneAngleCal::GetPIXAngle(const AcGeVector2d& direction, double tol) {
  return HalfTurnAngle(direction.x, direction.y, tol);
}

double CXYPlaneAngleCal::GetPIXAngle(const AcGeVector3d& direction, double tol) {
  return HalfTurnAngle(direction.x, direction.y, tol);
}

double CXYPlaneAngleCal::GetPIXAngle(const AcGeLineSeg3d& segment, double tol) {
  return GetPIXAngle(segment.startPoint(), segment.endPoint(), tol);
}

double CXYPlaneAngleCal::GetPIXAngle(const AcGeLineSeg2d& segment, double tol) {
  return GetPIXAngle(segment.startPoint(), segment.endPoint(), tol);
}

double CXYPlaneAngleCal::GetPIXAngle(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol) {
  return HalfTurnAngle(p2.x - p1.x, p2.y - p1.y, tol);
}

double CXYPlaneAngleCal::GetPIXAngle(const AcGePoint2d& p1, const AcGePoint2d& p2, double tol) {
  return HalfTurnAngle(p2.x - p1.x, p2.y - p1.y, tol);
}
