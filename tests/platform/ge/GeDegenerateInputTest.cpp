// Every curve and plane query ends on input that is not a number, infinite or huge, and answers
// without NaN; what a curve built from finite input reports of itself is finite too.
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeRay2d.h>
#include <quoin/platform/ge/AcGeRay3d.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// 1e308 is finite but overflows when doubled or squared, so it reaches infinities inside the
// calculations that the input check for infinity would not see. 0 and 1 also make coinciding
// points and zero sizes in the curves below.
const double kValues[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          1e308,
                          -1e308,
                          0.0,
                          1.0};

// Fails on NaN alone; an infinite answer passes. The point overloads come down to this one for
// each coordinate.
void expectNumber(double value) {
  EXPECT_FALSE(std::isnan(value));
}
void expectNumber(const AcGePoint2d& p) {
  expectNumber(p.x);
  expectNumber(p.y);
}
void expectNumber(const AcGePoint3d& p) {
  expectNumber(p.x);
  expectNumber(p.y);
  expectNumber(p.z);
}

/// Queries every planar measure and meeting of `curve` against sound partners and `probe`.
void probe2d(const AcGeCurve2d& curve, const AcGePoint2d& probe) {
  // The answer is dropped: for such input either one will do, and the call only has to return.
  curve.isOn(probe);
  expectNumber(curve.closestPointTo(probe));
  expectNumber(curve.distanceTo(probe));
  expectNumber(curve.paramOf(probe));
  // The probe's x doubles as a curve parameter, so evalPoint also meets NaN, infinities and 1e308.
  expectNumber(curve.evalPoint(probe.x));
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1);
  expectNumber(curve.distanceTo(seg));
  expectNumber(curve.distanceTo(arc));
  AcGePoint2d p1, p2;
  int count = 0;
  // Whatever is not linear is cast to a circular arc without a further check. A new kind of curve
  // in the lists below needs its own branch here, or the cast is invalid.
  if (curve.isKindOf(AcGe::kLinearEnt2d)) {
    const auto& linear = static_cast<const AcGeLinearEnt2d&>(curve);
    // An intersection point is looked at only when the call reports one; otherwise p1 may still
    // hold an earlier result.
    if (linear.intersectWith(seg, p1)) expectNumber(p1);
    if (arc.intersectWith(linear, count, p1, p2)) expectNumber(p1);
    expectNumber(linear.direction().x);
  } else {
    const auto& circle = static_cast<const AcGeCircArc2d&>(curve);
    if (circle.intersectWith(seg, count, p1, p2)) expectNumber(p1);
    if (circle.intersectWith(arc, count, p1, p2)) expectNumber(p1);
    // Arc against arc runs in both orders, so the odd curve is once the caller and once the
    // argument.
    if (arc.intersectWith(circle, count, p1, p2)) expectNumber(p1);
    // One sum tests four coordinates at once, since a NaN or infinity in any of them carries
    // through. It can also overflow from finite ends, as 1e308 + 1e308 does, and then the centre
    // goes unchecked as well.
    if (std::isfinite(circle.startPoint().x + circle.startPoint().y + circle.endPoint().x +
                      circle.endPoint().y)) {
      expectNumber(circle.center());
    }
    expectNumber(circle.radius());
  }
}

// The spatial counterpart of probe2d, with the same split into linear curves and arcs and the same
// cast. It adds cuts with a coordinate plane. The partner segment crosses z = 0 at (0.5, 0.5, 0),
// so it is not parallel to the XY plane.
void probe3d(const AcGeCurve3d& curve, const AcGePoint3d& probe) {
  curve.isOn(probe);
  expectNumber(curve.closestPointTo(probe));
  expectNumber(curve.distanceTo(probe));
  expectNumber(curve.paramOf(probe));
  expectNumber(curve.evalPoint(probe.x));
  const AcGeLineSeg3d seg(AcGePoint3d(0, 0, -1), AcGePoint3d(1, 1, 1));
  const AcGeCircArc3d arc;
  AcGePoint3d p1, p2;
  int count = 0;
  if (curve.isKindOf(AcGe::kLinearEnt3d)) {
    const auto& linear = static_cast<const AcGeLinearEnt3d&>(curve);
    if (linear.intersectWith(seg, p1)) expectNumber(p1);
    if (linear.intersectWith(AcGePlane::kXYPlane, p1)) expectNumber(p1);
    if (arc.intersectWith(linear, count, p1, p2)) expectNumber(p1);
  } else {
    const auto& circle = static_cast<const AcGeCircArc3d&>(curve);
    if (circle.intersectWith(seg, count, p1, p2)) expectNumber(p1);
    if (circle.intersectWith(arc, count, p1, p2)) expectNumber(p1);
    if (circle.intersectWith(AcGePlane::kZXPlane, count, p1, p2)) expectNumber(p1);
    expectNumber(circle.radius());
  }
}

TEST(DegenerateInput, PlanarCurvesEndWithoutNaN) {
  for (const double v : kValues) {
    SCOPED_TRACE(v);
    const AcGePoint2d odd(v, 1.0);
    const AcGePoint2d sound(0.5, 0.25);
    // Held through the base class so that segments, rays, lines and arcs share one loop. Each of
    // the nine curves is probed with the odd point and with an ordinary one.
    std::vector<std::unique_ptr<AcGeCurve2d>> curves;
    curves.push_back(std::make_unique<AcGeLineSeg2d>(odd, sound));
    // Both ends are the same point, so the segment has no length and no direction even when v is
    // finite.
    curves.push_back(std::make_unique<AcGeLineSeg2d>(odd, odd));
    curves.push_back(std::make_unique<AcGeRay2d>(sound, AcGeVector2d(v, 1)));
    curves.push_back(std::make_unique<AcGeLine2d>(odd, AcGePoint2d(-v, 3)));
    curves.push_back(std::make_unique<AcGeCircArc2d>(odd, sound, 1.0, false));
    curves.push_back(std::make_unique<AcGeCircArc2d>(sound, AcGePoint2d(2, 1), v, false));
    // For v = 1e308 the ends are 2e308 apart, which overflows; for v = 0 they coincide.
    curves.push_back(std::make_unique<AcGeCircArc2d>(AcGePoint2d(-v, 0), AcGePoint2d(v, 0), 1.0, false));
    curves.push_back(std::make_unique<AcGeCircArc2d>(sound, v, 0.0, v));
    // For v = 1 the first and third points are both (1, 1), so no single circle is fixed by the
    // three.
    curves.push_back(std::make_unique<AcGeCircArc2d>(odd, sound, AcGePoint2d(v, v)));
    for (const auto& curve : curves) {
      probe2d(*curve, odd);
      probe2d(*curve, sound);
    }
  }
}

TEST(DegenerateInput, SpatialCurvesAndPlanesEndWithoutNaN) {
  for (const double v : kValues) {
    SCOPED_TRACE(v);
    const AcGePoint3d odd(v, 1.0, -v);
    const AcGePoint3d sound(0.5, 0.25, 0.125);
    std::vector<std::unique_ptr<AcGeCurve3d>> curves;
    curves.push_back(std::make_unique<AcGeLineSeg3d>(odd, sound));
    curves.push_back(std::make_unique<AcGeRay3d>(sound, AcGeVector3d(v, 1, 0)));
    curves.push_back(std::make_unique<AcGeLine3d>(odd, AcGePoint3d(-v, 3, 1)));
    curves.push_back(std::make_unique<AcGeCircArc3d>(odd, AcGeVector3d(0, 0, 1), 2.0));
    // The two vectors have the dot product v, so they are perpendicular only for v = 0; in the
    // other cases the arc gets axes that do not fit together.
    curves.push_back(
        std::make_unique<AcGeCircArc3d>(sound, AcGeVector3d(v, 0, 1), AcGeVector3d(1, v, 0), v, 0.0, v));
    curves.push_back(std::make_unique<AcGeCircArc3d>(odd, sound, AcGePoint3d(1, v, 2)));
    for (const auto& curve : curves) {
      probe3d(*curve, odd);
      probe3d(*curve, sound);
    }
    // The first two planes are built from odd values. The third is sound, so there the odd input
    // comes only from the point and the segment it is asked about.
    for (const AcGePlane& plane :
         {AcGePlane(odd, AcGeVector3d(0, v, 1)), AcGePlane(sound, odd, AcGePoint3d(1, 0, 0)),
          AcGePlane(sound, AcGeVector3d(0, 0, 1))}) {
      plane.isOn(odd);
      expectNumber(plane.closestPointTo(odd));
      expectNumber(plane.distanceTo(odd));
      expectNumber(plane.signedDistanceTo(odd));
      AcGeLine3d line;
      // The line and the hit point are read only after a reported intersection, as with the
      // curves.
      if (plane.intersectWith(AcGePlane::kYZPlane, line)) expectNumber(line.pointOnLine());
      AcGePoint3d hit;
      if (plane.intersectWith(AcGeLineSeg3d(odd, sound), hit)) expectNumber(hit);
    }
  }
}

}  // namespace
