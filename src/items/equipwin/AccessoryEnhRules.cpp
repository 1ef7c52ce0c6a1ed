#include "items/equipwin/AccessoryEnhRules.h"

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

int DefaultCostIndex(const std::vector<bool>& held) {
    for (int i = static_cast<int>(held.size()) - 1; i >= 0; --i)
        if (held[static_cast<std::size_t>(i)]) return i;
    return -1;
}

} // namespace Vek::Module::Inventory::AccessoryEnhRules
