// One pack: its fields, its buffer and its wire format.
#include <quoin/message/CMultiPackCtrl.h>
#include <quoin/message/CZRArchive.h>

#include <cstring>
#include <source_location>

#include "message/MessageFields.h"

using Pack = CMultiPackCtrl::CSimPackInfo;

namespace {

ZrOwned::Buffer CopyOf(const unsigned char* bytes, LONG length) {
  if (bytes == nullptr) return nullptr;
  ZrOwned::Buffer copy = ZrOwned::NewBuffer(static_cast<std::size_t>(length));
  if (length > 0) std::memcpy(copy.get(), bytes, static_cast<std::size_t>(length));
  return copy;
}

}  // namespace

Pack::CSimPackInfo(const CSimPackInfo& other)
    : m_processID(other.m_processID),
      m_connectPackID(other.m_connectPackID),
      m_packNum(other.m_packNum),
      m_buffer(CopyOf(other.m_buffer.get(), other.m_length)),
      m_length(other.m_length),
      m_end(other.m_end) {}

Pack& Pack::operator=(const CSimPackInfo& other) {
  if (this != &other) {
    m_processID = other.m_processID;
    m_connectPackID = other.m_connectPackID;
    m_packNum = other.m_packNum;
    m_buffer = CopyOf(other.m_buffer.get(), other.m_length);
    m_length = other.m_length;
    m_end = other.m_end;
  }
  return *this;
}

void Pack::AppendBuffer(unsigned char* buffer, LONG length) {
  // The buffer held before is not released: a caller reusing a pack takes it first with Detach.
  if (buffer != m_buffer.get()) {
    (void)m_buffer.release();
    m_buffer.reset(buffer);
  }
  m_length = buffer != nullptr && length > 0 ? length : 0;
}

void Pack::Detach() {
  const auto here = std::source_location::current();
  CZRMemoryManager::Instance()->RemoveMemoryInfo(m_buffer.release(), here.file_name(),
                                                 static_cast<int>(here.line()));
  m_length = 0;
}

void Pack::GetBufferInfo(unsigned char*& buffer, LONG& length) const {
  buffer = m_buffer.get();
  length = m_length;
}

int Pack::SerializeTo(CZRArchive& archive) {
  quoin::message::WriteULong(archive, m_processID);
  quoin::message::WriteULong(archive, m_connectPackID);
  archive.AddData(m_packNum);
  quoin::message::WriteLong(archive, m_length);
  archive.AddData(m_buffer.get(), static_cast<unsigned int>(m_length));
  archive.AddData(m_end);
  return 1;
}

int Pack::SerializeFrom(const CZRArchive& archive) {
  ULONG processID = 0;
  ULONG connectPackID = 0;
  int packNum = 0;
  LONG length = 0;
  if (!quoin::message::ReadULong(archive, processID) || !quoin::message::ReadULong(archive, connectPackID) ||
      !archive.ReadData(packNum) || !quoin::message::ReadLong(archive, length) || length < 0 ||
      static_cast<std::size_t>(length) > archive.GetBytesLeft())
    return 0;
  ZrOwned::Buffer bytes = ZrOwned::NewBuffer(static_cast<std::size_t>(length));
  int end = 0;
  if (!archive.ReadData(bytes.get(), static_cast<unsigned int>(length)) || !archive.ReadData(end)) return 0;
  m_processID = processID;
  m_connectPackID = connectPackID;
  m_packNum = packNum;
  m_buffer = std::move(bytes);
  m_length = length;
  m_end = end;
  return 1;
}
