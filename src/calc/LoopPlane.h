// The plane of a loop of points, from its first points that span one.
#pragma once

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <optional>

namespace quoin {

/// Drawing units. A point farther than this from the line through two others spans a plane with
/// them; nearer, the three count as one line (mid-edge vertices, or rounding).
inline constexpr double kSpanningDistance = 0.001;

/// The plane through the first point, the first later point distinct from it (farther than 1e-6),
/// and the first point after that which lies farther than `kSpanningDistance` from their line.
/// Its normal follows the turn from the first point through the second to the third. None when
/// the `count` points given by `pointAt(i)` lie on one line (or fewer than 3 are given).
template <class PointAt>
std::optional<AcGePlane> SpanningPlane(int count, PointAt pointAt) {
  if (count < 3) return std::nullopt;
  const AcGePoint3d first = pointAt(0);
  int second = 1;
  while (second < count && zrcommon::Compare(first, pointAt(second))) ++second;
  for (int third = second + 1; third < count; ++third) {
    const AcGePoint3d candidate = pointAt(third);
    if (!ZrGeFun::IsSameLine(first, pointAt(second), candidate, kSpanningDistance)) {
      return AcGePlane(first, pointAt(second), candidate);
    }
  }
  return std::nullopt;
}

}  // namespace quoin
