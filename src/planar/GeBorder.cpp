// The border's value, its caches and the measures that follow from the bulge convention.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrFormat.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>

#include "planar/GeBorderMath.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using quoin::planar::DistanceXY;
using quoin::planar::FlatXY;
using quoin::planar::kHalfPi;
using quoin::planar::kPi;
using quoin::planar::kTwoPi;
using quoin::planar::Lift;
using quoin::planar::XY;

namespace {

bool IsFinite(const AcGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

/// A sweep this close to a whole turn is a full circle: no pair of ends can carry it.
constexpr double kFullTurnSlack = 1e-12;

/// The bulge of a circular sweep, or nothing for a full circle (or a sweep that is not finite).
std::optional<double> BulgeOfSweep(double sweep) {
  if (!std::isfinite(sweep) || sweep >= kTwoPi - kFullTurnSlack) return std::nullopt;
  // The bulge is the tangent of a quarter of the sweep: a half turn gives tan(pi/4) = 1, a quarter
  // turn tan(pi/8), about 0.414. Near a whole turn it grows without bound.
  return std::tan(sweep / 4.0);
}

}  // namespace

// ---- Construction, copy and ownership --------------------------------------------------------

CGeBorder::CGeBorder(const CGeBorder& other) noexcept
    : m_attachObj(other.m_attachObj),
      m_ptBegin(other.m_ptBegin),
      m_ptEnd(other.m_ptEnd),
      m_bulge(other.m_bulge),
      m_isMidLine(other.m_isMidLine),
      m_tag1(other.m_tag1),
      m_tag2(other.m_tag2) {}

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
    : m_ptBegin(begin), m_ptEnd(end), m_bulge(bulge) {}

// NOLINTNEXTLINE(bugprone-exception-escape): resetting the curve cache to std::monostate cannot throw
CGeBorder& CGeBorder::operator=(const CGeBorder& other) noexcept {
  m_ptBegin = other.m_ptBegin;
  m_ptEnd = other.m_ptEnd;
  m_bulge = other.m_bulge;
  // Besides the properties, this drops the cached curve and box, which still describe the old
  // geometry. The other border's caches are not taken over.
  CloneProp(other);
  return *this;
}

CGeBorder* CGeBorder::Clone() const {
  return ZrHeap::Track(new CGeBorder(*this));
}

// Takes over everything but the ends and the bulge, so `Split` can give each piece the properties
// of the whole border.
void CGeBorder::CloneProp(const CGeBorder& other) {
  m_attachObj = other.m_attachObj;
  m_isMidLine = other.m_isMidLine;
  m_tag1 = other.m_tag1;
  m_tag2 = other.m_tag2;
  ReleaseCurve();
}

// ---- Geometry setters --------------------------------------------------------------------------

void CGeBorder::SetPointBegin(const AcGePoint3d& begin) {
  m_ptBegin = begin;
  ReleaseCurve();
}

void CGeBorder::SetPointEnd(const AcGePoint3d& end) {
  m_ptEnd = end;
  ReleaseCurve();
}

void CGeBorder::SetBulge(double bulge) {
  m_bulge = bulge;
  ReleaseCurve();
}

void CGeBorder::Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  m_ptBegin = begin;
  m_ptEnd = end;
  m_bulge = bulge;
  ReleaseCurve();
}

// Swapping the ends alone would throw the arc to the other side of its chord. From (0,0) to (10,0)
// with bulge 1 the arc passes (5,-5); from (10,0) to (0,0) it needs bulge -1 to pass the same
// point.
void CGeBorder::Reverse() {
  std::swap(m_ptBegin, m_ptEnd);
  m_bulge = -m_bulge;
  ReleaseCurve();
}

// Coincident ends are what `IsNull` tests for. The attached object is left as it was.
void CGeBorder::SetNull() {
  m_ptBegin = AcGePoint3d::kOrigin;
  m_ptEnd = AcGePoint3d::kOrigin;
  m_bulge = 0.0;
  m_isMidLine = 1;
  m_tag1 = 0;
  m_tag2 = 0;
  ReleaseCurve();
}

void CGeBorder::TransformBy(const AcGeMatrix3d& m) {
  TransformBy(m, ZrGeFun::IsMirrorMatrix(m) ? 1 : 0);
}

void CGeBorder::TransformBy(const AcGeMatrix3d& m, int mirror) {
  m_ptBegin.transformBy(m);
  m_ptEnd.transformBy(m);
  // Moving, turning or scaling evenly leaves the sweep and so the bulge unchanged, but a mirror
  // reverses the turning sense. The caller's flag is taken as given, without a look at the matrix.
  if (mirror != 0) m_bulge = -m_bulge;
  ReleaseCurve();
}

int CGeBorder::SetFromCurve(const AcGeCurve2d* curve) {
  AcGePoint2d start;
  AcGePoint2d end;
  // Nothing is written before `Set`, so a return of 0 leaves the border as it was.
  if (curve == nullptr || !curve->hasStartPoint(start) || !curve->hasEndPoint(end)) return 0;
  if (curve->isKindOf(AcGe::kLineSeg2d)) {
    Set(Lift(start), Lift(end), 0.0);
    return 1;
  }
  if (!curve->isKindOf(AcGe::kCircArc2d)) return 0;
  const auto* arc = static_cast<const AcGeCircArc2d*>(curve);
  const std::optional<double> bulge = BulgeOfSweep(arc->endAng() - arc->startAng());
  if (!bulge) return 0;
  Set(Lift(start), Lift(end), arc->isClockWise() ? -*bulge : *bulge);
  return 1;
}

int CGeBorder::SetFromCurve(const AcGeCurve3d* curve) {
  AcGePoint3d start;
  AcGePoint3d end;
  if (curve == nullptr || !curve->hasStartPoint(start) || !curve->hasEndPoint(end)) return 0;
  if (curve->isKindOf(AcGe::kLineSeg3d)) {
    Set(start, end, 0.0);
    return 1;
  }
  if (!curve->isKindOf(AcGe::kCircArc3d)) return 0;
  const auto* arc = static_cast<const AcGeCircArc3d*>(curve);
  const AcGeVector3d normal = arc->normal();
  const bool up = normal.isEqualTo(AcGeVector3d::kZAxis);
  // A bulge describes an arc seen in XY, so only arcs whose plane is parallel to it can be taken
  // over.
  if (!up && !normal.isEqualTo(-AcGeVector3d::kZAxis)) return 0;
  const std::optional<double> bulge = BulgeOfSweep(arc->endAng() - arc->startAng());
  if (!bulge) return 0;
  // An arc about the downward axis runs clockwise when seen from above, hence the negative bulge.
  Set(start, end, up ? *bulge : -*bulge);
  return 1;
}

// ---- Tests ------------------------------------------------------------------------------------

int CGeBorder::IsNull() const {
  // The bulge plays no part: a border with coincident ends is null even if its bulge is not zero.
  return zrcommon::IsSamePt(m_ptBegin, m_ptEnd, kNullTolerance);
}

int CGeBorder::IsArc() const {
  return zrcommon::CompareDbl(m_bulge, 0.0) != 0 ? 1 : 0;
}

int CGeBorder::IsBulgeNeg() const {
  return zrcommon::CompareDbl(m_bulge, 0.0) == -1 ? 1 : 0;
}

// Direction does not matter, and neither do the attached object, the tags or the mid-line flag.
// `tol` applies to the ends only; the bulges are compared by `CompareDbl` without it.
int CGeBorder::IsEqual(const CGeBorder& other, double tol) const {
  if (zrcommon::IsSamePt(m_ptBegin, other.m_ptBegin, tol) &&
      zrcommon::IsSamePt(m_ptEnd, other.m_ptEnd, tol) && zrcommon::CompareDbl(m_bulge, other.m_bulge) == 0) {
    return 1;
  }
  // Run the other way, the same arc has the opposite bulge. Swapped ends with an equal bulge would
  // be the arc on the other side of the chord.
  if (zrcommon::IsSamePt(m_ptBegin, other.m_ptEnd, tol) &&
      zrcommon::IsSamePt(m_ptEnd, other.m_ptBegin, tol) &&
      zrcommon::CompareDbl(m_bulge, -other.m_bulge) == 0) {
    return 1;
  }
  return 0;
}

// ---- Curves --------------------------------------------------------------------------------

namespace {

/// The arc of the convention: counter-clockwise, from the end point to the begin point for a
/// negative bulge.
AcGeCircArc2d MakeArc(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  if (bulge > 0.0) return AcGeCircArc2d(XY(begin), XY(end), bulge, false);
  // The curve of a clockwise border therefore starts at the border's end point. Code that speaks
  // of the curve's start or end has to swap the two, as `IntersectSides` does.
  return AcGeCircArc2d(XY(end), XY(begin), -bulge, false);
}

}  // namespace

AcGeCurve2d* CGeBorder::CreateGeCurve2D() const {
  // A new object is made on each call, unlike the curve from `GetCurve`, which stays with the
  // border.
  if (IsArc() != 0) return ZrHeap::Track(new AcGeCircArc2d(MakeArc(m_ptBegin, m_ptEnd, m_bulge)));
  return ZrHeap::Track(new AcGeLineSeg2d(XY(m_ptBegin), XY(m_ptEnd)));
}

// A straight border is prolonged on the given side, while an arc with any side but none becomes
// its full circle. The result is null when the arc has no finite centre.
AcGeCurve2d* CGeBorder::CreateGeExtend(EXTENDSIDE side) const {
  if (IsArc() == 0) return ZrGeFun::GetLineExtend(CachedSegment(), side);
  if (side == kExtendSideNone) return CreateGeCurve2D();
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return nullptr;
  return ZrHeap::Track(new AcGeCircArc2d(XY(centre), ArcRadius()));
}

AcGeCurve3d* CGeBorder::CreateGeCurve3D() const {
  if (IsArc() == 0) return ZrHeap::Track(new AcGeLineSeg3d(m_ptBegin, m_ptEnd));
  // The arc's middle as third point settles on which side of the chord the arc lies, so the sign
  // of the bulge needs no separate handling.
  return ZrHeap::Track(new AcGeCircArc3d(m_ptBegin, GetPointLCent(), m_ptEnd));
}

// The curve is built on first use and belongs to the border. The pointer holds only until the
// geometry or the properties are next set, since that releases the curve.
const AcGeCurve2d* CGeBorder::GetCurve() const {
  // A released curve keeps its storage for the next one.
  if (m_curve == nullptr) m_curve = std::make_unique<CachedCurve>();
  if (std::holds_alternative<std::monostate>(*m_curve)) {
    if (IsArc() != 0) {
      m_curve->emplace<AcGeCircArc2d>(MakeArc(m_ptBegin, m_ptEnd, m_bulge));
    } else {
      m_curve->emplace<AcGeLineSeg2d>(XY(m_ptBegin), XY(m_ptEnd));
    }
  }
  if (const auto* arc = std::get_if<AcGeCircArc2d>(m_curve.get())) return arc;
  return std::get_if<AcGeLineSeg2d>(m_curve.get());
}

const AcGeLineSeg2d* CGeBorder::CachedSegment() const {
  // Called for its effect: it fills the cache that the next line reads. For an arc the result is
  // then null.
  GetCurve();
  return std::get_if<AcGeLineSeg2d>(m_curve.get());
}

const AcGeCircArc2d* CGeBorder::CachedArc() const {
  GetCurve();
  return std::get_if<AcGeCircArc2d>(m_curve.get());
}

// Must follow every change to the ends or the bulge, or `GetCurve` and `getGeomExtents` would go
// on answering for the old geometry. It drops both caches together.
void CGeBorder::ReleaseCurve() {
  if (m_curve != nullptr) m_curve->emplace<std::monostate>();
  m_hasExtents = false;
}

// ---- Measures ------------------------------------------------------------------------------

int CGeBorder::GetPointCent(AcGePoint3d& centre) const {
  // A straight border has no centre, and leaving here also keeps a zero bulge out of the division
  // below.
  if (IsArc() == 0) return 0;
  // The centre lies on the chord's perpendicular bisector, c (1 - b^2) / (4b) to the left of the
  // chord; with the left normal (-dy, dx) of length c the factor needs no division by c, so
  // coincident ends give their own point rather than NaN.
  const double dx = m_ptEnd.x - m_ptBegin.x;
  const double dy = m_ptEnd.y - m_ptBegin.y;
  // From (0,0) to (10,0) with bulge 0.5, k = 0.75 / 2 = 0.375 and the centre is (5, 3.75), giving
  // radius 6.25. With bulge 1, k = 0 and the centre is the chord's middle.
  const double k = (1.0 - m_bulge * m_bulge) / (4.0 * m_bulge);
  const AcGePoint3d found(m_ptBegin.x + 0.5 * dx - k * dy, m_ptBegin.y + 0.5 * dy + k * dx, 0.0);
  // A very small bulge can push the centre beyond what a double holds. `centre` then keeps the
  // caller's value and the border counts as having none.
  if (!IsFinite(found)) return 0;
  centre = found;
  return 1;
}

// Seen along this axis the border always turns counter-clockwise from begin to end, so angles
// measured about it are positive for either sign of the bulge. It has meaning for arcs only.
AcGeVector3d CGeBorder::TurnAxis() const {
  return m_bulge > 0.0 ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis;
}

double CGeBorder::ArcRadius() const {
  AcGePoint3d centre;
  if (GetPointCent(centre) == 0) return 0.0;
  return DistanceXY(m_ptBegin, centre);
}

int CGeBorder::GetRadius(double& r) const {
  // Set first, so `r` is 0 when there is no centre; the return value tells that case apart.
  r = 0.0;
  AcGePoint3d centre;
  const int found = GetPointCent(centre);
  if (found != 0) r = DistanceXY(m_ptBegin, centre);
  return found;
}

double CGeBorder::GetAngle() const {
  // The inverse of tan(sweep / 4), without sign: bulge 1 gives pi, and the result stays below a
  // whole turn.
  return IsArc() != 0 ? 4.0 * std::atan(std::abs(m_bulge)) : 0.0;
}

double CGeBorder::GetLength() const {
  if (IsArc() == 0) return m_ptBegin.distanceTo(m_ptEnd);
  AcGePoint3d centre;
  // Without a finite centre the arc is as good as straight, so the chord stands in for its length.
  if (GetPointCent(centre) == 0) return m_ptBegin.distanceTo(m_ptEnd);
  // Angle times radius, measured in XY: from (0,0) to (10,0) with bulge 1 that is pi * 5, about
  // 15.7. A height difference between the ends counts only for straight borders.
  return GetAngle() * DistanceXY(m_ptBegin, centre);
}

AcGePoint3d CGeBorder::GetPointLCent() const {
  const AcGeVector3d chord = m_ptEnd - m_ptBegin;
  if (IsArc() == 0) return m_ptBegin + chord * 0.5;
  // The arc's middle lies the sagitta b c / 2 from the chord's middle, on the right of the chord
  // for a positive bulge; (dy, -dx) is that right normal with length c. The z is that of the end
  // the arc leaves counter-clockwise.
  const double z = m_bulge >= 0.0 ? m_ptBegin.z : m_ptEnd.z;
  // From (0,0) to (10,0) with bulge 0.5 this gives (5, -2.5), below the chord; a negative bulge
  // gives the mirrored point above it.
  return {m_ptBegin.x + 0.5 * chord.x + 0.5 * m_bulge * chord.y,
          m_ptBegin.y + 0.5 * chord.y - 0.5 * m_bulge * chord.x, z};
}

AcGeVector3d CGeBorder::GetVectorLCent() const {
  // The unit direction of the chord, which for an arc is also the direction of travel at its
  // middle.
  return (m_ptEnd - m_ptBegin).normal();
}

AcGeVector3d CGeBorder::GetLeftVector() const {
  const AcGeVector3d v = GetVectorLCent();
  // The chord direction turned a quarter to the left in XY. Its z is dropped, so the vector is
  // shorter than 1 when the ends differ in height.
  return {-v.y, v.x, 0.0};
}

AcGeVector3d CGeBorder::GetDirectVct() const {
  return m_ptEnd - m_ptBegin;
}

CZrGeExtents CGeBorder::getGeomExtents() const {
  if (!m_hasExtents) {
    AcGePoint3d min;
    AcGePoint3d max;
    // The box is cached without any growth, so one stored box serves until `ReleaseCurve` marks it
    // stale.
    GetGeomExtents(min, max, 0.0);
    m_box = XYBox{min.x, min.y, max.x, max.y};
    m_hasExtents = true;
  }
  return CZrGeExtents(AcGePoint3d(m_box.minX, m_box.minY, 0.0), AcGePoint3d(m_box.maxX, m_box.maxY, 0.0));
}

// Starts from the box of the two ends. An arc can reach beyond it only where it passes the
// leftmost, rightmost, top or bottom point of its circle, so each of those is checked in turn.
void CGeBorder::GetGeomExtents(AcGePoint3d& min, AcGePoint3d& max, double grow) const {
  double minX = std::min(m_ptBegin.x, m_ptEnd.x);
  double maxX = std::max(m_ptBegin.x, m_ptEnd.x);
  double minY = std::min(m_ptBegin.y, m_ptEnd.y);
  double maxY = std::max(m_ptBegin.y, m_ptEnd.y);
  AcGePoint3d centre;
  if (IsArc() != 0 && GetPointCent(centre) != 0) {
    const double r = DistanceXY(centre, m_ptBegin);
    double from = zrcommon::GetAngleOnXY(FlatXY(centre, m_ptBegin));
    double to = zrcommon::GetAngleOnXY(FlatXY(centre, m_ptEnd));
    // A clockwise arc covers the same points as the counter-clockwise one from its end to its
    // begin, so one range test serves both.
    if (m_bulge < 0.0) std::swap(from, to);
    // The range may pass angle 0: from 270 to 90 degrees becomes 270 to 450. The test below
    // therefore tries each axis angle a turn later as well, and 0 is found as 360.
    if (from > to) to += kTwoPi;
    const auto reaches = [&](double axisAngle) {
      return (from <= axisAngle && axisAngle <= to) ||
             (from <= axisAngle + kTwoPi && axisAngle + kTwoPi <= to);
    };
    if (reaches(0.0)) maxX = centre.x + r;
    if (reaches(kPi)) minX = centre.x - r;
    if (reaches(kHalfPi)) maxY = centre.y + r;
    if (reaches(kPi + kHalfPi)) minY = centre.y - r;
  }
  min.set(minX - grow, minY - grow, 0.0);
  max.set(maxX + grow, maxY + grow, 0.0);
}

CString CGeBorder::ToCStr() const {
  return L"\n ptBegin=<" + ZrFormat::ToCStr(m_ptBegin) + L">" + L"\n ptEnd=<" + ZrFormat::ToCStr(m_ptEnd) +
         L">" + L"\n bulge=" + ZrFormat::ToCStr(m_bulge);
}

CString ZrFormat::ToCStr(const CGeBorder& border) {
  return border.ToCStr();
}
