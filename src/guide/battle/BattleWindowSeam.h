#pragma once
// The battle window as the battle guide uses it: the head cells of the hero-head row
// and the lord-skill cells as pointer targets, and the window hidden under a dialogue.

#include "engine/scene/Object.h"
#include "guide/battle/BattleGuide.h"

namespace Vek::Module::Battle {
class BattleUIPanelView;
}

namespace Vek::Module::Guide {

class BattleWindowSeam final : public IBattleGuideWindow {
public:
    explicit BattleWindowSeam(Battle::BattleUIPanelView& window);

    UI::ScenarioObject* HeroCellOf(const void* unit) override;
    bool HasLordSkills() const override;
    bool LordSkillCellsReady() const override;
    UI::ScenarioObject* LordSkillCellOf(int skillId) override;
    // Hidden by the window panel's alpha: the window goes on mirroring the battle.
    void ShowWindow(bool shown) override;

private:
    Engine::Ref<Battle::BattleUIPanelView> window_;
};

} // namespace Vek::Module::Guide
