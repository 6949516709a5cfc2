#include "planar/ZrDbPLineTestSupport.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

using quoin::test::ExpectNear;
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::VertexList;
using quoin::test::VerticesOf;

namespace {

constexpr double kPi = 3.141592653589793;
const double kHalfRoot2 = std::sqrt(0.5);

using PointMap = std::function<AcGePoint3d(const AcGePoint3d&)>;

/// `matrix` maps each probe as `expected` does.
void ExpectMap(const AcGeMatrix3d& matrix, const PointMap& expected) {
  const AcGePoint3d probes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, -4, 5}};
  for (const AcGePoint3d& probe : probes) {
    SCOPED_TRACE(testing::Message() << "probe " << probe.x << "," << probe.y << "," << probe.z);
    ExpectNear(matrix * probe, expected(probe), 1e-12);
  }
}

/// The polyline's plane copy, compared as text with its matrix and flags.
std::string PlaneState(const ZrDbPLine& polyline) {
  const ZrDbPLine* copy = polyline.GetPLineOnPlane();
  const AcGeMatrix3d m = polyline.GetMatrixToPlane();
  std::ostringstream state;
  state << copy->ToCStr().ToUtf8() << " closed " << copy->isClosed() << " matrix";
  for (const auto& row : m.entry) {
    for (double entry : row) state << " " << entry;
  }
  return state.str();
}

}  // namespace

// Exact comparisons, and only vertex 0 is read.
TEST(ZrDbPLinePlane, OnXYPlaneNeedsNormalZAndVertexZeroAtZeroExactly) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
    VertexList vertices;
    int expected;
  };
  const Case cases[] = {
      {"flat", {0, 0, 1}, {{{0, 0, 0}, 0}, {{5, 0, 0}, 0}}, 1},
      {"empty", {0, 0, 1}, {}, 1},
      {"raised", {0, 0, 1}, {{{0, 0, 3}, 0}, {{5, 0, 3}, 0}}, 0},
      {"barely raised", {0, 0, 1}, {{{0, 0, 1e-300}, 0}}, 0},
      {"only a later vertex raised", {0, 0, 1}, {{{0, 0, 0}, 0}, {{5, 0, 7}, 0}}, 1},
      {"downward", {0, 0, -1}, {{{0, 0, 0}, 0}}, 0},
      {"leaning", {1e-3, 0, 1}, {{{0, 0, 0}, 0}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakePolyline(c.vertices, 0, c.normal).IsOnXYPlane(), c.expected) << c.name;
  }
}

// The matrix turns the normal onto +Z about vertex 0 and then lowers vertex 0 to z = 0. The expected
// maps are worked out by hand.
TEST(ZrDbPLinePlane, MatrixToPlaneTurnsAboutVertexZeroAndLowersIt) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
    AcGePoint3d start;
    PointMap expected;
  };
  const double c = kHalfRoot2;
  const Case cases[] = {
      {"on the plane", {0, 0, 1}, {1, 2, 0}, [](const AcGePoint3d& p) { return p; }},
      {"raised", {0, 0, 1}, {1, 2, 3}, [](const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, p.z - 3); }},
      {"downward",
       {0, 0, -1},
       {1, 2, 0},
       [](const AcGePoint3d& p) { return AcGePoint3d(p.x, 4 - p.y, -p.z); }},
      {"downward and raised",
       {0, 0, -1},
       {1, 2, 3},
       [](const AcGePoint3d& p) { return AcGePoint3d(p.x, 4 - p.y, 3 - p.z); }},
      // Within tolerance of -Z but leaning: the same half turn about X as for -Z itself.
      {"nearly downward",
       {1e-8, 0, -1},
       {1, 2, 0},
       [](const AcGePoint3d& p) { return AcGePoint3d(p.x, 4 - p.y, -p.z); }},
      {"nearly downward the other way",
       {0, -1e-8, -1},
       {1, 2, 0},
       [](const AcGePoint3d& p) { return AcGePoint3d(p.x, 4 - p.y, -p.z); }},
      // +X onto +Z: a quarter turn about -Y.
      {"facing X", {1, 0, 0}, {0, 0, 0}, [](const AcGePoint3d& p) { return AcGePoint3d(-p.z, p.y, p.x); }},
      // (0, -1, 1)/sqrt2 onto +Z: an eighth turn about -X.
      {"oblique",
       {0, -1, 1},
       {0, 0, 0},
       [c](const AcGePoint3d& p) { return AcGePoint3d(p.x, c * (p.y + p.z), c * (p.z - p.y)); }},
      {"oblique, through a raised vertex",
       {0, -1, 1},
       {0, 1, 1},
       [c](const AcGePoint3d& p) {
         const double y = p.y - 1;
         const double z = p.z - 1;
         return AcGePoint3d(p.x, 1 + c * (y + z), 1 + c * (z - y) - 1);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const ZrDbPLine polyline =
        MakePolyline({{test.start, 0.5}, {test.start + AcGeVector3d(1, 0, 0), 0}}, 0, test.normal);
    ExpectMap(polyline.GetMatrixToPlane(), test.expected);

    ZrDbPLine moved = polyline;
    AcGeMatrix3d handedOut;
    EXPECT_EQ(moved.Plane(handedOut), 1);
    ExpectMap(handedOut, test.expected);
  }
}

TEST(ZrDbPLinePlane, PlaneCopyLiesOnTheXYPlaneAndKeepsTheBulges) {
  // A downward polyline at z = 3: the half turn about X through vertex 0, then down by 3.
  const ZrDbPLine downward =
      MakePolyline({{{1, 2, 3}, 0.5}, {{4, 2, 3}, -0.25}, {{4, 6, 3}, 0}}, 1, AcGeVector3d(0, 0, -1));
  const ZrDbPLine* copy = downward.GetPLineOnPlane();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy, downward.GetPLineOnPlane()) << "built once per state";
  ExpectVertices(*copy, {{{1, 2, 0}, 0.5}, {{4, 2, 0}, -0.25}, {{4, -2, 0}, 0}}, 1e-12);
  ExpectNear(copy->normal(), AcGeVector3d(0, 0, 1), 0.0);
  EXPECT_EQ(copy->isClosed(), 1);
  EXPECT_EQ(copy->IsOnXYPlane(), 1);

  // On the XY plane the copy is made with the identity, and every z becomes 0.
  const ZrDbPLine flat = MakePolyline({{{0, 0, 0}, 0.5}, {{4, 0, 9}, 0}});
  ExpectVertices(*flat.GetPLineOnPlane(), {{{0, 0, 0}, 0.5}, {{4, 0, 0}, 0}});
  ExpectMap(flat.GetMatrixToPlane(), [](const AcGePoint3d& p) { return p; });

  // Plane moves the polyline itself and keeps no copy of the former state.
  ZrDbPLine moved = downward;
  moved.GetPLineOnPlane();
  AcGeMatrix3d m;
  moved.Plane(m);
  ExpectVertices(moved, VerticesOf(*copy), 1e-12);
  ExpectNear(moved.normal(), AcGeVector3d(0, 0, 1), 0.0);
  ExpectMap(moved.GetMatrixToPlane(), [](const AcGePoint3d& p) { return p; });
}

// After every kind of change, the plane copy and its matrix describe the changed polyline: as they
// do for a fresh polyline built in that state.
TEST(ZrDbPLinePlane, EveryChangeDropsThePlaneCopy) {
  using Change = std::function<void(ZrDbPLine&)>;
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(1, 2, 3));
  const std::pair<const char*, Change> changes[] = {
      {"addVertexAt", [](ZrDbPLine& p) { p.addVertexAt(1, AcGePoint3d(2, 5, 3), 0.3); }},
      {"removeVertexAt", [](ZrDbPLine& p) { p.removeVertexAt(0); }},
      {"setPointAt", [](ZrDbPLine& p) { p.setPointAt(0, AcGePoint3d(1, 1, 1)); }},
      {"setPointAt 2D", [](ZrDbPLine& p) { p.setPointAt(1, AcGePoint2d(8, 8)); }},
      {"setBulgeAt", [](ZrDbPLine& p) { p.setBulgeAt(0, -0.7); }},
      {"setClosed", [](ZrDbPLine& p) { p.setClosed(0); }},
      {"setNormal", [](ZrDbPLine& p) { p.setNormal(AcGeVector3d(0, 1, 0)); }},
      {"reset", [](ZrDbPLine& p) { p.reset(1, 2); }},
      {"SetPoly",
       [](ZrDbPLine& p) {
         p.SetPoly(AcArray<AcGePoint3d>{{0, 0, 5}, {1, 0, 5}}, AcArray<double>{0.1, 0}, 1);
       }},
      {"TransformBy", [shift](ZrDbPLine& p) { p.TransformBy(shift, 0); }},
      {"transformBy", [shift](ZrDbPLine& p) { p.transformBy(shift); }},
      {"Plane",
       [](ZrDbPLine& p) {
         AcGeMatrix3d m;
         p.Plane(m);
       }},
      {"assignment",
       [](ZrDbPLine& p) {
         p = MakePolyline({{{0, 0, 2}, 0}, {{0, 3, 2}, 0}}, 0);
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    ZrDbPLine polyline =
        MakePolyline({{{1, 2, 3}, 0.5}, {{4, 2, 3}, -0.25}, {{4, 6, 3}, 0}}, 1, AcGeVector3d(0, 0, -1));
    const std::string before = PlaneState(polyline);
    change(polyline);
    const ZrDbPLine fresh(polyline);
    EXPECT_EQ(PlaneState(polyline), PlaneState(fresh));
    EXPECT_NE(PlaneState(polyline), before);
  }
}

TEST(ZrDbPLinePlane, TransformKeepsAUnitNormal) {
  AcGeMatrix3d doubling;
  doubling.setToScaling(2.0);
  ZrDbPLine flat = MakePolyline({{{1, 0, 0}, 0.5}, {{3, 0, 0}, 0}});
  flat.transformBy(doubling);
  ExpectVertices(flat, {{{2, 0, 0}, 0.5}, {{6, 0, 0}, 0}});
  ExpectNear(flat.normal(), AcGeVector3d(0, 0, 1), 0.0);
  EXPECT_EQ(flat.IsOnXYPlane(), 1);

  // Downward and scaled: still turned over about X, through the moved vertex 0.
  ZrDbPLine downward = MakePolyline({{{1, 2, 0}, 0.5}, {{3, 2, 0}, 0}}, 0, AcGeVector3d(0, 0, -1));
  downward.transformBy(doubling);
  ExpectNear(downward.normal(), AcGeVector3d(0, 0, -1), 0.0);
  ExpectMap(downward.GetMatrixToPlane(),
            [](const AcGePoint3d& p) { return AcGePoint3d(p.x, 8 - p.y, -p.z); });

  // A matrix that flattens the normal to nothing leaves a zero normal, not NaN.
  AcGeMatrix3d squash;
  squash.entry[2][2] = 0.0;
  flat.transformBy(squash);
  ExpectNear(flat.normal(), AcGeVector3d(0, 0, 0), 0.0);
}

// Bulges follow the handedness of the whole 3D map: a mirror negates them, while a half turn about
// X keeps them and turns the normal down instead.
TEST(ZrDbPLinePlane, TransformNegatesBulgesOnlyForMirrors) {
  const VertexList vertices = {{{1, 0, 0}, 0.5}, {{3, 0, 0}, -0.25}};
  struct Case {
    const char* name;
    AcGeMatrix3d matrix;
    VertexList expected;
    AcGeVector3d normal;
  };
  AcGeMatrix3d mirrorX;  // x -> -x
  mirrorX.entry[0][0] = -1.0;
  AcGeMatrix3d quarterTurn;
  quarterTurn.setToRotation(kPi / 2, AcGeVector3d::kZAxis);
  AcGeMatrix3d halfTurnX;
  halfTurnX.setToRotation(kPi, AcGeVector3d::kXAxis);
  const Case cases[] = {
      {"mirror", mirrorX, {{{-1, 0, 0}, -0.5}, {{-3, 0, 0}, 0.25}}, {0, 0, 1}},
      {"rotation", quarterTurn, {{{0, 1, 0}, 0.5}, {{0, 3, 0}, -0.25}}, {0, 0, 1}},
      {"half turn about X", halfTurnX, {{{1, 0, 0}, 0.5}, {{3, 0, 0}, -0.25}}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZrDbPLine polyline = MakePolyline(vertices);
    polyline.transformBy(c.matrix);
    ExpectVertices(polyline, c.expected, 1e-15);
    ExpectNear(polyline.normal(), c.normal, 1e-15);
  }

  ZrDbPLine forced = MakePolyline(vertices);
  forced.TransformBy(AcGeMatrix3d::kIdentity, 1);
  ExpectVertices(forced, {{{1, 0, 0}, -0.5}, {{3, 0, 0}, 0.25}});
}

TEST(ZrDbPLinePlane, DebugTexts) {
  const ZrDbPLine polyline = MakePolyline({{{1, 2.5, -3}, 0.5}, {{0, 0, 0}, -1}});
  EXPECT_EQ(polyline.ToCStr().ToUtf8(),
            "poly打印开始 \n"
            "1.000000,2.500000,-3.000000;,Bulge=0.500000\n"
            "0.000000,0.000000,0.000000;,Bulge=-1.000000\n"
            "poly打印结束 \n");
  EXPECT_EQ(ZrFormat::ToCStr(polyline).ToUtf8(),
            "\n"
            "pt=<1.000000,2.500000,-3.000000;>,bulge=0.500000\n"
            "pt=<0.000000,0.000000,0.000000;>,bulge=-1.000000\n"
            "一个Poly结束");
  const ZrDbPLine empty;
  EXPECT_EQ(empty.ToCStr().ToUtf8(), "poly打印开始 \npoly打印结束 \n");
  EXPECT_EQ(ZrFormat::ToCStr(empty).ToUtf8(), "\n一个Poly结束");
}
