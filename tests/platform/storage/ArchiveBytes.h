// Test helpers: the bytes an archive holds, and an archive holding given bytes.
#pragma once

#include <quoin/platform/storage/CZrArchiveBase.h>

#include <vector>

namespace quoin::test {

using Bytes = std::vector<unsigned char>;

/// The used bytes of every node, joined in order.
inline Bytes WrittenBytes(const CZrArchiveBase& archive) {
  Bytes bytes;
  for (auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    bytes.insert(bytes.end(), node->GetBuffer(), node->GetBuffer() + node->GetUseSize());
  return bytes;
}

/// Writes `bytes` into `archive` through the raw-bytes primitive.
inline void Fill(CZrArchiveBase& archive, const Bytes& bytes) {
  archive.AddData(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

}  // namespace quoin::test
