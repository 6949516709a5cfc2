/*
 * Checks how ZrDbPLine stores, edits, copies and releases its vertices, closed flag and normal.
 * Polylines are usually built with MakePolyline, changed through one member and read back with
 * ExpectVertices at tolerance 0, so stored numbers must come back unaltered. Several tests also
 * compare the object count of CZRMemoryManager with an exact number. That count is shared by the
 * whole process, so those checks hold only while no registered object from elsewhere is still
 * alive.
 */
#include "planar/ZrDbPLineTestSupport.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/services/CZRMemoryManager.h>

#include <functional>
#include <string>

using quoin::test::ExpectNear;
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::VertexList;

namespace {

// Each vertex has its own z and its own bulge, so a mixed-up vertex or a lost z shows in a
// comparison.
const VertexList kThree = {{{0, 0, 1}, 0.5}, {{10, 0, 2}, 0.0}, {{10, 10, 3}, -1.0}};

// Counts heap objects registered with the one shared manager. A vertex record counts as one; a
// polyline on the stack adds only its records, while a plane copy adds itself as well as its own
// records.
std::size_t LiveObjects() {
  return CZRMemoryManager::Instance()->Count();
}

}  // namespace

TEST(ZrDbPLine, DefaultIsAnEmptyOpenPolylineOnTheXYPlane) {
  const ZrDbPLine polyline;
  EXPECT_EQ(polyline.numVerts(), 0);
  EXPECT_EQ(polyline.isClosed(), 0);
  ExpectNear(polyline.normal(), AcGeVector3d(0, 0, 1), 0.0);
  EXPECT_EQ(polyline.IsOnXYPlane(), 1);
  EXPECT_EQ(polyline.isOnlyLines(), 1);
  AcGePoint3d untouched(7, 8, 9);
  // With no vertices there is no first or last index to read, so both calls refuse and leave the
  // output at (7, 8, 9).
  EXPECT_EQ(polyline.getStartPoint(untouched), Acad::kStatusBadIndex);
  EXPECT_EQ(polyline.getEndPoint(untouched), Acad::kStatusBadIndex);
  ExpectNear(untouched, AcGePoint3d(7, 8, 9), 0.0);
}

// Every index member refuses an index outside its range, the 64-bit ones that a narrowing to int
// would bring into range included, and then changes nothing, its output included.
TEST(ZrDbPLine, VertexIndexesOutOfRangeAreRefusedWithoutChange) {
  // Cut to 32 bits, 1LL << 32 becomes 0, one more becomes 1, and one less has all its low bits
  // set, which is -1 as an int. The first two would then name real vertices, so the range test has
  // to come before any narrowing.
  const __int64 kWrapsToZero = 1LL << 32;
  const __int64 kWrapsToOne = (1LL << 32) + 1;
  const __int64 kWrapsToMinusOne = (1LL << 32) - 1;
  // The 4 is one past the highest index that even an insertion into three vertices accepts.
  const __int64 kRefusedByAll[] = {-1, kWrapsToZero, kWrapsToOne, kWrapsToMinusOne, -kWrapsToZero, 4};
  const __int64 count = static_cast<__int64>(kThree.size());

  // Gives the index members one common signature, so a single loop can try the same indexes on all
  // of them. The getters check their output inside the lambda, because the loop sees only the
  // status.
  struct Member {
    std::string name;
    std::function<Acad::ErrorStatus(ZrDbPLine&, __int64)> call;
    bool acceptsCount;  // addVertexAt accepts index = count
  };
  const Member members[] = {
      {"addVertexAt 3D", [](ZrDbPLine& p, __int64 i) { return p.addVertexAt(i, AcGePoint3d(5, 5, 5), 2.0); },
       true},
      {"addVertexAt 2D", [](ZrDbPLine& p, __int64 i) { return p.addVertexAt(i, AcGePoint2d(5, 5), 2.0); },
       true},
      {"removeVertexAt", [](ZrDbPLine& p, __int64 i) { return p.removeVertexAt(i); }, false},
      {"setPointAt 3D", [](ZrDbPLine& p, __int64 i) { return p.setPointAt(i, AcGePoint3d(5, 5, 5)); }, false},
      {"setPointAt 2D", [](ZrDbPLine& p, __int64 i) { return p.setPointAt(i, AcGePoint2d(5, 5)); }, false},
      {"setBulgeAt", [](ZrDbPLine& p, __int64 i) { return p.setBulgeAt(i, 2.0); }, false},
      {"getPointAt 3D",
       [](ZrDbPLine& p, __int64 i) {
         // No vertex of kThree holds -7, so an output written before the refusal would be noticed.
         AcGePoint3d out(-7, -7, -7);
         const Acad::ErrorStatus status = p.getPointAt(i, out);
         if (status != Acad::kStatusOk) {
           ExpectNear(out, AcGePoint3d(-7, -7, -7), 0.0);
         }
         return status;
       },
       false},
      {"getPointAt 2D",
       [](ZrDbPLine& p, __int64 i) {
         AcGePoint2d out(-7, -7);
         const Acad::ErrorStatus status = p.getPointAt(i, out);
         if (status != Acad::kStatusOk) {
           EXPECT_TRUE(out.x == -7 && out.y == -7);
         }
         return status;
       },
       false},
      {"getBulgeAt",
       [](ZrDbPLine& p, __int64 i) {
         double out = -7;
         const Acad::ErrorStatus status = p.getBulgeAt(i, out);
         if (status != Acad::kStatusOk) {
           EXPECT_EQ(out, -7);
         }
         return status;
       },
       false},
  };

  for (const Member& member : members) {
    std::vector<__int64> refused(std::begin(kRefusedByAll), std::end(kRefusedByAll));
    // Index 3 means "append" to an insertion but names no vertex for the other members.
    if (!member.acceptsCount) refused.push_back(count);
    for (const __int64 index : refused) {
      SCOPED_TRACE(member.name + " at " + std::to_string(index));
      // A fresh polyline for each index keeps the effect of one call from reaching the next.
      ZrDbPLine polyline = MakePolyline(kThree);
      EXPECT_EQ(member.call(polyline, index), Acad::kStatusBadIndex);
      ExpectVertices(polyline, kThree);
    }
    // Accepted indexes run from 0 to 2, and to 3 for an insertion. Only the status is checked
    // here; the effects of the edits are tested separately.
    for (__int64 index = 0; index < (member.acceptsCount ? count + 1 : count); ++index) {
      SCOPED_TRACE(member.name + " at " + std::to_string(index));
      ZrDbPLine polyline = MakePolyline(kThree);
      EXPECT_EQ(member.call(polyline, index), Acad::kStatusOk);
    }
  }

  const ZrDbPLine polyline = MakePolyline(kThree);
  // This form has no status to return, so an index out of range reads as 0.0, the same as a
  // straight segment. The ZrPoly function answers in the same way, also for a null polyline.
  EXPECT_EQ(polyline.getBulgeAt(kWrapsToZero), 0.0);
  EXPECT_EQ(polyline.getBulgeAt(-1), 0.0);
  EXPECT_EQ(polyline.getBulgeAt(2), -1.0);
  EXPECT_EQ(ZrPoly::GetBulgeAt(&polyline, 0), 0.5);
  EXPECT_EQ(ZrPoly::GetBulgeAt(&polyline, 3), 0.0);
  EXPECT_EQ(ZrPoly::GetBulgeAt(nullptr, 0), 0.0);
}

TEST(ZrDbPLine, VerticesAreInsertedMovedAndRemovedInPlace) {
  // The x values show the order: 2, then 0 2, then 0 1 2, then 0 1 2 3. An insertion pushes the
  // vertex at its index and those after it one place back, bulges included, and a 2D point is
  // stored with z = 0.
  ZrDbPLine polyline;
  ASSERT_EQ(polyline.addVertexAt(0, AcGePoint3d(2, 0, 4), 0.1), Acad::kStatusOk);
  ASSERT_EQ(polyline.addVertexAt(0, AcGePoint2d(0, 0), 0.2), Acad::kStatusOk);     // in front
  ASSERT_EQ(polyline.addVertexAt(1, AcGePoint3d(1, 0, 5), 0.3), Acad::kStatusOk);  // between
  ASSERT_EQ(polyline.addVertexAt(3, AcGePoint2d(3, 0), 0.4), Acad::kStatusOk);     // at the end
  ExpectVertices(polyline, {{{0, 0, 0}, 0.2}, {{1, 0, 5}, 0.3}, {{2, 0, 4}, 0.1}, {{3, 0, 0}, 0.4}});

  ASSERT_EQ(polyline.setPointAt(1, AcGePoint2d(1, 1)), Acad::kStatusOk);  // the former z = 5 goes
  ASSERT_EQ(polyline.setPointAt(2, AcGePoint3d(2, 2, 6)), Acad::kStatusOk);
  ASSERT_EQ(polyline.setBulgeAt(3, -0.4), Acad::kStatusOk);
  ExpectVertices(polyline, {{{0, 0, 0}, 0.2}, {{1, 1, 0}, 0.3}, {{2, 2, 6}, 0.1}, {{3, 0, 0}, -0.4}});

  ASSERT_EQ(polyline.removeVertexAt(0), Acad::kStatusOk);
  // The first removal shifted the others down, so index 1 now names the vertex at (2, 2, 6). The
  // former vertices 1 and 3 remain.
  ASSERT_EQ(polyline.removeVertexAt(1), Acad::kStatusOk);
  ExpectVertices(polyline, {{{1, 1, 0}, 0.3}, {{3, 0, 0}, -0.4}});
  AcGePoint3d start;
  AcGePoint3d end;
  AcGePoint2d end2d;
  EXPECT_EQ(polyline.getStartPoint(start), Acad::kStatusOk);
  EXPECT_EQ(polyline.getEndPoint(end), Acad::kStatusOk);
  EXPECT_EQ(polyline.getPointAt(1, end2d), Acad::kStatusOk);
  ExpectNear(start, AcGePoint3d(1, 1, 0), 0.0);
  ExpectNear(end, AcGePoint3d(3, 0, 0), 0.0);
  EXPECT_TRUE(end2d.x == 3 && end2d.y == 0);
  EXPECT_EQ(LiveObjects(), 2u) << "one registered record per vertex";
}

TEST(ZrDbPLine, ResetKeepsTheLeadingVerticesAndOpensThePolyline) {
  const VertexList five = {{{0, 0, 0}, 0}, {{1, 0, 0}, 1}, {{2, 0, 0}, 2}, {{3, 0, 0}, 3}, {{4, 0, 0}, 4}};
  struct Case {
    int keep;
    int count;
    std::size_t remaining;
  };
  // The count is clamped to the range from 0 to the five vertices present: -3 keeps none and 9
  // keeps all. With keep = 0 the count is ignored and the polyline is emptied.
  const Case cases[] = {{1, 2, 2}, {1, 0, 0}, {1, -3, 0}, {1, 5, 5}, {1, 9, 5}, {0, 7, 0}, {0, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reset(" << c.keep << ", " << c.count << ")");
    // The polyline starts closed and with a normal other than the default, so the test can tell
    // that the flag is cleared while the normal is kept.
    ZrDbPLine polyline = MakePolyline(five, 1, AcGeVector3d(0, 0, -1));
    polyline.reset(c.keep, c.count);
    ExpectVertices(polyline,
                   VertexList(five.begin(), five.begin() + static_cast<std::ptrdiff_t>(c.remaining)));
    EXPECT_EQ(polyline.isClosed(), 0);
    ExpectNear(polyline.normal(), AcGeVector3d(0, 0, -1), 0.0);
    // The dropped vertices must release their records as well; a shorter vertex list alone would
    // not prove it.
    EXPECT_EQ(LiveObjects(), c.remaining);
  }
}

TEST(ZrDbPLine, SetPolyTakesAsManyVerticesAsTheShorterArrayAndGetPolyReadsThemBack) {
  ZrDbPLine polyline = MakePolyline(kThree, 0, AcGeVector3d(0, 0, -1));
  const AcArray<AcGePoint3d> points = {{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}};
  // Four points meet three bulges, so the fourth point is dropped. The closed flag is kept as the
  // number given, 7, and is not reduced to 1.
  polyline.SetPoly(points, AcArray<double>{0.1, 0.2, 0.3}, 7);
  ExpectVertices(polyline, {{{0, 0, 1}, 0.1}, {{1, 0, 2}, 0.2}, {{1, 1, 3}, 0.3}});
  EXPECT_EQ(polyline.isClosed(), 7);
  ExpectNear(polyline.normal(), AcGeVector3d(0, 0, -1), 0.0);

  // Now the points are fewer, and the third bulge is dropped. The 2D form also replaces the
  // earlier z values with 0.
  polyline.SetPoly(AcArray<AcGePoint2d>{{5, 6}, {7, 8}}, AcArray<double>{0.5, 0.6, 0.7}, 0);
  ExpectVertices(polyline, {{{5, 6, 0}, 0.5}, {{7, 8, 0}, 0.6}});
  EXPECT_EQ(polyline.isClosed(), 0);

  // The arrays start with unrelated values and with lengths other than the two vertices to be
  // read. GetPoly must therefore replace their contents and not append to them.
  AcArray<AcGePoint3d> points3d = {{9, 9, 9}};
  AcArray<AcGePoint2d> points2d = {{9, 9}, {9, 9}, {9, 9}};
  AcArray<double> bulges = {9, 9, 9, 9};
  int closed = 9;
  // A z of 3 on one vertex shows that the 3D form reads heights back, while the 2D form leaves
  // them out.
  polyline.setPointAt(1, AcGePoint3d(7, 8, 3));
  polyline.GetPoly(points3d, bulges, closed);
  EXPECT_EQ(points3d, (AcArray<AcGePoint3d>{{5, 6, 0}, {7, 8, 3}}));
  EXPECT_EQ(bulges, (AcArray<double>{0.5, 0.6}));
  EXPECT_EQ(closed, 0);
  polyline.GetPoly(points2d, bulges, closed);
  EXPECT_EQ(points2d, (AcArray<AcGePoint2d>{{5, 6}, {7, 8}}));

  // One bulge without a point makes no vertex, and the two former records have to be released.
  polyline.SetPoly(AcArray<AcGePoint3d>{}, AcArray<double>{1.0}, 1);
  EXPECT_EQ(polyline.numVerts(), 0);
  EXPECT_EQ(LiveObjects(), 0u);
}

// The closed flag keeps its exact value, while a normal is scaled to length 1: (3, 0, -4) has
// length 5 and becomes (0.6, 0, -0.8). A zero vector cannot be scaled and is stored as zero, so
// code that reads normal() cannot rely on unit length.
TEST(ZrDbPLine, FlagsAndNormalAreStoredAsTheContractSays) {
  ZrDbPLine polyline = MakePolyline(kThree);
  polyline.setClosed(5);
  EXPECT_EQ(polyline.isClosed(), 5);
  polyline.setNormal(AcGeVector3d(0, 0, 2));
  ExpectNear(polyline.normal(), AcGeVector3d(0, 0, 1), 0.0);
  polyline.setNormal(AcGeVector3d(3, 0, -4));
  ExpectNear(polyline.normal(), AcGeVector3d(0.6, 0, -0.8), 1e-15);
  polyline.setNormal(AcGeVector3d(0, 0, 0));
  ExpectNear(polyline.normal(), AcGeVector3d(0, 0, 0), 0.0);
}

// isOnlyLines reads every stored bulge, the last one of an open polyline included, within the
// default tolerance of the number comparison (1e-6).
TEST(ZrDbPLine, OnlyLinesTestsEveryStoredBulge) {
  struct Case {
    std::vector<double> bulges;
    int closed;
    int expected;
  };
  // Bulges of 5e-7 with either sign still count as straight, and 2e-6 does not. The 0.5 on the
  // last vertex of an open polyline shapes no segment but still makes the answer 0.
  const Case cases[] = {
      {{0, 0, 0}, 0, 1},    {{0, 5e-7, -5e-7}, 1, 1}, {{0, 0, 0.5}, 0, 0},
      {{-0.5, 0, 0}, 1, 0}, {{0, 2e-6, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    VertexList vertices;
    // The positions only keep the vertices apart; the answer depends on the bulges.
    for (std::size_t i = 0; i < c.bulges.size(); ++i)
      vertices.push_back({{static_cast<double>(i), 0, 0}, c.bulges[i]});
    EXPECT_EQ(MakePolyline(vertices, c.closed).isOnlyLines(), c.expected) << testing::PrintToString(c.bulges);
  }
}

TEST(ZrDbPLine, CopiesAreIndependentAndCarryNoPlaneCopy) {
  const ZrDbPLine source = MakePolyline(kThree, 3, AcGeVector3d(0, 0, -1));
  // The plane copy is built before the source is copied, so there is one that a copy could wrongly
  // take over or share.
  ASSERT_NE(source.GetPLineOnPlane(), nullptr);

  ZrDbPLine copy(source);
  ExpectVertices(copy, kThree);
  EXPECT_EQ(copy.isClosed(), 3);
  ExpectNear(copy.normal(), AcGeVector3d(0, 0, -1), 0.0);

  // Assignment over longer and shorter targets alike.
  ZrDbPLine longer =
      MakePolyline({{{1, 1, 1}, 1}, {{2, 2, 2}, 2}, {{3, 3, 3}, 3}, {{4, 4, 4}, 4}, {{5, 5, 5}, 5}});
  // A shorter target has to gain records and a longer one has to give some up. Both must end with
  // exactly three.
  ZrDbPLine shorter = MakePolyline({{{1, 1, 1}, 1}});
  longer = source;
  shorter = source;
  ExpectVertices(longer, kThree);
  ExpectVertices(shorter, kThree);
  EXPECT_EQ(shorter.isClosed(), 3);
  ExpectNear(shorter.normal(), AcGeVector3d(0, 0, -1), 0.0);

  // If the copy shared its records with the source, these two changes would show up in the source.
  copy.setPointAt(0, AcGePoint3d(-1, -1, -1));
  copy.setBulgeAt(1, 9);
  ExpectVertices(source, kThree);

  // The records of the source, its plane copy and the three copies, and the plane copy itself.
  EXPECT_EQ(LiveObjects(), 5u * 3u + 1u);

  // Both clones are heap objects that the caller must release. DeletePolyline takes the pointer by
  // reference and sets it to null, which is why a second call with the same variable finds nothing
  // to delete.
  ZrDbPLine* clone = source.clone();
  ZrDbPLine* virtualClone = source.Clone();
  ExpectVertices(*clone, kThree);
  ExpectVertices(*virtualClone, kThree);
  EXPECT_EQ(clone->isClosed(), 3);
  ExpectNear(virtualClone->normal(), AcGeVector3d(0, 0, -1), 0.0);
  ZrPoly::DeletePolyline(clone);
  ZrPoly::DeletePolyline(virtualClone);
  EXPECT_EQ(clone, nullptr);
  EXPECT_EQ(virtualClone, nullptr);
  ZrPoly::DeletePolyline(clone);  // a null pointer is left alone
}

// In these assignments the source is the target itself or an object the target owns. Assignment
// must take over the vertices before it releases its old plane copy, or it would read from an
// object already destroyed.
TEST(ZrDbPLine, AssignmentFromItselfOrFromItsOwnPlaneCopyIsSafe) {
  ZrDbPLine polyline = MakePolyline(kThree, 1);
  const ZrDbPLine& self = polyline;
  polyline = self;
  ExpectVertices(polyline, kThree);
  EXPECT_EQ(polyline.isClosed(), 1);

  // On the XY plane the copy flattens the vertices.
  polyline = *polyline.GetPLineOnPlane();
  ExpectVertices(polyline, {{{0, 0, 0}, 0.5}, {{10, 0, 0}, 0.0}, {{10, 10, 0}, -1.0}});
  EXPECT_EQ(polyline.isClosed(), 1);

  // A copy that the plane copy owns in turn.
  polyline.setPointAt(0, AcGePoint3d(0, 0, 4));
  // The z of 4 set just before makes the polyline differ from its flat copies, so a z of 0
  // afterwards proves that the assignment happened.
  polyline = *polyline.GetPLineOnPlane()->GetPLineOnPlane();
  ExpectVertices(polyline, {{{0, 0, 0}, 0.5}, {{10, 0, 0}, 0.0}, {{10, 10, 0}, -1.0}});
  // Only the three vertex records remain, so both nested plane copies were released along with
  // their own records.
  EXPECT_EQ(LiveObjects(), 3u);
}

TEST(ZrDbPLine, HeapObjectsAreRegisteredWhereTheyAreMade) {
  ZrDbPLine* polyline = ZrPoly::CreatePolyline();
  ASSERT_NE(polyline, nullptr);
  polyline->addVertexAt(0, AcGePoint3d(0, 0, 0), 0);
  // The result is not needed. The call makes the polyline build its plane copy, which adds two of
  // the four records expected next.
  polyline->GetPLineOnPlane();
  const auto records = CZRMemoryManager::Instance()->LiveRecords();
  ASSERT_EQ(records.size(), 4u);  // the polyline, its record, the plane copy and its record
  for (const auto& record : records) {
    // Just the end of the path is compared, so the directory the library was built in does not
    // matter.
    const std::string file = record.sourceFile;
    const bool known = file.ends_with("ZrPoly.cpp") || file.ends_with("ZrDbPLine.cpp");
    EXPECT_TRUE(known) << file << ":" << record.line;
    EXPECT_GT(record.line, 0);
  }
  // One call must release the polyline and what it owns: its vertex record, the plane copy and
  // that copy's record.
  ZrPoly::DeletePolyline(polyline);
  EXPECT_EQ(LiveObjects(), 0u);
}

// The flag is 1 whichever constructor runs. The default record lies at the origin, and the one
// made from a 2D point gets z = 0.
TEST(ZrDbPLine, VertexRecordsStartWithFlagOne) {
  const PLineVertex origin;
  const PLineVertex spatial(AcGePoint3d(1, 2, 3), 0.5);
  const PLineVertex planar(AcGePoint2d(4, 5), -0.5);
  EXPECT_EQ(origin.GetFlag(), 1);
  EXPECT_EQ(spatial.GetFlag(), 1);
  EXPECT_EQ(planar.GetFlag(), 1);
  ExpectNear(origin.GetPoint(), AcGePoint3d(0, 0, 0), 0.0);
  ExpectNear(planar.GetPoint(), AcGePoint3d(4, 5, 0), 0.0);
  EXPECT_EQ(spatial.GetBulge(), 0.5);
}
