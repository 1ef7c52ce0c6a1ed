#pragma once
// The battle screen as the battle context drives it: pop-up texts over units and the
// loot flying from a dead hero. The battle presentation implements it; headless, no
// screen exists and the context's presentation operations do nothing.

#include "battle/core/data/BattleEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

// Pop-up text channels of the screen; each has its own look.
enum class BattleTextChannel : int {
    SelfAttackDamageNumber = 0,
    SelfSkillDamageNumber = 1,
    SelfPoisonDamageNumber = 2,
    SelfBurnDamageNumber = 3,
    EnemeyAttackDamageNumber = 4,
    EnemeySkillDamageNumber = 5,
    EnemeyPoisonDamageNumber = 6,
    EnemeyBurnDamageNumber = 7,
    HealAdd = 8,
    BonusText = 9,
    DebuffText = 10,
    PrizesText = 11,
    OtherText = 12, // also the imperial city's harvest numbers
    CritText = 13,
    DodgeText = 14,
    ParryText = 15,
    BreakText = 16, // a cast broken before it struck
    SoldierSkillPopText = 17,
    selfSkillVioletDamageNumber = 18,
    EnemeySkillVioletDamageNumber = 19,
};

class HeroAI;

class BattleScreen : public Engine::Component {
public:
    // A text at a world position; the key (hero name and side) groups the texts of a unit.
    virtual void PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3 position,
                         const std::string& key) = 0;
    // Item ids (packed item words) flying from a world position.
    virtual void FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3 position) = 0;
    // The full-screen banner of a reinforcement's arrival; calls back when it is done.
    virtual void PlayFullscreenText(FullTextStyle style, std::function<void()> onComplete) = 0;
    // A head cell for a hero joining as a reinforcement.
    virtual void AddHeroCell(HeroAI* hero) = 0;
};

} // namespace Vek::Module::Battle
