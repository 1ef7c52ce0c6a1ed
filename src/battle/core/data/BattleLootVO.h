#pragma once
// What the enemy troops of a battle drop, built by the battle service from the
// server's drop lists and shown by the battle world as the troops fall.

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::Battle {

class BattleLootVO {
public:
    // One map per enemy legion: troop index -> packed item words (id in bits 0 to 15,
    // count from bit 16).
    std::vector<std::map<int, std::vector<std::uint64_t>>> battleLoots;
    int heroSilver = 0;
    int bossSilver = 0;
    int bossId = 0;

    void Report() const;
};

} // namespace Vek::Module::Battle
