/*
 * Checks how polylines, borders and point lists become division points, each with a flag telling
 * original vertices from points added on arcs. A test loads a CPolylineDivideTool through a
 * SetData overload and reads the points, flags and derived results back, or asks the static
 * functions for chord counts directly. The minimum, maximum, angle and length settings are static
 * and so shared by the tests of one process; a test that changes them first creates a
 * DivideSettings, whose destructor restores them.
 */
#include "planar/ZrDbPLineTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using quoin::test::MakePolyline;
using quoin::test::VertexList;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

/// Reaches the settings that have no accessor, and puts every setting back after a test.
class DivideSettings : public CPolylineDivideTool {
 public:
  // Must be created before a test's first change: it saves the values it finds, so a later guard
  // would restore changed ones.
  DivideSettings()
      : m_min(s_ArcMinDivideNum),
        m_max(s_ArcMaxDivideNum),
        m_angle(s_everyMaxAngle),
        m_length(s_everyMaxLength) {}
  // A copy would write the saved values back a second time and could undo changes made in between.
  DivideSettings(const DivideSettings&) = delete;
  DivideSettings& operator=(const DivideSettings&) = delete;
  // Runs also when a failed ASSERT leaves the test early, so the next test finds the saved values.
  ~DivideSettings() override {
    s_ArcMinDivideNum = m_min;
    s_ArcMaxDivideNum = m_max;
    s_everyMaxAngle = m_angle;
    s_everyMaxLength = m_length;
  }
  static int MaxCount() { return s_ArcMaxDivideNum; }

 private:
  int m_min;
  int m_max;
  double m_angle;
  double m_length;
};

// Counts expected in later tests rest on these values, so this also fails if an earlier test
// leaves a setting changed.
TEST(PolylineDivideTool, DefaultSettings) {
  EXPECT_EQ(CPolylineDivideTool::GetArcMinDivideNum(), 3);
  EXPECT_EQ(DivideSettings::MaxCount(), 100);
  EXPECT_DOUBLE_EQ(CPolylineDivideTool::GetArcEveryMaxAngle(), 10 * kDegree);
  EXPECT_DOUBLE_EQ(CPolylineDivideTool::GetArcEveryMaxLength(), 200.0);
}

// The count is the larger of sweep / angle step and arc length / length step, rounded up and held
// between 3 and 100. For the quarter of radius 5000 the angle asks for 9 chords, the length for
// 7853.98 / 200 = 39.27, so 40.
TEST(PolylineDivideTool, ChordCountFollowsAngleAndLengthSteps) {
  struct Case {
    const char* name;
    double sweep;
    double radius;
    int chords;
  };
  // Multiples of the step probe the rounding: an excess of 0.0005 of a step is ignored, 0.01 adds
  // a chord. Without that tolerance, a sweep computed one bit above 90 degrees could get 10 chords
  // instead of 9.
  const double step = 10 * kDegree;
  const Case cases[] = {
      {"quarter of radius 100, 10 degrees a chord", kPi / 2, 100, 9},
      {"quarter of radius 5000, 200 units a chord: 39.27", kPi / 2, 5000, 40},
      {"half of radius 100", kPi, 100, 18},
      {"half of radius 6400: 100.53, at most 100", kPi, 6400, 100},
      {"half of radius 10000: 157.08", kPi, 10000, 100},
      {"0.05 rad: at least 3", 0.05, 100, 3},
      {"12.0005 steps round down", 12.0005 * step, 10, 12},
      {"12.01 steps round up", 12.01 * step, 10, 13},
      {"a radius of 0 steps by angle", kPi, 0, 18},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(c.sweep, c.radius), c.chords) << c.name;
}

TEST(PolylineDivideTool, ChordCountOfArcForms) {
  // The bulge form: a half circle of radius 100, and coincident ends sweeping 4 atan|b|.
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(AcGePoint2d(-100, 0), AcGePoint2d(100, 0), -1.0), 18);
  // Coincident ends have radius 0, so the length step asks for nothing and the angle alone
  // decides: 4 atan 1 = pi, 18 steps.
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(AcGePoint2d(5, 5), AcGePoint2d(5, 5), 1.0), 18);
  // A full circle sweeps 2pi, not 0.
  EXPECT_EQ(
      CPolylineDivideTool::GetArcToLineNumber(AcGeCircArc3d(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, 100)),
      36);
  // A quarter arc in a tilted plane, measured about its own normal.
  const AcGeVector3d tilted(0, 1, 1);
  const AcGeCircArc3d quarter(AcGePoint3d(0, 0, 0), tilted, AcGeVector3d(1, 0, 0), 100, 0, kPi / 2);
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(quarter), 9);
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(
                AcGeCircArc2d(AcGePoint2d(0, 0), 100, 0, kPi / 2, AcGeVector2d::kXAxis, false)),
            9);
}

TEST(PolylineDivideTool, SettingsChangeTheCounts) {
  DivideSettings restore;
  CPolylineDivideTool::SetArcEveryMaxAngle(0.5);
  EXPECT_EQ(CPolylineDivideTool::GetCircPointNumber(), 12);  // 12.57
  CPolylineDivideTool::SetArcEveryMaxAngle(0.4);
  EXPECT_EQ(CPolylineDivideTool::GetCircPointNumber(), 16);  // 15.71, odd, made even
  CPolylineDivideTool::SetArcEveryMaxAngle(0.0);
  EXPECT_EQ(CPolylineDivideTool::GetCircPointNumber(), 100);
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(kPi, 1), 100);
  CPolylineDivideTool::SetArcEveryMaxAngle(10 * kDegree);
  EXPECT_EQ(CPolylineDivideTool::GetCircPointNumber(), 36);
  // A length step of 0 forces the maximum even though the angle step is usable again and would ask
  // for 18.
  CPolylineDivideTool::SetArcEveryMaxLength(0.0);
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(kPi, 1), 100);
  CPolylineDivideTool::SetArcMinDivideNum(5);
  // The length step must be usable again before the last check, or the count would stay at 100 and
  // hide the new minimum.
  CPolylineDivideTool::SetArcEveryMaxLength(200.0);
  EXPECT_EQ(CPolylineDivideTool::GetArcToLineNumber(0.05, 100), 5);
}

// The sign is ignored and the limit itself counts as an arc. A segment below it contributes just
// its ends, so the tool reports lines only although the bulge is not 0.
TEST(PolylineDivideTool, ArcThresholdIsOneInTenThousand) {
  EXPECT_FALSE(CPolylineDivideTool::IsArc(0.00009));
  EXPECT_TRUE(CPolylineDivideTool::IsArc(0.0001));
  EXPECT_TRUE(CPolylineDivideTool::IsArc(-0.0001));
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(MakePolyline({{{0, 0, 0}, 0.00009}, {{100, 0, 0}, 0}})));
  EXPECT_EQ(tool.GetPointNum(), 2);
  EXPECT_TRUE(tool.IsAllLine());
}

// Each half gets 18 chords. The vertex between the halves is listed once and the start is not
// repeated at the end, which gives 36 points, not 38.
TEST(PolylineDivideTool, CircleOfTwoHalvesFlattensEvenlyInAngle) {
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(MakePolyline({{{-100, 0, 0}, 1}, {{100, 0, 0}, 1}}, 1)));
  ASSERT_EQ(tool.GetPointNum(), 36);
  EXPECT_TRUE(tool.IsClosed());
  EXPECT_FALSE(tool.IsAllLine());
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(tool.IsEndPoint(i), i == 0 || i == 18) << i;
    // Counter-clockwise from (-100, 0) in steps of 10 degrees.
    const double angle = kPi + i * 10 * kDegree;
    EXPECT_NEAR(tool.GetPoint(i).x, 100 * std::cos(angle), 1e-9) << i;
    EXPECT_NEAR(tool.GetPoint(i).y, 100 * std::sin(angle), 1e-9) << i;
  }
  // Vertices are compared exactly because they have to be taken over as given, not recomputed from
  // the angle.
  EXPECT_EQ(tool.GetPoint(0).x, -100.0);
  EXPECT_EQ(tool.GetPoint(18).x, 100.0);
}

// A bulge is the tangent of a quarter of the sweep, negative for clockwise, so 90 degrees needs
// tan(22.5 degrees).
TEST(PolylineDivideTool, ClockwiseArcOfAnOpenPolylineAndItsVertices) {
  // A quarter turning clockwise from (0, 100) to (100, 0) about the origin, then a straight leg.
  const double bulge = -std::tan(kPi / 8);
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(MakePolyline({{{0, 100, 0}, bulge}, {{100, 0, 0}, 0}, {{100, -50, 0}, 0}})));
  // 9 chords and the leg make 10 segments, so the open list has 11 points; index 9 is where the
  // arc meets the leg.
  ASSERT_EQ(tool.GetPointNum(), 11);
  EXPECT_FALSE(tool.IsClosed());
  for (int j = 0; j <= 9; ++j) {
    const double angle = kPi / 2 - j * 10 * kDegree;
    EXPECT_NEAR(tool.GetPoint(j).x, 100 * std::cos(angle), 1e-9) << j;
    EXPECT_NEAR(tool.GetPoint(j).y, 100 * std::sin(angle), 1e-9) << j;
    EXPECT_EQ(tool.IsEndPoint(j), j == 0 || j == 9) << j;
  }
  EXPECT_TRUE(tool.IsEndPoint(10));
}

TEST(PolylineDivideTool, CoincidentEndsMakeAStraightSegment) {
  // The closing segment runs from (0, 0) to (0, 0) with bulge 1: no arc, the triangle stays.
  CPolylineDivideTool tool;
  ASSERT_TRUE(
      tool.SetData(MakePolyline({{{0, 0, 0}, 0}, {{10, 0, 0}, 0}, {{10, 10, 0}, 0}, {{0, 0, 0}, 1}}, 1)));
  // The polyline is closed by its flag, so the last vertex stays although it repeats the first; an
  // open list with such ends would lose it.
  EXPECT_EQ(tool.GetPointNum(), 4);
  EXPECT_TRUE(tool.IsAllLine());
  // A chord of length 0 has no direction, and dividing by its length would give coordinates that
  // are not finite.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(tool.GetPoint(i).x));
}

// The second argument replaces the angle step for that call alone. A half circle in steps of 30
// degrees has 6 chords and, being open, 7 points.
TEST(PolylineDivideTool, MaxAngleForOneCallOnly) {
  DivideSettings restore;
  CPolylineDivideTool tool;
  // A step of 0 would make every arc endless; it gets the most chords.
  ASSERT_TRUE(tool.SetData(MakePolyline({{{-1, 0, 0}, 1}, {{1, 0, 0}, 0}}), 0.0));
  EXPECT_EQ(tool.GetPointNum(), 101);
  EXPECT_DOUBLE_EQ(CPolylineDivideTool::GetArcEveryMaxAngle(), 10 * kDegree);
  ASSERT_TRUE(tool.SetData(MakePolyline({{{-100, 0, 0}, 1}, {{100, 0, 0}, 0}}), kPi / 6));
  EXPECT_EQ(tool.GetPointNum(), 7);
  EXPECT_DOUBLE_EQ(CPolylineDivideTool::GetArcEveryMaxAngle(), 10 * kDegree);
}

// Closing is judged for each coordinate by itself: (0.09, -0.09, 0.05) is 0.137 away from the
// start and still closes, while 0.11 in x alone does not. The last point is dropped on closing,
// leaving 3 of 4.
TEST(PolylineDivideTool, OpenListWhoseEndsMeetCloses) {
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(
      MakePolyline({{{0, 0, 0}, 0}, {{10, 0, 0}, 0}, {{10, 10, 0}, 0}, {{0.09, -0.09, 0.05}, 0}})));
  EXPECT_TRUE(tool.IsClosed());
  EXPECT_EQ(tool.GetPointNum(), 3);
  ASSERT_TRUE(
      tool.SetData(MakePolyline({{{0, 0, 0}, 0}, {{10, 0, 0}, 0}, {{10, 10, 0}, 0}, {{0.11, 0, 0}, 0}})));
  EXPECT_FALSE(tool.IsClosed());
  EXPECT_EQ(tool.GetPointNum(), 4);
  // Two points stay open however near they are; dropping one would leave a single point.
  ASSERT_TRUE(tool.SetData(MakePolyline({{{0, 0, 0}, 0}, {{0.05, 0, 0}, 0}})));
  EXPECT_FALSE(tool.IsClosed());
  EXPECT_EQ(tool.GetPointNum(), 2);
}

TEST(PolylineDivideTool, EmptyPolylineLeavesTheToolAlone) {
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(MakePolyline({{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{1, 1, 0}, 0}}, 1)));
  EXPECT_FALSE(tool.SetData(ZrDbPLine()));
  EXPECT_EQ(tool.GetPointNum(), 3);
  EXPECT_TRUE(tool.IsClosed());
}

TEST(PolylineDivideTool, Borders) {
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 0)));
  EXPECT_EQ(tool.GetPointNum(), 2);
  EXPECT_FALSE(tool.IsClosed());
  EXPECT_TRUE(tool.IsAllLine());
  // A half circle of radius 100: 18 chords, 19 points, the ends exact.
  ASSERT_TRUE(tool.SetData(CGeBorder(AcGePoint3d(100, 0, 0), AcGePoint3d(-100, 0, 0), 1)));
  ASSERT_EQ(tool.GetPointNum(), 19);
  EXPECT_FALSE(tool.IsAllLine());
  EXPECT_EQ(tool.GetPoint(18).x, -100.0);
  // Half way through the 18 chords, a positive bulge has turned counter-clockwise from (100, 0) to
  // the top of the circle.
  EXPECT_NEAR(tool.GetPoint(9).y, 100.0, 1e-9);
  EXPECT_TRUE(tool.IsEndPoint(0));
  EXPECT_FALSE(tool.IsEndPoint(9));
  EXPECT_TRUE(tool.IsEndPoint(18));
}

// A border's division points are the border's own points at equal steps of its parameter, to the
// bit: either turn, steep and shallow bulges, site coordinates, a raised end, a bulge too small
// for the border to count as an arc, and ends that come back within the closing distance.
TEST(PolylineDivideTool, BorderPointsAreTheBordersPointsAtEqualParameters) {
  struct Case {
    AcGePoint3d begin;
    AcGePoint3d end;
    double bulge;
  };
  const Case cases[] = {
      {{100, 0, 0}, {-100, 0, 0}, 1.0},
      {{0, 0, 0}, {250, 40, 0}, -0.3},
      {{5e8, 3e8, 0}, {5e8 + 730, 3e8 - 120, 0}, 0.15},
      {{10, 10, 7}, {60, -20, -3}, -2.5},
      {{0, 0, 0}, {1000, 0, 0}, 2e-4},
      {{0, 0, 0}, {0.05, 0, 0}, 30.0},
      {{0, 0, 0}, {3000, 0, 0}, 1e-12},
  };
  for (const Case& c : cases) {
    const CGeBorder border(c.begin, c.end, c.bulge);
    CPolylineDivideTool tool;
    ASSERT_TRUE(tool.SetData(border));
    // The tool's threshold decides here: 1e-12 gives one chord, so the loop below adds nothing,
    // while 2e-4 lies above the limit of 1e-4 and asks for several.
    const int chords = CPolylineDivideTool::IsArc(c.bulge)
                           ? CPolylineDivideTool::GetArcToLineNumber(AcGePoint2d(c.begin.x, c.begin.y),
                                                                     AcGePoint2d(c.end.x, c.end.y), c.bulge)
                           : 1;
    std::vector<AcGePoint3d> expected{c.begin};
    for (int j = 1; j < chords; ++j) {
      AcGePoint3d point;
      // Where the border returns 0 it yields no point, and the tool has to leave that point out
      // too.
      if (border.GetPointAtParam(static_cast<double>(j) / chords, point) != 0) expected.push_back(point);
    }
    expected.push_back(c.end);
    // A closed tool has dropped its end point. Bulge 30 over ends 0.05 apart sweeps 4 atan 30 =
    // 6.15 rad, or 36 chords, and then has one point per chord rather than one more.
    if (tool.IsClosed()) expected.pop_back();
    ASSERT_EQ(tool.GetPointNum(), static_cast<int>(expected.size())) << "bulge " << c.bulge;
    for (int i = 0; i < tool.GetPointNum(); ++i) {
      const AcGePoint3d point = tool.GetPoint(i);
      // Equality demands the border's own arithmetic: near 5e8 neighbouring doubles are about 6e-8
      // apart, so a merely equivalent formula could already differ.
      EXPECT_EQ(point.x, expected[static_cast<std::size_t>(i)].x) << "bulge " << c.bulge << ", point " << i;
      EXPECT_EQ(point.y, expected[static_cast<std::size_t>(i)].y) << "bulge " << c.bulge << ", point " << i;
      EXPECT_EQ(point.z, expected[static_cast<std::size_t>(i)].z) << "bulge " << c.bulge << ", point " << i;
    }
  }
}

TEST(PolylineDivideTool, PointListsWithFlags) {
  const AcArray<AcGePoint3d> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  ZrArray<bool> flags;
  for (bool f : {true, false, true, true}) flags.append(f);
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(square, flags, true));
  EXPECT_FALSE(tool.IsAllLine());
  EXPECT_FALSE(tool.IsEndPoint(1));

  // A flag list of the wrong length, an empty list and a closed list of two points are refused,
  // and the square loaded above survives each refusal.
  ZrArray<bool> three;
  for (int i = 0; i < 3; ++i) three.append(true);
  EXPECT_FALSE(tool.SetData(square, three, true));
  EXPECT_FALSE(tool.SetData(AcArray<AcGePoint3d>(), ZrArray<bool>(), false));
  EXPECT_FALSE(tool.SetData(AcArray<AcGePoint3d>{{0, 0, 0}, {1, 0, 0}}, true));
  EXPECT_EQ(tool.GetPointNum(), 4);
  EXPECT_TRUE(tool.IsClosed());

  ZrArray<AcGePoint3d> zrPoints;
  zrPoints.append(AcGePoint3d(1, 2, 3));
  zrPoints.append(AcGePoint3d(4, 5, 6));
  ZrArray<bool> two;
  two.append(true);
  two.append(true);
  ASSERT_TRUE(tool.SetData(zrPoints, two, false));
  EXPECT_TRUE(tool.IsAllLine());
  EXPECT_EQ(tool.GetPoint(1).z, 6.0);
}

TEST(PolylineDivideTool, ReverseTransformAndProject) {
  const AcArray<AcGePoint3d> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  ZrArray<bool> flags;
  for (bool f : {true, false, true, true}) flags.append(f);
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(square, flags, true));
  // Flags have to travel with their points: the false one moves from index 1 to 4 - 1 - 1 = 2.
  tool.Reverse();
  EXPECT_EQ(tool.GetPoint(0).y, 10.0);
  EXPECT_TRUE(tool.IsEndPoint(1));
  EXPECT_FALSE(tool.IsEndPoint(2));
  EXPECT_TRUE(tool.IsEndPoint(3));

  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(1, 2, 3));
  EXPECT_TRUE(tool.transformBy(shift));
  EXPECT_EQ(tool.GetPoint(3).x, 1.0);
  EXPECT_EQ(tool.GetPoint(3).z, 3.0);

  const AcGePlane atFive(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, 1));
  // Points slide along the given direction, not along the plane's normal: (1, 2, 3) takes 2 steps
  // of (1, 0, 1) to reach z = 5, which brings x to 3.
  EXPECT_TRUE(tool.SetOnPlane(AcGeVector3d(1, 0, 1), atFive));
  EXPECT_DOUBLE_EQ(tool.GetPoint(3).z, 5.0);
  EXPECT_DOUBLE_EQ(tool.GetPoint(3).x, 3.0);
  // Along the plane no point moves onto it.
  EXPECT_FALSE(
      tool.SetOnPlane(AcGeVector3d(1, 0, 0), AcGePlane(AcGePoint3d(0, 0, 7), AcGeVector3d(0, 0, 1))));
  EXPECT_DOUBLE_EQ(tool.GetPoint(0).z, 5.0);
  CPolylineDivideTool empty;
  EXPECT_FALSE(empty.SetOnPlane(AcGeVector3d(0, 0, 1), atFive));

  // The box follows the moved points: y = 10 was shifted by 2, and the projection left y alone.
  const CZrGeExtents box = tool.getGeomExtents();
  EXPECT_DOUBLE_EQ(box.maxPoint().y, 12.0);
}

TEST(PolylineDivideTool, NormalOrientationAndContainment) {
  CPolylineDivideTool tool;
  ASSERT_TRUE(
      tool.SetData(AcArray<AcGePoint3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true));
  EXPECT_EQ(tool.normal().z, 50.0);  // (5, 0, 0) x (0, 10, 0) after skipping the straight step
  EXPECT_TRUE(tool.IsConterClock());
  EXPECT_TRUE(tool.IsConterClock_Plane(AcGeVector3d(0, 0, 1)));
  EXPECT_FALSE(tool.IsConterClock_Plane(AcGeVector3d(0, 0, -1)));
  EXPECT_TRUE(tool.PtIsIn(AcGePoint3d(5, 5, 0)));
  // A point on the outline counts as inside.
  EXPECT_TRUE(tool.PtIsIn(AcGePoint3d(10, 5, 0)));
  EXPECT_FALSE(tool.PtIsIn(AcGePoint3d(15, 5, 0)));

  // Collinear points span no plane, so the normal is zero and even a point on the line is not
  // inside.
  ASSERT_TRUE(tool.SetData(AcArray<AcGePoint3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false));
  EXPECT_TRUE(tool.normal().isZeroLength());
  EXPECT_FALSE(tool.PtIsIn(AcGePoint3d(5, 0, 0)));
}

TEST(PolylineDivideTool, WritingPolylines) {
  CPolylineDivideTool tool;
  ZrDbPLine out;
  EXPECT_FALSE(tool.GetData(out));
  EXPECT_FALSE(tool.GetData_2DPolyline(out));

  // Clockwise in XY: its face normal points down, so it is written the other way round, up.
  ASSERT_TRUE(tool.SetData(AcArray<AcGePoint3d>{{0, 0, 1}, {0, 10, 1}, {10, 10, 1}, {10, 0, 1}}, true));
  ASSERT_TRUE(tool.GetData(out));
  quoin::test::ExpectVertices(out, {{{10, 0, 1}, 0}, {{10, 10, 1}, 0}, {{0, 10, 1}, 0}, {{0, 0, 1}, 0}});
  EXPECT_EQ(out.isClosed(), 1);
  EXPECT_EQ(out.normal().z, 1.0);

  ZrDbPLine flat;
  flat.addVertexAt(0, AcGePoint2d(99, 99), 0.5);
  // This form keeps the tool's order, drops the height and inserts in front of existing vertices,
  // so the old one ends up last with its bulge intact.
  ASSERT_TRUE(tool.GetData_2DPolyline(flat));
  quoin::test::ExpectVertices(
      flat, {{{0, 0, 0}, 0}, {{0, 10, 0}, 0}, {{10, 10, 0}, 0}, {{10, 0, 0}, 0}, {{99, 99, 0}, 0.5}});
  EXPECT_EQ(flat.isClosed(), 1);

  ZrDbPLine single;
  ASSERT_TRUE(tool.SetData(AcArray<AcGePoint3d>{{1, 2, 3}}, false));
  // A single point succeeds but writes no vertex. Two points are written, and having no face
  // normal they get +z.
  EXPECT_TRUE(tool.GetData(single));
  EXPECT_EQ(single.numVerts(), 0);
  ASSERT_TRUE(tool.SetData(AcArray<AcGePoint3d>{{1, 2, 3}, {4, 5, 6}}, false));
  ASSERT_TRUE(tool.GetData(single));
  EXPECT_EQ(single.numVerts(), 2);
  EXPECT_EQ(single.normal().z, 1.0);
}

}  // namespace
