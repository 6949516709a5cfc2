// The part of a planar face outside a solid.
#include <gtest/gtest.h>

#include <quoin/solid/CFaceIntersectSolidCal.h>
#include <quoin/solid/CFaceSolidBooleanOpr.h>

#include "solid/SolidCases.h"

#include <random>

namespace {

using namespace solid_cases;
using Answer = CFaceIntersectSolidCal::SubReturnType;

// A record with the loop as its only face and no holes. Tests reverse the loop or start it at
// another vertex before the call, to vary the face they try.
Ent3dData OneFace(const Loop& loop) {
  SolidBuilder builder;
  builder.Face(loop);
  return builder.Build();
}

// The corners run counter-clockwise seen from +Z when a < b, over the same range in x and y:
// Square(0, 100) covers 10000, Square(-100, 100) covers 40000.
Loop Square(double a, double b, double z = 0) {
  return {{a, a, z}, {b, a, z}, {b, b, z}, {a, b, z}};
}

// Takes the lower corner first and the upper one second. The random test below throws away draws
// that would break this order.
Ent3dData Cuboid(double x0, double y0, double z0, double x1, double y1, double z1) {
  return Prism(Rectangle(x0, y0, x1, y1), {}, z0, z1);
}

// Takes the record by value, so the caller's own stays where it is and the same row can be put
// through one placement after another.
Ent3dData Transformed(Ent3dData data, const AcGeMatrix3d& placement) {
  data.TransFormBy(placement);
  return data;
}

/// The area of the face outside the solid, as the answer reports it: the face's own when it lies
/// outside, none when inside, the pieces' otherwise.
double OutsideArea(Answer answer, const Ent3dData& face, const Ent3dData& result) {
  // The result is read only in the default branch. A failed call would land there too and be
  // measured as if it had pieces, so the caller rules out kSubFailed first.
  switch (answer) {
    case CFaceIntersectSolidCal::kSubAllOut:
      return NetArea(face);
    case CFaceIntersectSolidCal::kSubAllIn:
      return 0;
    default:
      return NetArea(result);
  }
}

/// Every point of the result lies in the face's plane, and its outer loops run the face's way.
void ExpectInFacePlane(const Ent3dData& face, const Ent3dData& result, const std::string& what) {
  const std::vector<RecordFace> faces = Faces(face);
  // The winding of the face's first loop gives the plane its normal and the pieces the direction
  // they are compared with, so the face record must hold at least one face.
  const AcGeVector3d sense = VectorArea(faces[0].points);
  const AcGePlane plane(faces[0].points[0], sense);
  // An empty result passes without a check, so this may also be called after an all-in or all-out
  // answer.
  for (int i = 0; i < result.m_ptArr.length(); ++i) {
    EXPECT_NEAR(plane.signedDistanceTo(result.m_ptArr[i]), 0, 1e-5) << what;
  }
  for (const RecordFace& piece : Faces(result)) {
    if (!piece.hole) {
      EXPECT_GT(VectorArea(piece.points).dotProduct(sense), 0) << what << ": a piece runs backwards";
    }
  }
}

/// The overlap of two ranges.
double Overlap(double a0, double a1, double b0, double b1) {
  // Ranges that only touch or lie apart give 0 instead of a negative length. 0..100 with -50..30
  // gives 30 - 0 = 30; 0..100 with 100..150 gives 0.
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

// The expected area comes from plain interval arithmetic, independent of the code under test. Each
// accepted box is tried in each placement and from each of the face's four starting vertices.
TEST(FaceSubSolid, LeavesWhatRectangleArithmeticGivesOfAFaceMinusABox) {
  // Box sides drawn from values flush with the face's edges and plane, and between.
  const std::vector<double> xs = {-50, 0, 30, 60, 100, 150};
  // With the height of 60 these give three positions: -50..10 passes through the face's plane,
  // 0..60 stands on it and 40..100 is clear of it.
  const std::vector<double> zs = {-50, 0, 40};
  // The fixed seed repeats the same boxes from run to run. The standard leaves the distribution's
  // mapping to the library, so another standard library may draw other boxes.
  std::mt19937 random(20261231);
  std::uniform_int_distribution<std::size_t> pickX(0, xs.size() - 1);
  std::uniform_int_distribution<std::size_t> pickZ(0, zs.size() - 1);
  int rows = 0;
  while (rows < 60) {
    double x0 = xs[pickX(random)];
    double x1 = xs[pickX(random)];
    double y0 = xs[pickX(random)];
    double y1 = xs[pickX(random)];
    double z0 = zs[pickZ(random)];
    double z1 = z0 + 60;
    // An empty or reversed range is drawn again and not counted, so the loop ends after sixty real
    // boxes. The z range needs no test, being 60 high by construction.
    if (x0 >= x1 || y0 >= y1) continue;
    ++rows;
    const double face = 100 * 100;
    // A box touching the face's plane from one side takes the face where they touch, as a box
    // the face passes through does; a box clear of the plane takes nothing.
    const bool reaches = z0 <= 0 && z1 >= 0;
    // A box x -50..30, y 0..60, z -50..10 takes 30 * 60 = 1800 of the face and leaves 8200.
    const double taken = reaches ? Overlap(0, 100, x0, x1) * Overlap(0, 100, y0, y1) : 0;
    for (const auto& [where, placement] : Placements()) {
      for (std::size_t start = 0; start < 4; ++start) {
        // The same square with another first vertex: neither the answer nor the area may depend on
        // where the loop begins.
        const Loop square = quoin::test::StartedAt(Square(0, 100), start);
        Loop placed;
        // Face and solid go through the same placement, so their relation is kept. The expected
        // areas are not scaled, which holds only for placements that keep lengths.
        for (const AcGePoint3d& p : square) placed.push_back(placement * p);
        const Ent3dData faceData = OneFace(placed);
        const Ent3dData solid = Transformed(Cuboid(x0, y0, z0, x1, y1, z1), placement);
        std::ostringstream what;
        what << "box x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1 << ", z " << z0 << ".." << z1
             << ", " << where << ", from vertex " << start;
        Ent3dData result;
        const Answer answer = CFaceIntersectSolidCal::FaceSubSolid(faceData, solid, result);
        // Ends the test at the first failed call, before the result is measured as if it were
        // filled.
        ASSERT_NE(answer, CFaceIntersectSolidCal::kSubFailed) << what.str();
        EXPECT_NEAR(OutsideArea(answer, faceData, result), face - taken, 1e-3) << what.str();
        // The exact comparison works because the areas are products of small whole numbers. A box
        // that meets the face only along an edge, such as x 100..150, also takes 0, and must be
        // answered as all out, not as a division into one whole piece.
        if (taken == 0) {
          EXPECT_EQ(answer, CFaceIntersectSolidCal::kSubAllOut) << what.str();
        }
        // Box sides flush with the face's edges still cover it: x 0..100 and y -50..150 take all
        // 10000, and the answer must say so without leaving slivers.
        if (taken == face) {
          EXPECT_EQ(answer, CFaceIntersectSolidCal::kSubAllIn) << what.str();
        }
        ExpectInFacePlane(faceData, result, what.str());
      }
    }
  }
}

// One row of the table of divisions. The area and the two counts are compared only when the answer
// is one of the two divided ones; rows expecting all in or all out carry zeros there.
struct FaceRow {
  std::string name;
  Ent3dData face;
  Ent3dData solid;
  Answer answer;
  double area;
  int pieces;  ///< outer faces of the result
  int holes;
};

// Runs the same faces through FaceSubSolid and through FaceSolidBoolean, and holds both to the
// area each row gives for the part lying on or in the member.
TEST(FaceSubSolid, AFaceInThePlaneOfAnInnerFaceLosesTheWholeFootprint) {
  for (const auto& [local, planes] : MembersWithFacePlanes()) {
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      for (const FacePlane& row : planes) {
        // The member must take the same area whichever way the face looks, so each loop is also
        // run backwards.
        for (const bool reversed : {false, true}) {
          Loop loop = row.face;
          if (reversed) std::reverse(loop.begin(), loop.end());
          // The row's loop is in the member's own coordinates, while member.solid has already been
          // placed; the loop has to follow it.
          for (AcGePoint3d& p : loop) p.transformBy(member.placement);
          const Ent3dData face = OneFace(loop);
          const std::string what = member.name + ", " + row.name + (reversed ? ", face reversed" : "");
          const double expected = NetArea(face) - row.onOrIn;
          Ent3dData result;
          const Answer answer = CFaceIntersectSolidCal::FaceSubSolid(face, member.solid, result);
          // Both answers are accepted, as the footprint may cut the face's outline or lie wholly
          // within it, depending on the row.
          ASSERT_TRUE(answer == CFaceIntersectSolidCal::kSubDivided ||
                      answer == CFaceIntersectSolidCal::kSubWithHoles)
              << what << ": answer " << answer;
          // The tolerance is a share of the expected area, so a row must leave some of the face
          // over, and for the intersection below also take some of it.
          EXPECT_NEAR(NetArea(result), expected, 1e-6 * expected) << what;
          ExpectInFacePlane(face, result, what);

          AcGeTol tol;
          tol.setEqualPoint(0.001);
          tol.setEqualVector(0.001);
          // The result still holds the pieces of the call before. The area fits only if the
          // operation replaces them instead of adding to them.
          ASSERT_TRUE(
              CFaceSolidBooleanOpr::FaceSolidBoolean(face, member.solid, UlAx::kBoolSubtract, tol, result))
              << what;
          EXPECT_NEAR(NetArea(result), expected, 1e-6 * expected) << what;
          // The intersection is the other half of the split: its area and that of the subtraction
          // add up to the whole face.
          ASSERT_TRUE(
              CFaceSolidBooleanOpr::FaceSolidBoolean(face, member.solid, UlAx::kBoolIntersect, tol, result))
              << what;
          EXPECT_NEAR(NetArea(result), row.onOrIn, 1e-6 * row.onOrIn) << what;
        }
      }
    }
  }
}

TEST(FaceSubSolid, AFloorLosesTheFootprintOfAColumnStandingOnIt) {
  // A floor 200 square about a round column of radius 50; the column stands on it, or passes
  // through it by 0.3, by more than the tolerance for lying in its plane.
  const Ent3dData floor = OneFace(Square(-100, 100, 0));
  for (const int sides : {8, 64, 400}) {
    // The area of a regular polygon with corners at radius 50, n / 2 * r * r * sin(2 * pi / n):
    // about 7071 for 8 sides and 7853.7 for 400. The circle's 7854.0 would miss the tolerance of
    // 0.04 used below even at 400 sides.
    const double polygon = sides / 2.0 * 50 * 50 * std::sin(2 * kPi / sides);
    Ent3dData through = Column(sides).solid;
    AcGeMatrix3d down;
    down.setToTranslation(AcGeVector3d(0, 0, -0.3));
    // Lowers a copy, so its base lies 0.3 below the floor and the sides cross the floor's plane.
    // The standing column has its base in that plane.
    through.TransFormBy(down);
    for (const auto& [name, column] :
         {std::pair{"standing", Column(sides).solid}, std::pair{"through", through}}) {
      for (const auto& [where, placement] : Placements()) {
        Ent3dData result;
        const std::string what = std::to_string(sides) + " sides, " + name + ", " + where;
        const Answer answer = CFaceIntersectSolidCal::FaceSubSolid(Transformed(floor, placement),
                                                                   Transformed(column, placement), result);
        // The test leaves open which of the two divided answers comes; the area settles that the
        // footprint was taken.
        EXPECT_TRUE(answer == CFaceIntersectSolidCal::kSubWithHoles ||
                    answer == CFaceIntersectSolidCal::kSubDivided)
            << what << ": answer " << answer;
        EXPECT_NEAR(NetArea(result), 40000 - polygon, 1e-6 * 40000) << what;
      }
    }
  }
}

TEST(FaceSubSolid, AFaceThatTheSolidOnlyApproachesOrTouchesIsWhole) {
  // A floor face 0..600 and a column 300 square standing on it, stopping short of it, or a box
  // beside it touching it along one edge or at one corner.
  const Ent3dData floor = OneFace(Square(0, 600, 0));
  // The two columns miss the plane by 0.3 over the middle of the floor. The boxes share only a
  // line or a point with the floor, whether they end at its plane or pass through it, so there is
  // no area to take.
  const std::vector<std::pair<std::string, Ent3dData>> rows = {
      {"column 0.3 above the floor", Cuboid(150, 150, 0.3, 450, 450, 3000)},
      {"column 0.3 below the floor", Cuboid(150, 150, -3000, 450, 450, -0.3)},
      {"box beside the floor along an edge", Cuboid(600, 100, 0, 900, 400, 300)},
      {"box below the floor along an edge", Cuboid(600, 100, -300, 900, 400, 0)},
      {"box at a corner", Cuboid(600, 600, 0, 900, 900, 300)},
      {"box across the floor's plane at a corner", Cuboid(600, 600, -150, 900, 900, 150)},
      {"box across the floor's plane along an edge", Cuboid(600, 100, -150, 900, 400, 150)},
  };
  for (const auto& [name, solid] : rows) {
    for (const auto& [where, placement] : Placements()) {
      Ent3dData result;
      const Answer answer = CFaceIntersectSolidCal::FaceSubSolid(Transformed(floor, placement),
                                                                 Transformed(solid, placement), result);
      EXPECT_EQ(answer, CFaceIntersectSolidCal::kSubAllOut) << name << ", " << where;
      // All out is told by the answer alone: the face is not copied into the result.
      EXPECT_EQ(result.m_faceDefineArr.length(), 0) << name << ", " << where;
    }
  }
}

// Each row gives the answer, area and face counts worked out by hand, so a wrong joining of the
// traces shows even where the area happens to fit.
TEST(FaceSubSolid, DividesFacesAlongTheTracesOfSolids) {
  Loop u;
  for (const AcGePoint2d& p : kU) u.emplace_back(p.x, p.y, 0);
  // Two separate bodies in one record. Each box covers 30 by 30 of the face 0..100, at opposite
  // corners.
  Ent3dData twoCorners = Cuboid(-10, -10, -10, 30, 30, 10);
  twoCorners.Add3dData(Cuboid(70, 70, -10, 110, 110, 10));
  // The corner box takes 900 and cuts the outline; the post 60..70 takes 100 from the inside and
  // leaves a hole.
  Ent3dData cornerAndPost = Cuboid(-10, -10, -10, 30, 30, 10);
  cornerAndPost.Add3dData(Cuboid(60, 60, -10, 70, 70, 10));
  // A wedge whose slanted side x + y = 50 leaves the corner (0, 0) of the face and covers the rest.
  const Ent3dData wedge = Prism({{-100, 150}, {150, -100}, {300, 300}}, {}, -10, 10);
  // In these rows kSubWithHoles goes with an outline left whole, and kSubDivided with one that is
  // cut or gone, even when a hole remains too, as with the corner box and post. The tube takes
  // 3600 and gives back its bore of 400: 6800 in two outer faces, the holed square and the island
  // in the bore.
  const std::vector<FaceRow> rows = {
      {"box beside the face", OneFace(Square(0, 10)), Cuboid(20, 0, -5, 30, 10, 5),
       CFaceIntersectSolidCal::kSubAllOut, 0, 0, 0},
      {"face inside a box", OneFace(Square(0, 10)), Cuboid(-5, -5, -5, 15, 15, 5),
       CFaceIntersectSolidCal::kSubAllIn, 0, 0, 0},
      {"box over a corner", OneFace(Square(0, 10)), Cuboid(5, 5, -5, 15, 15, 5),
       CFaceIntersectSolidCal::kSubDivided, 75, 1, 0},
      {"box across the middle", OneFace(Square(0, 100)), Cuboid(30, -10, -10, 60, 110, 10),
       CFaceIntersectSolidCal::kSubDivided, 7000, 2, 0},
      {"box flush with a side, across", OneFace(Square(0, 100)), Cuboid(-50, 30, -50, 100, 60, 50),
       CFaceIntersectSolidCal::kSubDivided, 7000, 2, 0},
      {"box flush with three sides", OneFace(Square(0, 100)), Cuboid(-50, -50, -50, 30, 100, 50),
       CFaceIntersectSolidCal::kSubDivided, 7000, 1, 0},
      {"slanted side leaving a corner", OneFace(Square(0, 100)), wedge, CFaceIntersectSolidCal::kSubDivided,
       50 * 50 / 2.0, 1, 0},
      {"post through the middle", OneFace(Square(0, 100)), Cuboid(40, 40, -10, 60, 60, 10),
       CFaceIntersectSolidCal::kSubWithHoles, 9600, 1, 1},
      {"corner box and a post", OneFace(Square(0, 100)), cornerAndPost, CFaceIntersectSolidCal::kSubDivided,
       10000 - 900 - 100, 1, 1},
      {"boxes over opposite corners", OneFace(Square(0, 100)), twoCorners,
       CFaceIntersectSolidCal::kSubDivided, 10000 - 2 * 900, 1, 0},
      {"U minus the tops of both arms", OneFace(u), Cuboid(-50, 150, -10, 350, 260, 10),
       CFaceIntersectSolidCal::kSubDivided, 40000, 1, 0},
      {"U minus a band across both arms", OneFace(u), Cuboid(-50, 140, -10, 350, 160, 10),
       CFaceIntersectSolidCal::kSubDivided, 46000, 3, 0},
      {"a tube through the face", OneFace(Square(0, 100)),
       Prism(Rectangle(20, 20, 80, 80), {Rectangle(40, 40, 60, 60)}, -10, 10),
       CFaceIntersectSolidCal::kSubWithHoles, 10000 - 3600 + 400, 2, 1},
      {"the face buried in a block with a bore", OneFace(Square(0, 100)),
       Prism(Rectangle(-50, -50, 150, 150), {Rectangle(40, 40, 60, 60)}, -10, 10),
       CFaceIntersectSolidCal::kSubDivided, 400, 1, 0},
  };
  for (const FaceRow& row : rows) {
    for (const auto& [where, placement] : Placements()) {
      const Ent3dData face = Transformed(row.face, placement);
      const Ent3dData solid = Transformed(row.solid, placement);
      const std::string what = row.name + ", " + where;
      Ent3dData result;
      const Answer answer = CFaceIntersectSolidCal::FaceSubSolid(face, solid, result);
      EXPECT_EQ(answer, row.answer) << what;
      // Branches on the answer received, not the one expected, so after a wrong answer the checks
      // still suit what was returned and the other rows go on.
      if (answer == CFaceIntersectSolidCal::kSubDivided || answer == CFaceIntersectSolidCal::kSubWithHoles) {
        EXPECT_NEAR(NetArea(result), row.area, 1e-3) << what;
        EXPECT_EQ(CountFaces(result, false), row.pieces) << what;
        EXPECT_EQ(CountFaces(result, true), row.holes) << what;
        EXPECT_TRUE(result.IsDataValid()) << what;
        ExpectInFacePlane(face, result, what);
      } else {
        EXPECT_EQ(result.m_faceDefineArr.length(), 0) << what;
      }
    }
  }
}

// Counts points, which the area cannot show: a needless point on a straight edge would leave the
// area as it is.
TEST(FaceSubSolid, WritesTheShapesOfThePieces) {
  // A box over a corner leaves an L of six points: three corners, two entries, the box's edge.
  Ent3dData result;
  ASSERT_EQ(CFaceIntersectSolidCal::FaceSubSolid(OneFace(Square(0, 10)), Cuboid(5, 5, -5, 15, 15, 5), result),
            CFaceIntersectSolidCal::kSubDivided);
  ASSERT_EQ(Faces(result).size(), 1u);
  // The L is (0, 0), (10, 0), (10, 5), (5, 5), (5, 10), (0, 10), from whichever vertex it starts.
  EXPECT_EQ(Faces(result)[0].points.size(), 6u);
  // A post through the middle makes a hole of four points after the face.
  ASSERT_EQ(
      CFaceIntersectSolidCal::FaceSubSolid(OneFace(Square(0, 100)), Cuboid(40, 40, -10, 60, 60, 10), result),
      CFaceIntersectSolidCal::kSubWithHoles);
  const std::vector<RecordFace> faces = Faces(result);
  ASSERT_EQ(faces.size(), 2u);
  // The outer face must come before its hole, because a hole in the face list belongs to the outer
  // face ahead of it.
  EXPECT_FALSE(faces[0].hole);
  EXPECT_EQ(faces[0].points.size(), 4u);
  EXPECT_TRUE(faces[1].hole);
  EXPECT_EQ(faces[1].points.size(), 4u);
}

TEST(FaceSubSolid, MayWriteIntoTheFacesOwnRecord) {
  Ent3dData face = OneFace(Square(0, 100));
  // The face is both input and output, so its loop must be read before the result is cleared or
  // written. 10000 less the post's 20 * 20 leaves 9600.
  ASSERT_EQ(CFaceIntersectSolidCal::FaceSubSolid(face, Cuboid(40, 40, -10, 60, 60, 10), face),
            CFaceIntersectSolidCal::kSubWithHoles);
  EXPECT_NEAR(NetArea(face), 9600, 1e-6);
  // The first call has overwritten the face with a holed one, which would no longer be accepted as
  // input.
  face = OneFace(Square(0, 100));
  ASSERT_EQ(CFaceIntersectSolidCal::FaceSubSolid(face, Cuboid(30, -10, -10, 60, 110, 10), face),
            CFaceIntersectSolidCal::kSubDivided);
  EXPECT_NEAR(NetArea(face), 7000, 1e-6);
}

TEST(FaceSubSolid, FailsOnFacesThatAreNotOneAndOnBrokenRecords) {
  // Filled beforehand, so that a failed call that clears or writes the result shows in the point
  // count.
  Ent3dData result = OneFace(Square(0, 5));
  const int before = result.m_ptArr.length();
  SolidBuilder holed;
  // A face with a hole of its own is refused, though it is a proper face: the input must be a
  // single loop.
  holed.Face(Square(0, 100), {{{40, 40, 0}, {40, 60, 0}, {60, 60, 0}, {60, 40, 0}}});
  EXPECT_EQ(CFaceIntersectSolidCal::FaceSubSolid(holed.Build(), Cuboid(-10, 30, -10, 110, 60, 10), result),
            CFaceIntersectSolidCal::kSubFailed);
  EXPECT_EQ(result.m_ptArr.length(), before);

  // A face list running past its end, or an index out of range: no topology, no answer.
  Ent3dData broken = Cuboid(30, -10, -10, 60, 110, 10);
  // The list holds a count followed by that many indices. Here 4 is announced and only one index
  // follows.
  broken.m_faceDefineArr.append(4);
  broken.m_faceDefineArr.append(0);
  EXPECT_EQ(CFaceIntersectSolidCal::FaceSubSolid(OneFace(Square(0, 100)), broken, result),
            CFaceIntersectSolidCal::kSubFailed);
  Ent3dData badIndex = OneFace(Square(0, 100));
  // Entry 0 is the count, so entry 2 is the second vertex of the square, which has no point 99.
  badIndex.m_faceDefineArr[2] = 99;
  EXPECT_EQ(CFaceIntersectSolidCal::FaceSubSolid(badIndex, Cuboid(30, -10, -10, 60, 110, 10), result),
            CFaceIntersectSolidCal::kSubFailed);

  // Open shells: a single quad standing through the face, and a box without its top.
  SolidBuilder quad;
  // Neither answer for the open shells is checked: the test asks only that the calls come back.
  quad.Face({{50, -10, -10}, {50, 110, -10}, {50, 110, 10}, {50, -10, 10}});
  (void)CFaceIntersectSolidCal::FaceSubSolid(OneFace(Square(0, 100)), quad.Build(), result);
  Ent3dData open = Cuboid(30, -10, -10, 60, 110, 10);
  // Five entries are one quad, its count and four indices, so this drops the last face of the box.
  open.m_faceDefineArr.setLogicalLength(open.m_faceDefineArr.length() - 5);
  (void)CFaceIntersectSolidCal::FaceSubSolid(OneFace(Square(0, 100)), open, result);
}

TEST(FaceSubSolid, StepsAcrossAFaceToItsNearestCrossing) {
  // The walk step alone: across the face (0..300) x (0..100) crossed on both long sides twice.
  SolidBuilder builder;
  builder.Face({{0, 0, 0}, {300, 0, 0}, {300, 100, 0}, {0, 100, 0}});
  const Ent3dData data = builder.Build();
  CFaceLineData topology;
  topology.SetData(data);
  const EntFaceData* face = (*topology.GetEntFacePtrs())[0];
  LineFaceIntersectData from;
  from.m_pt = AcGePoint3d(100, 0, 0);
  // Each crossing keeps a plain pointer to its point. Holding the points by unique_ptr keeps their
  // addresses fixed while the vector grows.
  std::vector<std::unique_ptr<LineFaceIntersectData>> points;
  // Sized at once and never grown, because the list of remaining crossings points into it.
  std::vector<LineFaceData> crossings(3);
  ZrArray<const LineFaceData*> remaining;
  // From (100, 0) they lie about 141, 100 and 150 away. The edge numbers beneath match: 2 is the
  // long side y = 100, 0 the side y = 0 on which the walk starts.
  const AcGePoint3d targets[] = {{200, 100, 0}, {100, 100, 0}, {250, 0, 0}};
  const int edges[] = {2, 2, 0};
  for (int i = 0; i < 3; ++i) {
    points.push_back(std::make_unique<LineFaceIntersectData>());
    points.back()->m_pt = targets[i];
    crossings[static_cast<std::size_t>(i)].m_pInsData = points.back().get();
    crossings[static_cast<std::size_t>(i)].m_pLine = face->m_entLinePtrs[edges[i]];
    remaining.append(&crossings[static_cast<std::size_t>(i)]);
  }
  // (100, 100) is nearest through the face's inside; (250, 0) lies along its boundary.
  const LineFaceData* next = CFaceIntersectSolidCal::FindNext(&from, face, remaining);
  EXPECT_EQ(next, &crossings[1]);
  // The chosen crossing is taken out of the list, so a walk cannot come to it twice.
  EXPECT_EQ(remaining.length(), 2);
  // Without a face there is no next crossing, and the list is left as it was.
  EXPECT_EQ(CFaceIntersectSolidCal::FindNext(&from, nullptr, remaining), nullptr);
  EXPECT_EQ(remaining.length(), 2);
}

}  // namespace
