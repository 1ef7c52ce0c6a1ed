/*
 * Plays the plain strike of a hit: PlayEffects finds the dealer through the summoner chain, and
 * Strike takes its damage off the targets and notes in the HitVO whether it hurt anyone.
 */
#include "battle/ai/skills/EffectUtils.h"

#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"

namespace Vek::Module::Battle {

namespace {
UnitAI* Root(UnitAI* unit) {
    while (unit != nullptr && unit->AsHero() != nullptr && unit->AsHero()->summonBy != nullptr)
        unit = unit->AsHero()->summonBy;
    return unit;
}

void Strike(UnitAI& dealer, UnitAI& target, HitVO& hit) {
    if (BaseAI::IsNothing(&target) || !target.IsAlive()) return;
    // Every strike rolls, dodged or not, so the generator's sequence does not depend on the outcome.
    const bool dodged = BattleUtility::RandomDouble() < static_cast<float>(target.dodge);
    if (dodged || target.isInvulnerable || dealer.damage == 0.0) return;
    target.hp -= dealer.damage;
    hit.isDamaged = true;
    if (target.hp <= 0.0) target.Die();
}
} // namespace

void EffectUtils::PlayEffects(const std::vector<EffectData*>&, EffectOccasion occasion, HitVO& hit) {
    if (occasion != EffectOccasion::Hit) return;
    UnitAI* dealer = Root(hit.caster);
    if (BaseAI::IsNothing(dealer)) return;
    // Cleared once per hit, so one damaged target is enough to leave it true.
    hit.isDamaged = false;
    if (!hit.allTargets) {
        if (hit.mainTarget != nullptr) Strike(*dealer, *hit.mainTarget, hit);
        return;
    }
    // Loops over a copy, so a list changed by a death cannot upset the iteration.
    for (UnitAI* target : std::vector<UnitAI*>(*hit.allTargets))
        if (target != nullptr) Strike(*dealer, *target, hit);
}

} // namespace Vek::Module::Battle
