#pragma once
// The battle's pseudo-random generator. Every random decision of a simulated battle
// draws from one of these, seeded from the battle's 32-bit seed, so a battle replayed
// from its seed, shown or headless, on any client, draws the same numbers in the same
// order.
//
// The algorithm is fixed for good: changing it changes every stored replay. It is
// PCG32 (XSH RR, a 64-bit linear congruential state with a permuted 32-bit output):
//   state  = state * 6364136223846793005 + 1442695040888963407
//   output = rotr32(uint32((old ^ (old >> 18)) >> 27), old >> 59)
// seeded as state = 0, step, state += uint32(seed), step. The integer draw in
// [min, max) is min + r % range for the first output r not below 2^32 mod range (no
// modulo bias); the double draw in [0, 1) takes two outputs as 53 bits:
//   ((uint64(a) << 32 | b) >> 11) * 2^-53.
// Plain integer arithmetic only: no standard-library distributions (they differ
// between libraries), no floating point but the final scaling.

#include <cstdint>

namespace Vek::Module::Battle {

class BattleRandom {
public:
    explicit BattleRandom(std::int32_t seed);

    std::uint32_t NextUInt();
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform in [0, 1).
    double NextDouble();

    std::uint64_t State() const { return state_; }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ull;
    std::uint64_t state_ = 0;
};

} // namespace Vek::Module::Battle
