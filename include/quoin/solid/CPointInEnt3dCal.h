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
  /// Drawing units. A point whose ray meets a face's plane this close (on every axis) lies in
  /// that plane, and a point this close to the plane of a face parallel to the ray lies in it.
  static constexpr double kOnPlaneAlongRay = 0.1;
  static constexpr double kOnParallelPlane = 0.5;

  /// Classifies `pt` against the solid. A point in the plane of a face is on the solid when it
  /// is not outside the face's loop and not strictly inside one of its holes (on a hole's
  /// boundary is on); elsewhere in that plane the face adds no crossing. A ray that meets a face's
  /// boundary is replaced by one turned 0.2 rad further about a fixed axis square to the first
  /// ray, at most `CVector3dRotate::s_MaxNum` times; when every ray grazes a boundary the answer
  /// is `kPtIn3dEntInvalid`. A solid of fewer than 3 faces answers `kPtIn3dEntInvalid` for every
  /// point within its grown box. The parity is only meaningful for a closed solid.
  static PointIn3dEntType JudgePtInEnt3d(const CFaceLineData& solid, const AcGePoint3d& pt);

 private:
  CPointInEnt3dCal() = default;
  ~CPointInEnt3dCal() = default;
};
