/*
 * Decides from plain levels, grades and flags how an enhancement step is shown, whether it may go
 * ahead, which gains float up and which cost item is preset. BlockFor classes the level, and its
 * result goes into EnhanceRefusal, which rules out the top level before it asks WaitsForTeam. No
 * function here keeps state, so callers pass in all that a decision needs.
 */
#include "items/equipwin/AccessoryEnhRules.h"

#include "player/props/Prop.h"

namespace Vek::Module::Inventory::AccessoryEnhRules {

Block BlockFor(std::optional<int> grade, std::optional<int> nextGrade) {
    if (!grade) return Block::None;
    if (!nextGrade) return Block::Top;
    return *nextGrade == *grade ? Block::Ordinary : Block::GradeStep;
}

bool WaitsForTeam(int level, std::optional<int> previousGrade, int grade, bool teamCanStepUp) {
    if (level <= 1) return false;
    return previousGrade && *previousGrade != grade && !teamCanStepUp;
}

std::optional<int> EnhanceRefusal(int level, Block block, std::optional<int> previousGrade, int grade,
                                  bool teamCanStepUp) {
    if (block == Block::None || block == Block::Top) return kTopLevelMessage;
    if (WaitsForTeam(level, previousGrade, grade, teamCanStepUp)) return kTeamBehindMessage;
    return std::nullopt;
}

std::vector<EquipRules::FloatText> LevelGains(const std::optional<EquipRules::PropList>& before,
                                              const EquipRules::PropList& after) {
    constexpr float kFirst = 0.3f, kStep = 0.3f;
    std::vector<EquipRules::FloatText> texts;
    float delay = kFirst;
    // The delay grows only when a text is added: if attributes 1 and 3 rise and 2 does not, they
    // appear at 0.3 s and 0.6 s with no gap.
    for (std::size_t i = 1; i < after.size(); ++i) {
        const auto& prop = after[i];
        if (!prop) continue;
        // An old row that is too short or has a null entry here counts as lacking the attribute.
        const bool compared = before && i < before->size() && (*before)[i];
        if (compared) {
            const double gain = prop->pvalue() - (*before)[i]->pvalue();
            if (gain <= 0) continue;
            texts.push_back(
                {prop->Name() + Props::PlusValue(Props::Prop::GetValueStr(prop->config.get(), gain)), delay});
        } else {
            texts.push_back({prop->Name() + Props::PlusValue(prop->ValueStr()), delay});
        }
        delay += kStep;
    }
    return texts;
}

int DefaultCostIndex(const std::vector<bool>& held) {
    // Searching from the back makes the last held item win: {true, false, true} gives 2.
    for (int i = static_cast<int>(held.size()) - 1; i >= 0; --i)
        if (held[static_cast<std::size_t>(i)]) return i;
    return -1;
}

} // namespace Vek::Module::Inventory::AccessoryEnhRules
