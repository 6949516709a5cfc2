/*
 * Pins down the bytes the archive writes and what a reader holds when input runs short. The first
 * two tests write values into one archive, compare the joined node bytes with a sequence built by
 * hand, then read that same archive back in writing order, so the layout is checked on its own and
 * not just by a round trip. The last test feeds truncated bytes and looks at each target after the
 * read has returned false.
 */
#include <gtest/gtest.h>

#include <quoin/message/CZRArchive.h>

#include <cmath>
#include <limits>

#include "message/MessageTestSupport.h"

namespace {

using quoin::test::Bytes;
using quoin::test::ByteWriter;
using quoin::test::Fill;
using quoin::test::WrittenBytes;

TEST(CZRArchive, GeometryValuesHaveTheirFieldsInOrderAndNothingElse) {
  CZRArchive archive;
  archive.AddData(AcGePoint3d(1, 2, 3));
  archive.AddData(AcGeVector2d(-4, 5));
  AcGeMatrix3d matrix;
  // Row and column both show in the value, so entry [2][3] is 23 and [3][2] is 32; a transposed
  // layout would change the bytes.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrix.entry[r][c] = 10 * r + c;
  archive.AddData(matrix);
  AcGeMatrix2d planar;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) planar.entry[r][c] = -(10 * r + c);
  archive.AddData(planar);

  ByteWriter expected;
  expected.f64(1).f64(2).f64(3).f64(-4).f64(5);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) expected.f64(10 * r + c);  // row by row
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) expected.f64(-(10 * r + c));
  EXPECT_EQ(WrittenBytes(archive), expected.bytes());

  AcGePoint3d point;
  AcGeVector2d vector;
  AcGeMatrix3d matrixBack;
  AcGeMatrix2d planarBack;
  // The reads must follow the order of writing, as the bytes carry no type marks. A failed read
  // stops the chain, so later targets are not filled from the wrong position.
  ASSERT_TRUE(archive.ReadData(point) && archive.ReadData(vector) && archive.ReadData(matrixBack) &&
              archive.ReadData(planarBack));
  EXPECT_EQ(point.z, 3);
  EXPECT_EQ(vector.x, -4);
  EXPECT_EQ(matrixBack.entry[2][3], 23);
  EXPECT_EQ(planarBack.entry[2][1], -21);
}

TEST(CZRArchive, ArraysCarryACountAndTheirElements) {
  AcArray<int> integers;
  integers.append(-1);
  integers.append(7);
  AcArray<double> doubles;
  doubles.append(std::numeric_limits<double>::quiet_NaN());  // travels as it is
  AcArray<AcGePoint2d> points;
  points.append(AcGePoint2d(1, 2));
  ZrArray<CZrDbHandle> handles;
  // Two different halves, high 1 and low 2, show on the wire that the high half goes first.
  handles.append(CZrDbHandle(0x0000000100000002ULL));

  CZRArchive archive;
  archive.AddData(integers);
  archive.AddData(doubles);
  archive.AddData(points);
  archive.AddData(AcArray<AcGeVector3d>());
  archive.AddData(handles);
  const Bytes expected = ByteWriter()
                             .u32(2)
                             .i32(-1)
                             .i32(7)
                             .u32(1)
                             .f64(std::numeric_limits<double>::quiet_NaN())
                             .u32(1)
                             .f64(1)
                             .f64(2)
                             .u32(0)
                             .u32(1)
                             .u32(1)
                             .u32(2);
  // Compared as bytes, the NaN matches when its bits match; as a double it would not even equal
  // itself.
  EXPECT_EQ(WrittenBytes(archive), expected);

  AcArray<int> integersBack;
  integersBack.append(99);  // emptied before reading
  AcArray<double> doublesBack;
  AcArray<AcGePoint2d> pointsBack;
  AcArray<AcGeVector3d> vectorsBack;
  ZrArray<CZrDbHandle> handlesBack;
  ASSERT_TRUE(archive.ReadData(integersBack) && archive.ReadData(doublesBack) &&
              archive.ReadData(pointsBack) && archive.ReadData(vectorsBack) && archive.ReadData(handlesBack));
  EXPECT_EQ(integersBack, integers);
  EXPECT_TRUE(std::isnan(doublesBack[0]));
  EXPECT_EQ(pointsBack[0].y, 2);
  EXPECT_TRUE(vectorsBack.isEmpty());
  ASSERT_EQ(handlesBack.length(), 1);
  EXPECT_EQ(handlesBack[0].high(), 1U);
  EXPECT_EQ(handlesBack[0].low(), 2U);
}

TEST(CZRArchive, AFailedReadLeavesEachTargetAsItPromises) {
  {  // an array keeps the elements that arrived, whatever its count announced
    CZRArchive archive;
    // The count announces 4294967295 doubles, but 17 bytes follow: two whole doubles and one stray
    // byte that cannot make a third.
    Fill(archive, ByteWriter().u32(0xFFFFFFFF).f64(1).f64(2).u8(0));
    AcArray<double> values;
    // This element must be gone afterwards, which the length of 2 below shows.
    values.append(5);
    EXPECT_FALSE(archive.ReadData(values));
    ASSERT_EQ(values.length(), 2);
    EXPECT_EQ(values[1], 2);
  }
  {  // an array whose count cannot be read is still emptied
    CZRArchive archive;
    AcArray<int> values;
    values.append(5);
    EXPECT_FALSE(archive.ReadData(values));
    EXPECT_TRUE(values.isEmpty());
  }
  {  // a matrix keeps the entries read before the failure
    CZRArchive archive;
    Fill(archive, ByteWriter().f64(7).f64(8));
    AcGeMatrix3d matrix;
    EXPECT_FALSE(archive.ReadData(matrix));
    EXPECT_EQ(matrix.entry[0][0], 7);
    EXPECT_EQ(matrix.entry[0][1], 8);
    // The entries that never arrived still have the identity values of a new matrix.
    EXPECT_EQ(matrix.entry[0][2], 0);
    EXPECT_EQ(matrix.entry[3][3], 1);
  }
  {  // a handle whose low half is missing is null
    // Starts out non-null, so that isNull shows the failed read cleared it; neither the old value
    // nor the 9 that did arrive may stay.
    CZrDbHandle handle(0x0000000500000006ULL);
    CZRArchive archive;
    Fill(archive, ByteWriter().u32(9));
    EXPECT_FALSE(archive.ReadData(handle));
    EXPECT_TRUE(handle.isNull());
  }
  {  // a point is untouched
    AcGePoint3d point(1, 2, 3);
    CZRArchive archive;
    // Two of three coordinates arrive. Unlike the matrix, the point takes none of them.
    Fill(archive, ByteWriter().f64(9).f64(9));
    EXPECT_FALSE(archive.ReadData(point));
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
  }
}

}  // namespace
