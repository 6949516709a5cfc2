// A section outline turned over, as a CAD host's mirrored outlines come, is read as it is drawn:
// the recognisers and the standard form see the shape its shadow on the XY plane shows.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeManage.h>
#include <quoin/section/CStandardSection.h>

#include "section/SectionTestSupport.h"
#include "support/TurnOvers.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace section_test;
using quoin::test::TurnOver;
using quoin::test::TurnOvers;

/// Drawing units, for coordinates of a section a few thousand across near the origin.
constexpr double kTol = 1e-9;

/// The outline moved by `motion` as it is drawn, seen from +Z: each arc turning the way the motion
/// leaves it.
Outline Drawn(const Outline& outline, const AcGeMatrix3d& motion) {
  Outline drawn;
  for (const Vertex& v : outline) {
    const AcGePoint3d moved = motion * AcGePoint3d(v.point.x, v.point.y, 0.0);
    drawn.push_back({{moved.x, moved.y}, quoin::test::SenseInXY(motion) * v.bulge});
  }
  return drawn;
}

CGeoTypeParam RecognisedFrom(const Outline& drawn) {
  CGeoTypeParam param;
  EXPECT_TRUE(CGeoTypeManage::GetGeoParam(param, PointsOf(drawn), BulgesOf(drawn)));
  return param;
}

Outline StandardFrom(const Outline& drawn) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  EXPECT_TRUE(CStandardSection::Standardization(PointsOf(drawn), BulgesOf(drawn), points, bulges));
  Outline standard;
  for (int i = 0; i < points.length(); ++i) standard.push_back({points[i], bulges[i]});
  return standard;
}

/// A reading of a section polyline, checked against what the point and bulge arrays of the drawn
/// outline give.
struct SectionReader {
  std::string name;
  std::function<void(const ZrDbPLine& turned, const Outline& drawn)> expectAsDrawn;
};

std::vector<SectionReader> SectionReaders() {
  return {
      {"GetGeoParam",
       [](const ZrDbPLine& turned, const Outline& drawn) {
         const CGeoTypeParam expected = RecognisedFrom(drawn);
         CGeoTypeParam param;
         ASSERT_TRUE(CGeoTypeManage::GetGeoParam(param, turned));
         EXPECT_EQ(param.m_type, expected.m_type);
         ExpectDims(param, DimsOf(expected), kTol);
         EXPECT_EQ(param.m_bMirror, expected.m_bMirror);
         EXPECT_LE(param.m_ptBase.distanceTo(expected.m_ptBase), kTol);
         EXPECT_LE(std::abs(std::remainder(param.m_dAngle - expected.m_dAngle, 2 * kPi)), kTol);
       }},
      {"Standardization into another polyline",
       [](const ZrDbPLine& turned, const Outline& drawn) {
         ZrDbPLine out;
         ASSERT_TRUE(CStandardSection::Standardization(turned, out));
         EXPECT_EQ(out.normal(), AcGeVector3d::kZAxis);
         ExpectSameOutline(out, StandardFrom(drawn), kTol);
       }},
      {"Standardization in place",
       [](const ZrDbPLine& turned, const Outline& drawn) {
         ZrDbPLine polyline = turned;
         ASSERT_TRUE(CStandardSection::Standardization(polyline));
         EXPECT_EQ(polyline.normal(), AcGeVector3d::kZAxis);
         ExpectSameOutline(polyline, StandardFrom(drawn), kTol);
       }},
  };
}

TEST(TurnedOverOutline, IsReadAsItIsDrawn) {
  struct Case {
    std::string name;
    CGeoTypeParam::GeometricalType type;
    std::vector<double> dims;
  };
  const Case cases[] = {
      {"half round", CGeoTypeParam::kGeoSemiCircle, {2000, 1000}},
      {"flat segment", CGeoTypeParam::kGeoSemiCircle, {2000, 600}},
      {"round", CGeoTypeParam::kGeoCircle, {2000}},
  };
  // Away from the origin and turned, so that an arc read the wrong way round moves the shape.
  AcGeMatrix3d turnedAbout;
  turnedAbout.setToRotation(0.3, AcGeVector3d::kZAxis);
  AcGeMatrix3d moved;
  moved.setToTranslation(AcGeVector3d(3000, 4000, 0));
  const AcGeMatrix3d placed = moved * turnedAbout;
  for (const Case& c : cases) {
    const Outline built = Built(c.type, c.dims);
    for (const TurnOver& turn : TurnOvers()) {
      const AcGeMatrix3d motion = turn.matrix * placed;
      ZrDbPLine turned = Polyline(built);
      turned.transformBy(motion);
      const Outline drawn = Drawn(built, motion);
      ASSERT_EQ(RecognisedFrom(drawn).m_type, c.type) << c.name << ", " << turn.name;
      for (const SectionReader& reader : SectionReaders()) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << turn.name << ", " << reader.name);
        reader.expectAsDrawn(turned, drawn);
      }
    }
  }
}

}  // namespace
