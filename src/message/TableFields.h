// What the messages that carry data-set tables share.
#pragma once

#include <quoin/message/CZRArchive.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace quoin::message {

/// Gives slot i the table `tables[i]`. A table held before and not given again is deleted; one
/// given in two places goes to the first only, so that no table has two owners.
void AttachTables(std::initializer_list<ZrHeap::Owned<VeskDataSet>*> slots,
                  std::initializer_list<VeskDataSet*> tables);

/// Replaces `slot` by a new table prepared by `InitFieldStr` and reads the next table into it.
bool ReadFreshTable(const CZRArchive& archive, ZrHeap::Owned<VeskDataSet>& slot);

}  // namespace quoin::message
