/*
 * Decides from the model alone what a click should request and computes cell and tip positions.
 * Nothing is changed or sent; the caller acts on the returned values.
 */
#include "heroes/lordskillview/LordSkillRules.h"

#include <algorithm>

namespace Vek::Module::MasterSkill {

SkillClick DecideSkillClick(const MasterSkillModel& model, int skillId) {
    const auto skill = std::find_if(model.skillVOs.begin(), model.skillVOs.end(),
                                    [skillId](const MasterSkillVO& vo) { return vo.skillId == skillId; });
    if (skill == model.skillVOs.end() || !skill->isOpen) return {};
    // Tested before the limits below, so a skill can still be taken out when four are equipped.
    if (skill->isEquip) {
        for (const MasterSkillGridVO& grid : model.gridVOs)
            if (grid.skillId == skillId) return {.posId = grid.posId, .equip = false};
        return {};
    }
    if (model.equipSkillIds.size() >= static_cast<std::size_t>(MasterSkillModel::MAX_GRID_COUNT))
        return {.message = kFourEquippedMessage};
    const int type = skill->config ? skill->config->typeId() : 0;
    for (const MasterSkillGridVO& grid : model.gridVOs)
        if (grid.isEquip && grid.skillVo && grid.skillVo->config && grid.skillVo->config->typeId() == type)
            return {.message = kSameTypeMessage};
    // The lowest open empty slot wins; with none, the default answer asks for nothing.
    for (const MasterSkillGridVO& grid : model.gridVOs)
        if (grid.isOpen && !grid.isEquip) return {.posId = grid.posId, .equip = true};
    return {};
}

Engine::Vector3 SkillCellPosition(int index, float panelWidth, float cellWidth, float cellHeight) {
    const int page = index / kSkillsPerPage, place = index % kSkillsPerPage;
    const int column = place % kSkillRows, line = place / kSkillRows;
    return {panelWidth * static_cast<float>(page) + cellWidth / 2.f + cellWidth * static_cast<float>(column),
            -(cellHeight / 2.f) - static_cast<float>(line) * cellHeight, 0.f};
}

Engine::Vector3 ClampTip(Engine::Vector3 at, float tipHeight, float containerWidth, float containerHeight) {
    if (at.x < -(containerWidth / 2.f)) at.x = -(containerWidth / 2.f);
    // y grows upwards. A tip 150 high at y 0 in a container 200 high would end at -150, below
    // -100, so it moves up to y 50.
    if (at.y - tipHeight < -(containerHeight / 2.f)) at.y = tipHeight - containerHeight / 2.f;
    return at;
}

} // namespace Vek::Module::MasterSkill
