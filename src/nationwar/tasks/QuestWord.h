#pragma once
// The server's packed quest word: id in bits 0-7, status in 8-9 (0 not finished,
// 1 claimable, 2 failed, 3 taken), step in 10-13, progress (a count, or the seconds
// left of a timed task) from bit 14 up.

#include <cstdint>

namespace Vek::Module::NationWar {

struct QuestWord {
    std::int32_t id = 0;
    std::int32_t status = 0;
    std::int32_t step = 0;
    std::int32_t progress = 0;

    static constexpr QuestWord Decode(std::uint32_t word) {
        return QuestWord{
            static_cast<std::int32_t>(word & 0xFFu), static_cast<std::int32_t>((word >> 8) & 0x3u),
            static_cast<std::int32_t>((word >> 10) & 0xFu), static_cast<std::int32_t>(word >> 14)};
    }
};

} // namespace Vek::Module::NationWar
