#include <quoin/message/CProcessStruct_CAD2ComputeCalMode.h>

#include "message/MessageFields.h"

CProcessStruct_CAD2ComputeCalMode* CProcessStruct_CAD2ComputeCalMode::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_CAD2ComputeCalMode>(message, {kConnectCAD2ComputeCalMode});
}

int CProcessStruct_CAD2ComputeCalMode::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(static_cast<unsigned short>(m_calMode));
  archive.AddData(m_projectDir);
  return 1;
}

int CProcessStruct_CAD2ComputeCalMode::SerializeFrom(const CZRArchive& archive) {
  unsigned short mode = 0;
  if (CProcessStruct_Base::SerializeFrom(archive) == 0 || !archive.ReadData(mode)) return 0;
  m_calMode = static_cast<CalMode>(mode);
  return archive.ReadData(m_projectDir) ? 1 : 0;
}
