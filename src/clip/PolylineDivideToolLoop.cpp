// Arc flattening: what the flattened loop answers, how its points move, and writing it out.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/planar/Zr3DOpr.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeLine3d.h>

namespace {

/// A face normal shorter than this has no direction to write a polyline with.
constexpr double kLeastNormalLength = 1e-4;

}  // namespace

// Empties both lists together, since the flag at an index describes the point at that index. The
// closed and all-line marks keep their old values, so the `SetData` overloads that call this set
// them again.
void CPolylineDivideTool::Release() {
  m_ptArr.setLogicalLength(0);
  m_isEndPtArr.setLogicalLength(0);
}

// `index` must already be in the list. The point's end flag and the closed mark stay as they were.
bool CPolylineDivideTool::SetPoint(int index, const AcGePoint3d& point) {
  m_ptArr[index] = point;
  return true;
}

CZrGeExtents CPolylineDivideTool::getGeomExtents() const {
  CZrGeExtents box;
  for (const AcGePoint3d& point : m_ptArr) box.addPoint(point);
  return box;
}

void CPolylineDivideTool::Reverse() {
  m_ptArr.reverse();
  m_isEndPtArr.reverse();
}

bool CPolylineDivideTool::transformBy(const AcGeMatrix3d& transform) {
  for (AcGePoint3d& point : m_ptArr) point.transformBy(transform);
  return true;
}

// Slides the points along `direction` onto the plane, in list order. The first one whose line
// misses the plane ends the call with false, and the points before it stay moved.
bool CPolylineDivideTool::SetOnPlane(const AcGeVector3d& direction, const AcGePlane& plane) {
  if (m_ptArr.isEmpty()) return false;
  for (AcGePoint3d& point : m_ptArr) {
    AcGePoint3d onPlane;
    if (!plane.intersectWith(AcGeLine3d(point, direction), onPlane)) return false;
    point = onPlane;
  }
  return true;
}

// Crosses the first edge with the first later edge not parallel to it, without scaling to unit
// length: (0,0,0), (2,0,0), (2,3,0) gives (0,0,6). Fewer than 3 points, or all edges parallel,
// give the zero vector.
AcGeVector3d CPolylineDivideTool::normal() const {
  const int count = m_ptArr.length();
  if (count < 3) return AcGeVector3d(0.0, 0.0, 0.0);
  const AcGeVector3d first = m_ptArr[1] - m_ptArr[0];
  for (int i = 2; i < count; ++i) {
    const AcGeVector3d next = m_ptArr[i] - m_ptArr[i - 1];
    if (!next.isParallelTo(first)) return first.crossProduct(next);
  }
  return AcGeVector3d(0.0, 0.0, 0.0);
}

bool CPolylineDivideTool::IsConterClock() const {
  return ZrGeFun::IsConterClock(m_ptArr);
}

bool CPolylineDivideTool::IsConterClock_Plane(const AcGeVector3d& normal) const {
  return ZrGeFun::IsConterClock_Plane(normal, m_ptArr);
}

// An open list contains nothing; for a closed one, every answer but `kPtOutLoop` counts as in.
bool CPolylineDivideTool::PtIsIn(const AcGePoint3d& point) const {
  return m_bClosed && CGeoBaseCalculate::GetPtOnLoopType(point, m_ptArr) != CGeoBaseCalculate::kPtOutLoop;
}

bool CPolylineDivideTool::GetData(ZrDbPLine& out) const {
  if (m_ptArr.isEmpty()) return false;
  AcArray<AcGePoint3d> points = m_ptArr;
  AcGeVector3d up(0.0, 0.0, 1.0);
  if (points.length() >= 3) {
    CGeoBaseCalculate::GetFaceVer(points, up);
    if (up.length() <= kLeastNormalLength) up.set(0.0, 0.0, 1.0);
    // A loop whose normal points down is written the other way round about the normal turned up.
    if (up.z < kLeastNormalLength) {
      // Normals lying flat come here too: (0,1,0) has z 0, so it becomes (0,-1,0). Flipping the
      // normal and the order together keeps the loop's turning sense about its normal.
      up.negate();
      points.reverse();
    }
  }
  Zr3DOpr::CreatePolyline(points, up, m_bClosed ? 1 : 0, out);
  return true;
}

bool CPolylineDivideTool::GetData_2DPolyline(ZrDbPLine& out) const {
  if (m_ptArr.isEmpty()) return false;
  // Z is dropped, and the bulge is 0 because arcs are already chords here.
  for (int i = 0; i < m_ptArr.length(); ++i) out.addVertexAt(i, AcGePoint2d(m_ptArr[i].x, m_ptArr[i].y), 0.0);
  if (m_bClosed) out.setClosed(1);
  return true;
}
