#pragma once
// Small readings of battle data records that windows share.

#include <string>
#include <vector>

namespace Vek::Module::Battle {

class LegionData;

class BattleDataUtils {
public:
    // The head icon of each troop's hero, in troop order (troops without a hero are skipped).
    static std::vector<std::string> GetHeroNameList(const LegionData& legionData);
};

} // namespace Vek::Module::Battle
