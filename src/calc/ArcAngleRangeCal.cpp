#include <quoin/calc/CArcAngleRangeCal.h>

#include <quoin/calc/CXYPlaneAngleCal.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// Radians. The snap of the spatial arc's end angles to the X axis.
constexpr double kArcAngleSnap = 1e-4;

/// A common piece of two ranges, from `start` counter-clockwise to `end`.
struct Piece {
  double start;
  double end;
  double Length() const { return end - start; }
};

/// The piece to report of two candidates: `preferred`, unless it is a sliver and `other` is longer.
std::optional<Piece> Prefer(std::optional<Piece> preferred, std::optional<Piece> other) {
  if (!preferred) return other;
  if (other && preferred->Length() <= CArcAngleRangeCal::kSliverAngle &&
      other->Length() > preferred->Length()) {
    return other;
  }
  return preferred;
}

/// Writes a piece of positive length into `start` and `end` and returns its length; otherwise the
/// no-overlap marker, the angles untouched.
double Report(const std::optional<Piece>& piece, double& start, double& end) {
  if (!piece || !(piece->end > piece->start)) return CArcAngleRangeCal::kNoOverlap;
  start = piece->start;
  end = piece->end;
  return piece->Length();
}

/// A closed arc sweeps a full turn; its two end angles coincide and say nothing of its range.
bool IsFullTurn(double startAng, double endAng) {
  return zrcommon::CompareDbl(endAng - startAng, kTwoPi) == 0;
}

}  // namespace

CArcAngleRangeCal::CArcAngleRangeCal(const AcGeCircArc2d& arc) {
  SetAngleRange(arc);
}

void CArcAngleRangeCal::Release() {
  if (!m_startAngs.isEmpty()) m_startAngs.setLogicalLength(0);
  if (!m_endAngs.isEmpty()) m_endAngs.setLogicalLength(0);
  m_dStartAng = 0.0;
  m_dEndAng = 0.0;
}

void CArcAngleRangeCal::SetAngleRange(double start, double end, bool clockwise) {
  StandardAngle(start);
  StandardAngle(end);
  if (clockwise) std::swap(start, end);
  SetAngle(start, end);
}

void CArcAngleRangeCal::SetAngleRange(const AcGeCircArc2d& arc) {
  if (IsFullTurn(arc.startAng(), arc.endAng())) {
    SetAngle(0.0, kTwoPi);
    return;
  }
  const double start = (arc.startPoint() - arc.center()).angle();
  const double end = (arc.endPoint() - arc.center()).angle();
  SetAngleRange(start, end, arc.isClockWise());
}

void CArcAngleRangeCal::SetAngleRange(const AcGeCircArc3d& arc) {
  if (IsFullTurn(arc.startAng(), arc.endAng())) {
    SetAngle(0.0, kTwoPi);
    return;
  }
  const double start = CXYPlaneAngleCal::Get2PIXAngle(arc.center(), arc.startPoint(), kArcAngleSnap);
  const double end = CXYPlaneAngleCal::Get2PIXAngle(arc.center(), arc.endPoint(), kArcAngleSnap);
  SetAngleRange(start, end, arc.normal().z < 0.0);
}

bool CArcAngleRangeCal::IsValid() const {
  return !m_startAngs.isEmpty();
}

bool CArcAngleRangeCal::IsInRange(double angle) const {
  StandardAngle(angle);
  for (int i = 0; i < m_startAngs.length(); ++i) {
    if (m_startAngs[i] <= angle && angle <= m_endAngs[i]) return true;
  }
  return false;
}

bool CArcAngleRangeCal::HasRepeatSeg(const CArcAngleRangeCal& other, double tol) const {
  double start = m_dStartAng;
  double end = m_dEndAng;
  return GetArcUnitedAngle(start, end, other.m_dStartAng, other.m_dEndAng, tol);
}

bool CArcAngleRangeCal::GetRepeatSeg(const CArcAngleRangeCal& other, double& start, double& end) const {
  start = m_dStartAng;
  end = m_dEndAng;
  return GetArcUnitedAngle(start, end, other.m_dStartAng, other.m_dEndAng, 0.0);
}

bool CArcAngleRangeCal::HasRepeatSeg(const AcGeCircArc2d& arc1, const AcGeCircArc2d& arc2, double tol) {
  return CArcAngleRangeCal(arc1).HasRepeatSeg(CArcAngleRangeCal(arc2), tol);
}

void CArcAngleRangeCal::StandardAngle(double& angle) {
  if (!std::isfinite(angle)) return;
  const double rest = std::fmod(angle, kTwoPi);  // exact, with the sign of `angle`
  if (rest < 0.0) {
    angle = rest + kTwoPi;
  } else if (rest == 0.0) {
    angle = angle > 0.0 ? kTwoPi : 0.0;
  } else {
    angle = rest;
  }
}

void CArcAngleRangeCal::StandardArcAng(double& start, double& end, bool clockwise) {
  if (clockwise) std::swap(start, end);
  StandardAngle(start);
  StandardAngle(end);
  if (start > end) end += kTwoPi;
}

bool CArcAngleRangeCal::IsSameAng(double a, double b, double tol) {
  StandardAngle(a);
  StandardAngle(b);
  const double difference = b - a;
  if (std::abs(difference) < tol) return true;
  const double acrossZero = difference < 0.0 ? difference + kTwoPi : kTwoPi - difference;
  return std::abs(acrossZero) < tol;
}

bool CArcAngleRangeCal::GetArcUnitedAngle(double& s1, double& e1, double s2, double e2, double tol) {
  if (s1 > e1) e1 += kTwoPi;
  if (s2 > e2) e2 += kTwoPi;
  return GetRepeatAng(s1, e1, s2, e2) > tol;
}

double CArcAngleRangeCal::GetRepeatAng(double& s1, double& e1, double s2, double e2) {
  double a1 = s1;
  double b1 = e1;
  double a2 = s2;
  double b2 = e2;
  StandardAngle(a1);
  StandardAngle(b1);
  StandardAngle(a2);
  StandardAngle(b2);
  const bool firstPassesZero = a1 > b1;
  const bool secondPassesZero = a2 > b2;

  if (firstPassesZero && secondPassesZero) {
    // Both hold angle 0, so they share the piece through it; at most one more piece is possible,
    // where one range's start lies before the other's end.
    const Piece throughZero{std::max(a1, a2), std::min(b1, b2) + kTwoPi};
    std::optional<Piece> beside;
    if (a2 < b1) beside = Piece{a2, b1};
    if (a1 < b2) beside = Piece{a1, b2};
    return Report(Prefer(throughZero, beside), s1, e1);
  }
  if (firstPassesZero) {
    const double length = GetRepeatAngOther(a2, b2, a1, b1);
    if (length > 0.0) {
      s1 = a2;
      e1 = b2;
    }
    return length;
  }
  if (secondPassesZero) {
    const double length = GetRepeatAngOther(a1, b1, a2, b2);
    if (length > 0.0) {
      s1 = a1;
      e1 = b1;
    }
    return length;
  }
  return Report(Piece{std::max(a1, a2), std::min(b1, b2)}, s1, e1);
}

void CArcAngleRangeCal::SetAngle(double start, double end) {
  Release();
  m_dStartAng = start;
  m_dEndAng = end;
  if (start > end) {
    m_startAngs.append(start);
    m_endAngs.append(kTwoPi);
    m_startAngs.append(0.0);
    m_endAngs.append(end);
    m_dEndAng += kTwoPi;
  } else {
    m_startAngs.append(start);
    m_endAngs.append(end);
  }
}

double CArcAngleRangeCal::GetRepeatAngOther(double& s, double& e, double ws, double we) {
  std::optional<Piece> beforeTurn;  // the overlap with [ws, 2pi]
  std::optional<Piece> afterTurn;   // the overlap with [0, we]
  if (e > ws) beforeTurn = Piece{std::max(s, ws), e};
  if (we > s) afterTurn = Piece{s, std::min(e, we)};
  return Report(Prefer(beforeTurn, afterTurn), s, e);
}
