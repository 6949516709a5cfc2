/*
 * Counts and measures the faces that a set of borders encloses, by handing them to GEOS. Each
 * border becomes a line string, the lines are noded by a unary union and polygonized, and each
 * polygon is then reduced to plain numbers. One GEOS context serves the whole call and outlives
 * the geometries made with it.
 */
#include "GeosFaces.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace regionops {

namespace {

struct Context {
  GEOSContextHandle_t handle = GEOS_init_r();
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { GEOS_finish_r(handle); }
};

GEOSGeometry* LineOf(GEOSContextHandle_t ctx, const CGeBorder& border, double arcStep) {
  // A quarter circle at a step of 0.002 gives ceil(785.4) = 786 chords; a straight border is one
  // piece.
  const int pieces =
      border.IsArc() != 0 ? std::max(1, static_cast<int>(std::ceil(border.GetAngle() / arcStep))) : 1;
  GEOSCoordSequence* coords = GEOSCoordSeq_create_r(ctx, static_cast<unsigned>(pieces + 1), 2);
  for (int i = 0; i <= pieces; ++i) {
    AcGePoint3d p = i == 0 ? border.GetPointBegin() : border.GetPointEnd();
    // Only inner points are computed; both ends keep the border's own coordinates, so borders that
    // share an end still meet exactly.
    if (i > 0 && i < pieces) border.GetPointAtParam(static_cast<double>(i) / pieces, p);
    GEOSCoordSeq_setXY_r(ctx, coords, static_cast<unsigned>(i), p.x, p.y);
  }
  // The line string takes ownership of the coordinates, so they are not destroyed here.
  return GEOSGeom_createLineString_r(ctx, coords);
}

Face FaceOf(GEOSContextHandle_t ctx, const GEOSGeometry* polygon) {
  const GEOSCoordSequence* ring = GEOSGeom_getCoordSeq_r(ctx, GEOSGetExteriorRing_r(ctx, polygon));
  unsigned size = 0;
  GEOSCoordSeq_getSize_r(ctx, ring, &size);
  Face face;
  double x0 = 0.0;
  double y0 = 0.0;
  GEOSCoordSeq_getXY_r(ctx, ring, 0, &x0, &y0);
  face.minX = face.maxX = x0;
  face.minY = face.maxY = y0;
  double twiceArea = 0.0;
  double px = x0;
  double py = y0;
  for (unsigned i = 1; i < size; ++i) {
    double x = 0.0;
    double y = 0.0;
    GEOSCoordSeq_getXY_r(ctx, ring, i, &x, &y);
    // Cross products taken from the first point, which keeps the factors small far from the
    // origin. A 2 by 3 rectangle adds 0, 6, 6 and 0, so its area is 12 / 2 = 6.
    twiceArea += (px - x0) * (y - y0) - (x - x0) * (py - y0);
    face.length += std::hypot(x - px, y - py);
    face.minX = std::min(face.minX, x);
    face.maxX = std::max(face.maxX, x);
    face.minY = std::min(face.minY, y);
    face.maxY = std::max(face.maxY, y);
    px = x;
    py = y;
  }
  // The sum's sign depends on which way the ring runs.
  face.area = std::abs(twiceArea) / 2.0;
  face.holes = GEOSGetNumInteriorRings_r(ctx, polygon);
  return face;
}

}  // namespace

std::vector<Face> GeosFaces(const BorderList& borders, double arcStep) {
  Context context;
  GEOSContextHandle_t ctx = context.handle;
  std::vector<GEOSGeometry*> lines;
  for (const CGeBorder& border : borders) lines.push_back(LineOf(ctx, border, arcStep));
  // The collection takes over the lines but not the vector's array; destroying it frees them.
  GEOSGeometry* all = GEOSGeom_createCollection_r(ctx, GEOS_MULTILINESTRING, lines.data(),
                                                  static_cast<unsigned>(lines.size()));
  // Polygonizing needs lines that meet only at their ends, so crossings are split and repeated
  // stretches merged first.
  GEOSGeometry* noded = GEOSUnaryUnion_r(ctx, all);
  const GEOSGeometry* input[] = {noded};
  GEOSGeometry* polygons = GEOSPolygonize_r(ctx, input, 1);
  std::vector<Face> faces;
  for (int i = 0; i < GEOSGetNumGeometries_r(ctx, polygons); ++i) {
    faces.push_back(FaceOf(ctx, GEOSGetGeometryN_r(ctx, polygons, i)));
  }
  GEOSGeom_destroy_r(ctx, polygons);
  GEOSGeom_destroy_r(ctx, noded);
  GEOSGeom_destroy_r(ctx, all);
  return faces;
}

}  // namespace regionops
