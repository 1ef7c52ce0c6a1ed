/*
 * Runs a siege hero's life: StartRoutine sets its HP and lifetime and hooks its behaviors, and
 * DoUpdate counts the lifetime down and kills the hero when it runs out.
 */
#include "battle/ai/skills/SiegeAI.h"

#include "battle/core/units/Behaviors.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

void SiegeAI::StartRoutine() {
    BaseAI::StartRoutine();
    heroAI = GetGameObject()->GetComponent<HeroAI>();
    if (heroAI == nullptr) return;
    // A hero without attributes gets 0, which DoUpdate treats as no time limit.
    duration = heroAI->heroProp ? heroAI->heroProp->Full(kHpAdd) : 0.0;
    heroAI->SetHp(kHp, kHp);
    Core::Debugger::Log("Siege engine " + GetGameObject()->Name() + " lives " + std::to_string(duration) +
                        " s");
    heroAI->OnSkillCast.AddListener(
        [this] { Core::Debugger::Log("Siege engine " + GetGameObject()->Name() + " casts its skill"); });
    // Every fight the siege hero takes up casts its default skill on a full gauge.
    heroAI->behaviorMaster->OnCreateBehavior.AddListener([](Behavior* made) {
        // The kind is tested first because the static cast itself checks nothing.
        if (made->kind() == BehaviorKind::Combat) static_cast<Combat*>(made)->autoSkill = 1;
    });
}

void SiegeAI::DoUpdate() {
    if (heroAI == nullptr || !(duration > 0.0)) return;
    duration -= BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f;
    if (duration > 0.0) return;
    // Pinned to 0 so the guard at the top stops later updates, and Die is called here at most
    // once.
    duration = 0.0;
    if (!heroAI->IsAlive()) return;
    Core::Debugger::Log("Siege engine " + GetGameObject()->Name() + ": its time ran out");
    heroAI->Die();
}

} // namespace Vek::Module::Battle
