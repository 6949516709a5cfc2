// One vertex of a polyline as a heap record.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class CZRArchive;

/// A vertex point, the bulge of the segment that starts at it, and a flag. Every constructor sets
/// the flag to 1; the library carries it along (archives write it) and reads it nowhere else.
/// Records are created one by one on the heap and owned by their polyline.
class QUOIN_API PLineVertex {
 public:
  /// The origin with bulge 0.
  PLineVertex() = default;
  PLineVertex(const AcGePoint3d& point, double bulge) : m_point(point), m_bulge(bulge) {}
  /// The point at z = 0.
  PLineVertex(const AcGePoint2d& point, double bulge) : m_point(point.x, point.y, 0.0), m_bulge(bulge) {}

  AcGePoint3d GetPoint() const { return m_point; }
  void SetPoint(const AcGePoint3d& point) { m_point = point; }
  double GetBulge() const { return m_bulge; }
  void SetBulge(double bulge) { m_bulge = bulge; }
  int GetFlag() const { return m_flag; }
  void SetFlag(int flag) { m_flag = flag; }

  /// The record's own archive form: ushort 1, double×3 point, double bulge, int flag; returns 1.
  /// Polylines do not use it: they write their points and bulges directly.
  int SerializeTo(CZRArchive& archive) const;
  /// Reads the form above straight into the record (the leading ushort is not checked); 1 when all
  /// four fields were read, 0 at the first failed read, earlier fields keeping their new values.
  int SerializeFrom(const CZRArchive& archive);

 private:
  AcGePoint3d m_point;
  double m_bulge = 0.0;
  int m_flag = 1;
};
