// The one reading of a polyline in XY that every planar operation shares.
#pragma once

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

namespace quoin::planar {

/// How a normal stands to +Z, as the plane copy decides it: within the default comparison
/// tolerance of -Z it points down, within it of +Z (or zero) up, and otherwise it is tilted.
enum class Facing { kUp, kDown, kTilted };
Facing FacingOf(const AcGeVector3d& normal);

/// A polyline as every reading in XY sees it: its shadow on the XY plane, with each arc turning as
/// seen from +Z, which is also the shape its own queries measure through its plane copy. A
/// polyline whose normal points up is read as stored, one whose normal points down with every
/// bulge negated, and one in a tilted plane through its plane copy, the only flat reading it has.
/// Points keep the z they are stored with (0 on the plane copy). The polyline must outlive the
/// reading and stay unchanged while it is used.
class XYShadow {
 public:
  explicit XYShadow(const ZrDbPLine& polyline);

  int numVerts() const { return m_read->numVerts(); }
  int isClosed() const { return m_read->isClosed(); }
  /// Vertex `index` in 3D; `index` must be a vertex index.
  AcGePoint3d Point(int index) const {
    AcGePoint3d point;
    m_read->getPointAt(index, point);
    return point;
  }
  /// Vertex `index` in XY.
  AcGePoint2d PointXY(int index) const {
    AcGePoint2d point;
    m_read->getPointAt(index, point);
    return point;
  }
  /// The bulge of segment `index` as seen from +Z; 0.0 for an index out of range.
  double Bulge(int index) const { return m_turn * m_read->getBulgeAt(index); }
  /// Whether the shadow is the polyline's own vertices, seen from either side, rather than the
  /// plane copy of a tilted polyline.
  bool IsLevel() const { return m_level; }

 private:
  const ZrDbPLine* m_read;
  double m_turn;
  bool m_level;
};

}  // namespace quoin::planar
