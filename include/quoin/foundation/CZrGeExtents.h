// The axis-aligned 3D box that shapes report their extents in.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// A box given by its minimum and maximum corners, with a flag that stays false until the box is
/// given content: by the two-corner constructor, `set`, the first `addPoint`, or `addExt` of a
/// valid box. `addPoint` and `addExt` keep minimum <= maximum on every axis; `set` and the
/// two-corner constructor store the corners as given.
class QUOIN_API CZrGeExtents {
 public:
  /// Both corners at the origin, not valid.
  CZrGeExtents() = default;
  /// The corners as given, valid.
  CZrGeExtents(const AcGePoint3d& min, const AcGePoint3d& max) : m_min(min), m_max(max), m_valid(true) {}

  /// Stores the corners unchanged (no ordering) and makes the box valid.
  void set(const AcGePoint3d& min, const AcGePoint3d& max);
  /// Replaces the box by the box of its eight corners moved by `m`, so that a turned or mirrored
  /// box still holds what it held. The flag is unchanged.
  void transformBy(const AcGeMatrix3d& m);
  /// The union with `other`; an invalid `other` changes nothing.
  void addExt(const CZrGeExtents& other);
  /// Grows the box to hold `p`; on an invalid box `p` becomes both corners. Kept in the header:
  /// boxes of whole outlines are grown a point at a time.
  void addPoint(const AcGePoint3d& p) {
    if (!m_valid) {
      m_min = m_max = p;
      m_valid = true;
      return;
    }
    for (unsigned int axis = 0; axis < 3; ++axis) {
      if (p[axis] < m_min[axis]) {
        m_min[axis] = p[axis];
      } else if (p[axis] > m_max[axis]) {
        m_max[axis] = p[axis];
      }
    }
  }

  /// The middle of the two corners, whatever the flag.
  AcGePoint3d getCenterPt() const;
  AcGePoint3d minPoint() const { return m_min; }
  AcGePoint3d maxPoint() const { return m_max; }

 private:
  AcGePoint3d m_min;
  AcGePoint3d m_max;
  bool m_valid = false;
};
