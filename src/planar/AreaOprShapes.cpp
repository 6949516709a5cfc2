// The standard shapes (circle, rectangle), their recognition, and the measures that choose among
// areas and borders.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <numbers>
#include <numeric>
#include <vector>

namespace AreaOpr {

namespace {

/// Drawing units. Two arcs whose centres differ by less than this on every axis make a circle.
constexpr double kCircleCentreTolerance = 10.0;
/// Radians. Opposite sides of a rectangle are parallel, and its first two sides perpendicular,
/// within this.
constexpr double kRectAngleTolerance = 0.001;
/// Drawing units. The centre tolerance handed to the parallel test of a rectangle's sides.
constexpr double kRectCentreTolerance = 1.0;
/// Drawing units. No border this far from the point or farther is the nearest one.
constexpr double kFarthestBorder = 999999.0;

CGeArea AreaOf(const BorderList& borders) {
  CGeArea area;
  area.Set(borders);
  return area;
}

/// The area of the closed ring of straight borders through `corners`, in order.
CGeArea StraightRing(const std::vector<AcGePoint3d>& corners) {
  BorderList borders;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    borders.Add(CGeBorder(corners[i], corners[(i + 1) % corners.size()], 0.0));
  }
  return AreaOf(borders);
}

/// The unsigned angle between `dir` and the border's chord, folded so that a chord and its
/// reverse count alike: within [0, pi/2].
double FoldedAngle(const AcGeVector3d& dir, const CGeBorder& border) {
  const double angle = dir.angleTo(border.GetVectorLCent());
  return angle > std::numbers::pi / 2.0 ? std::numbers::pi - angle : angle;
}

}  // namespace

CGeArea GetCircle(AcGePoint3d centre, double radius) {
  const AcGePoint3d east(centre.x + radius, centre.y, 0.0);
  const AcGePoint3d west(centre.x - radius, centre.y, 0.0);
  BorderList borders;
  borders.Add(CGeBorder(east, west, 1.0));
  borders.Add(CGeBorder(west, east, 1.0));
  return AreaOf(borders);
}

CGeArea GetRect(AcGePoint3d centre, double length, double width, AcGeVector3d dir) {
  if (dir.isEqualTo(AcGeVector3d::kIdentity, AcGeContext::gTol)) dir = AcGeVector3d::kXAxis;
  const AcGeVector3d u = dir.normal(AcGeContext::gTol);
  const AcGeVector3d w(-u.y, u.x, 0.0);
  const AcGePoint3d p1 = centre + w * (width / 2.0) - u * (length / 2.0);
  const AcGePoint3d p2 = centre - w * (width / 2.0) - u * (length / 2.0);
  const AcGePoint3d p3 = p1 + u * length;
  const AcGePoint3d p4 = p2 + u * length;
  return StraightRing({p1, p2, p4, p3});
}

CGeArea GetRect(AcGePoint3d centre, double size, AcGeVector3d dir) {
  return GetRect(centre, size, size, dir);
}

CGeArea GetRect(AcGePoint3d p1, AcGePoint3d p2) {
  // The built corners share p1's height, so a raised rectangle keeps level sides.
  const AcGePoint3d right(p2.x, p1.y, p1.z);
  const AcGePoint3d left(p1.x, p2.y, p1.z);
  return StraightRing({p1, right, p2, left});
}

int IsCircle(const CGeArea& area, AcGePoint3d& centre, double& radius) {
  if (area.GetBorderCount() != 2) return 0;
  const CGeBorder* first = area.GetBorderPtr(0);
  const CGeBorder* second = area.GetBorderPtr(1);
  if (first->IsArc() == 0 || second->IsArc() == 0) return 0;
  AcGePoint3d firstCentre;
  AcGePoint3d secondCentre;
  if (first->GetPointCent(firstCentre) == 0 || second->GetPointCent(secondCentre) == 0) return 0;
  if (zrcommon::IsSamePt(firstCentre, secondCentre, kCircleCentreTolerance) == 0) return 0;
  double r = 0.0;
  const int found = first->GetRadius(r);
  if (found == 0) return 0;
  centre = firstCentre;
  radius = r;
  return found;
}

int IsRect(const CGeArea& area, double& first, double& second, AcGeVector3d dir) {
  if (area.GetBorderCount() != 4) return 0;
  const CGeBorder& b0 = *area.GetBorderPtr(0);
  const CGeBorder& b1 = *area.GetBorderPtr(1);
  const CGeBorder& b2 = *area.GetBorderPtr(2);
  const CGeBorder& b3 = *area.GetBorderPtr(3);
  // Two concentric arcs pass the parallel test, so a ring sector would pass as a rectangle.
  for (const CGeBorder* side : {&b0, &b1, &b2, &b3}) {
    if (side->IsArc() != 0) return 0;
  }
  if (b0.IsParallelTo(b2, kRectAngleTolerance, kRectCentreTolerance) == 0 ||
      b1.IsParallelTo(b3, kRectAngleTolerance, kRectCentreTolerance) == 0 ||
      b0.IsPerpTo(b1, kRectAngleTolerance) == 0) {
    return 0;
  }
  const double angle0 = FoldedAngle(dir, b0);
  const double angle1 = FoldedAngle(dir, b1);
  const bool firstAlongDir = angle1 > angle0;
  first = firstAlongDir ? b0.GetLength() : b1.GetLength();
  second = firstAlongDir ? b1.GetLength() : b0.GetLength();
  return 1;
}

int GetFaceArea(const CGeArea& face, double& area) {
  ZrDbPLine outline;
  face.GetPoly(outline);
  double measured = 0.0;
  if (outline.getArea(measured) != Acad::kStatusOk) return 0;
  area = measured;
  return 1;
}

int GetMaxArea(const AreaList& areas) {
  double best = 0.0;
  int result = -1;
  const int count = ZrCast::ToInt(areas.GetSize());
  for (int i = 0; i < count; ++i) {
    const double size = areas[i].GetArea();
    if (size > best) {
      best = size;
      result = i;
    }
  }
  return result;
}

void SortArea(AreaList& areas, int ascending) {
  const int count = ZrCast::ToInt(areas.GetSize());
  std::vector<double> keys(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) keys[static_cast<std::size_t>(i)] = areas[i].GetArea();
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  const auto key = [&](int i) { return keys[static_cast<std::size_t>(i)]; };
  if (ascending != 0) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) > key(b); });
  }
  AreaList sorted;
  sorted.SetSize(0, count);
  for (const int i : order) sorted.Add(areas[i]);
  areas = std::move(sorted);
}

int GetClosestBorder(const BorderList& borders, AcGePoint3d pt, AcGePoint3d& closest, double tol) {
  double best = kFarthestBorder;
  int result = -1;
  const int count = ZrCast::ToInt(borders.GetSize());
  for (int i = 0; i < count; ++i) {
    AcGePoint3d near;
    borders[i].GetClosestPoint(pt, near);
    const double distance = near.distanceTo(pt);
    if (zrcommon::CompareDbl(distance, best, tol) != 0 && distance < best) {
      best = distance;
      result = i;
      closest = near;
    }
  }
  return result;
}

}  // namespace AreaOpr

namespace ZrPoly {

ShapeStyle GetFormula(const ZrDbPLine& polyline, AcArray<double>& values) {
  CGeArea area;
  area.ResignFrom(polyline);
  values.setLogicalLength(0);
  double first = 0.0;
  double second = 0.0;
  if (AreaOpr::IsRect(area, first, second, AcGeVector3d::kZAxis) != 0) {
    values.append(first);
    values.append(second);
    return kShapeRect;
  }
  AcGePoint3d centre;
  double radius = 0.0;
  if (AreaOpr::IsCircle(area, centre, radius) != 0) {
    values.append(radius);
    return kShapeCircle;
  }
  return kShapeOther;
}

}  // namespace ZrPoly
