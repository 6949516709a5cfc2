// Type 7: quantity results sent back to the CAD side, as texts and three data-set tables.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/containers/CStringArray.h>
#include <quoin/platform/storage/VeskDataSet.h>

/// Body after ProcessID: int FloorID; ushort n; n × CString; then the tables ResultTable,
/// RoomTable and GJJMInfoTable, each as int flag 0 (none) or the full table.
///
/// The message owns its tables and is not copied. A receiver always holds three tables: one the
/// sender did not have arrives as a new table without rows.
class QUOIN_API CProcessStruct_Send2CADSLCalResult : public CProcessStruct_Base {
 public:
  /// Most texts the ushort count can carry.
  static constexpr int kMaxWrittenTexts = 0xFFFF;

  CProcessStruct_Send2CADSLCalResult() = default;
  CProcessStruct_Send2CADSLCalResult(const CProcessStruct_Send2CADSLCalResult&) = delete;
  CProcessStruct_Send2CADSLCalResult& operator=(const CProcessStruct_Send2CADSLCalResult&) = delete;
  ~CProcessStruct_Send2CADSLCalResult() override = default;

  /// `message` when it is a message of this class with type 7, else null.
  static CProcessStruct_Send2CADSLCalResult* GetProcessStruct(CProcessStruct_Base* message);

  int GetFloorID() const { return m_floorID; }
  void SetFloorID(int floorID) { m_floorID = floorID; }
  /// Appends one text.
  void SetCalResult(const CString& text) { m_calResult.Add(text); }
  /// Appends every text of `texts`.
  void SetCalResult(CStringArray& texts) { m_calResult.Append(texts); }
  /// Appends the message's texts to `texts`.
  void GetCalResult(CStringArray& texts) const { texts.Append(m_calResult); }

  /// Takes the three tables (made with `new`, null allowed) as ResultTable, RoomTable and
  /// GJJMInfoTable; they become the message's. A table held before and not given again is
  /// deleted; a table given in two places is held in the first of them only.
  void AttachSLResult(VeskDataSet* resultTable, VeskDataSet* roomTable, VeskDataSet* gjjmInfoTable);
  /// The tables, still the message's.
  const VeskDataSet* GetResultTable() const { return m_resultTable.get(); }
  const VeskDataSet* GetRoomTable() const { return m_roomTable.get(); }
  const VeskDataSet* GetGJJMInfoTable() const { return m_gjjmInfoTable.get(); }

  /// Appends the texts read. Each table read replaces the one held by a new table prepared by
  /// `InitFieldStr`. 0 at the first field, table or row that cannot be read; nothing after it is read.
  int SerializeFrom(const CZRArchive& archive) override;
  /// Writes the body; 1. With more than `kMaxWrittenTexts` texts it writes that many and gives 0.
  int SerializeTo(CZRArchive& archive) override;

 private:
  int m_floorID = -1000;
  CStringArray m_calResult;
  ZrHeap::Owned<VeskDataSet> m_resultTable;
  ZrHeap::Owned<VeskDataSet> m_roomTable;
  ZrHeap::Owned<VeskDataSet> m_gjjmInfoTable;
};
