// The byte archive under every message: typed values appended to a chain of buffer nodes and read
// back in the same order.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/containers/CStringArray.h>

#include <cstddef>
#include <memory>
#include <vector>

/// An archive of values without type tags: what is read must be read with the primitive that wrote
/// it, in the same order. The bytes are little-endian and unpadded whatever the host; docs/wire-format.md
/// gives the encoding of each primitive.
///
/// Written bytes go into a chain of nodes of at most the block size each; a value may straddle two
/// nodes, and reading never depends on where a node ends. The used bytes of the nodes, joined in
/// order, form an archive that reads the same values.
///
/// Every read is all or nothing: on failure the target and the read position stay as they were.
/// Lengths and counts are checked against the bytes left before anything is allocated, so bytes from
/// another process cannot make a read allocate more than they hold. Reading is const: the read
/// position is the archive's own and moves under const.
class QUOIN_API CZrArchiveBase {
 public:
  /// One buffer node: a run of written bytes, at most the archive's block size long.
  class QUOIN_API CArchiveNode {
   public:
    /// The next node in write order, null after the last.
    CArchiveNode* GetNextStringNode() const { return m_next; }
    /// The node's bytes; the first `GetUseSize()` of them are written.
    unsigned char* GetBuffer() const { return m_bytes.get(); }
    /// How many bytes of the node are written, from 1 to the block size.
    int GetUseSize() const { return static_cast<int>(m_used); }

   private:
    friend class CZrArchiveBase;
    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
    CArchiveNode* m_next = nullptr;
  };

  /// Block size used when none is given, and in place of a block size of 0.
  static constexpr unsigned int kDefaultBlockSize = 4096;
  /// Largest block size: a node's used size is an int.
  static constexpr unsigned int kMaxBlockSize = 0x7FFFFFFF;

  /// An empty archive with the default block size.
  CZrArchiveBase();
  /// An empty archive whose nodes hold up to `blockSize` bytes (0 gives the default, sizes above
  /// `kMaxBlockSize` are lowered to it).
  explicit CZrArchiveBase(unsigned int blockSize);
  /// Copies the block size, the written bytes node by node and the read position.
  CZrArchiveBase(const CZrArchiveBase& other);
  CZrArchiveBase& operator=(const CZrArchiveBase& other);
  virtual ~CZrArchiveBase();

  // Writers append at the end of the written bytes. Every integer type travels in a fixed width:
  // int, long and unsigned long in 4 bytes (long and unsigned long keep their low 32 bits), short
  // types in 2, char types in 1; doubles as their 8 IEEE bytes, NaN payloads included.

  /// ulong count, then each text as `AddData(const CString&)` writes it.
  virtual void AddData(const CStringArray& texts);
  /// ulong count of UTF-16 code units, then the units. NUL and any other character travel; a value
  /// of the host's wide character that is no Unicode character travels as U+FFFD.
  virtual void AddData(const CString& text);
  virtual void AddData(int value);
  virtual void AddData(double x, double y, double z);
  virtual void AddData(double x, double y);
  virtual void AddData(double value);
  virtual void AddData(long value);
  virtual void AddData(short value);
  virtual void AddData(signed char value);
  virtual void AddData(unsigned long value);
  virtual void AddData(unsigned short value);
  virtual void AddData(unsigned char value);
  /// The `size` bytes at `data`, with no length in front. Null data writes nothing.
  virtual void AddData(const void* data, unsigned int size);
  /// One byte.
  virtual void AddChar(char value);

  /// Appends the texts read to `texts`; on failure `texts` is untouched.
  virtual bool ReadData(CStringArray& texts) const;
  virtual bool ReadData(CString& text) const;
  virtual bool ReadData(int& value) const;
  virtual bool ReadData(double& x, double& y, double& z) const;
  virtual bool ReadData(double& x, double& y) const;
  virtual bool ReadData(double& value) const;
  /// Sign-extends the 32 bits read.
  virtual bool ReadData(long& value) const;
  virtual bool ReadData(short& value) const;
  virtual bool ReadData(signed char& value) const;
  /// Zero-extends the 32 bits read; reads what `AddData(int)` wrote as well.
  virtual bool ReadData(unsigned long& value) const;
  virtual bool ReadData(unsigned short& value) const;
  virtual bool ReadData(unsigned char& value) const;
  /// Copies the next `size` bytes to `data`. A size of 0 succeeds with any pointer, also at the
  /// end; a null pointer with a size fails.
  virtual bool ReadData(void* data, unsigned int size) const;
  virtual bool ReadChar(char& value) const;

  /// The first node holding written bytes; null until a byte is written.
  const CArchiveNode* GetArchiveRootNode() const;
  /// Moves the read position back to the first written byte.
  void SeekToStart();
  /// Written bytes not yet read.
  std::size_t GetBytesLeft() const { return m_readLeft; }
  /// All written bytes.
  std::size_t GetWrittenSize() const { return m_written; }
  unsigned int GetBlockSize() const { return m_blockSize; }

 private:
  /// Where reading stands: the node and the offset in it.
  struct ReadPosition {
    std::size_t node = 0;
    std::size_t offset = 0;
  };

  void Append(const void* data, std::size_t size);
  /// Copies the next `size` bytes to `out` and advances; false, and nothing moves, when fewer are left.
  bool Take(void* out, std::size_t size) const;
  /// One text; on failure the position may have moved past its count.
  bool ReadText(CString& text) const;
  void CopyFrom(const CZrArchiveBase& other);
  void Clear();

  unsigned int m_blockSize;
  std::vector<std::unique_ptr<CArchiveNode>> m_nodes;
  std::size_t m_written = 0;
  mutable ReadPosition m_read;
  mutable std::size_t m_readLeft = 0;
};
