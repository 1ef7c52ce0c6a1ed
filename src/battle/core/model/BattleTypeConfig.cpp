/*
 * Turns raw columns of a battle-type row into values the battle can use: a time limit in steps and
 * the auto-play visibility with its condition.
 */
#include "battle/core/model/BattleTypeConfig.h"

#include <charconv>
#include <cmath>

namespace Vek::Module::Battle {

int quicklyFrame(const BattleTypeConfig& row) {
    // The quotient is taken in float, as the rules were tuned with it: 90 s gives 5399.
    float steps = static_cast<float>(row.battleTimeing()) / kBattleStep;
    // A started step counts as a whole one.
    return static_cast<int>(std::ceil(steps));
}

AutoPlayerVisibleType autoPlayVisibleType(const BattleTypeConfig& row) {
    if (row.autoPlayVisibleTypes.empty()) return AutoPlayerVisibleType::Hide;
    const std::string& text = row.autoPlayVisibleTypes.front();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2" passes, while "2x", " 2" and an empty text give Hide.
    if (error != std::errc() || end != text.data() + text.size()) return AutoPlayerVisibleType::Hide;
    return static_cast<AutoPlayerVisibleType>(value);
}

bool IsShowAutoPlayVisibleTypeCondition(const BattleTypeConfig& row) {
    // The first entry is the type, the second its condition.
    return row.autoPlayVisibleTypes.size() > 1;
}

std::string GetAutoPlayVisibleTypeCondition(const BattleTypeConfig& row) {
    return row.autoPlayVisibleTypes.size() > 1 ? row.autoPlayVisibleTypes[1] : std::string();
}

} // namespace Vek::Module::Battle
