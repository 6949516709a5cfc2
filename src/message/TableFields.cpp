#include "message/TableFields.h"

#include <algorithm>

namespace quoin::message {

void AttachTables(std::initializer_list<ZrHeap::Owned<VeskDataSet>*> slots,
                  std::initializer_list<VeskDataSet*> tables) {
  std::vector<VeskDataSet*> incoming;
  for (VeskDataSet* table : tables)
    incoming.push_back(std::find(incoming.begin(), incoming.end(), table) == incoming.end() ? table
                                                                                            : nullptr);
  // A table given again is let go of first, so that the reset below does not delete it.
  for (ZrHeap::Owned<VeskDataSet>* slot : slots)
    if (std::find(incoming.begin(), incoming.end(), slot->get()) != incoming.end())
      static_cast<void>(slot->release());
  std::size_t i = 0;
  for (ZrHeap::Owned<VeskDataSet>* slot : slots) slot->reset(incoming[i++]);
}

bool ReadFreshTable(const CZRArchive& archive, ZrHeap::Owned<VeskDataSet>& slot) {
  auto table = ZrOwned::Adopt(new VeskDataSet);
  table->InitFieldStr();
  slot = std::move(table);
  return archive.ReadData(slot.get());
}

}  // namespace quoin::message
