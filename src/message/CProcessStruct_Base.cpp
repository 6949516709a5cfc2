#include <quoin/message/CProcessStruct_Base.h>

#include "message/MessageFields.h"

using quoin::message::ReadULong;
using quoin::message::WriteULong;

int CProcessStruct_Base::SerializeFrom(const CZRArchive& archive) {
  return ReadULong(archive, m_processID) ? 1 : 0;
}

int CProcessStruct_Base::SerializeTo(CZRArchive& archive) {
  WriteULong(archive, m_processID);
  return 1;
}
