/*
 * Carries no fields of its own: both directions hand over to the base and return its result, so
 * only the connect type tells this message apart.
 */
#include <quoin/message/CProcessStruct_Send2ComputeInfo.h>

#include "message/MessageFields.h"

CProcessStruct_Send2ComputeInfo* CProcessStruct_Send2ComputeInfo::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_Send2ComputeInfo>(message, {kConnectSend2ComputeInfo});
}

int CProcessStruct_Send2ComputeInfo::SerializeTo(CZRArchive& archive) {
  return CProcessStruct_Base::SerializeTo(archive);
}

int CProcessStruct_Send2ComputeInfo::SerializeFrom(const CZRArchive& archive) {
  return CProcessStruct_Base::SerializeFrom(archive);
}
