// Building and reading polylines in tests.
#pragma once

#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>

#include <ostream>
#include <vector>

namespace quoin::test {

struct Vertex {
  AcGePoint3d point;
  double bulge = 0.0;
};

using VertexList = std::vector<Vertex>;

inline std::ostream& operator<<(std::ostream& out, const Vertex& v) {
  return out << "(" << v.point.x << ", " << v.point.y << ", " << v.point.z << " b " << v.bulge << ")";
}

/// A polyline with the given vertices, appended one by one.
inline ZrDbPLine MakePolyline(const VertexList& vertices, int closed = 0,
                              const AcGeVector3d& normal = AcGeVector3d::kZAxis) {
  ZrDbPLine polyline;
  for (const Vertex& v : vertices) polyline.addVertexAt(polyline.numVerts(), v.point, v.bulge);
  polyline.setClosed(closed);
  polyline.setNormal(normal);
  return polyline;
}

/// The vertices of `polyline`, read through its 3D accessors.
inline VertexList VerticesOf(const ZrDbPLine& polyline) {
  VertexList vertices;
  for (int i = 0; i < polyline.numVerts(); ++i) {
    Vertex v;
    EXPECT_EQ(polyline.getPointAt(i, v.point), Acad::kStatusOk);
    EXPECT_EQ(polyline.getBulgeAt(i, v.bulge), Acad::kStatusOk);
    vertices.push_back(v);
  }
  return vertices;
}

/// Every point within `tol` per axis and every bulge within `tol` of the expected one.
inline void ExpectVertices(const ZrDbPLine& polyline, const VertexList& expected, double tol = 0.0) {
  const VertexList actual = VerticesOf(polyline);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "vertex " << i << ": " << actual[i] << ", expected " << expected[i]);
    ExpectNear(actual[i].point, expected[i].point, tol);
    EXPECT_NEAR(actual[i].bulge, expected[i].bulge, tol);
  }
}

}  // namespace quoin::test
