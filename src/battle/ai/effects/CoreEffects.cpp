/*
 * Starts three unrelated effects on a target: a strike without damage passed to BuffAtivate, a
 * lasting hook that zeroes heals, and a flag set on a hero. Of these the anti-heal outlives its
 * call, owned by the target's buff container and tied to its buff by a second hook.
 */
#include "battle/ai/effects/CoreEffects.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/effects/FxEffect.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/HitVO.h"

namespace Vek::Module::Battle {

void ActivateEffect::Start(const ActivateData& data, const ActivateParam& param) {
    UnitAI* caster = param.caster;
    UnitAI* target = param.target;
    HitVO hit;
    hit.caster = caster;
    hit.owner = caster;
    hit.mainTarget = target;
    hit.allTargets = std::vector<UnitAI*>{target};
    hit.actvMask = data.actvMask;
    hit.hasDamageVO = false; // an activation strikes nothing
    if (!BaseAI::IsNothing(target)) target->BuffAtivate(hit);
}

void AntiHealEffect::Launch(const AntiHealData&, const ShieldParam& param) {
    if (BaseAI::IsNothing(param.target) || param.target->buffContainer == nullptr) return;
    auto effect = std::make_unique<AntiHealEffect>();
    // The reference is taken before the move, since effect is empty once the container owns the
    // object.
    AntiHealEffect& started = *effect;
    param.target->buffContainer->Keep(std::move(effect));
    started.caster = param.caster;
    started.target = param.target;
    started.buff = param.buff;
    if (EffectUtils::Traces())
        EffectUtils::Trace(param.caster, param.target,
                           "AntiHeal Caster:" + BattleString::AIName(param.caster) +
                               " Target:" + BattleString::AIName(param.target));
    started.beforeDamage_.On(param.target->BeforeDamage, [](HitVO* hit) {
        // The strike itself is not cancelled here: a heal of 300 goes on with the value 0, and
        // other kinds keep theirs.
        if (hit->damageVO.damageType == DamageKind::HEAL) hit->damageVO.value = 0.0;
    });
    // Without a buff there is no removal to listen for, so nothing here ends the effect.
    if (param.buff != nullptr)
        started.removal_.On(param.buff->OnRemove, [&started] {
            started.beforeDamage_.Off();
            started.removal_.Off();
        });
}

void AttackExEffect::Start(const AttackExData&, const FxParam& param) {
    UnitAI* target = param.target;
    if (HeroAI* hero = !BaseAI::IsNothing(target) ? target->AsHero() : nullptr)
        hero->isTriggerAttackEx = true;
}

} // namespace Vek::Module::Battle
