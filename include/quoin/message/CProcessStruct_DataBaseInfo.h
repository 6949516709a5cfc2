// Type 4: a database image as one byte blob.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/Types.h>

/// Body after ProcessID: long BufferSize; bytes(BufferSize).
///
/// The message owns its buffer. Copies duplicate the bytes.
class QUOIN_API CProcessStruct_DataBaseInfo : public CProcessStruct_Base {
 public:
  CProcessStruct_DataBaseInfo() = default;
  CProcessStruct_DataBaseInfo(const CProcessStruct_DataBaseInfo& other);
  CProcessStruct_DataBaseInfo& operator=(const CProcessStruct_DataBaseInfo& other);
  ~CProcessStruct_DataBaseInfo() override = default;

  /// `message` when it is a message of this class with type 4, else null.
  static CProcessStruct_DataBaseInfo* GetProcessStruct(CProcessStruct_Base* message);

  /// Takes `buffer` (made with `new[]`) and its byte count; the buffer becomes the message's and
  /// the one held before is released, unless it is `buffer` itself. A null buffer or a negative
  /// size is held with size 0.
  void Attach(unsigned char* buffer, LONG size);
  /// Releases the buffer: no buffer, size 0.
  void FreeMem();
  /// The buffer, still the message's, and its size.
  const unsigned char* GetBuffer() const { return m_buffer.get(); }
  LONG GetBufferSize() const { return m_size; }

  /// A size below 0 or beyond the bytes left is refused (0) before anything is allocated, and the
  /// message keeps its buffer; otherwise the buffer read replaces the one held.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  ZrOwned::Buffer m_buffer;
  LONG m_size = 0;
};
