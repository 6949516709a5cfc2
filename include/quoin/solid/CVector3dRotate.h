// The successive directions of a ray that keeps grazing a boundary.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeVector3d.h>

/// Grants a fixed number of turns of 0.2 rad about one axis. The count only grows, so a fresh
/// object grants exactly `s_MaxNum` turns (read at each call) and then refuses every later one.
class QUOIN_API CVector3dRotate {
 public:
  /// The number of turns one object grants; the host may change it.
  static int s_MaxNum;

  CVector3dRotate(const AcGeVector3d& vector, const AcGeVector3d& axis);
  CVector3dRotate(const CVector3dRotate&) = default;
  CVector3dRotate& operator=(const CVector3dRotate&) = default;
  ~CVector3dRotate() = default;

  /// Counts one turn; when that exceeds `s_MaxNum`, false and `vec` unchanged. Otherwise `vec`
  /// is turned by the step about the axis (right-handed; its length stays) and the result true.
  bool GetNextVector(AcGeVector3d& vec);

  AcGeVector3d m_vector;
  AcGeVector3d m_axis;
  double m_dStep = 0.2;
  double m_dAngle = 0.0;
  int m_nCount = 0;
};
