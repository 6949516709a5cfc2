#include <gtest/gtest.h>

#include <quoin/message/CZRArchive.h>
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

}  // namespace
