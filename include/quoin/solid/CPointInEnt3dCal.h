// Where a point lies against a faceted solid: outside, on its surface or inside.
#pragma once

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// Casts rays from the point through the solid's faces and counts the faces crossed. Holes are
/// faces of their own: a ray through an opening crosses the outer face and the hole at one point
/// and so leaves the count's parity as it was.
class QUOIN_API CPointInEnt3dCal {
 public:
  /// The answer of `JudgePtInEnt3d`. The values are fixed: callers store and compare them.
  enum PointIn3dEntType : int {
    kPtIn3dEntInvalid = 0,  ///< no answer
    kPtOut3dEnt = 1,
    kPtOn3dEnt = 2,
    kPtIn3dEnt = 3,
  };

  CPointInEnt3dCal& operator=(const CPointInEnt3dCal&) = default;

  /// Drawing units. A point farther than this outside the solid's box, on any axis, is outside
  /// without a ray being cast.
  static constexpr double kBoxMargin = 0.5;
  /// Drawing units. A point this close to the plane of a face lies in that plane.
  static constexpr double kOnPlane = 0.1;

  /// Classifies `pt` against the solid. The point is on the solid when it lies in the plane of a
  /// face (within `kOnPlane`) and is not outside the face's loop nor strictly inside one of its
  /// holes (on a hole's boundary is on); every face is tested so before any ray is cast, so that the
  /// answer does not depend on which face comes first or where a ray meets the plane. Otherwise rays
  /// decide; a face in whose plane the point lies adds no crossing, and nor does a face that a ray
  /// runs along. A ray that meets a face's boundary is replaced by one turned 0.2 rad further about
  /// a fixed axis square to the first ray (when the point lies in the plane of a face, one that turns
  /// the rays across that plane), at most `CVector3dRotate::s_MaxNum` times; when every ray grazes
  /// a boundary the answer is `kPtIn3dEntInvalid`. A solid of fewer than 3 faces answers
  /// `kPtIn3dEntInvalid` for every point within its grown box. The parity is only meaningful for a
  /// closed solid.
  static PointIn3dEntType JudgePtInEnt3d(const CFaceLineData& solid, const AcGePoint3d& pt);

 private:
  CPointInEnt3dCal() = default;
  ~CPointInEnt3dCal() = default;
};
