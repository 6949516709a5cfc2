// Types 11 and 12: the steel result table sent back to the CAD side.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/storage/VeskDataSet.h>

/// Body after ProcessID: the table GraphicsResultTable, as int flag 0 (none) or the full table.
/// The message's type, 11 or 12, tells the receiver which of the two was sent.
///
/// The message owns its table and is not copied.
class QUOIN_API CProcessStruct_Send2CADSteelCalResult : public CProcessStruct_Base {
 public:
  CProcessStruct_Send2CADSteelCalResult() = default;
  CProcessStruct_Send2CADSteelCalResult(const CProcessStruct_Send2CADSteelCalResult&) = delete;
  CProcessStruct_Send2CADSteelCalResult& operator=(const CProcessStruct_Send2CADSteelCalResult&) = delete;
  ~CProcessStruct_Send2CADSteelCalResult() override = default;

  /// `message` when it is a message of this class with type 11 or 12, else null.
  static CProcessStruct_Send2CADSteelCalResult* GetProcessStruct(CProcessStruct_Base* message);

  /// Takes `table` (made with `new`, null allowed), which becomes the message's; the table held
  /// before is deleted unless it is `table`.
  void AttachSteelResult(VeskDataSet* table);
  const VeskDataSet* GetGraphicsResultTable() const { return m_graphicsResultTable.get(); }

  /// Replaces the table by a new one prepared by `InitFieldStr` and reads into it; 0 when the
  /// table or one of its rows cannot be read.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  ZrHeap::Owned<VeskDataSet> m_graphicsResultTable;
};
