// Messages of every type with every field set, for the tests that carry them whole.
#pragma once

#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/platform/Types.h>

#include <cstddef>
#include <vector>

#include "message/MessageTestSupport.h"

namespace quoin::test {

/// Every type the envelope has a class for.
std::vector<CProcessStruct_Base::ConnectType> AllMessageTypes();

/// Fills `envelope` with a message of `type` from `processID` whose fields all differ from their
/// defaults. Its texts, buffers, rows and points together take about `scale` bytes, where the type
/// has such fields. Tables carry no name, so that what a receiver holds writes the same bytes.
void MakeFilledMessage(CProcessStruct& envelope, CProcessStruct_Base::ConnectType type, std::size_t scale,
                       ULONG processID);

/// The bytes `envelope.SerializeTo` writes.
Bytes EnvelopeBytes(const CProcessStruct& envelope);

}  // namespace quoin::test
