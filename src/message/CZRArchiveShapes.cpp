// The library's own shapes inside the archive.
#include <quoin/message/CZRArchive.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <vector>

namespace {

/// Bytes of one polyline vertex on the wire: its point and its bulge.
constexpr std::size_t kVertexBytes = 32;

}  // namespace

// Each vertex is a point followed by its bulge; the normal and the closed flag come after the last
// vertex.
void CZRArchive::AddData(const ZrDbPLine& polyline) {
  const int count = polyline.numVerts();
  AddData(static_cast<unsigned long>(count));
  for (int i = 0; i < count; ++i) {
    AcGePoint3d point;
    polyline.getPointAt(i, point);
    AddData(point);
    AddData(ZrPoly::GetBulgeAt(&polyline, i));
  }
  AddData(polyline.normal());
  AddData(polyline.isClosed());
}

// Everything is gathered in locals first, so a failed read leaves the polyline as it was.
bool CZRArchive::ReadData(ZrDbPLine& polyline) const {
  unsigned long count = 0;
  if (!ReadData(count)) return false;
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  // The count is only a claim: 1000 vertices with 320 bytes left reserve room for 10.
  const std::size_t room = std::min<std::size_t>(count, GetBytesLeft() / kVertexBytes);
  points.reserve(room);
  bulges.reserve(room);
  for (unsigned long i = 0; i < count; ++i) {
    AcGePoint3d point;
    double bulge = 0.0;
    if (!ReadData(point) || !ReadData(bulge)) return false;
    points.push_back(point);
    bulges.push_back(bulge);
  }
  AcGeVector3d normal(0, 0, 1);
  int closed = 0;
  if (!ReadData(normal) || !ReadData(closed)) return false;
  // The normal and closed flag are consumed even for a count of 0, which leaves the archive at the
  // next field, but the polyline then keeps its own.
  if (points.empty()) return true;

  // Vertices go in at indexes 0, 1, 2 and so on; none that the polyline already has is removed
  // here.
  for (std::size_t k = 0; k < points.size(); ++k)
    polyline.addVertexAt(static_cast<__int64>(k), points[k], bulges[k]);
  polyline.setNormal(normal);
  polyline.setClosed(closed);
  return true;
}

void CZRArchive::AddData(const CGeBorder& border) {
  AddData(border.GetPointBegin());
  AddData(border.GetPointEnd());
  AddData(border.GetBulge());
}

bool CZRArchive::ReadData(CGeBorder& border) const {
  AcGePoint3d begin;
  AcGePoint3d end;
  double bulge = 0.0;
  // All three parts must arrive before the border changes, so a failure cannot leave it with a new
  // begin and an old end.
  if (!ReadData(begin) || !ReadData(end) || !ReadData(bulge)) return false;
  border.SetPointBegin(begin);
  border.SetPointEnd(end);
  border.SetBulge(bulge);
  return true;
}

void CZRArchive::AddData(const CGeArea& area) {
  const int count = area.GetBorderCount();
  AddData(static_cast<unsigned long>(count));
  // The borders carry no mark of their own, so the reader finds the end of the area by the count
  // alone.
  for (int i = 0; i < count; ++i) AddData(*area.GetBorderPtr(i));
}

bool CZRArchive::ReadData(CGeArea& area) const {
  unsigned long count = 0;
  if (!ReadData(count)) return false;
  // The list grows with the borders actually read, never with the count the bytes claim.
  CArray<CGeBorder, CGeBorder&> borders;
  for (unsigned long i = 0; i < count; ++i) {
    CGeBorder border;
    if (!ReadData(border)) return false;
    borders.Add(border);
  }
  // Set only once every border has been read; a failure above leaves the area unchanged. A count
  // of 0 passes an empty list.
  area.Set(borders);
  return true;
}

int PLineVertex::SerializeTo(CZRArchive& archive) const {
  // The mark takes up space ahead of the point, so SerializeFrom has to read it to stay aligned
  // with the fields.
  archive.AddData(static_cast<unsigned short>(1));
  archive.AddData(m_point);
  archive.AddData(m_bulge);
  archive.AddData(m_flag);
  return 1;
}

int PLineVertex::SerializeFrom(const CZRArchive& archive) {
  // The leading version mark is read but not checked; fields read before a failure keep their
  // new values.
  unsigned short version = 0;
  return archive.ReadData(version) && archive.ReadData(m_point) && archive.ReadData(m_bulge) &&
                 archive.ReadData(m_flag)
             ? 1
             : 0;
}
