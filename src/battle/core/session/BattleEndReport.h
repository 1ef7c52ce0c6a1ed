#pragma once
// The end of a battle as the game server is told it (C_Battle_End_0x211): the result
// word, the boss harm, the HP each side lost and the HP share of the winners' heroes.
// A maximum HP of 0 gives a share of 0, never a division by it.

#include "proto/C_Battle_End_0x211.h"

#include <cstdint>

namespace Vek::Module::Battle {

class BattleVO;
class Legion;

class BattleEndReport {
public:
    // stars x 4 + 1 for a win, 0 for a loss.
    static std::uint32_t ResultWord(bool isWin, int star);
    // The share of the boss side's HP that was lost, in ten-thousandths, at least 1 (0 without any HP).
    static std::uint32_t BossHarm(double consumed, double max);
    // The hero's battle id in the high 32 bits, its HP share in ten-thousandths below.
    static std::uint64_t HeroHpWord(int battleId, double hp, double hpMax);

    // The message for the record's end, its sides as the world left them; the boss
    // harm also goes to the result record. `guideSteps` are the account's guide battles.
    static Core::PB::C_Battle_End_0x211 Build(BattleVO& record, const Legion* sideA, const Legion* sideB,
                                              std::uint32_t guideSteps);
    // Tags 5, 6 and 3 (a lost PvE battle) or 4 (a win, or any PvP battle).
    static void SetLostHP(Core::PB::C_Battle_End_0x211& message, const BattleVO& record, const Legion* sideA,
                          const Legion* sideB);
};

} // namespace Vek::Module::Battle
