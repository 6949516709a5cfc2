// Every shape of the catalogue: built, recognised from every start vertex in both directions under
// turns, mirrorings and moves, and rebuilt onto the outline it was recognised from.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeCreate.h>
#include <quoin/section/CGeoTypeManage.h>

#include "section/SectionCatalogue.h"
#include "section/SectionTestSupport.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace section_test;

/// How a placement relates the recognised record to the row's.
enum class Labels { kSame, kMirrored, kFree };

struct PlacedCase {
  Placement placement;
  Labels labels;
};

const AcGeVector2d kSite(5e8, 3e8);

// Only the kSame and kMirrored rows have their dimensions checked. A turn of 0.3 stays within an
// eighth turn (0.785), but 1.2 goes past it, where a cross, for one, is read with another arm as
// its left one and lists its dimensions in a new order.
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

class CatalogueRoundTrip : public testing::TestWithParam<Row> {};

TEST_P(CatalogueRoundTrip, BuildsItsAreaAndIsRecognisedAndRebuiltUnderEveryPlacement) {
  const Row& row = GetParam();
  const Outline local = Built(row.type, row.dims.front());
  double area = 0.0;
  Polyline(local).getArea(area);
  EXPECT_NEAR(area, row.area, 1e-9 * row.area);

  for (const PlacedCase& placed : kPlacements) {
    const Placement& placement = placed.placement;
    const Outline drawn = placement(local);
    // Neighbouring doubles near 5e8 lie about 6e-8 apart, so a tolerance fit for shapes at the
    // origin could not hold for those moved to kSite.
    const double tol = CoordinateTol(placement);
    for (const bool reversed : {false, true}) {
      const Outline direction = reversed ? Reversed(drawn) : drawn;
      // A rectangle gives 4 starts in 2 directions under 11 placements, 88 inputs in all.
      for (std::size_t start = 0; start < direction.size(); ++start) {
        const Outline input = StartedAt(direction, start);
        SCOPED_TRACE(testing::Message() << placement << (reversed ? ", reversed" : "") << ", from vertex "
                                        << start << ": " << input);
        CGeoTypeParam param;
        ASSERT_TRUE(CGeoTypeManage::GetGeoParam(param, PointsOf(input), BulgesOf(input)));
        EXPECT_EQ(param.m_type, row.type);
        if (placed.labels == Labels::kSame) {
          ExpectDimsAmong(param, row.dims, 1e-9);
          EXPECT_EQ(param.m_bMirror, 0);
          // Shapes are built around the local origin, so the base point must be the image of that
          // origin.
          const AcGePoint2d origin = placement(AcGePoint2d::kOrigin);
          EXPECT_NEAR(param.m_ptBase.x, origin.x, tol);
          EXPECT_NEAR(param.m_ptBase.y, origin.y, tol);
        } else if (placed.labels == Labels::kMirrored) {
          ExpectDimsAmong(param, row.mirroredDims, 1e-9);
          // A shape that is its own mirror image must not be flagged, because the mirrored drawing
          // is also a plain one.
          EXPECT_EQ(param.m_bMirror, row.chiral ? 1 : 0);
        }
        ZrDbPLine rebuilt;
        ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(rebuilt, param));
        // This holds for kFree placements too, where it is the only check on the dimensions and
        // the position.
        ExpectSameOutline(rebuilt, input, tol, row.ringOrder);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueRoundTrip, testing::ValuesIn(kCatalogue));

}  // namespace
