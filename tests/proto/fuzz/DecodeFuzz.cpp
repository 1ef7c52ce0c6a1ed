// libFuzzer target for the decoder. The first two bytes of an input choose the
// class (by its index in the catalog, or the self-nesting fixture), the rest is
// the body. Beyond "no crash, no read out of bounds", a body that decodes must
// encode to bytes that decode again to the same encoding.

#include "proto/Codec.h"
#include "proto/FixtureNode.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"

#include <cstdlib>

using namespace Vek::Core::PB;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto classes = MessageCatalog::Instance().All();
    const std::size_t pick = (data[0] | data[1] << 8) % (classes.size() + 1);
    const MessageDescriptor& cls = pick < classes.size() ? *classes[pick] : FixtureNode::kDescriptor;
    const std::span<const std::uint8_t> body(data + 2, size - 2);

    auto message = DecodeNew(cls, body);
    if (!message) return 0;
    const Bytes once = Encode(*message);
    auto again = DecodeNew(cls, once);
    if (!again || Encode(*again) != once) std::abort();
    return 0;
}
