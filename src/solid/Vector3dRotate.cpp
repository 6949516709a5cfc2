/*
 * Turns the caller's vector in place, one step about the axis per call, until the count passes
 * s_MaxNum; then it returns false and leaves the vector alone.
 */
#include <quoin/solid/CVector3dRotate.h>

#include <limits>

int CVector3dRotate::s_MaxNum = 40;

CVector3dRotate::CVector3dRotate(const AcGeVector3d& vector, const AcGeVector3d& axis)
    : m_vector(vector), m_axis(axis) {}

bool CVector3dRotate::GetNextVector(AcGeVector3d& vec) {
  if (m_nCount < std::numeric_limits<int>::max()) ++m_nCount;
  if (m_nCount > s_MaxNum) return false;
  vec.rotateBy(m_dStep, m_axis);
  return true;
}
