#include <quoin/message/CProcessStruct_ComputeSimCalSLInfo.h>

#include "message/MessageFields.h"

CProcessStruct_ComputeSimCalSLInfo* CProcessStruct_ComputeSimCalSLInfo::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_ComputeSimCalSLInfo>(message, {kConnectComputeSimCalSLInfo});
}

int CProcessStruct_ComputeSimCalSLInfo::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(m_floorID);
  archive.AddData(m_dbHandle);
  archive.AddData(m_calItem);
  archive.AddData(m_formula);
  archive.AddData(m_unit);
  return 1;
}

int CProcessStruct_ComputeSimCalSLInfo::SerializeFrom(const CZRArchive& archive) {
  const bool whole = CProcessStruct_Base::SerializeFrom(archive) != 0 && archive.ReadData(m_floorID) &&
                     archive.ReadData(m_dbHandle) && archive.ReadData(m_calItem) &&
                     archive.ReadData(m_formula) && archive.ReadData(m_unit);
  return whole ? 1 : 0;
}
