/*
 * Carries three fields after the base part, and the reader must take them in the order the writer
 * put them.
 */
#include <quoin/message/CProcessStruct_Send2CADInfo.h>

#include "message/MessageFields.h"

CProcessStruct_Send2CADInfo* CProcessStruct_Send2CADInfo::GetProcessStruct(CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_Send2CADInfo>(message, {kConnectSend2CADInfo});
}

int CProcessStruct_Send2CADInfo::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(m_comId);
  archive.AddData(m_handle);
  archive.AddData(m_curCalInfo);
  return 1;
}

int CProcessStruct_Send2CADInfo::SerializeFrom(const CZRArchive& archive) {
  // The chain stops at the first field that cannot be read, so later members keep the values they
  // had.
  const bool whole = CProcessStruct_Base::SerializeFrom(archive) != 0 && archive.ReadData(m_comId) &&
                     archive.ReadData(m_handle) && archive.ReadData(m_curCalInfo);
  return whole ? 1 : 0;
}
