#pragma once
// One finished voice recording, from a small pool of reused records.

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Chat {

class AudioData {
public:
    static constexpr std::size_t kPoolSize = 3;

    std::int32_t id = 0;
    // The samples as 16-bit little-endian values, then one second of silence.
    std::vector<std::uint8_t> sourceData;
    // The AMR frames that are sent.
    std::vector<std::uint8_t> compressData;
    // Whole seconds, rounded up.
    float len = 0;

    static std::shared_ptr<AudioData> getNew();
    // Cleared and kept for reuse while the pool has room.
    static void giveBack(std::shared_ptr<AudioData> data);
    static std::size_t PoolCount();
    void clean();
};

} // namespace Vek::Module::Chat
