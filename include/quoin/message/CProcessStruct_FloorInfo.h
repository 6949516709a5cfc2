// Type 3: the floor data that the CAD side hands to the compute side, as a list of byte buffers.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/Types.h>

#include <vector>

/// Body after ProcessID: long count; count × {long length; bytes(length)}.
///
/// The message owns its buffers and is not copied. The lengths never add up to more than
/// `kMaxTotalSize`, so that `GetBufferSize` and `GetBuffer` always fit a 32-bit size.
class QUOIN_API CProcessStruct_FloorInfo : public CProcessStruct_Base {
 public:
  /// Most bytes the buffers may hold together.
  static constexpr LONG kMaxTotalSize = 0x7FFFFFFF;

  CProcessStruct_FloorInfo() = default;
  CProcessStruct_FloorInfo(const CProcessStruct_FloorInfo&) = delete;
  CProcessStruct_FloorInfo& operator=(const CProcessStruct_FloorInfo&) = delete;
  ~CProcessStruct_FloorInfo() override = default;

  /// `message` when it is a message of this class with type 3, else null.
  static CProcessStruct_FloorInfo* GetProcessStruct(CProcessStruct_Base* message);

  /// Holds `buffer` (made with `new[]`) with its byte count as the only buffer; the buffers held
  /// before are released, except `buffer` itself when it is one of them. A null buffer or a
  /// negative size is held with size 0.
  void Attach(unsigned char* buffer, LONG size);
  /// Releases every buffer; the message then holds none.
  void FreeMem();
  /// The sum of the lengths.
  LONG GetBufferSize() const;
  /// A new buffer of `GetBufferSize()` bytes holding all buffers one after the other, the caller's
  /// to release with `delete[]` (also when it is of 0 bytes).
  unsigned char* GetBuffer() const;
  /// Appends a copy of every node of `archive`, in order, behind the buffers held. 0, and nothing
  /// changes, when the archive has no node or the total would pass `kMaxTotalSize`; otherwise 1.
  int Archive2FloorInfo(const CZRArchive& archive);

  /// Appends the buffers read behind those held. 0 at a count or length below 0, a length beyond
  /// the bytes left or one that would take the total past `kMaxTotalSize`, checked before
  /// anything is allocated; the buffers read whole before it stay.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  struct Chunk {
    ZrOwned::Buffer bytes;
    LONG size;
  };

  std::vector<Chunk> m_chunks;
};
