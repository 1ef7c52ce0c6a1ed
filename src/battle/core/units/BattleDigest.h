#pragma once
// A 64-bit digest of the simulation's state after a step: the frame counter, the
// generator's state and, for each logic unit in registration order, its kind, side,
// hero index, state, hit points, gauge, energy, position and board cell, all as bit
// patterns. No unit ids, soldiers or visual objects enter it, so a battle run shown or
// headless, live or replayed, gives the same sequence of digests.

#include <cstdint>

namespace Vek::Module::Battle {

class DigestSink;

class BattleDigest {
public:
    static std::uint64_t Compute();
    // Battle state kept above the units (the marks) adds itself after the units.
    static inline void (*addBattleState)(DigestSink&) = nullptr;
};

} // namespace Vek::Module::Battle
