#include "message/TableFields.h"

#include <algorithm>

namespace quoin::message {

void AttachTables(std::initializer_list<ZrOwned::Ptr<VeskDataSet>*> slots,
                  std::initializer_list<VeskDataSet*> tables) {
  std::vector<VeskDataSet*> incoming;
  for (VeskDataSet* table : tables)
    incoming.push_back(std::find(incoming.begin(), incoming.end(), table) == incoming.end() ? table
                                                                                            : nullptr);
  for (ZrOwned::Ptr<VeskDataSet>* slot : slots)
    if (std::find(incoming.begin(), incoming.end(), slot->get()) != incoming.end()) slot->release();
  std::size_t i = 0;
  for (ZrOwned::Ptr<VeskDataSet>* slot : slots) slot->reset(incoming[i++]);
}

bool ReadFreshTable(const CZRArchive& archive, ZrOwned::Ptr<VeskDataSet>& slot) {
  auto table = ZrOwned::Adopt(new VeskDataSet);
  table->InitFieldStr();
  slot = std::move(table);
  return archive.ReadData(slot.get());
}

}  // namespace quoin::message
