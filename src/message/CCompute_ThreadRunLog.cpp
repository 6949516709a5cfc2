#include <quoin/message/CCompute_ThreadRunLog.h>
#include <quoin/message/CZRArchive.h>

#include <algorithm>

int CCompute_ThreadRunLog::AddThreadInfo(CCompute_ThreadInfo* entry) {
  return m_entries.Adopt(entry) ? 1 : 0;
}

int CCompute_ThreadRunLog::RemoveThreadInfo(const CCompute_ThreadInfo* entry) {
  return m_entries.Remove(entry) ? 1 : 0;
}

int CCompute_ThreadRunLog::SetThreadInfo(const CCompute_ThreadInfo* entry, const CString& text) {
  for (CCompute_ThreadInfo* held : m_entries.Items()) {
    if (held == entry) {
      held->SetThreadInfo(text);
      return 1;
    }
  }
  return 0;
}

int CCompute_ThreadRunLog::SerializeTo(CZRArchive& archive) {
  const auto& entries = m_entries.Items();
  const auto written = static_cast<int>(std::min<INT_PTR>(entries.GetSize(), kMaxWrittenEntries));
  archive.AddData(static_cast<unsigned short>(written));
  for (int i = 0; i < written; ++i) {
    archive.AddData(entries[i]->GetThreadInfo());
    archive.AddData(static_cast<unsigned short>(entries[i]->GetThreadInfoMode()));
  }
  return written == entries.GetSize() ? 1 : 0;
}

int CCompute_ThreadRunLog::SerializeFrom(const CZRArchive& archive) {
  unsigned short count = 0;
  if (!archive.ReadData(count)) return 0;
  for (unsigned short i = 0; i < count; ++i) {
    CString text;
    unsigned short mode = 0;
    if (!archive.ReadData(text) || !archive.ReadData(mode)) return 0;
    auto entry =
        ZrOwned::Adopt(new CCompute_ThreadInfo(static_cast<CCompute_ThreadInfo::ThreadInfoMode>(mode)));
    entry->SetThreadInfo(text);
    m_entries.Add(std::move(entry));
  }
  return 1;
}
