// The compute side's run log: text entries, each with a mode.
#pragma once

#include <quoin/message/ZrOwned.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>

#include <cstdint>

class CZRArchive;

/// A list of owned entries in insertion order, written into and read from an archive on its own
/// (it is no enveloped message).
///
/// Layout: ushort n; n × {CString text; ushort mode (its low 16 bits)}.
class QUOIN_API CCompute_ThreadRunLog {
 public:
  /// One entry of the log.
  class QUOIN_API CCompute_ThreadInfo {
   public:
    /// The kind of an entry; its values are the callers'. It travels as 16 bits, so a reader
    /// holds a value from 0 to 65535.
    enum ThreadInfoMode : std::int32_t {};

    explicit CCompute_ThreadInfo(ThreadInfoMode mode) : m_mode(mode) {}
    CCompute_ThreadInfo(const CCompute_ThreadInfo&) = default;
    CCompute_ThreadInfo& operator=(const CCompute_ThreadInfo&) = default;
    virtual ~CCompute_ThreadInfo() = default;

    CString GetThreadInfo() const { return m_text; }
    void SetThreadInfo(const CString& text) { m_text = text; }
    ThreadInfoMode GetThreadInfoMode() const { return m_mode; }

   private:
    CString m_text;
    ThreadInfoMode m_mode;
  };

  /// Most entries the ushort count can carry.
  static constexpr int kMaxWrittenEntries = 0xFFFF;

  CCompute_ThreadRunLog() = default;
  CCompute_ThreadRunLog(const CCompute_ThreadRunLog&) = delete;
  CCompute_ThreadRunLog& operator=(const CCompute_ThreadRunLog&) = delete;
  /// Deletes every entry.
  virtual ~CCompute_ThreadRunLog() = default;

  /// Appends `entry`, made with `new`, which becomes the log's; 1. 0, and nothing taken, for null
  /// or an entry the log already holds.
  int AddThreadInfo(CCompute_ThreadInfo* entry);
  /// Deletes the entry `entry` points at and closes the gap; 1, or 0 when it is not in the log.
  int RemoveThreadInfo(const CCompute_ThreadInfo* entry);
  /// Replaces the text of the entry `entry` points at; 1, or 0 when it is not in the log.
  int SetThreadInfo(const CCompute_ThreadInfo* entry, const CString& text);
  /// The entries, still the log's.
  const CArray<CCompute_ThreadInfo*>& GetThreadInfos() const { return m_entries.Items(); }

  /// Reads entries and appends them behind those held; 1, or 0 at the first field that cannot be
  /// read, with the entries read whole before it kept.
  virtual int SerializeFrom(const CZRArchive& archive);
  /// Writes the log; 1. A log of more than `kMaxWrittenEntries` entries writes that many and gives
  /// 0, so that the loss is not silent.
  virtual int SerializeTo(CZRArchive& archive);

 private:
  ZrOwned::PtrList<CCompute_ThreadInfo> m_entries;
};
