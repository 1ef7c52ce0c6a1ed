// The message decoder. The first two bytes of an input choose the class (by its index
// among the catalog's classes, then the configuration row classes, then the
// self-nesting fixture), the rest is the body. Beyond "no crash, no read out of
// bounds", a body that decodes must encode to bytes that decode again to the same
// encoding.

#include "ConfigRowClasses.h"
#include "FuzzKit.h"
#include "proto/Codec.h"
#include "proto/FixtureNode.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"

#include <cstdlib>
#include <iterator>

using namespace Vek::Core::PB;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    if (size < 2) return 0;
    const auto messages = MessageCatalog::Instance().All();
    const std::size_t rows = std::size(Vek::Fuzz::kConfigRowClasses);
    const std::size_t pick = (data[0] | data[1] << 8) % (messages.size() + rows + 1);
    const MessageDescriptor& cls = pick < messages.size() ? *messages[pick]
                                   : pick < messages.size() + rows
                                       ? *Vek::Fuzz::kConfigRowClasses[pick - messages.size()]
                                       : FixtureNode::kDescriptor;
    const std::span<const std::uint8_t> body(data + 2, size - 2);

    auto message = DecodeNew(cls, body);
    if (!message) return 0;
    const Bytes once = Encode(*message);
    auto again = DecodeNew(cls, once);
    if (!again || Encode(*again) != once) std::abort();
    return 0;
}
