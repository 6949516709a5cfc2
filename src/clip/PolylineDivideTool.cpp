// Arc flattening: chord counts from the settings, and the division of polylines and borders.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <algorithm>
#include <cmath>
#include <numbers>

int CPolylineDivideTool::s_ArcMinDivideNum = 3;
int CPolylineDivideTool::s_ArcMaxDivideNum = 100;
double CPolylineDivideTool::s_everyMaxAngle = 0.17453292519943295;
double CPolylineDivideTool::s_everyMaxLength = 200.0;

namespace {

/// Below this bulge magnitude a segment is straight.
constexpr double kLeastArcBulge = 1e-4;
/// A chord count this close above a whole number rounds down to it.
constexpr double kCountSlack = 0.001;
/// Drawing units, per axis. An open list whose ends lie this close is a closed loop.
constexpr double kClosingDistance = 0.1;

/// `s_everyMaxAngle` replaced for the lifetime of the object.
class MaxAngleOverride {
 public:
  MaxAngleOverride(double& setting, double angle) : m_setting(setting), m_saved(setting) {
    m_setting = angle;
  }
  MaxAngleOverride(const MaxAngleOverride&) = delete;
  MaxAngleOverride& operator=(const MaxAngleOverride&) = delete;
  ~MaxAngleOverride() { m_setting = m_saved; }

 private:
  double& m_setting;
  double m_saved;
};

bool EndsCoincide(const AcGePoint3d& a, const AcGePoint3d& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

/// The points of one border at parameters along it, each exactly as `CGeBorder::GetPointAtParam`
/// gives it: an arc's begin turned about its centre, the arc's sweep times the parameter, about
/// +Z for a positive bulge and -Z otherwise. The centre, the sweep and the axis are the same for
/// every point of an arc, so they are worked out once.
class BorderPoints {
 public:
  explicit BorderPoints(const CGeBorder& border)
      : m_border(border), m_arc(border.IsArc() != 0), m_sweep(border.GetAngle()) {
    m_hasCentre = m_arc && border.GetPointCent(m_centre) != 0;
    m_axis = border.GetBulge() > 0.0 ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis;
  }

  /// The point at `t`; false where the border has none.
  bool At(double t, AcGePoint3d& point) const {
    if (!(t >= 0.0 && t <= 1.0)) return false;
    if (zrcommon::CompareDbl(t, 0.0) == 0) {
      point = m_border.GetPointBegin();
      return true;
    }
    if (zrcommon::CompareDbl(t, 1.0) == 0) {
      point = m_border.GetPointEnd();
      return true;
    }
    if (!m_arc) return m_border.GetPointAtParam(t, point) != 0;
    if (!m_hasCentre) return false;
    point = m_border.GetPointBegin();
    point.rotateBy(m_sweep * t, m_axis, m_centre);
    return true;
  }

 private:
  const CGeBorder& m_border;
  bool m_arc;
  double m_sweep;
  bool m_hasCentre = false;
  AcGePoint3d m_centre;
  AcGeVector3d m_axis;
};

}  // namespace

// ---- Chord counts ------------------------------------------------------------------------------

int CPolylineDivideTool::GetArcToLineNumber(double sweep, double radius) {
  double step = s_everyMaxAngle;
  if (radius * step > s_everyMaxLength) step = s_everyMaxLength / radius;
  const double count = sweep / step;
  if (count < s_ArcMinDivideNum) return s_ArcMinDivideNum;
  // A step of 0 makes the count infinite: the most count holds before any cast.
  if (!(count < s_ArcMaxDivideNum)) return s_ArcMaxDivideNum;
  const int whole = static_cast<int>(count);
  const int rounded = count - whole < kCountSlack ? whole : whole + 1;
  return std::min(rounded, s_ArcMaxDivideNum);
}

int CPolylineDivideTool::GetArcToLineNumber(const AcGeCircArc2d& arc) {
  return GetArcToLineNumber(std::abs(arc.endAng() - arc.startAng()), arc.radius());
}

int CPolylineDivideTool::GetArcToLineNumber(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  const double sweep = 4 * std::atan(std::abs(bulge));
  const double halfChord = std::hypot(end.x - start.x, end.y - start.y) / 2;
  const double halfSine = std::sin(sweep / 2);
  const double radius = halfSine > 0 ? halfChord / halfSine : 0.0;
  return GetArcToLineNumber(sweep, radius);
}

int CPolylineDivideTool::GetArcToLineNumber(const AcGeCircArc3d& arc) {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  double sweep = kFullTurn;
  if (arc.endAng() - arc.startAng() < kFullTurn) {
    sweep = (arc.startPoint() - arc.center()).angleTo(arc.endPoint() - arc.center(), arc.normal());
  }
  return GetArcToLineNumber(sweep, arc.radius());
}

int CPolylineDivideTool::GetCircPointNumber() {
  double quotient = 2 * std::numbers::pi / s_everyMaxAngle;
  if (!(quotient < s_ArcMaxDivideNum)) quotient = s_ArcMaxDivideNum;
  if (quotient < 0) quotient = 0;
  const int count = static_cast<int>(quotient);
  return count % 2 == 1 ? count + 1 : count;
}

bool CPolylineDivideTool::IsArc(double bulge) {
  return std::abs(bulge) >= kLeastArcBulge;
}

int CPolylineDivideTool::GetArcMinDivideNum() {
  return s_ArcMinDivideNum;
}

void CPolylineDivideTool::SetArcMinDivideNum(int count) {
  s_ArcMinDivideNum = count;
}

double CPolylineDivideTool::GetArcEveryMaxAngle() {
  return s_everyMaxAngle;
}

void CPolylineDivideTool::SetArcEveryMaxAngle(double angle) {
  s_everyMaxAngle = angle;
}

double CPolylineDivideTool::GetArcEveryMaxLength() {
  return s_everyMaxLength;
}

void CPolylineDivideTool::SetArcEveryMaxLength(double length) {
  s_everyMaxLength = length;
}

// ---- Filling -----------------------------------------------------------------------------------

bool CPolylineDivideTool::SetData(const ZrDbPLine& polyline) {
  const int count = polyline.numVerts();
  if (count == 0) return false;
  Release();
  m_bAllLine = true;
  const bool closed = polyline.isClosed() != 0;
  for (int i = 0; i < count; ++i) {
    AcGePoint3d vertex;
    polyline.getPointAt(i, vertex);
    m_ptArr.append(vertex);
    m_isEndPtArr.append(true);
    if (i < count - 1 || closed) AppendArcPoints(polyline, i, count);
  }
  m_bClosed = closed;
  if (!closed) CloseWhenEndsMeet();
  return true;
}

bool CPolylineDivideTool::SetData(const ZrDbPLine& polyline, double maxAngle) {
  const MaxAngleOverride angle(s_everyMaxAngle, maxAngle);
  return SetData(polyline);
}

bool CPolylineDivideTool::SetData(const CGeBorder& border) {
  Release();
  m_bAllLine = true;
  const AcGePoint3d begin = border.GetPointBegin();
  const AcGePoint3d end = border.GetPointEnd();
  m_ptArr.append(begin);
  m_isEndPtArr.append(true);
  if (IsArc(border.GetBulge()) && !EndsCoincide(begin, end)) {
    const int chords =
        GetArcToLineNumber(AcGePoint2d(begin.x, begin.y), AcGePoint2d(end.x, end.y), border.GetBulge());
    const BorderPoints along(border);
    for (int j = 1; j < chords; ++j) {
      AcGePoint3d point;
      if (!along.At(static_cast<double>(j) / chords, point)) continue;
      m_ptArr.append(point);
      m_isEndPtArr.append(false);
      m_bAllLine = false;
    }
  }
  m_ptArr.append(end);
  m_isEndPtArr.append(true);
  m_bClosed = false;
  CloseWhenEndsMeet();
  return true;
}

bool CPolylineDivideTool::SetData(const AcArray<AcGePoint3d>& points, bool closed) {
  ZrArray<bool> flags;
  flags.setLogicalLength(points.length());
  flags.setAll(true);
  return SetData(points, flags, closed);
}

bool CPolylineDivideTool::SetData(const AcArray<AcGePoint3d>& points, const ZrArray<bool>& flags,
                                  bool closed) {
  const int count = points.length();
  if (count == 0 || count != flags.length() || (closed && count < 3)) return false;
  m_ptArr = points;
  m_isEndPtArr = flags;
  m_bClosed = closed;
  m_bAllLine = true;
  for (int i = 0; i < count; ++i) m_bAllLine = m_bAllLine && flags[i];
  return true;
}

bool CPolylineDivideTool::SetData(const ZrArray<AcGePoint3d>& points, const ZrArray<bool>& flags,
                                  bool closed) {
  AcArray<AcGePoint3d> copy;
  copy.setPhysicalLength(points.length());
  for (int i = 0; i < points.length(); ++i) copy.append(points[i]);
  return SetData(copy, flags, closed);
}

/// The division points of segment `segment` (the closing one included), equally spaced in angle.
void CPolylineDivideTool::AppendArcPoints(const ZrDbPLine& polyline, int segment, int count) {
  const double bulge = polyline.getBulgeAt(segment);
  if (!IsArc(bulge)) return;
  AcGePoint3d start;
  AcGePoint3d end;
  polyline.getPointAt(segment, start);
  polyline.getPointAt((segment + 1) % count, end);
  // A bulge between coincident ends bounds no arc.
  if (EndsCoincide(start, end)) return;
  const int chords = GetArcToLineNumber(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), bulge);
  for (int j = 1; j < chords; ++j) {
    AcGePoint3d point;
    if (polyline.getPointAtParam(segment + static_cast<double>(j) / chords, point) != Acad::kStatusOk)
      continue;
    m_ptArr.append(point);
    m_isEndPtArr.append(false);
    m_bAllLine = false;
  }
}

/// An open list of more than 2 points whose last point repeats its first becomes a closed loop.
void CPolylineDivideTool::CloseWhenEndsMeet() {
  const int count = m_ptArr.length();
  if (count <= 2) return;
  if (CGeoBaseCalculate::IsEqualPoint(m_ptArr[0], m_ptArr[count - 1], kClosingDistance)) {
    m_ptArr.removeLast();
    m_isEndPtArr.removeAt(count - 1);
    m_bClosed = true;
  }
}
