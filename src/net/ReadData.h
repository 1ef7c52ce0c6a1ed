#pragma once
// The frame format of both connections and the receive state machine.
//
// Frame: body length L (16 bits, little-endian, header excluded), opcode (16 bits,
// little-endian), then L body bytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Vek::Core {

namespace ByteUtil {
// Writes value little-endian at offset, in the width of T.
template <class T>
void Set(std::uint8_t* buffer, T value, std::size_t offset) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        buffer[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
}
inline std::uint16_t Get16(const std::uint8_t* buffer, std::size_t offset) {
    return static_cast<std::uint16_t>(buffer[offset] | (buffer[offset + 1] << 8));
}
} // namespace ByteUtil

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kMaxReceivedBody = 65535;
// The out buffer holds the header and the body in 65535 bytes.
constexpr std::size_t kMaxSentBody = 65531;

enum class ReadState { Header = 0, Content = 1 };

// Takes received bytes in chunks of any size (one byte, several frames at once)
// and hands over each complete frame in order.
class ReadData {
public:
    using FrameHandler = std::function<void(int opcode, std::span<const std::uint8_t> body)>;

    ReadData();
    void Reset();
    // Feeds bytes; calls onFrame for each frame completed by them. An exception
    // from onFrame leaves the state reset and propagates.
    void Feed(const std::uint8_t* data, std::size_t size, const FrameHandler& onFrame);

    ReadState state = ReadState::Header;
    int proto = 0;
    std::size_t total = kFrameHeaderSize;
    std::size_t read = 0;

private:
    std::vector<std::uint8_t> buffer;
};

} // namespace Vek::Core
