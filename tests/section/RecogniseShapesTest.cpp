// The recognisers, case by case: dimensions, placement and the outlines each one must refuse.
#include <gtest/gtest.h>

#include <quoin/section/CGeoTypeCreate.h>
#include <quoin/section/CGeoTypeManage.h>

#include "section/SectionTestSupport.h"

#include <cmath>

namespace {

using namespace section_test;

std::optional<CGeoTypeParam> Recognised(const Outline& outline) {
  CGeoTypeParam param;
  if (!CGeoTypeManage::GetGeoParam(param, PointsOf(outline), BulgesOf(outline))) return std::nullopt;
  return param;
}

/// How far apart two turns are, whole turns aside.
double TurnGap(double a, double b) {
  const double gap = std::abs(std::remainder(a - b, 2 * kPi));
  return gap;
}

TEST(RecogniseRectangle, TakesTheSideNearerTheXAxisAsWidth) {
  const Outline rectangle = Straight({{0, 0}, {300, 0}, {300, 200}, {0, 200}});
  const std::optional<CGeoTypeParam> param = Recognised(rectangle);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoRectangle);
  EXPECT_EQ(DimsOf(*param), (std::vector<double>{300, 200}));
  EXPECT_EQ(param->m_dAngle, 0.0);
  EXPECT_EQ(param->m_ptBase, AcGePoint3d(150, 100, 0));
  AcGeMatrix3d placed;
  placed.setToTranslation(AcGeVector3d(150, 100, 0));
  EXPECT_EQ(param->m_matrix, placed);

  // From (300, 0) edge 0 runs up and edge 1 along -X: the angle of -X is pi, not folded.
  const std::optional<CGeoTypeParam> turned = Recognised(StartedAt(rectangle, 1));
  ASSERT_TRUE(turned);
  EXPECT_EQ(DimsOf(*turned), (std::vector<double>{300, 200}));
  EXPECT_EQ(turned->m_ptBase, AcGePoint3d(150, 100, 0));
  EXPECT_DOUBLE_EQ(turned->m_dAngle, kPi);

  // A square at 45 degrees: a tie, which edge 0 wins.
  const std::optional<CGeoTypeParam> square =
      Recognised(Straight({{0, 0}, {100, 100}, {0, 200}, {-100, 100}}));
  ASSERT_TRUE(square);
  EXPECT_DOUBLE_EQ(square->m_dAngle, kPi / 4);
}

TEST(RecogniseRectangle, RoundsItsSidesToWholeUnitsHalfUpAtAnySize) {
  const std::optional<CGeoTypeParam> param =
      Recognised(Straight({{0, 0}, {99.5, 0}, {99.5, 200.49}, {0, 200.49}}));
  ASSERT_TRUE(param);
  EXPECT_EQ(DimsOf(*param), (std::vector<double>{100, 200}));
  // Beyond the range of a 32-bit integer.
  const std::optional<CGeoTypeParam> long_ = Recognised(Straight({{0, 0}, {3e9, 0}, {3e9, 200}, {0, 200}}));
  ASSERT_TRUE(long_);
  EXPECT_EQ(DimsOf(*long_), (std::vector<double>{3e9, 200}));
}

TEST(RecogniseRectangle, AFourSidedOutlineWithOneCornerMovedIsNoRectangle) {
  // Each corner is square within the angle tolerance (a cosine of 0.0035 at most, at the corner
  // moved by 7 both ways), but opposite sides differ by 20 or 7.
  const Outline refused[] = {
      Straight({{0, 0}, {9000, 0}, {9000, 300}, {0, 320}}),
      Straight({{0, 0}, {6000, 0}, {6000, 3000}, {0, 2980}}),
      Straight({{0, 0}, {6000, 0}, {6000, 3020}, {0, 3000}}),
      Straight({{0, 0}, {6000, 0}, {6007, 3007}, {0, 3000}}),
  };
  const std::vector<Placement> placements = {
      {"as drawn"},
      {"turned by 0.3", 0.3},
      {"turned by 2.5 and moved", 2.5, false, {5e8, 3e8}},
      {"mirrored and turned by 4.0", 4.0, true},
  };
  for (const Outline& outline : refused) {
    for (const Outline& input : Replayed(outline, placements)) {
      EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(input)), CGeoTypeParam::kGeoNone) << input;
    }
  }
}

TEST(RecogniseRectangle, ARectangleOfAnyProportionOnAHalfUnitGridIsRebuiltOntoItsCorners) {
  // Rounding to the grid moves each corner by up to 0.35: the sides then differ from the drawn
  // ones by up to 0.7 and turn by up to 0.7 over their length. Read off the long side, the turn
  // moves the far corners by 0.35 at most, the whole units of the dimensions by 0.5 more.
  constexpr double kRebuiltTol = 1.5;
  const AcGeVector2d sizes[] = {{300, 6000}, {6000, 300}, {200, 12000}, {9000, 3000}, {12000, 11999}};
  for (const AcGeVector2d& size : sizes) {
    for (const double turn : {0.004, 0.3, 1.2, 2.5, 4.0, 5.5}) {
      for (const AcGeVector2d& at : {AcGeVector2d(0, 0), AcGeVector2d(5e8, 3e8)}) {
        Outline drawn =
            Placement{"", turn, false, at}(Straight({{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}}));
        for (Vertex& v : drawn) v.point.set(std::round(2 * v.point.x) / 2, std::round(2 * v.point.y) / 2);
        for (const Outline& outline : Replayed(drawn, {{"as drawn"}})) {
          const std::optional<CGeoTypeParam> param = Recognised(outline);
          ASSERT_TRUE(param) << outline;
          EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoRectangle);
          ZrDbPLine rebuilt;
          ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(rebuilt, *param));
          const std::optional<std::string> difference =
              RingDifference(OutlineOf(rebuilt), outline, kRebuiltTol);
          EXPECT_FALSE(difference) << *difference << "\ndrawn " << outline << "\nrebuilt "
                                   << OutlineOf(rebuilt);
        }
      }
    }
  }
}

TEST(RecogniseArcs, TwoVertexOutlinesAreCirclesOrSegmentsPlacedAtTheChordsMiddle) {
  const AcGePoint2d right(50, 0);
  const AcGePoint2d left(-50, 0);
  struct Case {
    const char* name;
    Outline outline;
    std::optional<CGeoTypeParam::GeometricalType> type;
    std::vector<double> dims;
  };
  const Case cases[] = {
      {"circle", {{left, 1.0}, {right, 1.0}}, CGeoTypeParam::kGeoCircle, {100}},
      {"clockwise circle", {{left, -1.0}, {right, -1.0}}, CGeoTypeParam::kGeoCircle, {100}},
      {"half circles that cancel", {{left, 1.0}, {right, -1.0}}, std::nullopt, {}},
      {"two arcs", {{left, 0.5}, {right, 0.5}}, std::nullopt, {}},
      {"a half circle and an arc", {{left, 1.0}, {right, 0.5}}, std::nullopt, {}},
      {"half circle", {{right, 1.0}, {left, 0.0}}, CGeoTypeParam::kGeoSemiCircle, {100, 50}},
      {"half circle, arc second", {{left, 0.0}, {right, 1.0}}, CGeoTypeParam::kGeoSemiCircle, {100, 50}},
      // Radius 72.5, the chord 52.5 from the centre: the rise is 20.
      {"segment", {{right, 0.4}, {left, 0.0}}, CGeoTypeParam::kGeoSemiCircle, {100, 20}},
      {"segment, arc second", {{left, 0.0}, {right, 0.4}}, CGeoTypeParam::kGeoSemiCircle, {100, 20}},
      {"clockwise segment", {{left, -0.4}, {right, 0.0}}, CGeoTypeParam::kGeoSemiCircle, {100, 20}},
      // Over a half circle: radius 62.5, the rise 62.5 + 37.5.
      {"segment over a half circle", {{right, 2.0}, {left, 0.0}}, CGeoTypeParam::kGeoSemiCircle, {100, 100}},
      {"no chord", {{{5, 5}, 0.5}, {{5, 5}, 0.0}}, std::nullopt, {}},
      {"no chord, circle", {{{5, 5}, 1.0}, {{5, 5}, 1.0}}, std::nullopt, {}},
      {"bulge not a number", {{left, std::nan("")}, {right, 0.0}}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGeoTypeParam param;
    param.m_dAngle = 0.7;
    param.m_bMirror = 1;
    const bool recognised = CGeoTypeManage::GetGeoParam(param, PointsOf(c.outline), BulgesOf(c.outline));
    ASSERT_EQ(recognised, c.type.has_value());
    if (!recognised) {
      EXPECT_EQ(param.m_type, CGeoTypeParam::kGeoNone);
      EXPECT_EQ(param.m_dAngle, 0.7);
      continue;
    }
    EXPECT_EQ(param.m_type, *c.type);
    ExpectDims(param, c.dims, 1e-12);
    EXPECT_NEAR(param.m_ptBase.x, 0, 1e-12);
    EXPECT_NEAR(param.m_ptBase.y, 0, 1e-12);
    if (param.m_type == CGeoTypeParam::kGeoCircle) {
      // A circle has no turn and no mirror image of its own.
      EXPECT_EQ(param.m_dAngle, 0.7);
      EXPECT_EQ(param.m_bMirror, 1);
    } else {
      // Every one of these arcs bulges over positive y.
      EXPECT_NEAR(TurnGap(param.m_dAngle, 0), 0, 1e-12);
      EXPECT_EQ(param.m_bMirror, 0);
    }
    ZrDbPLine rebuilt;
    ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(rebuilt, param));
    ExpectSameOutline(rebuilt, c.outline, 1e-9, param.m_type != CGeoTypeParam::kGeoCircle);
  }
}

TEST(RecognisePolygons, RegularPolygonsAreCentredAndTurnedWithinOneStep) {
  const std::optional<CGeoTypeParam> hexagon = Recognised(Built(CGeoTypeParam::kGeoHexagon, {100}));
  ASSERT_TRUE(hexagon);
  EXPECT_EQ(hexagon->m_type, CGeoTypeParam::kGeoHexagon);
  ExpectDims(*hexagon, {100}, 1e-12);
  EXPECT_NEAR(hexagon->m_ptBase.x, 0, 1e-12);
  EXPECT_NEAR(hexagon->m_ptBase.y, 0, 1e-12);
  // Edge 0 runs down from the left-most vertex at 5pi/3: folded to 2pi/3, less one step of pi/3.
  EXPECT_NEAR(hexagon->m_dAngle, kPi / 3, 1e-12);

  // All angles 120 degrees, sides alternately 100 and 101.5: no regular polygon, but a flared
  // hexagon whose longer end, 101.5, is on top.
  Outline flared;
  AcGePoint2d corner(0, 0);
  for (int i = 0; i < 6; ++i) {
    flared.push_back({corner, 0.0});
    AcGeVector2d side(i % 2 == 0 ? 100 : 101.5, 0);
    corner += side.rotateBy(i * kPi / 3);
  }
  const std::optional<CGeoTypeParam> notRegular = Recognised(flared);
  ASSERT_TRUE(notRegular);
  EXPECT_EQ(notRegular->m_type, CGeoTypeParam::kGeoZdcszct);
}

TEST(RecogniseT, TheStemGivesTheTurn) {
  const Outline t = Built(CGeoTypeParam::kGeoT, {100, 60, 150, 40, 200});
  struct Case {
    double turn;
    double angle;
  };
  // Stem down, up, along +X.
  for (const Case& c : {Case{0, 0}, Case{kPi, kPi}, Case{kPi / 2, kPi / 2}}) {
    const std::optional<CGeoTypeParam> param = Recognised(Placement{"", c.turn}(t));
    ASSERT_TRUE(param) << c.turn;
    EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoT);
    ExpectDims(*param, {100, 60, 150, 40, 200}, 0);
    EXPECT_NEAR(param->m_dAngle, c.angle, 1e-12);
  }
}

TEST(RecogniseCross, TheFirstDimensionIsTheLeftArmOfAFrameWithinAnEighthTurn) {
  const Outline cross = Built(CGeoTypeParam::kGeoCross, {100, 200, 150, 120, 80, 60});
  struct Case {
    double turn;
    double angle;
    std::vector<double> dims;
  };
  const Case cases[] = {
      {0, 0, {100, 200, 150, 120, 80, 60}},
      // The underside of the left arm at 30 degrees: it stays along local X.
      {kPi / 6, kPi / 6, {100, 200, 150, 120, 80, 60}},
      // At 50 degrees it is taken along local Y: the frame turns -40 degrees, a quarter short, and
      // the old top arm is the new left one.
      {50 * kPi / 180, -40 * kPi / 180, {120, 80, 60, 150, 200, 100}},
  };
  for (const Case& c : cases) {
    const std::optional<CGeoTypeParam> param = Recognised(Placement{"", c.turn}(cross));
    ASSERT_TRUE(param) << c.turn;
    EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoCross);
    ExpectDims(*param, c.dims, 1e-12);
    EXPECT_NEAR(param->m_dAngle, c.angle, 1e-12);
    EXPECT_NEAR(param->m_ptBase.x, 0, 1e-12);
    EXPECT_NEAR(param->m_ptBase.y, 0, 1e-12);
  }
}

TEST(RecogniseZAndF, AMirrorImageIsRecordedAsMirrored) {
  struct Case {
    CGeoTypeParam::GeometricalType type;
    std::vector<double> dims;
    double mirroredAngle;
  };
  const Case cases[] = {
      // The S: the web's direction turned by 2pi less the frame's turn of 0.
      {CGeoTypeParam::kGeoZ, {80, 40, 120, 30, 200, 50}, 2 * kPi},
      // The stem runs up: pi/2 less its angle pi/2.
      {CGeoTypeParam::kGeoF, {150, 60, 120, 100, 40, 80, 50}, 0},
  };
  for (const Case& c : cases) {
    const Outline built = Built(c.type, c.dims);
    for (const bool mirror : {false, true}) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << (mirror ? ", mirrored" : ""));
      const std::optional<CGeoTypeParam> param = Recognised(Placement{"", 0, mirror}(built));
      ASSERT_TRUE(param);
      EXPECT_EQ(param->m_type, c.type);
      ExpectDims(*param, c.dims, 1e-12);
      EXPECT_EQ(param->m_bMirror, mirror ? 1 : 0);
      EXPECT_NEAR(param->m_dAngle, mirror ? c.mirroredAngle : 0, 1e-12);
      EXPECT_NEAR(param->m_ptBase.x, 0, 1e-12);
      EXPECT_NEAR(param->m_ptBase.y, 0, 1e-12);
    }
  }
}

TEST(RecogniseZAndF, AZWithAWebNarrowerThanOneUnitIsNoZ) {
  EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(Built(CGeoTypeParam::kGeoZ, {80, 0.8, 120, 30, 200, 50}))),
            CGeoTypeParam::kGeoNone);
  EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(Built(CGeoTypeParam::kGeoZ, {80, 1.2, 120, 30, 200, 50}))),
            CGeoTypeParam::kGeoZ);
}

TEST(RecogniseTrapezoid, OnlyAnIsoscelesTrapezoidPasses) {
  struct Case {
    const char* name;
    Outline outline;
    std::optional<std::vector<double>> dims;
  };
  // Height 80; the left leg reaches 60 in, 100 long.
  const double in100_4 = std::sqrt(100.4 * 100.4 - 80 * 80);
  const Case cases[] = {
      {"parallelogram", Straight({{0, 0}, {300, 0}, {400, 200}, {100, 200}}), std::nullopt},
      // Legs 100 and 100.4 round alike; the middles of the parallel sides lie 0.33 apart.
      {"legs within rounding", Straight({{0, 0}, {300, 0}, {300 - in100_4, 80}, {60, 80}}),
       std::vector<double>{std::floor(240 - in100_4 + 0.5), 300, 100}},
      // The parallel sides run the same way.
      {"crossed", Straight({{0, 0}, {300, 0}, {100, 100}, {200, 100}}), std::nullopt},
      // Legs of 2000 and 2000.9 round to within 1, yet one is upright and the middles lie 30 apart.
      {"right-angled", Straight({{0, 0}, {300, 0}, {240, 2000}, {0, 2000}}), std::nullopt},
      {"right-angled, short", Straight({{0, 0}, {300, 0}, {305, 200}, {0, 200}}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CGeoTypeParam> param = Recognised(c.outline);
    ASSERT_EQ(param.has_value(), c.dims.has_value());
    if (!param) continue;
    EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoIsoscelesTrapezoid);
    ExpectDims(*param, *c.dims, 0);
  }
}

TEST(RecogniseTrapezoid, ATrapezoidWithAShortTopOnAHalfUnitGridIsStillOne) {
  // Top 200, bottom 6200, 1250 high: legs of 3250. Rounding to the grid moves each corner by up to
  // 0.35, turning the top by up to 0.0035: square to the axis of the long bottom, the top's ends
  // stay mirror images within 0.7, and every side within 0.71 of its length, 1 once rounded.
  const Outline trapezoid = Built(CGeoTypeParam::kGeoIsoscelesTrapezoid, {200, 6200, 3250});
  for (const double turn : {0.004, 0.3, 1.2, 2.5, 4.0}) {
    for (const AcGeVector2d& at : {AcGeVector2d(0, 0), AcGeVector2d(5e8, 3e8)}) {
      Outline drawn = Placement{"", turn, false, at}(trapezoid);
      for (Vertex& v : drawn) v.point.set(std::round(2 * v.point.x) / 2, std::round(2 * v.point.y) / 2);
      for (const Outline& input : Replayed(drawn, {{"as drawn"}})) {
        const std::optional<CGeoTypeParam> param = Recognised(input);
        ASSERT_TRUE(param) << input;
        EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoIsoscelesTrapezoid);
        std::vector<double> dims = DimsOf(*param);
        ASSERT_EQ(dims.size(), 3U);
        if (dims[0] > dims[1]) std::swap(dims[0], dims[1]);  // turned by a half, the long side on top
        EXPECT_NEAR(dims[0], 200, 1) << input;
        EXPECT_NEAR(dims[1], 6200, 1) << input;
        EXPECT_NEAR(dims[2], 3250, 1) << input;
      }
    }
  }
}

TEST(RecogniseStacks, AStackLyingOnItsSideWithCoordinateNoiseIsStillAStack) {
  // Turned by exactly 90 degrees, so that the sides along +X have angles either side of 0.
  Outline stack = Placement{"", kPi / 2}(Built(CGeoTypeParam::kGeoI1, {100, 300, 200, 50, 400, 60}));
  for (Vertex& v : stack) v.point.set(std::round(v.point.x), std::round(v.point.y));
  bool moved = false;
  for (Vertex& v : stack) {
    if (v.point.isEqualTo(AcGePoint2d(-430, -100))) {
      v.point.y = -100.000001;
      moved = true;
    }
  }
  ASSERT_TRUE(moved);
  const std::optional<CGeoTypeParam> param = Recognised(stack);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->m_type, CGeoTypeParam::kGeoI1);
  // The axis runs along -X, at pi: the far end, 200 wide and 50 high, is the base.
  ExpectDims(*param, {100, 200, 300, 60, 400, 50}, 1e-12);
  EXPECT_NEAR(param->m_dAngle, -kPi / 2, 1e-12);
  ZrDbPLine rebuilt;
  ASSERT_TRUE(CGeoTypeCreate::CreateFromGeoParam(rebuilt, *param));
  ExpectSameOutline(rebuilt, stack, 1e-5);
}

TEST(RecogniseStacks, StacksThatAreNotCentredOrNotNarrowInTheMiddleAreRefused) {
  const Outline refused[] = {
      // Parts shifted sideways, steps of equal length on both sides.
      Straight({{0, 0},
                {200, 0},
                {200, 100},
                {300, 100},
                {300, 300},
                {400, 300},
                {400, 400},
                {200, 400},
                {200, 300},
                {100, 300},
                {100, 100},
                {0, 100}}),
      // The middle wider than the bottom.
      Built(CGeoTypeParam::kGeoI1, {320, 300, 400, 50, 400, 60}),
      // No lower haunch.
      Built(CGeoTypeParam::kGeoI2, {100, 300, 200, 50, 400, 60, 30, 0}),
  };
  for (const Outline& outline : refused) {
    for (std::size_t start = 0; start < outline.size(); ++start) {
      EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(StartedAt(outline, start))), CGeoTypeParam::kGeoNone)
          << StartedAt(outline, start);
    }
  }
}

TEST(RecogniseHexagons, TheLongerEndIsTheBottomAndTheSideVerticesMustStandOut) {
  // Top 300 over a bottom of 200 whose flare reaches 100 beyond it: reported turned by a half,
  // the top first, the flare measured beyond it (400 wide in all), the heights exchanged.
  const std::optional<CGeoTypeParam> upturned =
      Recognised(Built(CGeoTypeParam::kGeoZdcszct, {200, 100, 300, 120, 80}));
  ASSERT_TRUE(upturned);
  EXPECT_EQ(upturned->m_type, CGeoTypeParam::kGeoZdcszct);
  ExpectDims(*upturned, {300, 50, 200, 80, 120}, 1e-12);
  EXPECT_NEAR(upturned->m_dAngle, kPi, 1e-12);

  const Outline refused[] = {
      // The widest vertices, 260 apart, within the top of 300.
      Built(CGeoTypeParam::kGeoZdcszct, {200, 30, 300, 120, 80}),
      // A trapezoid 0.8 high on the rectangle.
      Built(CGeoTypeParam::kGeoSzctzjb, {100, 300, 0.8, 60}),
      // A notched hexagon: its side vertices lie behind the bottom.
      Straight({{-150, 0}, {150, 0}, {200, -100}, {200, 200}, {-200, 200}, {-200, -100}}),
  };
  for (const Outline& outline : refused) {
    EXPECT_EQ(CGeoTypeManage::GetGeoType(PointsOf(outline)), CGeoTypeParam::kGeoNone) << outline;
  }
}

}  // namespace
