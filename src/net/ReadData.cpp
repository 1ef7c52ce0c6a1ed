#include "net/ReadData.h"

#include <algorithm>
#include <cstring>

namespace Vek::Core {

ReadData::ReadData() : buffer(kMaxReceivedBody) {}

void ReadData::Reset() {
    state = ReadState::Header;
    proto = 0;
    total = kFrameHeaderSize;
    read = 0;
}

void ReadData::Feed(const std::uint8_t* data, std::size_t size, const FrameHandler& onFrame) {
    while (size > 0) {
        // Take only what the current header or body still needs.
        const std::size_t take = std::min(size, total - read);
        std::memcpy(buffer.data() + read, data, take);
        read += take;
        data += take;
        size -= take;
        if (read < total) continue;

        if (state == ReadState::Header) {
            const std::size_t length = ByteUtil::Get16(buffer.data(), 0);
            proto = ByteUtil::Get16(buffer.data(), 2);
            state = ReadState::Content;
            read = 0;
            total = length;
            if (length > 0) continue;
        }
        const int opcode = proto;
        const std::size_t length = total;
        Reset();
        // The buffer is not touched again before the handler returns.
        onFrame(opcode, std::span<const std::uint8_t>(buffer.data(), length));
    }
}

} // namespace Vek::Core
