#pragma once
// A fight the server reported and the stage still has to show, and the pairing of waiting
// rows that a stage tries in order to find two fighters.

#include <array>
#include <cstdint>

namespace Vek::Module::NationWar {

struct SiegeBattle {
    std::uint32_t playerIdAtk = 0;
    std::uint32_t playerIdDef = 0;
    int result = 0; // 0: the attacker won
    bool isDefNPC = false;
    bool isSelfBattle = false;

    static SiegeBattle CreateInstance(std::uint32_t attacker, std::uint32_t defender, int result,
                                      bool isDefNPC, bool isSelfBattle) {
        return {attacker, defender, result, isDefNPC, isSelfBattle};
    }
};

struct MatchPattern {
    int rowA = 0;     // waiting row of the attackers
    int rowB = 0;     // waiting row of the defenders
    int fightRow = 0; // where the two meet
};

// Same rows first, then pairings with row 0 fighting in the other row, then pairings with
// row 0 fighting in row 0, then rows 1 and 2 across.
inline constexpr std::array<MatchPattern, 15> kMatchPatterns{{{1, 1, 1},
                                                              {2, 2, 2},
                                                              {0, 0, 0},
                                                              {0, 1, 1},
                                                              {1, 0, 1},
                                                              {0, 2, 2},
                                                              {2, 0, 2},
                                                              {0, 1, 0},
                                                              {1, 0, 0},
                                                              {0, 2, 0},
                                                              {2, 0, 0},
                                                              {1, 2, 1},
                                                              {2, 1, 1},
                                                              {1, 2, 2},
                                                              {2, 1, 2}}};

} // namespace Vek::Module::NationWar
