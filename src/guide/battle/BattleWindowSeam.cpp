/*
 * Answers the guide's questions about the battle window by walking from the window to its head
 * control and on to the hero cells or the lord-skill bar. The window is fetched anew from window_
 * on each call, and a null link gives null or false, or leaves the window unchanged.
 */
#include "guide/battle/BattleWindowSeam.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleMasterSkillCell.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "battle/screen/BattleUIPanelView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace Vek::Module::Guide {
namespace {

Battle::BattleMasterSkillControl* LordBar(Battle::BattleUIPanelView* window) {
    Battle::BattleHeadControl* heads = window ? window->heroHeadControl : nullptr;
    return heads ? heads->battleUIMasterSkill : nullptr;
}

} // namespace

BattleWindowSeam::BattleWindowSeam(Battle::BattleUIPanelView& window) : window_(&window) {}

UI::ScenarioObject* BattleWindowSeam::HeroCellOf(const void* unit) {
    Battle::BattleUIPanelView* window = window_.Get();
    Battle::BattleHeadControl* heads = window ? window->heroHeadControl : nullptr;
    // A null unit must stop here, or it would match a cell whose Heroai() is null.
    if (!heads || !unit) return nullptr;
    // Units are compared by address; with several matches the last cell in the list wins.
    Battle::BattleUIHeroCell* found = nullptr;
    for (Battle::BattleUIHeroCell* cell : heads->heroCellList)
        if (cell && cell->Heroai() == unit) found = cell;
    return found ? UI::ScenarioObject::Of(found->GetGameObject()) : nullptr;
}

bool BattleWindowSeam::HasLordSkills() const {
    Battle::BattleMasterSkillControl* bar = LordBar(window_.Get());
    return bar && !bar->skillDataList.empty();
}

// Tests the built cells, while HasLordSkills tests the skill data, so the two can differ.
bool BattleWindowSeam::LordSkillCellsReady() const {
    Battle::BattleMasterSkillControl* bar = LordBar(window_.Get());
    return bar && !bar->skillListCells.empty();
}

UI::ScenarioObject* BattleWindowSeam::LordSkillCellOf(int skillId) {
    Battle::BattleMasterSkillControl* bar = LordBar(window_.Get());
    if (!bar) return nullptr;
    // Cells without skill data are skipped, and the last cell with the id wins.
    Battle::BattleMasterSkillCell* found = nullptr;
    for (Battle::BattleMasterSkillCell* cell : bar->skillListCells)
        if (cell && cell->SkillData() && cell->SkillData()->id == skillId) found = cell;
    return found ? UI::ScenarioObject::Of(found->GetGameObject()) : nullptr;
}

void BattleWindowSeam::ShowWindow(bool shown) {
    Battle::BattleUIPanelView* window = window_.Get();
    // Does nothing when the window or its panel is null.
    if (Engine::UIPanel* panel = window ? window->MPanel() : nullptr) panel->alpha = shown ? 1.f : 0.f;
}

} // namespace Vek::Module::Guide
