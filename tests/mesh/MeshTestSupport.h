// Faceted records and faces for tests.
#pragma once

#include <gtest/gtest.h>

#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>

#include <vector>

namespace mesh_test {

template <class T>
std::vector<T> ToVector(const ZrArray<T>& list) {
  std::vector<T> out;
  for (int i = 0; i < list.length(); ++i) out.push_back(list[i]);
  return out;
}

template <class T>
ZrArray<T> ToZrArray(const std::vector<T>& values) {
  ZrArray<T> out;
  for (const T& value : values) out.append(value);
  return out;
}

inline std::vector<AcGePoint3d> ToVector(const AcArray<AcGePoint3d>& points) {
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

/// A record of the points and face list, every vertex flag true unless given, with the edge
/// flags given (none by default).
inline Ent3dData Record(const std::vector<AcGePoint3d>& points, const std::vector<int>& faces,
                        const std::vector<unsigned char>& edgeFlags = {}, std::vector<bool> ends = {}) {
  Ent3dData data;
  for (const AcGePoint3d& p : points) data.m_ptArr.append(p);
  if (ends.empty()) ends.assign(points.size(), true);
  data.m_isEndPtArr = ToZrArray(ends);
  data.m_faceDefineArr = ToZrArray(faces);
  data.m_edgeVisArr = ToZrArray(edgeFlags);
  return data;
}

/// The cube [0, s]^3: 8 vertices, 6 quads turning outwards.
inline Ent3dData Cube(double s = 1.0, double x = 0.0) {
  return Record({{x, 0, 0},
                 {x + s, 0, 0},
                 {x + s, s, 0},
                 {x, s, 0},
                 {x, 0, s},
                 {x + s, 0, s},
                 {x + s, s, s},
                 {x, s, s}},
                {4, 0, 3, 2, 1, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7});
}

/// The box [x0, x1] x [y0, y1] x [z0, z1] as a record of 6 quads.
inline Ent3dData Box(double x0, double y0, double z0, double x1, double y1, double z1) {
  return Record({{x0, y0, z0},
                 {x1, y0, z0},
                 {x1, y1, z0},
                 {x0, y1, z0},
                 {x0, y0, z1},
                 {x1, y0, z1},
                 {x1, y1, z1},
                 {x0, y1, z1}},
                {4, 0, 3, 2, 1, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7});
}

inline AcArray<AcGePoint3d> Square(double x0, double y0, double x1, double y1, double z = 0.0) {
  return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

/// A new face of the points, tracked as the library tracks its faces.
template <class Face = EntFaceData_EdgeVis>
Face* NewFace(const AcArray<AcGePoint3d>& points) {
  Face* face = ZrHeap::Track(new Face);
  face->Set(points);
  return face;
}

/// The unsigned area of a planar loop in space.
inline double LoopArea(const AcArray<AcGePoint3d>& points) {
  AcGeVector3d sum(0, 0, 0);
  for (int i = 1; i + 1 < points.length(); ++i)
    sum += (points[i] - points[0]).crossProduct(points[i + 1] - points[0]);
  return sum.length() / 2;
}

}  // namespace mesh_test
