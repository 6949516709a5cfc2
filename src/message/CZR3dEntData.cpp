/*
 * Holds one shape record, made of points, integers and three scalar fields, and moves it through
 * the archive.
 */
#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/CZRArchive.h>

void CZR3dEntData::Set3dEntInfo(const AcArray<AcGePoint3d>& points, const AcArray<int>& integers) {
  // Only the two arrays are replaced; colour, type and entity flag are left alone.
  m_points = points;
  m_integers = integers;
}

void CZR3dEntData::Get3dEntInfo(AcArray<AcGePoint3d>& points, AcArray<int>& integers) const {
  points = m_points;
  integers = m_integers;
}

int CZR3dEntData::SerializeTo(CZRArchive& archive) const {
  archive.AddData(m_colorIndex);
  archive.AddData(m_comType);
  archive.AddData(m_isCADEntity);
  archive.AddData(m_points);
  archive.AddData(m_integers);
  return 1;
}

int CZR3dEntData::SerializeFrom(const CZRArchive& archive) {
  // A failed read can leave the record half updated, so callers should drop it on 0.
  const bool whole = archive.ReadData(m_colorIndex) && archive.ReadData(m_comType) &&
                     archive.ReadData(m_isCADEntity) && archive.ReadData(m_points) &&
                     archive.ReadData(m_integers);
  return whole ? 1 : 0;
}
