// The typed archive: geometry values, number arrays, handles, shapes and data-set tables as fixed
// sequences of the archive base's primitives.
#pragma once

#include <quoin/foundation/CZrDbHandle.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>
#include <quoin/platform/storage/CZrArchiveBase.h>

class VeskDataSet;

/// The archive the messages are written into. Each value has one layout of base primitives,
/// nothing before, between or after its fields (docs/wire-format.md); counts are ulong and are
/// the element count at the moment of writing.
///
/// Readers return false at the first primitive that cannot be read. What the target holds then:
/// a point or vector is untouched; a matrix has the entries before the failing one overwritten;
/// an array has been emptied and holds the elements read before the failure; a handle is 0:0.
class QUOIN_API CZRArchive : public CZrArchiveBase {
 public:
  CZRArchive() = default;
  explicit CZRArchive(unsigned int blockSize) : CZrArchiveBase(blockSize) {}
  CZRArchive(const CZRArchive&) = default;
  CZRArchive& operator=(const CZRArchive&) = default;
  ~CZRArchive() override = default;

  using CZrArchiveBase::AddData;
  using CZrArchiveBase::ReadData;

  /// double×3: x, y, z.
  void AddData(const AcGePoint3d& point);
  void AddData(const AcGeVector3d& vector);
  /// double×2: x, y.
  void AddData(const AcGePoint2d& point);
  void AddData(const AcGeVector2d& vector);
  /// 16 doubles, row by row.
  void AddData(const AcGeMatrix3d& matrix);
  /// 9 doubles, row by row.
  void AddData(const AcGeMatrix2d& matrix);
  /// ulong n, then n doubles.
  void AddData(const AcArray<double>& values);
  /// ulong n, then n values through the long primitive.
  void AddData(const AcArray<int>& values);
  /// ulong n, then n × double×3.
  void AddData(const AcArray<AcGePoint3d>& points);
  void AddData(const AcArray<AcGeVector3d>& vectors);
  /// ulong n, then n × double×2.
  void AddData(const AcArray<AcGePoint2d>& points);
  void AddData(const AcArray<AcGeVector2d>& vectors);

  /// ulong high half; ulong low half.
  void AddData(const CZrDbHandle& handle);
  /// ulong n, then n handles.
  void AddData(const ZrArray<CZrDbHandle>& handles);

  /// ulong n; n × {double×3 vertex point; double bulge of the segment that starts there};
  /// double×3 normal; int closed flag. No plane copy or matrix travels.
  void AddData(const ZrDbPLine& polyline);
  /// double×3 begin point; double×3 end point; double bulge. Ids and tags do not travel.
  void AddData(const CGeBorder& border);
  /// ulong n; n borders in the area's order.
  void AddData(const CGeArea& area);

  bool ReadData(AcGePoint3d& point) const;
  bool ReadData(AcGeVector3d& vector) const;
  bool ReadData(AcGePoint2d& point) const;
  bool ReadData(AcGeVector2d& vector) const;
  bool ReadData(AcGeMatrix3d& matrix) const;
  bool ReadData(AcGeMatrix2d& matrix) const;
  bool ReadData(AcArray<double>& values) const;
  bool ReadData(AcArray<int>& values) const;
  bool ReadData(AcArray<AcGePoint3d>& points) const;
  bool ReadData(AcArray<AcGeVector3d>& vectors) const;
  bool ReadData(AcArray<AcGePoint2d>& points) const;
  bool ReadData(AcArray<AcGeVector2d>& vectors) const;
  /// A handle whose halves cannot both be read becomes 0:0.
  bool ReadData(CZrDbHandle& handle) const;
  bool ReadData(ZrArray<CZrDbHandle>& handles) const;
  /// Inserts the vertices read in front of those the polyline holds, in the order read, then sets
  /// the normal and the closed flag read. A polyline of no vertices changes nothing, normal and
  /// flag included. On failure the polyline is untouched.
  bool ReadData(ZrDbPLine& polyline) const;
  /// Sets the begin point, end point and bulge once all three were read; on failure the border
  /// is untouched. Its id, flag and tags keep their values.
  bool ReadData(CGeBorder& border) const;
  /// Reads every border into a fresh list and then replaces the area's borders by it (which also
  /// recomputes its plane vector); on failure the area is untouched.
  bool ReadData(CGeArea& area) const;

  /// int 0 for no table. Otherwise int 1, the table name (CString), the row count r (ulong) and r
  /// records {ulong length L; bytes(L) packed row}. A row the table cannot pack is written as a
  /// record of length 0, which no table accepts, so the reader of this table fails instead of
  /// taking later fields for rows; the count still says how many rows the sender had.
  virtual void AddData(const VeskDataSet* table);
  /// Reads what the writer above wrote and appends the rows to `table`, which keeps its own name.
  /// A flag of 0 gives true and leaves `table` alone. False when the flag cannot be read, when a
  /// table is present but `table` is null, and at the first count, length or row that cannot be
  /// read or that the table refuses; rows appended before that stay.
  virtual bool ReadData(VeskDataSet* table) const;
};
