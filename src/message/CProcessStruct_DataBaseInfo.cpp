#include <quoin/message/CProcessStruct_DataBaseInfo.h>

#include <cstring>

#include "message/MessageFields.h"

namespace {

ZrOwned::Buffer CopyOf(const unsigned char* bytes, LONG size) {
  if (bytes == nullptr) return nullptr;
  ZrOwned::Buffer copy = ZrOwned::NewBuffer(static_cast<std::size_t>(size));
  if (size > 0) std::memcpy(copy.get(), bytes, static_cast<std::size_t>(size));
  return copy;
}

}  // namespace

CProcessStruct_DataBaseInfo::CProcessStruct_DataBaseInfo(const CProcessStruct_DataBaseInfo& other)
    : CProcessStruct_Base(other),
      m_buffer(CopyOf(other.m_buffer.get(), other.m_size)),
      m_size(other.m_size) {}

CProcessStruct_DataBaseInfo& CProcessStruct_DataBaseInfo::operator=(
    const CProcessStruct_DataBaseInfo& other) {
  if (this != &other) {
    CProcessStruct_Base::operator=(other);
    m_buffer = CopyOf(other.m_buffer.get(), other.m_size);
    m_size = other.m_size;
  }
  return *this;
}

CProcessStruct_DataBaseInfo* CProcessStruct_DataBaseInfo::GetProcessStruct(CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_DataBaseInfo>(message, {kConnectDataBaseInfo});
}

void CProcessStruct_DataBaseInfo::Attach(unsigned char* buffer, LONG size) {
  if (buffer != m_buffer.get()) m_buffer.reset(buffer);
  m_size = buffer != nullptr && size > 0 ? size : 0;
}

void CProcessStruct_DataBaseInfo::FreeMem() {
  m_buffer.reset();
  m_size = 0;
}

int CProcessStruct_DataBaseInfo::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  quoin::message::WriteLong(archive, m_size);
  archive.AddData(m_buffer.get(), static_cast<unsigned int>(m_size));
  return 1;
}

int CProcessStruct_DataBaseInfo::SerializeFrom(const CZRArchive& archive) {
  LONG size = 0;
  if (CProcessStruct_Base::SerializeFrom(archive) == 0 || !quoin::message::ReadLong(archive, size)) return 0;
  if (size < 0 || static_cast<std::size_t>(size) > archive.GetBytesLeft()) return 0;
  ZrOwned::Buffer bytes = ZrOwned::NewBuffer(static_cast<std::size_t>(size));
  archive.ReadData(bytes.get(), static_cast<unsigned int>(size));
  m_buffer = std::move(bytes);
  m_size = size;
  return 1;
}
