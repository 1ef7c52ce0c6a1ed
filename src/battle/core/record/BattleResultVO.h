#pragma once
// The result of one battle as the session reports it and the result window shows it.

#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class BattleResultVO {
public:
    bool isWin = false;
    bool isCancel = false;
    int silver = 0;
    int exp = 0;
    std::vector<std::uint64_t> loots; // packed item words
    int star = 0;
    std::uint32_t doHarm = 0;
    double bossConsumeHp = 0.0;
    double bossMaxHp = 0.0;
};

} // namespace Vek::Module::Battle
