// One 3D shape as the compute side hands it to the CAD side for display.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class CZRArchive;

/// A colour, a component type, whether the shape stands for an entity of the drawing, a list of
/// points and a list of integers. The meaning of the numbers is the callers'; the record keeps
/// them as they are and does not check the integers against the points.
///
/// Layout: short ColorIndex; short ComType; int IsCADEntity; ulong n, n × double×3 points;
/// ulong m, m × long integers.
class QUOIN_API CZR3dEntData {
 public:
  CZR3dEntData() = default;
  CZR3dEntData(const CZR3dEntData&) = default;
  CZR3dEntData& operator=(const CZR3dEntData&) = default;
  virtual ~CZR3dEntData() = default;

  /// Keeps the low 16 bits: 65,540 is stored as 4.
  void SetColorIndex(int index) { m_colorIndex = static_cast<short>(index); }
  short GetColorIndex() const { return m_colorIndex; }
  /// Keeps the low 16 bits.
  void SetComType(int type) { m_comType = static_cast<short>(type); }
  short GetComType() const { return m_comType; }
  void SetIsCADEntity(int isCadEntity) { m_isCADEntity = isCadEntity; }
  int GetIsCADEntity() const { return m_isCADEntity; }

  /// Replaces the points and the integers by copies of the arguments.
  void Set3dEntInfo(const AcArray<AcGePoint3d>& points, const AcArray<int>& integers);
  /// Replaces the caller's arrays by copies of the record's points and integers.
  void Get3dEntInfo(AcArray<AcGePoint3d>& points, AcArray<int>& integers) const;

  /// Writes the layout; 1.
  int SerializeTo(CZRArchive& archive) const;
  /// Reads the layout; 1 when all of it was read, 0 at the first field that could not be (the
  /// fields before it keep what was read, a list being read holds what arrived of it).
  int SerializeFrom(const CZRArchive& archive);

 private:
  short m_colorIndex = 0;
  short m_comType = 0;
  int m_isCADEntity = 0;
  AcArray<AcGePoint3d> m_points;
  AcArray<int> m_integers;
};
