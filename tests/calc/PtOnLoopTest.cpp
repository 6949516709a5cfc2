#include <gtest/gtest.h>

#include <quoin/calc/CGeoBaseCalculate.h>

#include "calc/CalcCases.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using calc_cases::kPi;
using calc_cases::Ring;
using Type = CGeoBaseCalculate::PtOnLoopType;
constexpr Type kOn = CGeoBaseCalculate::kPtOnLoop;
constexpr Type kOut = CGeoBaseCalculate::kPtOutLoop;
constexpr Type kIn = CGeoBaseCalculate::kPtInLoop;

const char* Name(Type type) {
  return type == kOn ? "on" : type == kOut ? "out" : type == kIn ? "in" : "?";
}

struct Probe {
  AcGePoint3d point;
  Type type;
};

/// Both forms on every placement, start vertex and direction of the loop: the answer is a property
/// of the point and the loop's shape alone. `normal` is the loop's plane normal as given.
void ExpectClassified(const char* name, const AcArray<AcGePoint3d>& loop, const AcGeVector3d& normal,
                      const std::vector<Probe>& probes, bool planeForm = true) {
  for (const calc_cases::Placement& placement : calc_cases::Placements(true)) {
    const AcArray<AcGePoint3d> placed = calc_cases::Placed(loop, placement);
    for (const auto& ordering : calc_cases::Orderings(placed)) {
      for (const Probe& probe : probes) {
        const AcGePoint3d point = placement(probe.point);
        const std::string where = std::string(name) + ", " + placement.name + ", " + ordering.name +
                                  ", point " + calc_cases::Text(probe.point) + ", want " + Name(probe.type);
        for (const double sense : {1.0, -3.0}) {
          const Type got =
              CGeoBaseCalculate::GetPtOnLoopType(point, ordering.ring, placement(normal) * sense);
          EXPECT_EQ(got, probe.type) << where << ", normal form got " << Name(got);
        }
        if (planeForm) {
          const Type got = CGeoBaseCalculate::GetPtOnLoopType(point, ordering.ring);
          EXPECT_EQ(got, probe.type) << where << ", plane form got " << Name(got);
        }
      }
    }
  }
}

const AcGeVector3d kUp = AcGeVector3d::kZAxis;

}  // namespace

TEST(CGeoBaseCalculate, PointInASquare) {
  ExpectClassified("square", Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), kUp,
                   {{{5, 5, 0}, kIn},
                    {{5, 5, 0.05}, kIn},
                    {{1, 9, 0}, kIn},
                    {{15, 5, 0}, kOut},
                    {{10.2, 5, 0}, kOut},
                    {{10.05, 5, 0}, kOn},
                    {{0, 0, 0}, kOn},
                    {{2, 9.95, 0}, kOn},
                    {{-0.05, -0.05, 0}, kOn}});
  // Beyond the box by more than 0.1 in z: outside, though above the middle.
  const AcArray<AcGePoint3d> square = Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(5, 5, 0.5), square, kUp), kOut);
}

TEST(CGeoBaseCalculate, PointOffTheLoopsPlaneIsDecidedByItsProjection) {
  // An L of six corners; above the notch, a point 0.05 off the plane is outside, above the arm
  // inside. Measured off the plane, the first ray would meet only the edge it aims at.
  const AcArray<AcGePoint3d> shape =
      Ring({{0, 100, 0}, {0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {50, 50, 0}, {50, 100, 0}});
  ExpectClassified("L", shape, kUp,
                   {{{55, 75, 0.05}, kOut},
                    {{55, 75, -0.05}, kOut},
                    {{25, 75, 0.05}, kIn},
                    {{75, 25, 0.05}, kIn},
                    {{50.05, 75, 0.05}, kOn}});

  // A square leaning at 45 degrees: within 1.0 of its plane a point counts by its foot; beyond,
  // the plane form puts it outside whatever its box says.
  const AcGeVector3d lean = AcGeVector3d(-1, 0, 1).normal();
  const AcArray<AcGePoint3d> leaning = Ring({{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}});
  const AcGePoint3d middle(5, 5, 5);
  const AcGePoint3d edgeMiddle(5, 0, 5);
  ExpectClassified("leaning square", leaning, lean,
                   {{middle, kIn},
                    {middle + lean * 0.9, kIn},
                    {middle - lean * 0.9, kIn},
                    {{2, 2, 2}, kIn},
                    {edgeMiddle + lean * 0.5, kOn},
                    {edgeMiddle + lean * 0.5 + AcGeVector3d(0, -0.5, 0), kOut}});
  for (const double off : {1.1, -1.1}) {
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(middle + lean * off, leaning), kOut) << off;
  }
}

TEST(CGeoBaseCalculate, PlaneOfALoopFromItsFirstPointsThatSpanOne) {
  // The first three points lie on one line; the plane comes from the fourth.
  ExpectClassified("triangle with a mid-edge vertex",
                   Ring({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {0, 100, 100}}), AcGeVector3d(0, -1, 1),
                   {{{10, 10, 10}, kIn}, {{50, 0, 0}, kOn}});
  const AcArray<AcGePoint3d> triangle = Ring({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {0, 100, 100}});
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(10, 10, 30), triangle), kOut);

  ExpectClassified("face with three mid-edge vertices",
                   Ring({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}}), kUp,
                   {{{15, 5, 0}, kIn}, {{15, 5, 0.05}, kIn}, {{15, 0, 0}, kOn}, {{35, 5, 0}, kOut}});
  const AcArray<AcGePoint3d> face =
      Ring({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 10, 0}, {0, 10, 0}});
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(15, 5, 0.05), face), kIn)
      << "repeated first point";
  // Within 1.0 of the plane, but beyond the loop's box by more than 0.1.
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(15, 5, 0.5), face), kOut);
}

TEST(CGeoBaseCalculate, LoopsThatEncloseNothing) {
  const AcArray<AcGePoint3d> line = Ring({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(5, 0.05, 0), line), kOn);
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(5, 1, 0), line), kOut);
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(20, 0, 0), line), kOut);

  const AcArray<AcGePoint3d> two = Ring({{0, 0, 0}, {10, 0, 0}});
  const AcArray<AcGePoint3d> none;
  for (const AcArray<AcGePoint3d>* loop : {&two, &none}) {
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(5, 0, 0), *loop), kOut);
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(5, 0, 0), *loop, kUp), kOut);
  }
  const AcArray<AcGePoint3d> square = Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(std::nan(""), 5, 0), square, kUp), kOut);
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(std::nan(""), 5, 0), square), kOut);
  // Without a normal the first ray still decides a point in the loop's plane.
  EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(AcGePoint3d(5, 5, 0), square, AcGeVector3d(0, 0, 0)), kIn);
}

TEST(CGeoBaseCalculate, ARayThroughAVertexIsTurnedAway) {
  // Two towers on one base. The ray from each point towards the middle of the last edge (the
  // slanted top of the left tower) leaves the right tower exactly through its corner (20, 20),
  // where two edges meet: counted there twice, the point would come out outside.
  const AcArray<AcGePoint3d> towers = Ring(
      {{0, 0, 0}, {30, 0, 0}, {30, 20, 0}, {20, 20, 0}, {20, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 20, 0}});
  ExpectClassified("towers", towers, kUp,
                   {{{27.5, 17.5, 0}, kIn}, {{23, 19, 0}, kIn}, {{15, 15, 0}, kOut}, {{5, 10, 0}, kIn}});
}

TEST(CGeoBaseCalculate, DenseLoopsFallBackToTheWindingNumber) {
  // Vertices 0.063 apart: every ray passes within 0.1 of one, so no direction decides.
  AcArray<AcGePoint3d> circle;
  const int count = 2000;
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * kPi * i / count;
    circle.append(AcGePoint3d(20 * std::cos(angle), 20 * std::sin(angle), 0));
  }
  for (const calc_cases::Placement& placement : calc_cases::Placements(true)) {
    const AcArray<AcGePoint3d> placed = calc_cases::Placed(circle, placement);
    const AcGeVector3d normal = placement(kUp);
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(placement(AcGePoint3d(0, 0, 0)), placed, normal), kIn)
        << placement.name;
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(placement(AcGePoint3d(12, 12, 0)), placed, normal), kIn)
        << placement.name;
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(placement(AcGePoint3d(18, 18, 0)), placed, normal), kOut)
        << placement.name;
    EXPECT_EQ(CGeoBaseCalculate::GetPtOnLoopType(placement(AcGePoint3d(20, 0, 0)), placed), kOn)
        << placement.name;
  }
}
