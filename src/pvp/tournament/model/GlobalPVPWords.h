#pragma once
// The tournament's packed 32-bit words: a count in bits 0-15 and its total (or threshold)
// in bits 16-31.

#include <cstdint>

namespace Vek::Module::NationWar {

struct GlobalPVPCountWord {
    std::uint32_t low = 0;
    std::uint32_t high = 0;

    static constexpr GlobalPVPCountWord Of(std::uint32_t word) { return {word & 0xFFFFu, word >> 16}; }
    static constexpr std::uint32_t Pack(std::uint32_t low, std::uint32_t high) {
        return (low & 0xFFFFu) | (high << 16);
    }
};

} // namespace Vek::Module::NationWar
