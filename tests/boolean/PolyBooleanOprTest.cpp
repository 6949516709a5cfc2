// Booleans of planar faces: records, face lists, folds, polyline lists and coplanar unions.
#include "boolean/BooleanTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/boolean/CPolyBooleanOpr.h>
#include <quoin/mesh/EntFaceData.h>

#include <deque>
#include <random>

namespace {

using namespace boolean_test;
using Group = CPolyBooleanOpr::SameFaceToXYPlane;

// Only x and y come from the ring: every point gets the height `z`, and bulges are dropped, so an
// arc would become its chord.
AcArray<AcGePoint3d> Points(const VertexList& ring, double z = 0.0) {
  AcArray<AcGePoint3d> points;
  for (const Vertex& v : ring) points.append(AcGePoint3d(v.point.x, v.point.y, z));
  return points;
}

AcArray<AcGePoint3d> Moved(const AcArray<AcGePoint3d>& points, const AcGeMatrix3d& motion) {
  AcArray<AcGePoint3d> out;
  for (int i = 0; i < points.length(); ++i) out.append(motion * points[i]);
  return out;
}

/// Faces that live as long as the test and the list of them that the booleans take.
struct Faces {
  // The returned pointer is what a later call passes as `outer` to make a hole of that face, so a
  // face must be added before its holes.
  EntFaceData* Add(const AcArray<AcGePoint3d>& points, EntFaceData* outer = nullptr) {
    EntFaceData& face = store.emplace_back();
    face.Set(points);
    face.m_pMainFace = outer;
    list.append(&face);
    return &face;
  }

  // A deque leaves its elements in place when it grows at the end. In a vector, the pointers in
  // `list` and in `m_pMainFace` would dangle after a reallocation.
  std::deque<EntFaceData> store;
  ZrArray<EntFaceData*> list;
};

// EXPECT rather than ASSERT, since ASSERT needs a void function; after a failure the test goes on
// with whatever the record holds.
Ent3dData OneFace(const AcArray<AcGePoint3d>& points) {
  Ent3dData data;
  EXPECT_TRUE(data.SetOneFace(points));
  return data;
}

/// The area of a planar loop in space (the length of its vector area).
double SpatialArea(const std::vector<AcGePoint3d>& loop) {
  // Sums the cross products of the triangle fan from the first point. A 10 by 10 square gives 0 +
  // 100 + 100 + 0, halved to 100. Measuring from loop[0] keeps large site coordinates out of the
  // products, and an empty loop gives 0.
  AcGeVector3d twice(0, 0, 0);
  for (std::size_t i = 0; i < loop.size(); ++i) {
    twice += (loop[i] - loop[0]).crossProduct(loop[(i + 1) % loop.size()] - loop[0]);
  }
  return twice.length() / 2;
}

/// Outer faces less holes, measured in their own planes.
double SpatialArea(const Ent3dData& data) {
  double area = 0.0;
  const std::vector<int> counts = FaceCounts(data);
  for (std::size_t f = 0; f < counts.size(); ++f) {
    // The area of a loop has no sign, so the sign of the vertex count decides: counts of 4 and -4
    // add the first loop and take off the second.
    area += (counts[f] < 0 ? -1.0 : 1.0) * SpatialArea(FacePoints(data, static_cast<int>(f)));
  }
  return area;
}

TEST(PolyBooleanOpr, SubtractingAnInnerSquareGivesAFaceWithAHoleAtZeroHeight) {
  // Both squares lie at z = 5, so the zero height checked below comes from the operation and not
  // from the input.
  const ZrDbPLine outer = MakePolyline({{{0, 0, 5}}, {{10, 0, 5}}, {{10, 10, 5}}, {{0, 10, 5}}}, 1);
  const ZrDbPLine inner = MakePolyline({{{4, 4, 5}}, {{6, 4, 5}}, {{6, 6, 5}}, {{4, 6, 5}}}, 1);
  Ent3dData out;
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(outer, inner, UlAx::kBoolSubtract, out));
  // A positive count is an outer face and a negative one a hole of the outer face before it.
  EXPECT_EQ(FaceCounts(out), (std::vector<int>{4, -4}));
  EXPECT_NEAR(Area(out), 96.0, 1e-9);
  for (int i = 0; i < out.m_ptArr.length(); ++i) EXPECT_EQ(out.m_ptArr[i].z, 0.0);
  EXPECT_TRUE(out.IsDataValid());
}

TEST(PolyBooleanOpr, RecordsMoreThanTheGapApartDoNotMeetWhateverTheOperation) {
  const Ent3dData left = OneFace(Points(Rect(0, 0, 10, 10)));
  for (const UlAx::BoolOperType op :
       {UlAx::kBoolUnion, UlAx::kBoolIntersect, UlAx::kBoolSubtract, UlAx::kBoolXor}) {
    SCOPED_TRACE(op);
    // The unit square is a marker: if its area is still 1 after the refusal, the call left the
    // result alone.
    Ent3dData out = OneFace(Points(Rect(0, 0, 1, 1)));
    // The gap here is 0.2 in x.
    EXPECT_FALSE(CPolyBooleanOpr::BooleanOperFace(left, OneFace(Points(Rect(10.2, 0, 20, 10))), op, out));
    EXPECT_NEAR(Area(out), 1.0, 1e-12);
  }
  // 0.05 apart the boxes meet: the intersection runs and is empty.
  Ent3dData out = OneFace(Points(Rect(0, 0, 1, 1)));
  EXPECT_TRUE(CPolyBooleanOpr::BooleanOperFace(left, OneFace(Points(Rect(10.05, 0, 20, 10))),
                                               UlAx::kBoolIntersect, out));
  // True with no faces is a valid outcome, so a caller can't take true to mean that there is a
  // face. The marker square has been cleared as well.
  EXPECT_TRUE(out.m_faceDefineArr.isEmpty());
  EXPECT_TRUE(out.m_ptArr.isEmpty());
}

TEST(PolyBooleanOpr, TheResultMayBeOneOfTheOperands) {
  Ent3dData a = OneFace(Points(Rect(0, 0, 10, 10)));
  const Ent3dData b = OneFace(Points(Rect(5, 0, 15, 10)));
  // The record is both first operand and result, so the operands have to be read in full before
  // the result is written.
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(a, b, UlAx::kBoolUnion, a));
  EXPECT_NEAR(Area(a), 150.0, 1e-9);
  // Four corners only: the points at x = 5 and x = 10, where the squares' edges overlap, don't
  // stay as vertices of the 15 by 10 rectangle.
  EXPECT_EQ(FaceCounts(a), (std::vector<int>{4}));
}

TEST(PolyBooleanOpr, TheFoldAppliesEachFaceInTurn) {
  Faces one;
  one.Add(Points(Rect(0, 0, 10, 10)));
  Ent3dData out;
  // A single face has nothing to be combined with and is refused.
  EXPECT_FALSE(CPolyBooleanOpr::BooleanOperFace(one.list, UlAx::kBoolSubtract, out));

  Faces faces;
  faces.Add(Points(Rect(0, 0, 10, 10)));
  faces.Add(Points(Rect(0, 0, 5, 10)));
  faces.Add(Points(Rect(5, 0, 10, 3)));
  // The first face of the list is the base and the others are taken from it, so the order of the
  // list matters for a subtraction.
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(faces.list, UlAx::kBoolSubtract, out));
  // (A - B) - C = 100 - 50 - 15.
  EXPECT_NEAR(Area(out), 35.0, 1e-9);
  // The second and third faces lie inside the first, so the union is the first face alone. The
  // earlier result in `out` is replaced, not added to.
  ASSERT_TRUE(CPolyBooleanOpr::UnionFace(faces.list, out));
  EXPECT_NEAR(Area(out), 100.0, 1e-9);
}

TEST(PolyBooleanOpr, EmptyFaceListsAreRefused) {
  Faces some;
  some.Add(Points(Rect(0, 0, 10, 10)));
  const ZrArray<EntFaceData*> none;
  Ent3dData out = OneFace(Points(Rect(0, 0, 1, 1)));
  // An empty list on either side is refused, even for a union, where the other side alone could
  // have been the answer.
  EXPECT_FALSE(CPolyBooleanOpr::BooleanOperFace(some.list, none, UlAx::kBoolUnion, out));
  EXPECT_FALSE(CPolyBooleanOpr::BooleanOperFace(none, some.list, UlAx::kBoolUnion, out));
  EXPECT_NEAR(Area(out), 1.0, 1e-12);
}

/// The outer face each hole of the record belongs to: the last one before it.
std::vector<std::pair<double, double>> HoleOwnerAreas(const Ent3dData& data) {
  std::vector<std::pair<double, double>> owners;
  const std::vector<int> counts = FaceCounts(data);
  // No area is negative, so -1 as the owner shows a hole that comes before every outer face.
  double lastOuter = -1.0;
  for (std::size_t f = 0; f < counts.size(); ++f) {
    const double area = SpatialArea(FacePoints(data, static_cast<int>(f)));
    if (counts[f] > 0) {
      lastOuter = area;
    } else {
      // Each pair is the hole's area first, then its owner's.
      owners.emplace_back(area, lastOuter);
    }
  }
  return owners;
}

TEST(PolyBooleanOpr, AHoleGoesToTheSmallestOuterFaceHoldingIt) {
  // An island with its own hole inside the hole of a larger face, united with a face far off.
  Faces subject;
  // The faces are nested four deep: outline, hole, island, and a hole in the island. The inner
  // hole lies within both outer faces, so only the smaller one is its right owner.
  EntFaceData* big = subject.Add(Points(Rect(0, 0, 100, 100)));
  subject.Add(Points(Rect(20, 20, 80, 80)), big);
  EntFaceData* island = subject.Add(Points(Rect(40, 40, 60, 60)));
  subject.Add(Points(Rect(45, 45, 55, 55)), island);
  Faces clip;
  clip.Add(Points(Rect(200, 0, 210, 10)));
  Ent3dData out;
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(subject.list, clip.list, UlAx::kBoolUnion, out));
  // In order: the large face, its hole, the island, the island's hole and the far square, 6800 in
  // all.
  EXPECT_NEAR(Area(out), 10000.0 - 3600.0 + 400.0 - 100.0 + 100.0, 1e-6);
  const auto owners = HoleOwnerAreas(out);
  ASSERT_EQ(owners.size(), 2u);
  // Each loop is recognised by its area: the 60 by 60 hole must follow the 100 by 100 face, and
  // the 10 by 10 hole the 20 by 20 island.
  for (const auto& [hole, outer] : owners) EXPECT_EQ(outer, hole == 3600.0 ? 10000.0 : 400.0) << hole;
}

TEST(PolyBooleanOpr, AHoleTouchingItsOutlineStaysWithIt) {
  Faces subject;
  EntFaceData* left = subject.Add(Points(Rect(0, 0, 10, 10)));
  // The triangle's corner (0, 5) lies on the left edge of the square. Its area is 4 * 3 / 2 = 6.
  subject.Add(Points({{{0, 5, 0}}, {{3, 3, 0}}, {{3, 7, 0}}}), left);
  Faces clip;
  clip.Add(Points(Rect(20, 0, 30, 10)));
  Ent3dData out;
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(subject.list, clip.list, UlAx::kBoolUnion, out));
  EXPECT_NEAR(Area(out), 200.0 - 6.0, 1e-6);
  const auto owners = HoleOwnerAreas(out);
  // The touching hole must stay a loop of its own. Were it merged into the outline as a notch,
  // there would be no hole here and the outline would measure 94 instead of 100.
  ASSERT_EQ(owners.size(), 1u);
  EXPECT_NEAR(owners[0].second, 100.0, 1e-9);
}

// ---- Polyline lists --------------------------------------------------------------------------

TEST(PolyBooleanOpr, EachPolylineOfAListAppliesToTheRunningResultAtAnyHeight) {
  const Ent3dData base = OneFace(Points(Rect(0, 0, 10, 10), 5.0));
  ZrDbPLine first = MakePolyline({{{2, 2, 5}}, {{4, 2, 5}}, {{4, 4, 5}}, {{2, 4, 5}}}, 1);
  ZrDbPLine second = MakePolyline({{{6, 6, 5}}, {{8, 6, 5}}, {{8, 8, 5}}, {{6, 8, 5}}}, 1);
  ZrArray<ZrDbPLine*> holes;
  holes.append(&first);
  holes.append(&second);
  Ent3dData out;
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(base, holes, UlAx::kBoolSubtract, out));
  EXPECT_NEAR(Area(out), 92.0, 1e-9);
  // Both holes follow the one outer face, which shows that the second subtraction worked on the
  // result of the first and not on the base.
  EXPECT_EQ(FaceCounts(out), (std::vector<int>{4, -4, -4}));
}

TEST(PolyBooleanOpr, APolylineApartFromTheRunningResultActsAsAnEmptyMeeting) {
  const Ent3dData base = OneFace(Points(Rect(0, 0, 10, 10)));
  ZrDbPLine far = Closed(Rect(50, 50, 60, 60));
  ZrArray<ZrDbPLine*> list;
  list.append(&far);
  // Operands that lie apart are refused when two records are combined, but with a list the
  // operation is carried out as if the common area were 0: 100 + 100 for union and xor, 100 - 0
  // for the subtraction.
  struct Case {
    UlAx::BoolOperType op;
    double area;
  };
  for (const Case& c : {Case{UlAx::kBoolIntersect, 0.0}, Case{UlAx::kBoolUnion, 200.0},
                        Case{UlAx::kBoolXor, 200.0}, Case{UlAx::kBoolSubtract, 100.0}}) {
    SCOPED_TRACE(c.op);
    Ent3dData out;
    ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(base, list, c.op, out));
    EXPECT_NEAR(Area(out), c.area, 1e-9);
  }
  // After an empty intersection nothing more meets.
  ZrDbPLine inside = Closed(Rect(2, 2, 4, 4));
  // This square overlaps the base by 4, but it comes after the far one, which has already emptied
  // the running result. An answer of 4 would mean that it was intersected with the base.
  list.append(&inside);
  Ent3dData out;
  ASSERT_TRUE(CPolyBooleanOpr::BooleanOperFace(base, list, UlAx::kBoolIntersect, out));
  EXPECT_TRUE(out.m_faceDefineArr.isEmpty());

  const ZrArray<ZrDbPLine*> none;
  // The result starts with area 100 and the operand has area 1, so the check below tells an
  // untouched result from a copied operand.
  out = base;
  EXPECT_FALSE(
      CPolyBooleanOpr::BooleanOperFace(OneFace(Points(Rect(0, 0, 1, 1))), none, UlAx::kBoolUnion, out));
  EXPECT_NEAR(Area(out), 100.0, 1e-12);
}

TEST(PolyBooleanOpr, TheUnionOfPolylinesLeavesOutOrKeepsAFaceLyingApart) {
  ZrDbPLine a = Closed(Rect(0, 0, 10, 10));
  ZrDbPLine b = Closed(Rect(5, 5, 15, 15));
  ZrDbPLine far = Closed(Rect(100, 100, 110, 110));
  ZrArray<ZrDbPLine*> list;
  list.append(&a);
  list.append(&b);
  list.append(&far);
  Ent3dData united;
  ASSERT_TRUE(CPolyBooleanOpr::UnionFace(list, united));
  // The first two squares overlap by 25, giving 100 + 100 - 25 = 175. The far square is left out,
  // although the call returns true.
  EXPECT_NEAR(Area(united), 175.0, 1e-9);
  Ent3dData kept;
  ASSERT_TRUE(CPolyBooleanOpr::UnionFaceForCj(list, kept));
  // The same list with the far square kept as a second face: 175 + 100.
  EXPECT_NEAR(Area(kept), 275.0, 1e-9);
  EXPECT_EQ(FaceCounts(kept).size(), 2u);

  // At another height the faces still meet one another.
  ZrDbPLine high = MakePolyline({{{0, 0, 7}}, {{10, 0, 7}}, {{10, 10, 7}}, {{0, 10, 7}}}, 1);
  ZrDbPLine highToo = MakePolyline({{{5, 0, 7}}, {{15, 0, 7}}, {{15, 10, 7}}, {{5, 10, 7}}}, 1);
  ZrArray<ZrDbPLine*> raised;
  raised.append(&high);
  raised.append(&highToo);
  ASSERT_TRUE(CPolyBooleanOpr::UnionFaceForCj(raised, kept));
  // Both rectangles lie at z = 7 and overlap by 50, so 150 remains, as one face of four corners.
  EXPECT_NEAR(Area(kept), 150.0, 1e-9);
  EXPECT_EQ(FaceCounts(kept), (std::vector<int>{4}));

  const ZrArray<ZrDbPLine*> none;
  // An empty list is refused before the result is touched, so the earlier 175 is still there.
  EXPECT_FALSE(CPolyBooleanOpr::UnionFace(none, united));
  EXPECT_NEAR(Area(united), 175.0, 1e-9);

  // Two vertices joined by straight edges enclose nothing. Unlike the empty list, this refusal
  // leaves the result empty, so after false a caller can't count on the old contents.
  ZrDbPLine two = Closed({{{0, 0, 0}}, {{1, 0, 0}}});
  ZrArray<ZrDbPLine*> bad;
  bad.append(&two);
  bad.append(&a);
  EXPECT_FALSE(CPolyBooleanOpr::UnionFace(bad, united));
  EXPECT_TRUE(united.m_ptArr.isEmpty());
}

// ---- Coplanar union of a record ---------------------------------------------------------------

AcGeMatrix3d Tilt() {
  AcGeMatrix3d tilt;
  // The axis lies along neither X nor Y, so the turned plane is parallel to none of the coordinate
  // planes.
  tilt.setToRotation(kPi / 6, AcGeVector3d(1, 2, 0).normal(), AcGePoint3d(3, 4, 5));
  AcGeMatrix3d far;
  far.setToTranslation(AcGeVector3d(5e8, 3e8, 20));
  // The turn is applied first, then the shift. Near 5e8 neighbouring doubles are about 6e-8 apart,
  // which is why the checks on placed faces use wider tolerances.
  return far * tilt;
}

TEST(PolyBooleanOpr, UnionFaceUnitesAdjacentCoplanarFacesInTheirPlane) {
  for (const bool tilted : {false, true}) {
    SCOPED_TRACE(tilted ? "tilted and moved" : "flat");
    const AcGeMatrix3d place = tilted ? Tilt() : AcGeMatrix3d();
    Ent3dData data = OneFace(Moved(Points(Rect(0, 0, 10, 10), 2.0), place));
    // The two squares share the edge at x = 10, which has to vanish along with its end points for
    // a single face of four corners to remain.
    data.Add3dData(OneFace(Moved(Points(Rect(10, 0, 20, 10), 2.0), place)));
    ASSERT_TRUE(CPolyBooleanOpr::UnionFace(data));
    ASSERT_EQ(FaceCounts(data), (std::vector<int>{4}));
    EXPECT_NEAR(SpatialArea(data), 200.0, 1e-4);
    // The plane is made from the original one, z = 2, under the same motion, so a result left on
    // the XY plane or at another height would fail.
    const AcGePlane plane(place * AcGePoint3d(0, 0, 2), (place * AcGeVector3d(0, 0, 1)).normal());
    for (int i = 0; i < data.m_ptArr.length(); ++i)
      EXPECT_NEAR(plane.signedDistanceTo(data.m_ptArr[i]), 0.0, 1e-5);
  }
}

TEST(PolyBooleanOpr, UnionFaceKeepsTheOpeningsOfEachFace) {
  Ent3dData data = OneFace(Points(Rect(0, 0, 10, 10)));
  Ent3dData hole = OneFace(Points(Rect(4, 4, 6, 6)));
  // The first entry of the face list is the vertex count of the first face; its negative sign
  // makes the square an opening. It must be added right after its outer face, since the order
  // decides the owner.
  hole.m_faceDefineArr[0] = -4;
  data.Add3dData(hole);
  data.Add3dData(OneFace(Points(Rect(10, 0, 15, 10))));
  ASSERT_TRUE(CPolyBooleanOpr::UnionFace(data));
  // 100 - 4 for the face with the opening, plus 50 for its neighbour.
  EXPECT_NEAR(Area(data), 146.0, 1e-9);
  EXPECT_EQ(FaceCounts(data), (std::vector<int>{4, -4}));
}

TEST(PolyBooleanOpr, UnionFaceRefusesARecordWithoutCoplanarFaces) {
  // A unit box: 8 vertices, 6 faces, no two in one plane.
  Ent3dData box;
  for (int i = 0; i < 8; ++i) {
    // The bits of i are the coordinates: i = 5 is binary 101 and gives (1, 0, 1).
    box.m_ptArr.append(AcGePoint3d(i & 1, (i >> 1) & 1, (i >> 2) & 1));
    box.m_isEndPtArr.append(true);
  }
  for (const std::array<int, 4>& f :
       {std::array<int, 4>{0, 2, 3, 1}, std::array<int, 4>{4, 5, 7, 6}, std::array<int, 4>{0, 1, 5, 4},
        std::array<int, 4>{2, 6, 7, 3}, std::array<int, 4>{0, 4, 6, 2}, std::array<int, 4>{1, 3, 7, 5}}) {
    // Each face is stored as its count followed by its point indices, so the box takes 6 * (1 + 4)
    // = 30 entries.
    box.m_faceDefineArr.append(4);
    for (const int index : f) box.m_faceDefineArr.append(index);
  }
  const Ent3dData before = box;
  // Opposite sides are parallel but 1 apart, so no two faces share a plane. The refused record has
  // to keep its faces and points.
  EXPECT_FALSE(CPolyBooleanOpr::UnionFace(box));
  EXPECT_EQ(box.m_faceDefineArr.length(), before.m_faceDefineArr.length());
  EXPECT_EQ(box.m_ptArr.length(), 8);

  Ent3dData single = OneFace(Points(Rect(0, 0, 1, 1)));
  EXPECT_FALSE(CPolyBooleanOpr::UnionFace(single));
}

// ---- Carrying a group onto the XY plane and back ------------------------------------------------

/// Carries a face onto the XY plane by the given transfer, checks it lies there, and carries the
/// record of the moved points back, which must give the face's points again.
template <class Transfer>
void ExpectRoundTrip(const AcArray<AcGePoint3d>& points, Transfer transfer) {
  EntFaceData face;
  face.Set(points);
  Group group;
  group.m_entFacePtrs.append(&face);
  // The transfer moves the points of the face itself, so from here on `face` holds the moved
  // points and `points` the original ones.
  ASSERT_TRUE(transfer(group));
  if (!group.m_bParallelXY) {
    for (int i = 0; i < face.m_ptArr.length(); ++i) EXPECT_NEAR(face.m_ptArr[i].z, 0.0, 1e-6) << i;
  }
  Ent3dData data = OneFace(face.m_ptArr);
  // For a group marked as parallel to XY the height is flattened by hand, as a boolean gives its
  // result at z = 0. The way back must then restore it from the group: the level face has to
  // return to z = 4.
  if (group.m_bParallelXY) {
    for (int i = 0; i < data.m_ptArr.length(); ++i) data.m_ptArr[i].z = 0.0;
  }
  CPolyBooleanOpr::TransFormToSourceFace(group, data);
  for (int i = 0; i < points.length(); ++i) {
    EXPECT_NEAR(data.m_ptArr[i].distanceTo(points[i]), 0.0, 1e-6) << i;
  }
}

TEST(PolyBooleanOpr, EveryTransferCarriesAFaceOntoTheXYPlaneAndBack) {
  AcGeMatrix3d upright;
  // A quarter turn about the Y direction through (3, 0, 0) takes (13, 0, 0) to (3, 0, -10), which
  // stands the rectangle upright in x = 3.
  upright.setToRotation(kPi / 2, AcGeVector3d(0, 1, 0), AcGePoint3d(3, 0, 0));
  const AcArray<AcGePoint3d> vertical = Moved(Points(Rect(3, 0, 13, 10)), upright);  // in x = 3
  const AcArray<AcGePoint3d> tilted = Moved(Points(Rect(0, 0, 10, 10)), Tilt());
  const AcArray<AcGePoint3d> level = Points(Rect(0, 0, 10, 10), 4.0);
  for (const auto* points : {&vertical, &tilted, &level}) {
    SCOPED_TRACE(points == &vertical ? "vertical" : points == &tilted ? "tilted" : "level");
    ExpectRoundTrip(*points, [](Group& g) { return g.CalDataAndTransFormPlane(); });
    ExpectRoundTrip(*points, [](Group& g) { return g.CalDataAndTransFormPlaneEx(); });
    // The base direction lies in the vertical face but is the normal of the level one, so it can't
    // serve as an in-plane axis there; the transfer must still succeed.
    ExpectRoundTrip(*points, [](Group& g) { return g.CalDataTrans_BaseVer(AcGeVector3d(0, 0, 1)); });
    // A zero vector gives no direction at all and has to be accepted too.
    ExpectRoundTrip(*points, [](Group& g) { return g.CalDataTrans_BaseVer(AcGeVector3d(0, 0, 0)); });
  }
  Group empty;
  EXPECT_FALSE(empty.CalDataAndTransFormPlane());
  EXPECT_FALSE(empty.CalDataAndTransFormPlaneEx());
  EXPECT_FALSE(empty.CalDataTrans_BaseVer(AcGeVector3d(1, 0, 0)));
}

TEST(PolyBooleanOpr, ABaseDirectionInTheFaceBecomesTheFrameXAxis) {
  // The face lies in z = 0 after a turn about +Z; the reference plane is then ZX.
  EntFaceData face;
  face.Set(Points(Rect(0, 0, 10, 10), 1.0));
  Group group;
  group.m_entFacePtrs.append(&face);
  const AcGeVector3d base = AcGeVector3d(1, 1, 0).normal();
  ASSERT_TRUE(group.CalDataTrans_BaseVer(base));
  // transformBy changes the vector in place, so a copy is turned.
  AcGeVector3d along = base;
  along.transformBy(group.m_matToXY);
  EXPECT_NEAR(along.x, 1.0, 1e-9);
  EXPECT_NEAR(along.y, 0.0, 1e-9);
  EXPECT_NEAR(along.z, 0.0, 1e-9);
}

// ---- Grouping ------------------------------------------------------------------------------------

TEST(PolyBooleanOpr, DivideSameFaceGroupsFacesOfOnePlaneEitherWayRound) {
  Faces faces;
  faces.Add(Points(Rect(0, 0, 10, 10)));
  // Running the ring backwards turns its normal to -Z, but the plane is the same, so it joins the
  // first face.
  faces.Add(Points(Reversed(Rect(20, 0, 30, 10))));
  // Exactly 0.1 from the first plane is already too far, so this face opens the second group.
  faces.Add(Points(Rect(0, 0, 10, 10), 0.1));
  // At 0.05 this face is close enough to both groups; it goes to the one that was opened first.
  faces.Add(Points(Rect(0, 0, 10, 10), 0.05));
  ZrArray<Group*> groups;
  CPolyBooleanOpr::DivideSameFace(faces.list, groups);
  ASSERT_EQ(groups.length(), 2);
  EXPECT_EQ(groups[0]->m_entFacePtrs.length(), 3);
  EXPECT_EQ(groups[0]->m_entFacePtrs[2], faces.list[3]);
  EXPECT_EQ(groups[1]->m_entFacePtrs.length(), 1);
  EXPECT_EQ(groups[1]->m_entFacePtrs[0], faces.list[2]);
  // The groups are handed over to the caller, who has to delete them.
  groups.DeleteAllItems();
}

TEST(PolyBooleanOpr, DivideSameFaceAgreesWithTheTestOfEveryPair) {
  std::mt19937 random(20261229);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  Faces faces;
  // Many parallel planes, normals near the parallel limit, opposite senses, site coordinates.
  const AcGeVector3d directions[] = {AcGeVector3d(0, 0, 1), AcGeVector3d(1, 2, 3).normal(),
                                     AcGeVector3d(1, 0, 0)};
  for (int i = 0; i < 400; ++i) {
    AcGeVector3d normal = directions[i % 3];
    // Turns of up to 1.6e-4 either way put normals of one direction near the 1e-4 limit of the
    // vector tolerance below.
    normal.rotateBy(unit(random) * 1.6e-4, AcGeVector3d(normal.y + 0.1, -normal.x, 0.3).normal());
    if (i % 5 == 0) normal.negate();
    // Offsets are multiples of 0.07 from -0.21 to 0.21. One step is within the 0.1 limit and two
    // steps, 0.14, are not, so closeness doesn't carry over from face to face and the groups
    // depend on which face opens them.
    const double offset = std::round(unit(random) * 3) * 0.07;
    // The cross product with the normal is perpendicular to it, so the random shift slides the
    // face within its plane and leaves its offset alone.
    const AcGePoint3d origin =
        AcGePoint3d(5e6, 3e6, 0) + normal * offset +
        AcGeVector3d(unit(random), unit(random), unit(random)).crossProduct(normal) * 50;
    // The helper axis must not be close to the normal: for a normal along X, the cross product
    // with X would vanish and have no direction, so Y is taken.
    const AcGeVector3d u =
        normal.crossProduct(std::abs(normal.x) < 0.9 ? AcGeVector3d(1, 0, 0) : AcGeVector3d(0, 1, 0))
            .normal();
    const AcGeVector3d v = normal.crossProduct(u);
    AcArray<AcGePoint3d> points;
    points.append(origin);
    points.append(origin + u * 5);
    // u, v and the normal form a right-handed frame, so the triangle's winding gives back the
    // chosen normal.
    points.append(origin + u * 5 + v * 5);
    faces.Add(points);
  }
  AcGeTol tol;
  tol.setEqualPoint(0.1);
  tol.setEqualVector(1e-4);
  std::vector<std::vector<EntFaceData*>> expected;
  std::vector<bool> taken(faces.list.length());
  for (int i = 0; i < faces.list.length(); ++i) {
    if (taken[i]) continue;
    // The first face not yet taken opens a group, and later faces are compared with that face
    // only, not with other members. Comparing with every member would chain the 0.07 steps into
    // one group.
    expected.push_back({faces.list[i]});
    for (int j = i + 1; j < faces.list.length(); ++j) {
      const EntFaceData& a = *faces.list[i];
      const EntFaceData& b = *faces.list[j];
      // The distance runs from the opener's first point to the later face's plane. For planes
      // slightly out of parallel, the other way round could give another value near the limit.
      if (!taken[j] && b.m_plane.isParallelTo(a.m_plane, tol) &&
          std::abs(b.m_plane.signedDistanceTo(a.m_ptArr[0])) < 0.1) {
        taken[j] = true;
        expected.back().push_back(faces.list[j]);
      }
    }
  }
  ZrArray<Group*> groups;
  CPolyBooleanOpr::DivideSameFace(faces.list, groups);
  ASSERT_EQ(static_cast<std::size_t>(groups.length()), expected.size());
  for (int g = 0; g < groups.length(); ++g) {
    const std::vector<EntFaceData*> actual(
        groups[g]->m_entFacePtrs.asArrayPtr(),
        groups[g]->m_entFacePtrs.asArrayPtr() + groups[g]->m_entFacePtrs.length());
    // The vectors are compared element by element, so the order of the groups and of the faces
    // within them has to match too.
    EXPECT_EQ(actual, expected[static_cast<std::size_t>(g)]) << "group " << g;
  }
  groups.DeleteAllItems();
}

}  // namespace
