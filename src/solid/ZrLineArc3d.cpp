/*
 * Holds one piece of a path, straight or a circular arc, as two ends and a bulge, and answers
 * intersection, distance and parameter queries on it. Set stores the three values and Regen
 * derives the segment or arc and the extents from them, so code that changes an end or the bulge
 * must refresh these too. m_bLine tells which of m_lineSeg and m_arc is current; the other may be
 * left from an earlier shape. Arc angles are measured about the Z axis, with the sign of the bulge
 * giving the direction of travel.
 */
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CXYPlaneAngleCal.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/solid/CZrLineArc3d.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// Bulges smaller than this in size make a straight piece.
constexpr double kStraightBulge = 1e-4;
/// Radians. Direction angles this close below a full turn count as 0.
constexpr double kAngleTolerance = 1e-4;

/// The turning sense about which an arc's angles are measured: +Z, or -Z for a negative bulge.
AcGeVector3d ReferenceNormal(double bulge) {
  // Measured about this normal, the angle from an arc's start grows along the arc whichever way it
  // runs, so parameters and sweeps come out positive.
  return bulge < 0 ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
}

AcGeTol PointTolerance(double tol) {
  AcGeTol result;
  result.setEqualPoint(tol);
  return result;
}

}  // namespace

CZrLineArc3d& CZrLineArc3d::operator=(const CZrLineArc3d& other) {
  if (this == &other) return *this;
  m_ptStart = other.m_ptStart;
  m_ptEnd = other.m_ptEnd;
  m_dBulge = other.m_dBulge;
  m_bLine = other.m_bLine;
  // Copies just the form in use. The target's other form keeps its old value, which the queries do
  // not read while m_bLine is as copied.
  if (m_bLine) {
    m_lineSeg = other.m_lineSeg;
    m_nXYZ = other.m_nXYZ;
  } else {
    m_arc = other.m_arc;
  }
  m_extents = other.m_extents;
  return *this;
}

bool CZrLineArc3d::IsLineArc(double bulge) {
  // A bulge is the tangent of a quarter of the sweep, so the arc's middle stands off its chord by
  // bulge times half the chord: at 0.0001 that is 0.05 on a chord of 1000.
  return std::abs(bulge) < kStraightBulge;
}

void CZrLineArc3d::SetLine(const AcGePoint3d& start, const AcGePoint3d& end) {
  Set(start, end, 0.0);
}

void CZrLineArc3d::Set(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  m_ptStart = start;
  m_ptEnd = end;
  m_dBulge = bulge;
  Regen();
}

void CZrLineArc3d::Set(const CGeBorder& border) {
  Set(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge());
}

void CZrLineArc3d::Regen() {
  // An arc needs two distinct ends to stand on; without them the piece is a point.
  m_bLine = IsLineArc(m_dBulge) || m_ptStart.isEqualTo(m_ptEnd);
  if (m_bLine) {
    ResetLineAndExtents();
    return;
  }
  const CGeBorder border(m_ptStart, m_ptEnd, m_dBulge);
  m_arc.set(m_ptStart, border.GetPointLCent(), m_ptEnd);
  RegenArcExtents();
}

// The ends alone can miss the arc's furthest reach. A half circle from (1, 0) to (-1, 0) with
// bulge 1 has both ends at y = 0, and the Y line through its centre adds (0, 1).
void CZrLineArc3d::RegenArcExtents() {
  CZrGeExtents box;
  box.addPoint(m_ptStart);
  box.addPoint(m_ptEnd);
  AddArcExtents(AcGeVector3d::kXAxis, box);
  AddArcExtents(AcGeVector3d::kYAxis, box);
  m_extents = box;
}

void CZrLineArc3d::ResetLineAndExtents() {
  CZrGeExtents box;
  box.addPoint(m_ptStart);
  box.addPoint(m_ptEnd);
  m_extents = box;
  m_lineSeg.set(m_ptStart, m_ptEnd);
  m_nXYZ = static_cast<int>(CGeoBaseCalculate::GetXYZ(m_ptStart, m_ptEnd));
}

void CZrLineArc3d::AddArcExtents(const AcGeVector3d& direction, CZrGeExtents& box) const {
  const AcGeLine3d line(m_arc.center(), direction);
  int count = 0;
  AcGePoint3d points[2];
  if (!m_arc.intersectWith(line, count, points[0], points[1])) return;
  for (int i = 0; i < count && i < 2; ++i) box.addPoint(AcGePoint3d(points[i].x, points[i].y, 0.0));
}

// On success p1 is set, and p2 counts only when count is 2; two straight pieces give at most one
// point. After a miss count is 0, whatever the geometry call left in it.
bool CZrLineArc3d::IntersectWith(const CZrLineArc3d& other, const AcGeTol& tol, int& count, AcGePoint3d& p1,
                                 AcGePoint3d& p2) const {
  count = 0;
  bool met = false;
  if (m_bLine && other.m_bLine) {
    met = m_lineSeg.intersectWith(other.m_lineSeg, p1, tol);
    if (met) count = 1;
  } else if (m_bLine) {
    met = other.m_arc.intersectWith(m_lineSeg, count, p1, p2, tol);
  } else if (other.m_bLine) {
    met = m_arc.intersectWith(other.m_lineSeg, count, p1, p2, tol);
  } else {
    met = other.m_arc.intersectWith(m_arc, count, p1, p2, tol);
  }
  if (!met) count = 0;
  return met && count > 0;
}

bool CZrLineArc3d::IntersectWith(const AcGePlane& plane, const AcGeTol& tol, int& count, AcGePoint3d& p1,
                                 AcGePoint3d& p2) const {
  count = 0;
  if (m_bLine) {
    if (!m_lineSeg.intersectWith(plane, p1, tol)) return false;
    count = 1;
    return true;
  }
  if (!m_arc.intersectWith(plane, count, p1, p2, tol)) count = 0;
  return count > 0;
}

// Straight pieces count as endless lines and arcs as whole circles, so the points found may lie
// off both pieces.
bool CZrLineArc3d::ExtendIntersectWith(const CZrLineArc3d& other, const AcGeTol& tol, int& count,
                                       AcGePoint3d& p1, AcGePoint3d& p2) const {
  count = 0;
  bool met = false;
  if (m_bLine && other.m_bLine) {
    met = AcGeLine3d(m_ptStart, m_ptEnd).intersectWith(AcGeLine3d(other.m_ptStart, other.m_ptEnd), p1, tol);
    if (met) count = 1;
  } else {
    const auto circleOf = [](const CZrLineArc3d& piece) {
      return AcGeCircArc3d(piece.m_arc.center(), AcGeVector3d::kZAxis, piece.m_arc.radius());
    };
    if (m_bLine) {
      met = circleOf(other).intersectWith(AcGeLine3d(m_ptStart, m_ptEnd), count, p1, p2, tol);
    } else if (other.m_bLine) {
      met = circleOf(*this).intersectWith(AcGeLine3d(other.m_ptStart, other.m_ptEnd), count, p1, p2, tol);
    } else {
      met = circleOf(other).intersectWith(circleOf(*this), count, p1, p2, tol);
    }
  }
  if (!met) count = 0;
  return met && count > 0;
}

double CZrLineArc3d::DistanceTo(const AcGePoint3d& point) const {
  return m_bLine ? m_lineSeg.distanceTo(point) : m_arc.distanceTo(point);
}

AcGePoint3d CZrLineArc3d::ClosePointTo(const AcGePoint3d& point) const {
  return m_bLine ? m_lineSeg.closestPointTo(point) : m_arc.closestPointTo(point);
}

// Lengthens the piece by d at each end, measured along the arc for an arc; a negative d shortens
// it.
void CZrLineArc3d::Extend(double d) {
  if (m_bLine) {
    const AcGeVector3d along = (m_ptEnd - m_ptStart).normal();
    m_ptStart -= along * d;
    m_ptEnd += along * d;
    ResetLineAndExtents();
    return;
  }
  const AcGePoint3d centre = m_arc.center();
  const double radius = m_arc.radius();
  if (!(radius > 0)) return;
  const double startAngle = CXYPlaneAngleCal::Get2PIXAngle(m_ptStart - centre, kAngleTolerance);
  const double endAngle = CXYPlaneAngleCal::Get2PIXAngle(m_ptEnd - centre, kAngleTolerance);
  // The arc's range counter-clockwise about +Z, whichever way it runs.
  double from = m_dBulge > 0 ? startAngle : endAngle;
  double to = m_dBulge > 0 ? endAngle : startAngle;
  // Keeps the range rising across angle 0: from 350 to 10 degrees becomes 350 to 370.
  if (from > to) to += kTwoPi;
  from -= d / radius;
  to += d / radius;
  const double sweep = to - from;
  // A negative d that uses up the whole arc leaves the piece unchanged.
  if (sweep <= 0) return;
  // A whole circle goes straight into m_arc, because the tangent of a quarter sweep has no finite
  // value at a full turn.
  if (sweep >= kTwoPi) {
    m_arc.set(centre, m_arc.normal(), radius);
    m_extents.set(AcGePoint3d(centre.x - radius, centre.y - radius, 0.0),
                  AcGePoint3d(centre.x + radius, centre.y + radius, 0.0));
    m_dBulge = 1.0;
    return;
  }
  // With radius 10, a quarter arc and d = 1, the range 0 to 1.571 becomes -0.1 to 1.671, and the
  // bulge rises from 0.414 to about 0.474.
  const double bulge = std::tan(sweep / 4);
  AcGeVector3d first(radius, 0.0, 0.0);
  AcGeVector3d last(radius, 0.0, 0.0);
  first.rotateBy(from, AcGeVector3d::kZAxis);
  last.rotateBy(to, AcGeVector3d::kZAxis);
  // The range was ordered counter-clockwise, so a negative bulge takes its start from the upper
  // end to keep its direction.
  if (m_dBulge > 0) {
    Set(centre + first, centre + last, bulge);
  } else {
    Set(centre + last, centre + first, -bulge);
  }
}

int CZrLineArc3d::IsPtOn(const AcGePoint3d& point, double tol) const {
  // The ends are tested by plain distance first, so a point slightly past an end still counts as
  // on the piece.
  if (m_ptStart.distanceTo(point) < tol || m_ptEnd.distanceTo(point) < tol) return 1;
  const AcGeTol within = PointTolerance(tol);
  return (m_bLine ? m_lineSeg.isOn(point, within) : m_arc.isOn(point, within)) ? 1 : 0;
}

// Gives the point's place as a fraction from 0 at the start to 1 at the end, by length or by swept
// angle. When the point is off the piece it returns 0 and leaves param untouched.
int CZrLineArc3d::GetParamAtPoint(AcGePoint3d point, double& param) const {
  if (IsPtOn(point, kOnTolerance) == 0) return 0;
  if (m_bLine) {
    const double length = m_ptStart.distanceTo(m_ptEnd);
    param = length > 0 ? std::min(m_ptStart.distanceTo(point) / length, 1.0) : 0.0;
    return 1;
  }
  const AcGePoint3d centre = m_arc.center();
  const AcGeVector3d reference = ReferenceNormal(m_dBulge);
  const AcGeVector3d fromStart = m_ptStart - centre;
  const double atPoint = fromStart.angleTo(point - centre, reference);
  const double atEnd = fromStart.angleTo(m_ptEnd - centre, reference);
  // Without a positive sweep there is nothing to divide by, so the point counts as the start.
  if (!(atEnd > 0)) {
    param = 0.0;
    return 1;
  }
  param = atPoint / atEnd;
  // A point on the gap goes to the nearer end: past the gap's middle it lies before the start.
  const double gapMiddle = std::numbers::pi / atEnd + 0.5;
  // For a quarter arc the gap's middle is at 2.5. A point just before the start measures nearly a
  // full turn, about 4, and becomes 0; one just past the end, at 1.01, becomes 1.
  if (param > gapMiddle) {
    param = 0.0;
  } else if (param > 1.0) {
    param = 1.0;
  }
  return 1;
}

// Cuts the piece down to the stretch between two points. A straight piece takes them unchecked and
// in the order given; an arc needs both on it, or it returns 0 and stays as it was.
int CZrLineArc3d::ResignInTrack(AcGePoint3d p1, AcGePoint3d p2) {
  if (m_bLine) {
    Set(p1, p2, 0.0);
    return 1;
  }
  double t1 = 0.0;
  double t2 = 0.0;
  if (GetParamAtPoint(p1, t1) == 0 || GetParamAtPoint(p2, t2) == 0) return 0;
  // Puts the points in the arc's own order, so the sweep below covers the stretch between them and
  // not the rest of the circle.
  if (t1 > t2) std::swap(p1, p2);
  const AcGePoint3d centre = m_arc.center();
  const double sweep = (p1 - centre).angleTo(p2 - centre, ReferenceNormal(m_dBulge));
  const double bulge = std::tan(sweep / 4);
  // The sweep is measured as positive, so the sign goes back on here: half of an arc with bulge -1
  // sweeps a quarter turn and gets -0.414.
  Set(p1, p2, m_dBulge < 0 ? -bulge : bulge);
  return 1;
}
