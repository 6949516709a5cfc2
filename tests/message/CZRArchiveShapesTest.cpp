#include <gtest/gtest.h>

#include <quoin/message/CZRArchive.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/PLineVertex.h>
#include <quoin/planar/ZrDbPLine.h>

#include "message/MessageTestSupport.h"

namespace {

using quoin::test::Bytes;
using quoin::test::ByteWriter;
using quoin::test::Fill;
using quoin::test::WrittenBytes;

/// `count` vertices (10k, k, 0) with bulge k / 10, closed, normal -Z.
ZrDbPLine Polyline(int count, double offset = 0) {
  ZrDbPLine polyline;
  for (int k = 0; k < count; ++k) polyline.addVertexAt(k, AcGePoint3d(10 * k + offset, k, 0), k / 10.0);
  polyline.setClosed(1);
  polyline.setNormal(AcGeVector3d(0, 0, -1));
  return polyline;
}

TEST(CZRArchiveShapes, APolylineIsItsVerticesNormalAndClosedFlag) {
  CZRArchive archive;
  archive.AddData(Polyline(2));
  EXPECT_EQ(WrittenBytes(archive), Bytes(ByteWriter()
                                             .u32(2)
                                             .f64(0)
                                             .f64(0)
                                             .f64(0)
                                             .f64(0)
                                             .f64(10)
                                             .f64(1)
                                             .f64(0)
                                             .f64(0.1)
                                             .f64(0)
                                             .f64(0)
                                             .f64(-1)
                                             .i32(1)));
}

TEST(CZRArchiveShapes, APolylineIsReadInFrontOfTheVerticesHeld) {
  CZRArchive archive;
  archive.AddData(Polyline(3, 0.5));
  ZrDbPLine target;
  target.addVertexAt(0, AcGePoint3d(-1, -1, 0), 0.0);
  target.addVertexAt(1, AcGePoint3d(-2, -2, 0), 0.0);
  ASSERT_TRUE(archive.ReadData(target));
  ASSERT_EQ(target.numVerts(), 5);
  AcGePoint3d point;
  target.getPointAt(2, point);
  EXPECT_EQ(point, AcGePoint3d(20.5, 2, 0));
  target.getPointAt(3, point);
  EXPECT_EQ(point, AcGePoint3d(-1, -1, 0));
  EXPECT_EQ(target.getBulgeAt(1), 0.1);
  EXPECT_EQ(target.isClosed(), 1);
  EXPECT_EQ(target.normal(), AcGeVector3d(0, 0, -1));
}

TEST(CZRArchiveShapes, AnEmptyOrCutPolylineChangesNothing) {
  const ZrDbPLine original = Polyline(2);
  const auto unchanged = [&](const ZrDbPLine& polyline) {
    CZRArchive a, b;
    a.AddData(polyline);
    b.AddData(original);
    return WrittenBytes(a) == WrittenBytes(b);
  };

  CZRArchive empty;
  ZrDbPLine none;  // open, normal +Z
  empty.AddData(none);
  ZrDbPLine target = original;
  EXPECT_TRUE(empty.ReadData(target));
  EXPECT_TRUE(unchanged(target));

  CZRArchive whole;
  whole.AddData(Polyline(3, 7));
  const Bytes bytes = WrittenBytes(whole);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CZRArchive prefix;
    Fill(prefix, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    ZrDbPLine cutTarget = original;
    EXPECT_FALSE(prefix.ReadData(cutTarget)) << cut;
    EXPECT_TRUE(unchanged(cutTarget)) << cut;
  }
}

TEST(CZRArchiveShapes, ABorderIsItsEndsAndBulgeAndAnythingCutLeavesItAlone) {
  CGeBorder border(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), -0.5);
  border.SetAttachObj(77);
  CZRArchive archive;
  archive.AddData(border);
  const Bytes bytes = WrittenBytes(archive);
  EXPECT_EQ(bytes, Bytes(ByteWriter().f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(-0.5)));

  CGeBorder target(AcGePoint3d(9, 9, 9), AcGePoint3d(8, 8, 8), 0.25);
  target.SetAttachObj(5);
  ASSERT_TRUE(archive.ReadData(target));
  EXPECT_EQ(target.GetPointBegin(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(target.GetPointEnd(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(target.GetBulge(), -0.5);
  EXPECT_EQ(target.GetAttachObj(), 5u) << "ids do not travel";

  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CZRArchive prefix;
    Fill(prefix, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    CGeBorder untouched(AcGePoint3d(9, 9, 9), AcGePoint3d(8, 8, 8), 0.25);
    EXPECT_FALSE(prefix.ReadData(untouched)) << cut;
    EXPECT_EQ(untouched.GetPointBegin(), AcGePoint3d(9, 9, 9)) << cut;
    EXPECT_EQ(untouched.GetBulge(), 0.25) << cut;
  }
}

TEST(CZRArchiveShapes, AVertexRecordHasItsOwnForm) {
  PLineVertex vertex(AcGePoint3d(1, 2, 3), 0.5);
  vertex.SetFlag(7);
  CZRArchive archive;
  EXPECT_EQ(vertex.SerializeTo(archive), 1);
  const Bytes bytes = WrittenBytes(archive);
  EXPECT_EQ(bytes, Bytes(ByteWriter().u16(1).f64(1).f64(2).f64(3).f64(0.5).i32(7)));

  PLineVertex read;
  EXPECT_EQ(read.SerializeFrom(archive), 1);
  EXPECT_EQ(read.GetPoint(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(read.GetFlag(), 7);

  // Cut inside the flag: the point and bulge before it are kept.
  CZRArchive cut;
  Fill(cut, Bytes(bytes.begin(), bytes.end() - 1));
  PLineVertex partial;
  EXPECT_EQ(partial.SerializeFrom(cut), 0);
  EXPECT_EQ(partial.GetBulge(), 0.5);
  EXPECT_EQ(partial.GetFlag(), 1);
}

TEST(CZRArchiveShapes, AnAreaIsItsBordersAndIsReadWholeOrNotAtAll) {
  CArray<CGeBorder, CGeBorder&> square;
  const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (int i = 0; i < 4; ++i) square.Add(CGeBorder(corners[i], corners[(i + 1) % 4], i == 0 ? 0.5 : 0.0));
  CGeArea area;
  area.Set(square);
  CZRArchive archive;
  archive.AddData(area);
  const Bytes bytes = WrittenBytes(archive);
  ByteWriter expected;
  expected.u32(4);
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d& b = corners[i];
    const AcGePoint3d& e = corners[(i + 1) % 4];
    expected.f64(b.x).f64(b.y).f64(b.z).f64(e.x).f64(e.y).f64(e.z).f64(i == 0 ? 0.5 : 0.0);
  }
  EXPECT_EQ(bytes, Bytes(expected));

  CGeArea read;
  ASSERT_TRUE(archive.ReadData(read));
  ASSERT_EQ(read.GetBorderCount(), 4);
  EXPECT_NEAR(read.GetArea(), area.GetArea(), 1e-9);
  EXPECT_EQ(read.GetBorderAt(0).GetBulge(), 0.5);

  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CZRArchive prefix;
    Fill(prefix, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    CGeArea untouched(area);
    EXPECT_FALSE(prefix.ReadData(untouched)) << cut;
    EXPECT_EQ(untouched.GetBorderCount(), 4) << cut;
  }

  // A count far beyond the bytes received is refused without reserving for it.
  CZRArchive lying;
  Fill(lying, Bytes(ByteWriter().u32(0xFFFFFFFF)));
  CGeArea target(area);
  EXPECT_FALSE(lying.ReadData(target));
  EXPECT_EQ(target.GetBorderCount(), 4);
}

}  // namespace
