// Outlines a little off a standard shape are refused, or rebuilt onto every vertex drawn: a wrong
// record reported as found is the worst answer recognition can give.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeCreate.h>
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

/// Drawing units. A record recognised from an outline rebuilds every vertex drawn within this:
/// dimensions in whole units put a rebuilt corner up to half a unit off along each of its two
/// sides (0.71), and 1.5 leaves room for that twice, well short of the smallest move below.
constexpr double kRebuiltTol = 1.5;

/// The catalogue at building size, each shape scaled so that its sides span 200 to 12,000, and
/// shapes of a wall's proportions, where the angle tolerance lets a corner stray furthest.
std::vector<Row> BuildingSizedShapes() {
  std::vector<Row> rows;
  for (const Row& row : StraightShapes()) {
    for (const double scale : {10.0, 30.0}) {
      Row scaled = row;
      for (Dims& dims : scaled.dims)
        for (double& dim : dims) dim *= scale;
      rows.push_back(scaled);
    }
  }
  rows.push_back({"wall", CGeoTypeParam::kGeoRectangle, {{9000, 300}}, {}, 0});
  rows.push_back({"long L", CGeoTypeParam::kGeoL, {{200, 11800, 6000, 200}}, {}, 0});
  rows.push_back({"long T", CGeoTypeParam::kGeoT, {{5800, 200, 5800, 200, 3000}}, {}, 0});
  // 6200 wide and 240 high: legs of 260 rise 240 over 100.
  rows.push_back({"low trapezoid", CGeoTypeParam::kGeoIsoscelesTrapezoid, {{6000, 6200, 260}}, {}, 0});
  rows.push_back({"long Z", CGeoTypeParam::kGeoZ, {{5000, 200, 5000, 200, 6000, 200}}, {}, 0});
  rows.push_back({"long cross", CGeoTypeParam::kGeoCross, {{5000, 200, 5000, 5000, 200, 5000}}, {}, 0});
  return rows;
}

class MovedCorner : public testing::TestWithParam<Row> {};

TEST_P(MovedCorner, IsRefusedOrRebuiltOntoEveryVertexDrawn) {
  const Row& row = GetParam();
  const Outline local = Built(row.type, row.dims.front());
  ASSERT_EQ(CGeoTypeManage::GetGeoType(PointsOf(local), BulgesOf(local)), row.type) << "unmoved";
  const std::vector<Placement> placements = {
      {"as built"},
      {"turned by 0.3 and moved", 0.3, false, {5e8, 3e8}},
      {"mirrored and turned by 4.0", 4.0, true},
  };
  int recognised = 0;
  int wrong = 0;
  for (std::size_t v = 0; v < local.size(); ++v) {
    for (const double distance : {4.0, 10.0, 25.0, 60.0}) {
      for (int direction = 0; direction < 16; ++direction) {
        Outline moved = local;
        AcGeVector2d step(distance, 0);
        moved[v].point += step.rotateBy(direction * kPi / 8);
        for (const Outline& input : Replayed(moved, placements)) {
          CGeoTypeParam param;
          if (!CGeoTypeManage::GetGeoParam(param, PointsOf(input), BulgesOf(input))) continue;
          ++recognised;
          ZrDbPLine rebuilt;
          const bool built = CGeoTypeCreate::CreateFromGeoParam(rebuilt, param);
          const std::optional<std::string> difference =
              built ? RingDifference(OutlineOf(rebuilt), input, kRebuiltTol) : "not rebuilt";
          if (difference && ++wrong <= 3) {
            ADD_FAILURE() << row << " " << testing::PrintToString(row.dims.front()) << ", vertex " << v
                          << " moved by " << step.x << ", " << step.y << ": recognised as type "
                          << param.m_type << " " << testing::PrintToString(DimsOf(param)) << ", "
                          << *difference << "\ndrawn " << input << "\nrebuilt " << OutlineOf(rebuilt);
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << recognised << " recognised";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MovedCorner, testing::ValuesIn(BuildingSizedShapes()));

}  // namespace
