/*
 * Turns one seeded 64-bit state into integer and double draws, so the seed and the order of calls
 * decide each result.
 */
#include "battle/core/world/BattleRandom.h"

namespace Vek::Module::Battle {

BattleRandom::BattleRandom(std::int32_t seed) {
    NextUInt();
    state_ += static_cast<std::uint32_t>(seed);
    NextUInt();
}

std::uint32_t BattleRandom::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for this type, into 0 when the rotation is 0.
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

int BattleRandom::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint32_t range = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Outputs at or above the largest multiple of the range would favour low values.
    const std::uint32_t limit = static_cast<std::uint32_t>(-range) % range; // 2^32 mod range
    // For Range(0, 6) the limit is 4, since 2^32 mod 6 is 4: outputs 0 to 3 are drawn again, and
    // an output of 10 gives 4.
    std::uint32_t value = NextUInt();
    while (value < limit) value = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(min) + value % range);
}

double BattleRandom::NextDouble() {
    const std::uint64_t high = NextUInt();
    const std::uint64_t low = NextUInt();
    return static_cast<double>((high << 32 | low) >> 11) * 0x1.0p-53;
}

} // namespace Vek::Module::Battle
