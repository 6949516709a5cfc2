// The spatial circular arc.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeCurve3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGeLinearEnt3d;
class AcGePlanarEnt;

/// A circular arc in the plane through `center` with the unit `normal`. It runs counter-clockwise
/// about the normal; its parameter is the angle from the unit `refVec`, which lies in the plane,
/// and runs from `startAng` up to `endAng`: the sweep endAng - startAng lies in [0, 2pi], and 2pi
/// is the full circle. An arc built from points starts and ends exactly at them. A radius of 0
/// makes the arc a point at its centre, which meets nothing.
class QUOIN_API AcGeCircArc3d : public AcGeCurve3d {
 public:
  /// The unit circle about the origin in the XY plane, counter-clockwise about +Z from +X.
  AcGeCircArc3d();
  /// The full circle; its reference vector is the X axis for the normal +Z.
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                double radius, double startAng, double endAng);
  /// The arc from `startPoint` through `point` to `endPoint`, in that order.
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  /// A zero normal is taken as +Z; `refVec` is made perpendicular to the normal, and replaced by
  /// a perpendicular of the normal's own when it has no direction left.
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                     double radius, double startAng, double endAng);
  /// Three points on a line, or two of them equal, give the point arc at `startPoint`.
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);

  /// Where this arc meets `line`, ordered along the line. A line in the arc's plane (parallel
  /// within tol.equalVector() and within equalPoint of it) meets it by the rules of the planar
  /// arc; another only where it crosses the plane. Bounds are widened by equalPoint as a length;
  /// when nothing else meets, an end lying on the other curve within the tolerance is the one
  /// point. `numInt` is always set; the points only as far as it counts.
  bool intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& point1, AcGePoint3d& point2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  /// Where this arc meets `arc`, ordered counter-clockwise about this arc's normal from its start.
  /// Coplanar arcs meet as planar ones (concentric ones not at all); arcs in other planes where
  /// the circle of `arc` crosses this arc's plane.
  bool intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& point1, AcGePoint3d& point2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  /// Where this arc crosses `plane`, ordered from its start; the points lie on the arc. An arc
  /// parallel to the plane, lying in it included, gives false.
  bool intersectWith(const AcGePlanarEnt& plane, int& numInt, AcGePoint3d& point1, AcGePoint3d& point2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint3d center() const { return m_center; }
  AcGeVector3d normal() const { return m_normal; }
  AcGeVector3d refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  AcGePoint3d startPoint() const { return m_start; }
  AcGePoint3d endPoint() const { return m_end; }

  /// Moves the arc, end points included.
  AcGeCircArc3d& setCenter(const AcGePoint3d& center);
  /// The setters below keep the angles and recompute the end points from them.
  AcGeCircArc3d& setRadius(double radius);
  AcGeCircArc3d& setAngles(double startAng, double endAng);
  AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);

  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }

 private:
  AcGePoint3d nearestPoint(const AcGePoint3d& point) const override;
  double distanceFrom(const AcGePoint3d& point) const override;
  double parameterOf(const AcGePoint3d& point) const override;
  AcGePoint3d pointAt(double param) const override;
  bool startOf(AcGePoint3d& point) const override;
  bool endOf(AcGePoint3d& point) const override;
  void applyTransform(const AcGeMatrix3d& m) override;
  AcGePoint3d referencePoint() const override { return m_start; }
  double magnitude() const override;

  AcGePoint3d circlePoint(double angle) const;
  void placeEnds();

  AcGePoint3d m_center;
  AcGeVector3d m_normal{0.0, 0.0, 1.0};
  AcGeVector3d m_refVec{1.0, 0.0, 0.0};
  double m_radius = 1.0;
  double m_startAng = 0.0;
  double m_endAng = 0.0;
  AcGePoint3d m_start;
  AcGePoint3d m_end;
};
