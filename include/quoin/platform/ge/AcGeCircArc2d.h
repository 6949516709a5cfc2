// The planar circular arc.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeCurve2d.h>
#include <quoin/platform/ge/AcGeVector2d.h>

class AcGeLinearEnt2d;

/// A circular arc about `center`. Its parameter is an angle measured from `refVec` in the arc's own
/// sense, counter-clockwise unless `isClockWise`, and runs from `startAng` up to `endAng`: the
/// sweep endAng - startAng lies in [0, 2pi], and 2pi is the full circle. An arc built from points
/// starts and ends exactly at them. A radius of 0 makes the arc a point at its centre, which meets
/// nothing.
class QUOIN_API AcGeCircArc2d : public AcGeCurve2d {
 public:
  /// The unit circle about the origin.
  AcGeCircArc2d();
  /// The full circle, counter-clockwise from the X axis.
  AcGeCircArc2d(const AcGePoint2d& center, double radius);
  AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                const AcGeVector2d& refVec = AcGeVector2d(1.0, 0.0), bool isClockWise = false);
  /// The arc from `startPoint` through `point` to `endPoint`.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  /// The arc from `startPoint` to `endPoint` with `bulge`: with `bulgeFlag` false the bulge is
  /// tan(sweep / 4), counter-clockwise when positive, clockwise when negative, the major arc above
  /// 1 in size; with `bulgeFlag` true it is the height of the arc's middle over the chord,
  /// signed as the bulge would be. Angles are measured from the X axis.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag);

  AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
  AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                     const AcGeVector2d& refVec = AcGeVector2d(1.0, 0.0), bool isClockWise = false);
  /// Three points on a line, or two of them equal, give the point arc at `startPoint`.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  /// A zero chord gives the point arc at `startPoint`; a zero bulge, or one so large that the
  /// circle is not finite, the point arc at the middle of the chord.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                     bool bulgeFlag);

  /// Where this arc meets `line`, ordered along the line. Both bounds are widened by
  /// tol.equalPoint() as a length. A tangent, or a miss within equalPoint, gives one point; a
  /// secant gives two, however shallow; when the carriers give no point within both bounds, an
  /// end lying on the other curve within the tolerance is the one point. `numInt` is always set;
  /// the points only as far as it counts.
  bool intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& point1, AcGePoint2d& point2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  /// Where this arc meets `arc`, ordered counter-clockwise from this arc's start, by the rules of
  /// the linear form. Concentric arcs (centres within equalPoint) give false.
  bool intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& point1, AcGePoint2d& point2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint2d center() const { return m_center; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  AcGeVector2d refVec() const { return m_refVec; }
  bool isClockWise() const { return m_clockWise; }
  AcGePoint2d startPoint() const { return m_start; }
  AcGePoint2d endPoint() const { return m_end; }

  /// Moves the arc, end points included.
  AcGeCircArc2d& setCenter(const AcGePoint2d& center);
  /// The setters below keep the angles and recompute the end points from them.
  AcGeCircArc2d& setRadius(double radius);
  AcGeCircArc2d& setAngles(double startAng, double endAng);
  AcGeCircArc2d& setRefVec(const AcGeVector2d& refVec);

  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }

 private:
  AcGePoint2d nearestPoint(const AcGePoint2d& point) const override;
  double distanceFrom(const AcGePoint2d& point) const override;
  double parameterOf(const AcGePoint2d& point) const override;
  AcGePoint2d pointAt(double param) const override;
  bool startOf(AcGePoint2d& point) const override;
  bool endOf(AcGePoint2d& point) const override;
  void applyTransform(const AcGeMatrix2d& m) override;
  AcGePoint2d referencePoint() const override { return m_start; }
  double magnitude() const override;

  /// The point at `angle` on the circle, without the exact ends.
  AcGePoint2d circlePoint(double angle) const;
  /// Recomputes both end points from the angles.
  void placeEnds();

  AcGePoint2d m_center;
  double m_radius = 1.0;
  AcGeVector2d m_refVec{1.0, 0.0};
  double m_startAng = 0.0;
  double m_endAng = 0.0;
  bool m_clockWise = false;
  AcGePoint2d m_start;
  AcGePoint2d m_end;
};
