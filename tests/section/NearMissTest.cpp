// Outlines a little off a standard shape are refused: a wrong record reported as found is the
// worst answer recognition can give.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeManage.h>

#include "section/SectionCatalogue.h"
#include "section/SectionTestSupport.h"

#include <cmath>

namespace {

using namespace section_test;

/// Drawing units: three times the length tolerance of the recognisers.
constexpr double kMiss = 3.0;

class NearMiss : public testing::TestWithParam<Row> {};

TEST_P(NearMiss, EveryVertexMovedByThreeUnitsAlongOrAcrossTheShapeIsRefused) {
  const Row& row = GetParam();
  const Outline local = Built(row.type, row.dims.front());
  const Placement placements[] = {
      {"as built"},
      {"turned by 0.3 and moved", 0.3, false, {5e8, 3e8}},
      {"mirrored and turned by 4.0", 4.0, true},
  };
  for (const Placement& placement : placements) {
    for (std::size_t v = 0; v < local.size(); ++v) {
      // Along the shape's own axes and diagonals, so that the move lengthens a side or turns it
      // by more than the angle tolerance of the recognisers.
      for (int direction = 0; direction < 8; ++direction) {
        Outline moved = local;
        AcGeVector2d step(kMiss, 0);
        moved[v].point += step.rotateBy(direction * kPi / 4);
        const Outline missed = placement(moved);
        EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(missed), BulgesOf(missed)), CGeoTypeParam::kGeoNone)
            << placement << ", vertex " << v << " moved by " << step.x << ", " << step.y << ": " << missed;
      }
    }
  }
}

std::vector<Row> StraightShapes() {
  std::vector<Row> rows;
  for (const Row& row : kCatalogue) {
    if (row.type != CGeoTypeParam::kGeoCircle && row.type != CGeoTypeParam::kGeoSemiCircle)
      rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, NearMiss, testing::ValuesIn(StraightShapes()));

}  // namespace
