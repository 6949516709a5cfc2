/*
 * Carries a floor id, a counted list of result texts and three owned tables after the base part.
 * The writer puts the text count ahead of the texts, and the reader relies on it to find where the
 * tables begin.
 */
#include <quoin/message/CProcessStruct_Send2CADSLCalResult.h>

#include <algorithm>
#include <array>

#include "message/MessageFields.h"
#include "message/TableFields.h"

CProcessStruct_Send2CADSLCalResult* CProcessStruct_Send2CADSLCalResult::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_Send2CADSLCalResult>(message, {kConnectSend2CADSLCalResult});
}

void CProcessStruct_Send2CADSLCalResult::AttachSLResult(VeskDataSet* resultTable, VeskDataSet* roomTable,
                                                        VeskDataSet* gjjmInfoTable) {
  quoin::message::AttachTables({&m_resultTable, &m_roomTable, &m_gjjmInfoTable},
                               {resultTable, roomTable, gjjmInfoTable});
}

int CProcessStruct_Send2CADSLCalResult::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(m_floorID);
  // The count travels as an unsigned short, so the list is cut at kMaxWrittenTexts and the loop
  // writes exactly the number announced.
  const auto written = static_cast<int>(std::min<INT_PTR>(m_calResult.GetSize(), kMaxWrittenTexts));
  archive.AddData(static_cast<unsigned short>(written));
  for (int i = 0; i < written; ++i) archive.AddData(m_calResult[i]);
  archive.AddData(m_resultTable.get());
  archive.AddData(m_roomTable.get());
  archive.AddData(m_gjjmInfoTable.get());
  // A cut list still gives a complete message with all three tables; the 0 only tells the caller
  // that texts were left out.
  return written == m_calResult.GetSize() ? 1 : 0;
}

int CProcessStruct_Send2CADSLCalResult::SerializeFrom(const CZRArchive& archive) {
  unsigned short count = 0;
  if (CProcessStruct_Base::SerializeFrom(archive) == 0 || !archive.ReadData(m_floorID) ||
      !archive.ReadData(count))
    return 0;
  for (unsigned short i = 0; i < count; ++i) {
    CString text;
    if (!archive.ReadData(text)) return 0;
    // Texts are appended, so any already in the list stay in front.
    m_calResult.Add(std::move(text));
  }
  const bool whole = quoin::message::ReadFreshTable(archive, m_resultTable) &&
                     quoin::message::ReadFreshTable(archive, m_roomTable) &&
                     quoin::message::ReadFreshTable(archive, m_gjjmInfoTable);
  return whole ? 1 : 0;
}
