/*
 * Carries one owned table after the base part and answers to two connect types, with the same
 * layout for both.
 */
#include <quoin/message/CProcessStruct_Send2CADSteelCalResult.h>

#include "message/MessageFields.h"
#include "message/TableFields.h"

CProcessStruct_Send2CADSteelCalResult* CProcessStruct_Send2CADSteelCalResult::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_Send2CADSteelCalResult>(
      message, {kConnectSend2CADSteelCalResult, kConnectSend2CADSteelCalResult2});
}

void CProcessStruct_Send2CADSteelCalResult::AttachSteelResult(VeskDataSet* table) {
  quoin::message::AttachTables({&m_graphicsResultTable}, {table});
}

int CProcessStruct_Send2CADSteelCalResult::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  // A null table is written as an absence flag. The reader then still ends up with a new table
  // that received no rows, not with null, because ReadFreshTable fills the slot before it reads.
  archive.AddData(m_graphicsResultTable.get());
  return 1;
}

int CProcessStruct_Send2CADSteelCalResult::SerializeFrom(const CZRArchive& archive) {
  const bool whole = CProcessStruct_Base::SerializeFrom(archive) != 0 &&
                     quoin::message::ReadFreshTable(archive, m_graphicsResultTable);
  return whole ? 1 : 0;
}
