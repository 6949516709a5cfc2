#include <quoin/message/CProcessStruct_ComputeSimCalSteelInfo.h>

#include "message/MessageFields.h"

CProcessStruct_ComputeSimCalSteelInfo* CProcessStruct_ComputeSimCalSteelInfo::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_ComputeSimCalSteelInfo>(message,
                                                                         {kConnectComputeSimCalSteelInfo});
}

int CProcessStruct_ComputeSimCalSteelInfo::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(m_comId);
  archive.AddData(m_dbHandle);
  return 1;
}

int CProcessStruct_ComputeSimCalSteelInfo::SerializeFrom(const CZRArchive& archive) {
  const bool whole = CProcessStruct_Base::SerializeFrom(archive) != 0 && archive.ReadData(m_comId) &&
                     archive.ReadData(m_dbHandle);
  return whole ? 1 : 0;
}
