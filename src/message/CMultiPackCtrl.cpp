// Splitting an enveloped message into packs and joining the packs of a transfer on arrival.
#include <quoin/message/CMultiPackCtrl.h>
#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CZRArchive.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/services/AfxMessageBox.h>

#include <cstring>

using Pack = CMultiPackCtrl::CSimPackInfo;

namespace {

/// The text shown when a transfer lacks pack `missing`: the number, how many packs arrived, the
/// transfer id, then each pack's number and transfer id in arrival order.
CString MissingPackText(int missing, const std::vector<ZrHeap::Owned<Pack>>& packs, ULONG transferID) {
  CString text;
  text.Format(L"pTemSimPackInfo:Num:%d Size:%d PackId;%d", missing, static_cast<int>(packs.size()),
              static_cast<int>(transferID));
  for (const auto& pack : packs)
    text.AppendFormat(L"\t%d.%d", pack->GetPackNum(), static_cast<int>(pack->GetConnectPackID()));
  return text;
}

void AppendBytes(CZRArchive& archive, const Pack& pack) {
  unsigned char* bytes = nullptr;
  LONG length = 0;
  pack.GetBufferInfo(bytes, length);
  archive.AddData(bytes, static_cast<unsigned int>(length));
}

}  // namespace

int CMultiPackCtrl::SerializeToSimPack(CProcessStruct& envelope, CArray<CSimPackInfo*>& packs) {
  CZRArchive archive(kPackBlockSize);
  if (envelope.SerializeTo(archive) == 0 || archive.GetArchiveRootNode() == nullptr) return 0;

  const ULONG processID = envelope.GetProcessStruct()->GetProcessID();
  const ULONG transferID = m_nextConnectPackID++;
  std::vector<ZrHeap::Owned<CSimPackInfo>> made;
  int number = 0;
  for (const auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode()) {
    auto pack = ZrOwned::Adopt(new CSimPackInfo);
    pack->SetProcessID(processID);
    pack->SetConnectPackID(transferID);
    pack->SetPackNum(number++);
    ZrOwned::Buffer bytes = ZrOwned::NewBuffer(static_cast<std::size_t>(node->GetUseSize()));
    std::memcpy(bytes.get(), node->GetBuffer(), static_cast<std::size_t>(node->GetUseSize()));
    pack->AppendBuffer(bytes.release(), node->GetUseSize());
    made.push_back(std::move(pack));
  }
  made.back()->SetEnd();
  for (auto& pack : made) packs.Add(pack.release());
  return 1;
}

int CMultiPackCtrl::SerializeToArchive(const CZRArchive& archive, CZRArchive*& joined) {
  auto pack = ZrOwned::Adopt(new CSimPackInfo);
  if (pack->SerializeFrom(archive) == 0 || pack->GetPackNum() < 0) {
    joined = nullptr;
    return 0;
  }

  const TransferKey key{pack->GetProcessID(), pack->GetConnectPackID()};
  if (pack->IsEnd() == 0) {
    Transfer& transfer = m_transfers[key];
    transfer.firstOfNumber.try_emplace(pack->GetPackNum(), pack.get());
    transfer.packs.push_back(std::move(pack));
    return 1;
  }

  Transfer transfer;
  if (const auto found = m_transfers.find(key); found != m_transfers.end()) {
    transfer = std::move(found->second);
    m_transfers.erase(found);
  }
  const CSimPackInfo* end = pack.get();
  transfer.packs.push_back(std::move(pack));

  auto result = ZrOwned::Adopt(new CZRArchive(kPackBlockSize));
  for (int number = 0; number < end->GetPackNum(); ++number) {
    const auto found = transfer.firstOfNumber.find(number);
    if (found == transfer.firstOfNumber.end()) {
      AfxMessageBox(MissingPackText(number, transfer.packs, end->GetConnectPackID()), MB_OK);
      joined = nullptr;
      return 0;
    }
    AppendBytes(*result, *found->second);
  }
  AppendBytes(*result, *end);
  result->SeekToStart();
  joined = result.release();
  return 1;
}
