/*
 * Keeps an axis-aligned box as two corners and a flag for whether they mean anything yet; setting
 * or merging raises the flag.
 */
#include <quoin/foundation/CZrGeExtents.h>

#include <algorithm>

void CZrGeExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  m_min = min;
  m_max = max;
  m_valid = true;
}

void CZrGeExtents::transformBy(const AcGeMatrix3d& m) {
  const AcGePoint3d lo = m_min;
  const AcGePoint3d hi = m_max;
  AcGePoint3d newMin;
  AcGePoint3d newMax;
  // A rotation can make any corner the extreme one, so all eight are transformed. The bits of
  // `corner` pick the high x, y and z: 5 is (hi.x, lo.y, hi.z).
  for (int corner = 0; corner < 8; ++corner) {
    AcGePoint3d p((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                  (corner & 4) != 0 ? hi.z : lo.z);
    p.transformBy(m);
    if (corner == 0) {
      newMin = newMax = p;
      continue;
    }
    for (unsigned int axis = 0; axis < 3; ++axis) {
      newMin[axis] = std::min(newMin[axis], p[axis]);
      newMax[axis] = std::max(newMax[axis], p[axis]);
    }
  }
  m_min = newMin;
  m_max = newMax;
}

void CZrGeExtents::addExt(const CZrGeExtents& other) {
  if (!other.m_valid) return;
  // The corners of an unset box must not take part in the comparison below, so the other box is
  // taken over whole.
  if (!m_valid) {
    m_min = other.m_min;
    m_max = other.m_max;
    m_valid = true;
    return;
  }
  for (unsigned int axis = 0; axis < 3; ++axis) {
    if (other.m_min[axis] < m_min[axis]) m_min[axis] = other.m_min[axis];
    if (other.m_max[axis] > m_max[axis]) m_max[axis] = other.m_max[axis];
  }
}

AcGePoint3d CZrGeExtents::getCenterPt() const {
  return {(m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2, (m_min.z + m_max.z) / 2};
}
