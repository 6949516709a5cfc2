// Cutting a written message into packs for transport, and joining the packs on arrival.
#pragma once

#include <quoin/message/ZrOwned.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/CArray.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CProcessStruct;
class CZRArchive;

/// The sender cuts an enveloped message into one pack per buffer node of its archive; the receiver
/// hands every pack it gets to one controller, which keeps the packs of unfinished transfers
/// apart by ProcessID and ConnectPackID and, when a transfer's end pack arrives, joins packs 0 to
/// the end pack's number into a new archive.
///
/// Packs may arrive in any order, but the end pack last: a pack that comes after its end pack
/// opens a new transfer. Unfinished transfers are kept until the controller is destroyed; they
/// hold no more than the bytes received.
///
/// The sending controller gives every transfer it makes a ConnectPackID of its own: it counts its
/// transfers, the first one 1 and each further one the next number (0 follows 0xFFFFFFFF). A pack
/// left over from one message (a late copy, or a pack of a transfer whose end pack was lost) is
/// therefore never joined into a later message of the same sender. A process sends all its
/// messages through one controller, so that its transfers never share an id. The controller is
/// not copied.
class QUOIN_API CMultiPackCtrl {
 public:
  /// One pack. Wire format: ulong ProcessID; ulong ConnectPackID; int PackNum; long length;
  /// bytes(length); int end flag. The pack owns its buffer; copies duplicate the bytes.
  class QUOIN_API CSimPackInfo {
   public:
    CSimPackInfo() = default;
    CSimPackInfo(const CSimPackInfo& other);
    CSimPackInfo& operator=(const CSimPackInfo& other);
    virtual ~CSimPackInfo() = default;

    void SetProcessID(ULONG processID) { m_processID = processID; }
    ULONG GetProcessID() const { return m_processID; }
    void SetConnectPackID(ULONG transferID) { m_connectPackID = transferID; }
    ULONG GetConnectPackID() const { return m_connectPackID; }
    void SetPackNum(int number) { m_packNum = number; }
    int GetPackNum() const { return m_packNum; }

    /// Takes `buffer` (made with `new[]`) and its byte count; a null buffer or a negative count is
    /// held with length 0. The buffer held before is not released: take it first with `Detach`.
    void AppendBuffer(unsigned char* buffer, LONG length);
    /// Forgets the buffer without releasing it (length 0); it becomes the caller's.
    void Detach();
    /// The buffer, still the pack's, and its length.
    void GetBufferInfo(unsigned char*& buffer, LONG& length) const;
    void SetEnd() { m_end = 1; }
    /// 1 when the end flag is 1; any other value is no end.
    int IsEnd() const { return m_end == 1 ? 1 : 0; }

    /// Reads a whole pack: 1. 0, and the pack unchanged, when a field cannot be read or the
    /// length is below 0 or beyond the bytes left (checked before anything is allocated).
    virtual int SerializeFrom(const CZRArchive& archive);
    /// Writes the pack; 1.
    virtual int SerializeTo(CZRArchive& archive);

   private:
    ULONG m_processID = 0;
    ULONG m_connectPackID = 0;
    int m_packNum = 0;
    ZrOwned::Buffer m_buffer;
    LONG m_length = 0;
    int m_end = 0;
  };

  /// Block size of the archives written for packing and joined on arrival: one pack per MiB.
  static constexpr unsigned int kPackBlockSize = 0x100000;

  CMultiPackCtrl() = default;
  CMultiPackCtrl(const CMultiPackCtrl&) = delete;
  CMultiPackCtrl& operator=(const CMultiPackCtrl&) = delete;
  /// Deletes the packs of every unfinished transfer.
  virtual ~CMultiPackCtrl() = default;

  /// Writes the envelope and appends one pack per buffer node to `packs`, numbered from 0, with
  /// the message's ProcessID, the next ConnectPackID of this controller and the end flag on the
  /// last. The packs are new, registered objects that become the caller's. 1 when packs were made;
  /// 0, `packs` untouched and no id used, when the envelope wrote nothing or its writer gave 0.
  int SerializeToSimPack(CProcessStruct& envelope, CArray<CSimPackInfo*>& packs);

  /// Takes one received pack from `archive`.
  /// - A pack that cannot be read whole, or has a PackNum below 0: 0, `joined` set to null, the
  ///   transfers untouched.
  /// - Not an end pack: kept with its transfer; 1, `joined` untouched.
  /// - An end pack: its transfer is taken out and packs 0 to its PackNum are joined, for each
  ///   number the first that arrived, the end pack itself for its own. 1 and `joined` set to a new,
  ///   registered archive at its start, which becomes the caller's; when a number is missing, a
  ///   message box lists the transfer's packs, the transfer is dropped, `joined` is null and the
  ///   result is 0.
  int SerializeToArchive(const CZRArchive& archive, CZRArchive*& joined);

 private:
  struct TransferKey {
    ULONG processID;
    ULONG connectPackID;
    bool operator==(const TransferKey&) const = default;
  };
  struct TransferKeyHash {
    std::size_t operator()(const TransferKey& key) const {
      return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(key.processID) << 32) |
                                        key.connectPackID);
    }
  };
  /// The packs of one unfinished transfer in arrival order, and the first of each number.
  struct Transfer {
    std::vector<ZrHeap::Owned<CSimPackInfo>> packs;
    std::unordered_map<int, const CSimPackInfo*> firstOfNumber;
  };

  std::unordered_map<TransferKey, Transfer, TransferKeyHash> m_transfers;
  /// The ConnectPackID of the next transfer this controller sends.
  ULONG m_nextConnectPackID = 1;
};
