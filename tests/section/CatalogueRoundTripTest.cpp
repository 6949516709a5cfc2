// Every shape of the catalogue: built, recognised from every start vertex in both directions under
// turns, mirrorings and moves, and rebuilt onto the outline it was recognised from.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeCreate.h>
#include <quoin/section/CGeoTypeManage.h>

#include "section/SectionTestSupport.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace section_test;
using Type = CGeoTypeParam::GeometricalType;

/// The area of the circular segment on `chord` whose arc has `bulge`.
double SegmentArea(double chord, double bulge) {
  const double sweep = 4 * std::atan(bulge);
  const double radius = chord / (2 * std::sin(sweep / 2));
  return radius * radius / 2 * (sweep - std::sin(sweep));
}

using Dims = std::vector<double>;
using Labellings = std::vector<Dims>;

struct Row {
  const char* name;
  Type type;
  /// The dimensions, then other labellings of the same outline that a recogniser may choose with
  /// its frame turned: a cross by a quarter turn, a trapezoid by a half turn.
  Labellings dims;
  /// The same of the mirror image in the Y axis.
  Labellings mirroredDims;
  /// From the dimensions, by hand.
  double area;
  /// Z and F have no mirror symmetry: their mirror images are recorded as mirrored.
  bool chiral = false;
  /// A circle is rebuilt through a horizontal diameter, whatever diameter it was drawn through.
  bool ringOrder = true;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.name;
}

const double kRoot2 = std::numbers::sqrt2;
const double kRoot3 = std::numbers::sqrt3;

const std::vector<Row> kCatalogue = {
    {"rectangle", CGeoTypeParam::kGeoRectangle, {{300, 200}}, {{300, 200}}, 60000},
    {"circle", CGeoTypeParam::kGeoCircle, {{200}}, {{200}}, kPi * 100 * 100, false, false},
    {"T", CGeoTypeParam::kGeoT, {{100, 60, 150, 40, 200}}, {{150, 60, 100, 40, 200}}, 310 * 40 + 60 * 200},
    {"L", CGeoTypeParam::kGeoL, {{80, 220, 300, 60}}, {{60, 300, 220, 80}}, 300 * 60 + 80 * 300},
    {"segment", CGeoTypeParam::kGeoSemiCircle, {{100, 20}}, {{100, 20}}, SegmentArea(100, 0.4)},
    {"half circle", CGeoTypeParam::kGeoSemiCircle, {{100, 50}}, {{100, 50}}, kPi * 50 * 50 / 2},
    {"segment over a half circle",
     CGeoTypeParam::kGeoSemiCircle,
     {{100, 100}},
     {{100, 100}},
     SegmentArea(100, 2)},
    {"cross",
     CGeoTypeParam::kGeoCross,
     {{100, 200, 150, 120, 80, 60}, {60, 80, 120, 100, 200, 150}},
     {{150, 200, 100, 120, 80, 60}, {60, 80, 120, 150, 200, 100}},
     200 * 260 + 250 * 80},
    {"Z",
     CGeoTypeParam::kGeoZ,
     {{80, 40, 120, 30, 200, 50}},
     {{80, 40, 120, 30, 200, 50}},
     120 * 30 + 40 * 200 + 160 * 50,
     true},
    {"trapezoid",
     CGeoTypeParam::kGeoIsoscelesTrapezoid,
     {{100, 300, 125}, {300, 100, 125}},
     {{100, 300, 125}, {300, 100, 125}},
     200 * 75},
    {"trapezoid, long side up",
     CGeoTypeParam::kGeoIsoscelesTrapezoid,
     {{300, 100, 125}, {100, 300, 125}},
     {{300, 100, 125}, {100, 300, 125}},
     200 * 75},
    {"hexagon", CGeoTypeParam::kGeoHexagon, {{100}}, {{100}}, 3 * kRoot3 / 2 * 100 * 100},
    {"octagon", CGeoTypeParam::kGeoOctagon, {{80}}, {{80}}, 2 * (1 + kRoot2) * 80 * 80},
    {"stacked rectangles",
     CGeoTypeParam::kGeoI1,
     {{100, 300, 200, 50, 400, 60}},
     {{100, 300, 200, 50, 400, 60}},
     300 * 60 + 100 * 400 + 200 * 50},
    {"haunched stack",
     CGeoTypeParam::kGeoI2,
     {{100, 300, 200, 50, 400, 60, 30, 40}},
     {{100, 300, 200, 50, 400, 60, 30, 40}},
     300 * 60 + 200 * 40 + 100 * 400 + 150 * 30 + 200 * 50},
    {"F",
     CGeoTypeParam::kGeoF,
     {{150, 60, 120, 100, 40, 80, 50}},
     {{150, 60, 120, 100, 40, 80, 50}},
     210 * 50 + 60 * 220 + 120 * 40,
     true},
    {"trapezoid on a rectangle",
     CGeoTypeParam::kGeoSzctzjb,
     {{100, 300, 80, 60}},
     {{100, 300, 80, 60}},
     300 * 60 + 200 * 80},
    {"flared hexagon",
     CGeoTypeParam::kGeoZdcszct,
     {{300, 50, 200, 120, 80}},
     {{300, 50, 200, 120, 80}},
     350 * 80 + 300 * 120},
    // Its sloped sides are parallel in pairs as well as its ends.
    {"flared hexagon, parallel slopes",
     CGeoTypeParam::kGeoZdcszct,
     {{300, 50, 200, 160, 80}},
     {{300, 50, 200, 160, 80}},
     350 * 80 + 300 * 160},
};

/// How a placement relates the recognised record to the row's.
enum class Labels { kSame, kMirrored, kFree };

struct PlacedCase {
  Placement placement;
  Labels labels;
};

const AcGeVector2d kSite(5e8, 3e8);

const std::vector<PlacedCase> kPlacements = {
    {{"as built"}, Labels::kSame},
    {{"turned by 0.3", 0.3}, Labels::kSame},
    {{"turned by 1.2", 1.2}, Labels::kFree},
    {{"turned by 2.5", 2.5}, Labels::kFree},
    {{"turned by 4.0", 4.0}, Labels::kFree},
    {{"turned by 5.5", 5.5}, Labels::kFree},
    {{"mirrored", 0.0, true}, Labels::kMirrored},
    {{"mirrored and turned by 1.9", 1.9, true}, Labels::kFree},
    {{"moved", 0.0, false, kSite}, Labels::kSame},
    {{"turned by 0.3 and moved", 0.3, false, kSite}, Labels::kSame},
    {{"mirrored, turned by 4.0 and moved", 4.0, true, kSite}, Labels::kFree},
};

Outline Built(const CGeoTypeParam& param) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  EXPECT_TRUE(CGeoTypeCreate::CreateOriginalGeo(points, bulges, param));
  Outline outline;
  for (int i = 0; i < points.length(); ++i) outline.push_back({{points[i].x, points[i].y}, bulges[i]});
  return outline;
}

class CatalogueRoundTrip : public testing::TestWithParam<Row> {};

TEST_P(CatalogueRoundTrip, BuildsItsAreaAndIsRecognisedAndRebuiltUnderEveryPlacement) {
  const Row& row = GetParam();
  CGeoTypeParam record;
  record.m_type = row.type;
  for (double dim : row.dims.front()) record.m_params.append(dim);
  const Outline local = Built(record);
  double area = 0.0;
  Polyline(local).getArea(area);
  EXPECT_NEAR(area, row.area, 1e-9 * row.area);

  for (const PlacedCase& placed : kPlacements) {
    const Placement& placement = placed.placement;
    const Outline drawn = placement(local);
    const double tol = CoordinateTol(placement);
    for (const bool reversed : {false, true}) {
      const Outline direction = reversed ? Reversed(drawn) : drawn;
      for (std::size_t start = 0; start < direction.size(); ++start) {
        const Outline input = StartingAt(direction, static_cast<int>(start));
        SCOPED_TRACE(testing::Message() << placement << (reversed ? ", reversed" : "") << ", from vertex "
                                        << start << ": " << input);
        CGeoTypeParam param;
        ASSERT_TRUE(CGeoTypeManage::GetGeoParam(param, PointsOf(input), BulgesOf(input)));
        EXPECT_EQ(param.m_type, row.type);
        if (placed.labels == Labels::kSame) {
          ExpectDimsAmong(param, row.dims, 1e-9);
          EXPECT_EQ(param.m_bMirror, 0);
          const AcGePoint2d origin = placement(AcGePoint2d::kOrigin);
          EXPECT_NEAR(param.m_ptBase.x, origin.x, tol);
          EXPECT_NEAR(param.m_ptBase.y, origin.y, tol);
        } else if (placed.labels == Labels::kMirrored) {
          ExpectDimsAmong(param, row.mirroredDims, 1e-9);
          EXPECT_EQ(param.m_bMirror, row.chiral ? 1 : 0);
        }
        ZrDbPLine rebuilt;
        ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(rebuilt, param));
        ExpectSameOutline(rebuilt, input, tol, row.ringOrder);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueRoundTrip, testing::ValuesIn(kCatalogue));

}  // namespace
