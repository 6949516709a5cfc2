/*
 * Builds outlines from hand-written records and compares them with coordinates and areas worked
 * out by hand; no recogniser runs here. CreateOriginalGeo gives a shape in its local frame, as
 * arrays or as a polyline, and CreateFromGeoParam gives it placed by the record's matrix. Several
 * tests pass the same output objects to one call after another, so anything left over from an
 * earlier call shows up as a failure. The last test covers assignment of the record itself.
 */
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeCreate.h>

#include "section/SectionTestSupport.h"

#include <cmath>

namespace {

using namespace section_test;

TEST(GeoTypeCreate, RecordsThatCannotBeBuiltGiveFalseAndAddNothing) {
  // The rectangle and the T are refused for their number of dimensions: a rectangle takes 2 and a
  // T takes 5.
  const CGeoTypeParam records[] = {
      Record(CGeoTypeParam::kGeoNone, {}),
      Record(CGeoTypeParam::kGeoPentagon, {100}),
      Record(static_cast<CGeoTypeParam::GeometricalType>(6), {100}),
      Record(static_cast<CGeoTypeParam::GeometricalType>(10), {100, 200, 50}),
      Record(static_cast<CGeoTypeParam::GeometricalType>(99), {100}),
      Record(CGeoTypeParam::kGeoRectangle, {300, 200, 100}),
      Record(CGeoTypeParam::kGeoT, {100, 60, 150, 40}),
      // The legs cannot reach from one parallel side to the other.
      Record(CGeoTypeParam::kGeoIsoscelesTrapezoid, {100, 300, 99}),
      // A chord of 0 bounds no arc.
      Record(CGeoTypeParam::kGeoSemiCircle, {0, 0}),
      Record(CGeoTypeParam::kGeoSemiCircle, {0, 50}),
  };
  // Two vertices on an open polyline are enough to show an append, a clear or a closing.
  const Outline kept = Straight({{1, 2}, {3, 4}});
  for (const CGeoTypeParam& record : records) {
    SCOPED_TRACE(testing::Message() << "type " << record.m_type << " with " << record.m_params.length());
    ZrDbPLine local = Polyline(kept, 0);
    EXPECT_FALSE(CGeoTypeCreate::CreateOriginalGeo(local, record));
    EXPECT_EQ(OutlineOf(local).size(), kept.size());
    EXPECT_FALSE(local.isClosed());

    ZrDbPLine placed = Polyline(kept, 0);
    EXPECT_FALSE(CGeoTypeCreate::CreateFromGeoParam(placed, record));
    // On failure the two calls differ: CreateOriginalGeo leaves the polyline as it was, while
    // CreateFromGeoParam leaves it empty. A caller that needs the old outline must keep a copy.
    EXPECT_EQ(placed.numVerts(), 0);

    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(1, 2, 3));
    AcArray<double> bulges;
    EXPECT_FALSE(CGeoTypeCreate::CreateOriginalGeo(points, bulges, record));
    EXPECT_EQ(points.length(), 1);
    EXPECT_EQ(bulges.length(), 0);
  }
}

TEST(GeoTypeCreate, ACircularSegmentBulgesByItsRiseOverHalfItsChord) {
  struct Case {
    double chord, rise, bulge;
  };
  // The bulge is 2 * rise / chord, so a rise of 100 on a chord of 100 gives 2. By that ratio alone
  // a rise of 50.05 would give 1.001, and the tolerance of 1e-15 tells it from the 1.0 expected.
  const Case cases[] = {
      {100, 50, 1.0},
      // Radius 72.5: the bulge tan(asin(100 / 145) / 2) is 2 * 20 / 100.
      {100, 20, 0.4},
      // Radius 49.975..., within 0.1 of the rise: drawn as the half circle.
      {100, 50.05, 1.0},
      // Above a half circle.
      {100, 100, 2.0},
      {100, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chord " << c.chord << ", rise " << c.rise);
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    ASSERT_TRUE(CGeoTypeCreate::CreateOriginalGeo(points, bulges,
                                                  Record(CGeoTypeParam::kGeoSemiCircle, {c.chord, c.rise})));
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[0].x, -c.chord / 2);
    EXPECT_EQ(points[1].x, c.chord / 2);
    // A bulge belongs to the side that starts at its vertex. The chord runs straight from left to
    // right, and the arc returns from the right end, counter-clockwise over positive y.
    EXPECT_EQ(bulges[0], 0.0);
    EXPECT_NEAR(bulges[1], c.bulge, 1e-15);
  }
  // The segment over a half circle on a chord of 100 with rise 100: radius 62.5, sweep 4 atan 2.
  ZrDbPLine polyline;
  ASSERT_TRUE(
      CGeoTypeCreate::CreateFromGeoParam(polyline, Record(CGeoTypeParam::kGeoSemiCircle, {100, 100})));
  double area = 0.0;
  polyline.getArea(area);
  const double sweep = 4 * std::atan(2.0);
  // Past a half circle the sine is negative, so the same formula adds the triangle between chord
  // and centre: 1953.125 * (4.4286 + 0.96) is about 10524.6.
  EXPECT_NEAR(area, 62.5 * 62.5 / 2 * (sweep - std::sin(sweep)), 1e-9);
  EXPECT_NEAR(area, 10524.6, 0.05);
  CZrGeExtents box;
  polyline.getGeomExtents(box);
  // The top of the arc is no vertex: the centre lies 37.5 above the chord and the radius adds
  // 62.5.
  EXPECT_NEAR(box.maxPoint().y, 100, 1e-9);
}

TEST(GeoTypeCreate, BuildsInTheLocalFrameFromTheLowestLeftVertexCounterClockwise) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  ASSERT_TRUE(
      CGeoTypeCreate::CreateOriginalGeo(points, bulges, Record(CGeoTypeParam::kGeoRectangle, {300, 200})));
  const AcGePoint2d rectangle[] = {{-150, -100}, {150, -100}, {150, 100}, {-150, 100}};
  ASSERT_EQ(points.length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(points[i].x, rectangle[i].x);
    EXPECT_EQ(points[i].y, rectangle[i].y);
    EXPECT_EQ(points[i].z, 0.0);
  }

  // The arrays still hold the rectangle. Each call has to replace their contents, or the length
  // here would be 4 + 6 = 10.
  ASSERT_TRUE(CGeoTypeCreate::CreateOriginalGeo(points, bulges, Record(CGeoTypeParam::kGeoHexagon, {100})));
  ASSERT_EQ(points.length(), 6);
  EXPECT_NEAR(points[0].x, -100, 1e-12);
  EXPECT_NEAR(points[0].y, 0, 1e-12);
  // The second vertex lies at 240 degrees on a circle of radius 100: the outline goes down from
  // the left-most vertex, which makes it counter-clockwise.
  EXPECT_NEAR(points[1].x, -50, 1e-12);
  EXPECT_NEAR(points[1].y, -50 * std::sqrt(3.0), 1e-12);

  ASSERT_TRUE(CGeoTypeCreate::CreateOriginalGeo(points, bulges, Record(CGeoTypeParam::kGeoCircle, {80})));
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0].x, -40);
  EXPECT_EQ(points[1].x, 40);
  // A bulge is the tangent of a quarter of the sweep, so 1 is a half circle, and two of them close
  // the circle.
  EXPECT_EQ(bulges[0], 1.0);
  EXPECT_EQ(bulges[1], 1.0);

  // Legs just long enough: a flat outline.
  ASSERT_TRUE(CGeoTypeCreate::CreateOriginalGeo(
      points, bulges, Record(CGeoTypeParam::kGeoIsoscelesTrapezoid, {100, 300, 100})));
  ASSERT_EQ(points.length(), 4);
  // The parallel sides differ by 200, so each leg covers 100 sideways. Legs of 100 leave a height
  // of 0, and the legs of 99 in the first test are refused.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i].y, 0.0);
}

TEST(GeoTypeCreate, APolylineReusedFromATiltedRecordBuildsFlat) {
  CGeoTypeParam tilted = Record(CGeoTypeParam::kGeoRectangle, {100, 50});
  // A quarter turn about X stands the outline upright, out of the XY plane.
  tilted.m_matrix.setToRotation(kPi / 2, AcGeVector3d::kXAxis);
  ZrDbPLine polyline;
  ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(polyline, tilted));

  // The same polyline is filled again, now from a record without a tilt. If the plane of the first
  // outline stayed behind, the corners would not land on the flat 300 by 200 rectangle.
  ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(polyline, Record(CGeoTypeParam::kGeoRectangle, {300, 200})));
  double area = 0.0;
  polyline.getArea(area);
  EXPECT_DOUBLE_EQ(area, 60000);
  ExpectSameOutline(polyline, Straight({{-150, -100}, {150, -100}, {150, 100}, {-150, 100}}), 1e-12);
}

TEST(GeoTypeCreate, PlacesTheOutlineByTheRecordsMatrix) {
  // The upright is 80 wide, the foot reaches 220 beyond it, the upright rises 300 above the foot,
  // and the foot is 60 high.
  CGeoTypeParam record = Record(CGeoTypeParam::kGeoL, {80, 220, 300, 60});
  AcGeMatrix3d turn;
  turn.setToRotation(kPi / 2, AcGeVector3d::kZAxis);
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(1000, 2000, 0));
  // The right-hand factor acts first, so the shape turns about its own origin and then moves:
  // (-40, -30) goes to (30, -40) and on to (1030, 1960). In the other order the move would be
  // turned as well.
  record.m_matrix = move * turn;
  ZrDbPLine polyline;
  ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(polyline, record));
  // The L of the catalogue, a = 40, t = 30, turned a quarter about the origin and moved.
  const Placement placement{"", kPi / 2, false, {1000, 2000}};
  ExpectSameOutline(polyline,
                    placement(Straight({{-40, -30}, {260, -30}, {260, 30}, {40, 30}, {40, 330}, {-40, 330}})),
                    1e-9);
}

TEST(GeoTypeParam, AssignmentCopiesEveryFieldAndSelfAssignmentKeepsThem) {
  CGeoTypeParam source = Record(CGeoTypeParam::kGeoRectangle, {300, 200});
  source.m_bMirror = 1;
  source.m_ptBase.set(1, 2, 3);
  source.m_dAngle = 0.5;
  source.m_matrix.setToTranslation(AcGeVector3d(1, 2, 3));
  CGeoTypeParam copy;
  copy = source;
  CGeoTypeParam& alias = copy;
  // This assigns the object to itself through a reference. An assignment that emptied its
  // dimensions before copying would lose 300 and 200 here.
  copy = alias;
  EXPECT_EQ(copy.m_type, CGeoTypeParam::kGeoRectangle);
  EXPECT_EQ(DimsOf(copy), (std::vector<double>{300, 200}));
  EXPECT_EQ(copy.m_bMirror, 1);
  EXPECT_EQ(copy.m_ptBase, source.m_ptBase);
  EXPECT_EQ(copy.m_dAngle, 0.5);
  EXPECT_EQ(copy.m_matrix, source.m_matrix);
}

}  // namespace
