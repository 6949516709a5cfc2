/*
 * Checks that one closed outline can be recognised as another that has been turned, mirrored or
 * moved, and that the matrix found really carries it there. Catalogue rows are built into source
 * polylines, placed, and redrawn from each start vertex in both directions; the matcher sees only
 * source and target, and ExpectCarries judges its matrix by where the vertices land. The matcher
 * is used in two ways: static calls that take both outlines, and an object that must be given a
 * source before it can match a target. The later tests pin down tolerances, refusals and what
 * happens to the output arguments.
 */
#include <gtest/gtest.h>

#include <quoin/section/CSectionMatching.h>

#include "section/SectionCatalogue.h"
#include "section/SectionTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace section_test;

/// Each vertex of `a`, carried by m, lands on a vertex of `b`, and every vertex of `b` is reached.
void ExpectCarries(const AcGeMatrix3d& m, const ZrDbPLine& a, const ZrDbPLine& b, double tol) {
  // Vertices are paired by position and not by index, because the target may start elsewhere or
  // run the other way. Bulges are not compared, and neither is the z of the image.
  const Outline from = OutlineOf(a);
  const Outline to = OutlineOf(b);
  ASSERT_EQ(from.size(), to.size());
  // With equal counts, reaching every target vertex rules out a matrix that drops two source
  // vertices on one target vertex. This needs the vertices of `b` to lie further apart than `tol`.
  std::vector<bool> reached(to.size(), false);
  for (const Vertex& v : from) {
    const AcGePoint3d image = m * AcGePoint3d(v.point.x, v.point.y, 0.0);
    const auto onto = std::find_if(to.begin(), to.end(), [&](const Vertex& w) {
      return AcGePoint2d(image.x, image.y).distanceTo(w.point) <= tol;
    });
    ASSERT_NE(onto, to.end()) << "(" << v.point.x << ", " << v.point.y << ") goes to (" << image.x << ", "
                              << image.y << ")";
    reached[onto - to.begin()] = true;
  }
  EXPECT_TRUE(std::all_of(reached.begin(), reached.end(), [](bool r) { return r; }));
}

/// Shapes that are their own mirror image, turned: their mirror images match without mirroring.
bool IsMirrorSymmetric(const Row& row) {
  switch (row.type) {
    // The answer holds for the catalogue's dimensions, not for the type in general: its T has
    // flange arms of 100 and 150, and its cross has unequal arms too. A T row with equal arms
    // would match its mirror image by a turn alone and would need a different answer here.
    case CGeoTypeParam::kGeoT:
    case CGeoTypeParam::kGeoL:
    case CGeoTypeParam::kGeoCross:
    case CGeoTypeParam::kGeoZ:
    case CGeoTypeParam::kGeoF:
      return false;
    default:
      return true;
  }
}

class MatchingCatalogue : public testing::TestWithParam<Row> {};

// An outline of four vertices gives 5 placements × 2 directions × 4 starts = 40 targets. The trace
// names the placement, direction and start vertex of a failing one.
TEST_P(MatchingCatalogue, TheMatrixCarriesEveryVertexOntoThePlacedOutline) {
  const Row& row = GetParam();
  const ZrDbPLine source = Polyline(Built(row.type, row.dims.front()));
  CSectionMatching matching;
  ASSERT_TRUE(matching.SetSourceSection(source));
  const Placement placements[] = {
      {"as built"},
      {"turned by 2.5", 2.5},
      {"mirrored", 0.0, true},
      {"moved", 0.0, false, {5e8, 3e8}},
      {"mirrored, turned by 4.0 and moved", 4.0, true, {5e8, 3e8}},
  };
  for (const Placement& placement : placements) {
    const Outline drawn = placement(OutlineOf(source));
    for (const bool reversed : {false, true}) {
      for (std::size_t start = 0; start < drawn.size(); ++start) {
        const ZrDbPLine target = Polyline(StartedAt(reversed ? Reversed(drawn) : drawn, start));
        SCOPED_TRACE(testing::Message()
                     << placement << (reversed ? ", reversed" : "") << ", from vertex " << start);
        // The moved placements lie about 5.8e8 from the origin, where doubles are too coarse for
        // 1e-9, so they get 1e-6.
        const double tol = CoordinateTol(placement);
        AcGeMatrix3d m;
        ASSERT_TRUE(CSectionMatching::GetMatrix(source, target, m));
        ExpectCarries(m, source, target, tol);
        AcGeMatrix3d kept;
        // The object must give a matrix as good as the static call's from the source it was handed
        // once, before the loops.
        ASSERT_TRUE(matching.GetMatrix(target, kept));
        ExpectCarries(kept, source, target, tol);
        // The flag starts opposite to the placement's and the angle outside its range, so a call
        // that succeeds without writing them is caught for unmirrored placements, and the angle
        // for mirrored ones too.
        bool mirrored = !placement.mirror;
        double angle = -1;
        ASSERT_TRUE(CSectionMatching::GetMatrix(source, target, mirrored, angle));
        // A mirrored target of a symmetric row must be reported as not mirrored, since a plain
        // turn and move already fit it.
        EXPECT_EQ(mirrored, placement.mirror && !IsMirrorSymmetric(row));
        EXPECT_TRUE(angle >= 0 && angle < 2 * kPi) << angle;
        EXPECT_TRUE(CSectionMatching::IsSectionMatching(source, target));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MatchingCatalogue, testing::ValuesIn(kCatalogue));

// Counter-clockwise, with legs of 3000 and 2000, so that no turn brings it onto its mirror image.
const Outline kL = Straight({{0, 0}, {3000, 0}, {3000, 500}, {500, 500}, {500, 2000}, {0, 2000}});

TEST(SectionMatching, AnOutlineMatchesItselfWithTheIdentity) {
  const ZrDbPLine l = Polyline(kL);
  bool mirrored = true;
  double angle = 1.0;
  ASSERT_TRUE(CSectionMatching::GetMatrix(l, l, mirrored, angle));
  EXPECT_FALSE(mirrored);
  EXPECT_EQ(angle, 0.0);
  AcGeMatrix3d m;
  ASSERT_TRUE(CSectionMatching::GetMatrix(l, l, m));
  EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(SectionMatching, TurnsMirrorsAndMovesAreFound) {
  // A rectangle turned a quarter about its centroid and moved along X.
  const ZrDbPLine rectangle = Polyline(Straight({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  const ZrDbPLine turned = Polyline(Straight({{525, -25}, {575, -25}, {575, 75}, {525, 75}}));
  bool mirrored = true;
  double angle = 0;
  ASSERT_TRUE(CSectionMatching::GetMatrix(rectangle, turned, mirrored, angle));
  EXPECT_FALSE(mirrored);
  // The angle is left unchecked: the rectangle is unchanged by a half turn, so a quarter and three
  // quarters of a turn both fit. The centroid goes from (50, 25) to (550, 25).
  AcGeMatrix3d m;
  ASSERT_TRUE(CSectionMatching::GetMatrix(rectangle, turned, m));
  ExpectCarries(m, rectangle, turned, 1e-9);

  // The L and its mirror image: only the image of the source matches, and the matrix mirrors.
  const ZrDbPLine l = Polyline(kL);
  const ZrDbPLine image = Polyline(Placement{"", 0, true, {100, 0}}(kL));
  ASSERT_TRUE(CSectionMatching::GetMatrix(l, image, mirrored, angle));
  EXPECT_TRUE(mirrored);
  ASSERT_TRUE(CSectionMatching::GetMatrix(l, image, m));
  ExpectCarries(m, l, image, 1e-9);
  // ExpectCarries looks at x and y only, so the z axis is checked here. Flipping z along with the
  // mirroring in the plane makes the matrix a rotation in space, not a reflection.
  EXPECT_EQ((m * AcGeVector3d::kZAxis).z, -1.0);

  // Two circles of one diameter: a move.
  const ZrDbPLine circle = Polyline({{{-50, 0}, 1.0}, {{50, 0}, 1.0}});
  const ZrDbPLine moved = Polyline({{{950, 300}, 1.0}, {{1050, 300}, 1.0}});
  // A half turn would also put the two vertices onto the moved ones. Comparing with the pure
  // translation demands the match that does not turn.
  ASSERT_TRUE(CSectionMatching::GetMatrix(circle, moved, m));
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(1000, 300, 0));
  EXPECT_TRUE(m.isEqualTo(move));
}

TEST(SectionMatching, EvenASmallTurnIsMadeFarFromTheCentroid) {
  // Turned by 9e-5, the far corner of the L moves by 0.18: beyond the vector tolerance unless
  // the turn is applied.
  const ZrDbPLine l = Polyline(kL);
  // The centroid of the L is near (1083, 583), so the corner (3000, 0) is about 2003 away, and
  // 2003 × 9e-5 gives the 0.18.
  const ZrDbPLine turned = Polyline(Placement{"", 9e-5}(kL));
  AcGeMatrix3d m;
  ASSERT_TRUE(CSectionMatching::GetMatrix(l, turned, m));
  ExpectCarries(m, l, turned, 1e-9);
}

TEST(SectionMatching, BulgesMustAgreeWithinFiveHundredths) {
  const ZrDbPLine square = Polyline(Straight({{0, 0}, {50, 0}, {50, 50}, {0, 50}}));
  const ZrDbPLine near = Polyline({{{0, 0}, 0.04}, {{50, 0}, 0.0}, {{50, 50}, 0.0}, {{0, 50}, 0.0}});
  // The arc adds about 50 to the square's area of 2500, and the one of 0.04 about 33. Both stay
  // below the area difference of 100 that is still let through, so it is the bulge that decides.
  const ZrDbPLine far = Polyline({{{0, 0}, 0.06}, {{50, 0}, 0.0}, {{50, 50}, 0.0}, {{0, 50}, 0.0}});
  EXPECT_TRUE(CSectionMatching::IsSectionMatching(square, near));
  EXPECT_FALSE(CSectionMatching::IsSectionMatching(square, far));
}

TEST(SectionMatching, VertexCountAndAreaAreComparedFirst) {
  const ZrDbPLine rectangle = Polyline(Straight({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  struct Case {
    const char* name;
    ZrDbPLine other;
    /// Whether the outlines get as far as the search, which resets the flag and the angle.
    bool compared;
  };
  // The rectangle's area is 5000, against 5100 and 5100.5 for the first two. The triangle's area
  // is also 5000, so its vertex count alone must turn it away.
  const Case cases[] = {
      {"areas 100 apart", Polyline(Straight({{0, 0}, {100, 0}, {100, 51}, {0, 51}})), true},
      {"areas 100.5 apart", Polyline(Straight({{0, 0}, {100, 0}, {100, 51.005}, {0, 51.005}})), false},
      {"a triangle", Polyline(Straight({{0, 0}, {100, 0}, {0, 100}})), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither value is what the search resets them to, so afterwards they tell whether the search
    // was entered: false and 0.0 if it was, true and 5.0 if not.
    bool mirrored = true;
    double angle = 5.0;
    EXPECT_FALSE(CSectionMatching::GetMatrix(rectangle, c.other, mirrored, angle));
    EXPECT_EQ(mirrored, !c.compared);
    EXPECT_EQ(angle, c.compared ? 0.0 : 5.0);
  }
}

TEST(SectionMatching, OutlinesThatCannotBeAnalysedAreRefusedAndKeepTheEarlierSource) {
  const ZrDbPLine rectangle = Polyline(Straight({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  CSectionMatching matching;
  AcGeMatrix3d m;
  EXPECT_FALSE(matching.GetMatrix(rectangle, m)) << "no source yet";
  ASSERT_TRUE(matching.SetSourceSection(rectangle));

  // The first is open, the second has a single vertex.
  const ZrDbPLine refused[] = {
      Polyline(Straight({{0, 0}, {100, 0}, {100, 50}, {0, 50}}), 0),
      Polyline(Straight({{0, 0}})),
      // Its vertices enclose nothing: they have no centroid.
      Polyline({{{-50, 0}, 0.0}, {{0, 0}, 0.0}, {{50, 0}, 1.0}}),
  };
  for (const ZrDbPLine& section : refused) {
    EXPECT_FALSE(matching.SetSourceSection(section)) << OutlineOf(section);
    EXPECT_FALSE(CSectionMatching::IsSectionMatching(section, section)) << OutlineOf(section);
  }
  // The target is the first rectangle moved by 500, so it matches only if the three refused calls
  // left that source in place.
  EXPECT_TRUE(matching.GetMatrix(Polyline(Straight({{500, 0}, {600, 0}, {600, 50}, {500, 50}})), m));
}

}  // namespace
