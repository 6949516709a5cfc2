/*
 * Keeps a stream of bytes in a chain of nodes, appended at the end and read back through a cursor.
 * Numbers become fixed-width little-endian bytes and go through `Append`; reads fetch their bytes
 * through `Take`, which delivers all of them or none. No types are stored, so a reader must ask
 * for values in the order and widths they were written. Reading moves the cursor even on a const
 * archive, so threads sharing one need their own locking.
 */
#include <quoin/platform/storage/CZrArchiveBase.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/storage/LittleEndian.h"

namespace {

/// First capacity of the first node: small archives stay small, and that node grows by doubling up
/// to the block size, so appending stays amortised constant without reserving a whole block up
/// front. An archive that has filled a block is a large one: its later nodes take a whole block at
/// once instead of copying their bytes as they grow.
constexpr std::size_t kFirstNodeCapacity = 256;

// Turns 0 into the default and caps large requests. A block size of 0 must not get through:
// `Append` would find each new node full at once and never finish.
unsigned int UsableBlockSize(unsigned int requested) {
  if (requested == 0) return CZrArchiveBase::kDefaultBlockSize;
  return std::min(requested, CZrArchiveBase::kMaxBlockSize);
}

}  // namespace

CZrArchiveBase::CZrArchiveBase() : CZrArchiveBase(kDefaultBlockSize) {}

CZrArchiveBase::CZrArchiveBase(unsigned int blockSize) : m_blockSize(UsableBlockSize(blockSize)) {}

CZrArchiveBase::CZrArchiveBase(const CZrArchiveBase& other) : m_blockSize(other.m_blockSize) {
  CopyFrom(other);
}

CZrArchiveBase& CZrArchiveBase::operator=(const CZrArchiveBase& other) {
  // Without this test, assigning an archive to itself would clear the source before it is copied.
  if (this != &other) {
    Clear();
    m_blockSize = other.m_blockSize;
    CopyFrom(other);
  }
  return *this;
}

CZrArchiveBase::~CZrArchiveBase() = default;

// Empties the archive and rewinds the cursor but keeps the block size, so it can be filled again.
void CZrArchiveBase::Clear() {
  m_nodes.clear();
  m_written = 0;
  m_read = {};
  m_readLeft = 0;
}

// Expects an archive without nodes. Nodes are copied one for one with the same fill, so the
// source's cursor, a node index and an offset, is valid here too and the copy goes on reading at
// the same place.
void CZrArchiveBase::CopyFrom(const CZrArchiveBase& other) {
  m_nodes.reserve(other.m_nodes.size());
  for (const auto& source : other.m_nodes) {
    auto node = std::unique_ptr<CArchiveNode>(new CArchiveNode);
    node->m_bytes = std::make_unique_for_overwrite<unsigned char[]>(source->m_used);
    std::memcpy(node->m_bytes.get(), source->m_bytes.get(), source->m_used);
    // The copy has no spare room; the next `Append` to a part-filled last node enlarges it.
    node->m_capacity = source->m_used;
    node->m_used = source->m_used;
    // `m_next` is a plain link beside the vector, which owns the nodes. Since each node is its own
    // allocation, the links stay valid when the vector grows.
    if (!m_nodes.empty()) m_nodes.back()->m_next = node.get();
    m_nodes.push_back(std::move(node));
  }
  m_written = other.m_written;
  m_read = other.m_read;
  m_readLeft = other.m_readLeft;
}

const CZrArchiveBase::CArchiveNode* CZrArchiveBase::GetArchiveRootNode() const {
  return m_nodes.empty() ? nullptr : m_nodes.front().get();
}

void CZrArchiveBase::SeekToStart() {
  m_read = {};
  m_readLeft = m_written;
}

// Fills the last node and carries the rest into new ones, so every node before the last is full.
// With a block size of 1000, adding 300 bytes allocates 300; 100 more doubles that to 600; 700
// more grows the node to 1000, stores 600 there and puts the last 100 in a second node of 1000.
void CZrArchiveBase::Append(const void* data, std::size_t size) {
  const auto* from = static_cast<const unsigned char*>(data);
  while (size > 0) {
    if (m_nodes.empty() || m_nodes.back()->m_used == m_blockSize) {
      auto node = std::unique_ptr<CArchiveNode>(new CArchiveNode);
      // The first node starts without a buffer and gets one in the growth step below; later nodes
      // skip that step.
      if (!m_nodes.empty()) {
        node->m_bytes = std::make_unique_for_overwrite<unsigned char[]>(m_blockSize);
        node->m_capacity = m_blockSize;
        m_nodes.back()->m_next = node.get();
      }
      m_nodes.push_back(std::move(node));
    }
    CArchiveNode& tail = *m_nodes.back();
    const std::size_t run = std::min<std::size_t>(size, m_blockSize - tail.m_used);
    if (tail.m_used + run > tail.m_capacity) {
      // The largest of three sizes: what this run needs, double the present capacity, and the
      // first capacity. The cap on the next line cannot cut below the need, because `run` already
      // ends at the block size.
      const std::size_t grown = std::max({tail.m_used + run, 2 * tail.m_capacity, kFirstNodeCapacity});
      const std::size_t capacity = std::min<std::size_t>(grown, m_blockSize);
      auto bytes = std::make_unique_for_overwrite<unsigned char[]>(capacity);
      if (tail.m_used > 0) std::memcpy(bytes.get(), tail.m_bytes.get(), tail.m_used);
      tail.m_bytes = std::move(bytes);
      tail.m_capacity = capacity;
    }
    std::memcpy(tail.m_bytes.get() + tail.m_used, from, run);
    tail.m_used += run;
    m_written += run;
    // New bytes are readable at once: `m_readLeft` is the written total less what has been read.
    m_readLeft += run;
    from += run;
    size -= run;
  }
}

bool CZrArchiveBase::Take(void* out, std::size_t size) const {
  // Checked before anything moves, so a short archive leaves both the cursor and `out` as they
  // were. It also guarantees that the loop finds a node for every byte it still owes.
  if (size > m_readLeft) return false;
  auto* to = static_cast<unsigned char*>(out);
  while (size > 0) {
    const CArchiveNode& node = *m_nodes[m_read.node];
    // The step to the next node waits until a byte is needed from it. A cursor at the end of the
    // last node therefore stays there and picks up bytes appended to that node later.
    if (m_read.offset == node.m_used) {
      ++m_read.node;
      m_read.offset = 0;
      continue;
    }
    const std::size_t run = std::min(size, node.m_used - m_read.offset);
    std::memcpy(to, node.m_bytes.get() + m_read.offset, run);
    m_read.offset += run;
    m_readLeft -= run;
    to += run;
    size -= run;
  }
  return true;
}

// ---- numbers ----------------------------------------------------------------------------------

void CZrArchiveBase::AddData(int value) {
  AddData(static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
}

void CZrArchiveBase::AddData(long value) {
  AddData(static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
}

// Stores the low 32 bits only, so the layout is the same whether `long` has 4 or 8 bytes. Values
// beyond 32 bits do not survive the trip.
void CZrArchiveBase::AddData(unsigned long value) {
  const auto bytes = quoin::storage::ToLittleEndian(static_cast<std::uint32_t>(value));
  Append(bytes.data(), bytes.size());
}

void CZrArchiveBase::AddData(short value) {
  AddData(static_cast<unsigned short>(value));
}

void CZrArchiveBase::AddData(unsigned short value) {
  const auto bytes = quoin::storage::ToLittleEndian(static_cast<std::uint16_t>(value));
  Append(bytes.data(), bytes.size());
}

void CZrArchiveBase::AddData(signed char value) {
  AddData(static_cast<unsigned char>(value));
}

void CZrArchiveBase::AddData(unsigned char value) {
  Append(&value, 1);
}

void CZrArchiveBase::AddChar(char value) {
  AddData(static_cast<unsigned char>(value));
}

// Stores the bit pattern in 8 bytes, so the value comes back exactly, without the rounding of a
// text form.
void CZrArchiveBase::AddData(double value) {
  const auto bytes = quoin::storage::ToLittleEndian(std::bit_cast<std::uint64_t>(value));
  Append(bytes.data(), bytes.size());
}

void CZrArchiveBase::AddData(double x, double y) {
  AddData(x);
  AddData(y);
}

void CZrArchiveBase::AddData(double x, double y, double z) {
  AddData(x);
  AddData(y);
  AddData(z);
}

// Writes the bare bytes without a length; the reader has to know the size. Null writes nothing.
void CZrArchiveBase::AddData(const void* data, unsigned int size) {
  if (data != nullptr) Append(data, size);
}

bool CZrArchiveBase::ReadData(unsigned long& value) const {
  unsigned char bytes[4];
  if (!Take(bytes, sizeof bytes)) return false;
  value = quoin::storage::FromLittleEndian<std::uint32_t>(bytes);
  return true;
}

bool CZrArchiveBase::ReadData(int& value) const {
  unsigned char bytes[4];
  if (!Take(bytes, sizeof bytes)) return false;
  value = static_cast<std::int32_t>(quoin::storage::FromLittleEndian<std::uint32_t>(bytes));
  return true;
}

// The step through the signed 32-bit type restores the sign where `long` has 8 bytes: four bytes
// of FF give -1, not 4294967295.
bool CZrArchiveBase::ReadData(long& value) const {
  unsigned char bytes[4];
  if (!Take(bytes, sizeof bytes)) return false;
  value = static_cast<std::int32_t>(quoin::storage::FromLittleEndian<std::uint32_t>(bytes));
  return true;
}

bool CZrArchiveBase::ReadData(unsigned short& value) const {
  unsigned char bytes[2];
  if (!Take(bytes, sizeof bytes)) return false;
  value = quoin::storage::FromLittleEndian<std::uint16_t>(bytes);
  return true;
}

bool CZrArchiveBase::ReadData(short& value) const {
  unsigned char bytes[2];
  if (!Take(bytes, sizeof bytes)) return false;
  value = static_cast<std::int16_t>(quoin::storage::FromLittleEndian<std::uint16_t>(bytes));
  return true;
}

bool CZrArchiveBase::ReadData(unsigned char& value) const {
  return Take(&value, 1);
}

bool CZrArchiveBase::ReadData(signed char& value) const {
  unsigned char byte = 0;
  if (!Take(&byte, 1)) return false;
  value = static_cast<signed char>(byte);
  return true;
}

bool CZrArchiveBase::ReadChar(char& value) const {
  unsigned char byte = 0;
  if (!Take(&byte, 1)) return false;
  value = static_cast<char>(byte);
  return true;
}

bool CZrArchiveBase::ReadData(double& value) const {
  unsigned char bytes[8];
  if (!Take(bytes, sizeof bytes)) return false;
  value = std::bit_cast<double>(quoin::storage::FromLittleEndian<std::uint64_t>(bytes));
  return true;
}

// Takes both numbers in one go, so they succeed or fail together: with 12 bytes left, neither is
// read and the cursor stays.
bool CZrArchiveBase::ReadData(double& x, double& y) const {
  unsigned char bytes[16];
  if (!Take(bytes, sizeof bytes)) return false;
  x = std::bit_cast<double>(quoin::storage::FromLittleEndian<std::uint64_t>(bytes));
  y = std::bit_cast<double>(quoin::storage::FromLittleEndian<std::uint64_t>(bytes + 8));
  return true;
}

bool CZrArchiveBase::ReadData(double& x, double& y, double& z) const {
  unsigned char bytes[24];
  if (!Take(bytes, sizeof bytes)) return false;
  x = std::bit_cast<double>(quoin::storage::FromLittleEndian<std::uint64_t>(bytes));
  y = std::bit_cast<double>(quoin::storage::FromLittleEndian<std::uint64_t>(bytes + 8));
  z = std::bit_cast<double>(quoin::storage::FromLittleEndian<std::uint64_t>(bytes + 16));
  return true;
}

bool CZrArchiveBase::ReadData(void* data, unsigned int size) const {
  // Tested before the null check, so reading nothing succeeds even without a buffer.
  if (size == 0) return true;
  if (data == nullptr) return false;
  return Take(data, size);
}
