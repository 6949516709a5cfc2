#include <quoin/message/CProcessStruct_FloorInfo.h>

#include <cstdint>
#include <cstring>

#include "message/MessageFields.h"

namespace {

bool FitsTotal(std::int64_t total, std::int64_t more) {
  return more <= CProcessStruct_FloorInfo::kMaxTotalSize - total;
}

}  // namespace

CProcessStruct_FloorInfo* CProcessStruct_FloorInfo::GetProcessStruct(CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_FloorInfo>(message, {kConnectFloorInfo});
}

void CProcessStruct_FloorInfo::Attach(unsigned char* buffer, LONG size) {
  for (Chunk& chunk : m_chunks)
    if (chunk.bytes.get() == buffer) chunk.bytes.release();  // attached again: not to be released
  m_chunks.clear();
  m_chunks.push_back({ZrOwned::Buffer(buffer), buffer != nullptr && size > 0 ? size : 0});
}

void CProcessStruct_FloorInfo::FreeMem() {
  m_chunks.clear();
}

LONG CProcessStruct_FloorInfo::GetBufferSize() const {
  std::int64_t total = 0;
  for (const Chunk& chunk : m_chunks) total += chunk.size;
  return static_cast<LONG>(total);
}

unsigned char* CProcessStruct_FloorInfo::GetBuffer() const {
  auto* joined = new unsigned char[static_cast<std::size_t>(GetBufferSize())]();
  std::size_t at = 0;
  for (const Chunk& chunk : m_chunks) {
    if (chunk.size > 0) std::memcpy(joined + at, chunk.bytes.get(), static_cast<std::size_t>(chunk.size));
    at += static_cast<std::size_t>(chunk.size);
  }
  return joined;
}

int CProcessStruct_FloorInfo::Archive2FloorInfo(const CZRArchive& archive) {
  const auto* root = archive.GetArchiveRootNode();
  if (root == nullptr || !FitsTotal(GetBufferSize(), static_cast<std::int64_t>(archive.GetWrittenSize())))
    return 0;
  for (const auto* node = root; node != nullptr; node = node->GetNextStringNode()) {
    const LONG size = node->GetUseSize();
    ZrOwned::Buffer copy = ZrOwned::NewBuffer(static_cast<std::size_t>(size));
    std::memcpy(copy.get(), node->GetBuffer(), static_cast<std::size_t>(size));
    m_chunks.push_back({std::move(copy), size});
  }
  return 1;
}

int CProcessStruct_FloorInfo::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  quoin::message::WriteLong(archive, static_cast<LONG>(m_chunks.size()));
  for (const Chunk& chunk : m_chunks) {
    quoin::message::WriteLong(archive, chunk.size);
    archive.AddData(chunk.bytes.get(), static_cast<unsigned int>(chunk.size));
  }
  return 1;
}

int CProcessStruct_FloorInfo::SerializeFrom(const CZRArchive& archive) {
  LONG count = 0;
  if (CProcessStruct_Base::SerializeFrom(archive) == 0 || !quoin::message::ReadLong(archive, count) ||
      count < 0)
    return 0;
  std::int64_t total = GetBufferSize();
  for (LONG i = 0; i < count; ++i) {
    LONG size = 0;
    if (!quoin::message::ReadLong(archive, size) || size < 0 ||
        static_cast<std::size_t>(size) > archive.GetBytesLeft() || !FitsTotal(total, size))
      return 0;
    ZrOwned::Buffer bytes = ZrOwned::NewBuffer(static_cast<std::size_t>(size));
    archive.ReadData(bytes.get(), static_cast<unsigned int>(size));
    m_chunks.push_back({std::move(bytes), size});
    total += size;
  }
  return 1;
}
