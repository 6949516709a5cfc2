// The outline forms that recognition takes, and what it refuses before any recogniser runs.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeManage.h>

#include "section/SectionTestSupport.h"

#include <cmath>

namespace {

using namespace section_test;

AcArray<AcGePoint3d> Spatial(const Outline& outline, double z) {
  AcArray<AcGePoint3d> points;
  for (const Vertex& v : outline) points.append(AcGePoint3d(v.point.x, v.point.y, z));
  return points;
}

// Gives each field a recognisable value, so that a write to one of them shows. ExpectUnchanged
// builds the same record again to compare with, so the two stay in step when a value here is
// changed.
CGeoTypeParam Filled() {
  CGeoTypeParam param = Record(CGeoTypeParam::kGeoT, {1, 2, 3, 4, 5});
  param.m_bMirror = 1;
  param.m_ptBase.set(7, 8, 9);
  param.m_dAngle = 0.25;
  param.m_matrix.setToTranslation(AcGeVector3d(7, 8, 9));
  return param;
}

// Compares without tolerance, since untouched fields must be identical. The type can be given
// separately for a call that writes the type and nothing else.
void ExpectUnchanged(const CGeoTypeParam& param, CGeoTypeParam::GeometricalType type = CGeoTypeParam::kGeoT) {
  const CGeoTypeParam filled = Filled();
  EXPECT_EQ(param.m_type, type);
  EXPECT_EQ(DimsOf(param), DimsOf(filled));
  EXPECT_EQ(param.m_bMirror, filled.m_bMirror);
  EXPECT_EQ(param.m_ptBase, filled.m_ptBase);
  EXPECT_EQ(param.m_dAngle, filled.m_dAngle);
  EXPECT_EQ(param.m_matrix, filled.m_matrix);
}

TEST(RecogniseEntry, RefusesShortOutlinesMismatchedBulgesAndArcsOnMoreThanTwoVertices) {
  struct Case {
    const char* name;
    Outline outline;
    int bulgeCount;
    /// The points alone are refused too.
    bool pointsRefused;
  };
  const Case cases[] = {
      {"no vertex", {}, 0, true},
      {"two straight vertices", Straight({{0, 0}, {10, 0}}), 2, true},
      {"one vertex with a bulge", {{{0, 0}, 1.0}}, 1, true},
      {"one bulge short", Straight({{0, 0}, {300, 0}, {300, 200}, {0, 200}}), 3, false},
      {"an arc on three vertices", {{{0, 0}, 0.0}, {{100, 0}, 0.5}, {{0, 100}, 0.0}}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<double> bulges = BulgesOf(c.outline);
    // The number of bulges is set apart from the number of vertices: the rectangle with 4 vertices
    // keeps 3 bulges, and the mismatch alone has to refuse it.
    bulges.setLogicalLength(c.bulgeCount);
    CGeoTypeParam param = Filled();
    EXPECT_FALSE(CGeoTypeManage::GetGeoParam(param, PointsOf(c.outline), bulges));
    EXPECT_FALSE(CGeoTypeManage::GetGeoParam(param, Spatial(c.outline, 0), bulges));
    EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(c.outline), bulges), CGeoTypeParam::kGeoNone);
    EXPECT_EQ(CGeoTypeManage::GetGeoType(Spatial(c.outline, 0), bulges), CGeoTypeParam::kGeoNone);
    // False means that the points alone are not checked, not that they must pass. The four points
    // of the case one bulge short are a good 300 by 200 rectangle when no bulges come with them.
    if (c.pointsRefused) {
      EXPECT_FALSE(CGeoTypeManage::GetGeoParam(param, PointsOf(c.outline)));
      EXPECT_EQ(CGeoTypeManage::GetGeoType(Spatial(c.outline, 0)), CGeoTypeParam::kGeoNone);
    }
    // One record goes through all the calls above, so a write by one of them is caught here. The
    // type must survive too, unlike in the RecogniseArcs tests, where a refused two-vertex outline
    // leaves kGeoNone.
    ExpectUnchanged(param);
  }
}

TEST(RecogniseEntry, EveryFormReadsTheSameOutline) {
  const Outline rectangle = Straight({{0, 0}, {300, 0}, {300, 200}, {0, 200}});
  const AcArray<double> bulges = BulgesOf(rectangle);
  // Height is ignored, and so is the closed flag.
  const ZrDbPLine open = Polyline(rectangle, 0);
  CGeoTypeParam forms[5];
  ASSERT_TRUE(CGeoTypeManage::GetGeoParam(forms[0], PointsOf(rectangle)));
  ASSERT_TRUE(CGeoTypeManage::GetGeoParam(forms[1], Spatial(rectangle, 50)));
  ASSERT_TRUE(CGeoTypeManage::GetGeoParam(forms[2], PointsOf(rectangle), bulges));
  ASSERT_TRUE(CGeoTypeManage::GetGeoParam(forms[3], Spatial(rectangle, 50), bulges));
  ASSERT_TRUE(CGeoTypeManage::GetGeoParam(forms[4], open));
  for (const CGeoTypeParam& param : forms) {
    EXPECT_EQ(param.m_type, CGeoTypeParam::kGeoRectangle);
    EXPECT_EQ(DimsOf(param), (std::vector<double>{300, 200}));
    // The base point has z = 0 even for the forms drawn at a height of 50.
    EXPECT_EQ(param.m_ptBase, AcGePoint3d(150, 100, 0));
    EXPECT_EQ(param.m_matrix, forms[0].m_matrix);
  }
  EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(rectangle)), CGeoTypeParam::kGeoRectangle);
  EXPECT_EQ(CGeoTypeManage::GetGeoType(Spatial(rectangle, 50)), CGeoTypeParam::kGeoRectangle);
  EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(rectangle), bulges), CGeoTypeParam::kGeoRectangle);
  EXPECT_EQ(CGeoTypeManage::GetGeoType(Spatial(rectangle, 50), bulges), CGeoTypeParam::kGeoRectangle);
  EXPECT_EQ(CGeoTypeManage::GetGeoType(open), CGeoTypeParam::kGeoRectangle);

  // The polyline brings its own bulges, and here they decide the answer: the same two points
  // without them would be two straight vertices, which are refused.
  const ZrDbPLine circle = Polyline({{{-50, 0}, 1.0}, {{50, 0}, 1.0}});
  EXPECT_EQ(CGeoTypeManage::GetGeoType(circle), CGeoTypeParam::kGeoCircle);
}

TEST(RecogniseEntry, APentagonIsRecognisedByItsTypeAlone) {
  Outline pentagon;
  for (int i = 0; i < 5; ++i) {
    // Vertices lie 72 degrees apart on a circle of radius 100, so each side is about 117.6 long.
    pentagon.push_back({{5e8 + 100 * std::cos(2 * kPi * i / 5), 3e8 + 100 * std::sin(2 * kPi * i / 5)}, 0.0});
  }
  CGeoTypeParam param = Filled();
  ASSERT_TRUE(CGeoTypeManage::GetGeoParam(param, PointsOf(pentagon)));
  // A true result does not mean that the record is filled: only the type is written, and the
  // dimensions, base point and matrix are still those of the caller. CGeoTypeCreate also refuses a
  // pentagon record, so a caller has to look at the type before using the rest.
  ExpectUnchanged(param, CGeoTypeParam::kGeoPentagon);
  EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(pentagon)), CGeoTypeParam::kGeoPentagon);

  // Five sides that are not all alike.
  pentagon[2].point.x += 3;
  // Vertex 2, at 144 degrees, has moved 3 towards the centre line. The side from vertex 1 shrinks
  // from about 117.6 to 114.7, while the side to vertex 3 hardly changes.
  EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(pentagon)), CGeoTypeParam::kGeoNone);
}

}  // namespace
