/*
 * Lays counted stacks on units and plays their records as the count grows. Laying either raises
 * the unit's existing stack or starts a new one, which the unit's container may then take over.
 * Applying fills the effects list that the inherited event handlers play from, and removal takes
 * those handlers off before the closing records play.
 */
#include "battle/core/units/BuffStack.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

void BuffStack::Lay(const BuffStackData& record, const BuffParam& param) {
    UnitAI* on = param.target;
    if (on == nullptr || on->buffContainer == nullptr) return; // soldiers carry no stacks
    // Laid again, the stack of the id counts up: a new one is made only for the first laying.
    if (on->buffContainer->CountUpStack(record.uid)) return;
    auto stack = std::make_unique<BuffStack>(&record);
    // Start already hands the container a raw pointer, so ownership must follow when it answers
    // true; otherwise the new stack dies here.
    if (stack->Start(param)) on->buffContainer->Adopt(std::move(stack));
}

bool BuffStack::Start(const BuffParam& start) {
    param = start;
    buffId = data->uid;
    maxStack = data->maxStack;
    const bool kept = start.target->buffContainer->AddStackBuff(this);
    const HitVO* hit = start.hitVO;
    // A hit carried by another stack passes on that stack's source, or its caster if it has none,
    // so chained stacks keep the first origin.
    if (hit != nullptr && hit->carryStackBuff != nullptr) {
        BuffStack* carrier = hit->carryStackBuff;
        source = carrier->source != nullptr ? carrier->source : carrier->Caster();
    } else if (hit != nullptr) {
        source = hit->caster;
    }
    if (source == nullptr) source = start.caster;
    return kept;
}

void BuffStack::BuffApply(BuffContainer& by) {
    if (stack <= 1) {
        effects = data->effects;
        container = &by;
        target = by.unitAI;
        MakeHitVO(*target, param.minfo);
        // The records of later counts join as the stack grows: it hears for them from the start.
        OccasionSet heard;
        heard.Add(data->effects);
        for (const EffectStack& entry : data->effectStack) heard.Add(entry.effects);
        Subscribe(*target, heard);
        hitVO.caster = param.caster != nullptr ? param.caster->GetRootSummoner() : nullptr;
        hitVO.mainTarget = target;
        hitVO.carryStackBuff = this;
        hitVO.hitStackBuff = this;
    }
    // stackEffectIndex holds the last threshold joined, so replays don't append its records twice.
    // With thresholds 3 and 5, count 3 appends the first set, 4 appends nothing and 5 appends the
    // second.
    for (const EffectStack& entry : data->effectStack) {
        if (stackEffectIndex < entry.stack && stack >= entry.stack) {
            effects.insert(effects.end(), entry.effects.begin(), entry.effects.end());
            stackEffectIndex = entry.stack;
        }
    }
    PlayOwn(EffectOccasion::BuffAdd);
    PlayOwn(EffectOccasion::BuffApply);
    if (target != nullptr) target->BuffAdded(hitVO);
}

void BuffStack::FirstAdd() {
    PlayOwn(EffectOccasion::BuffFirstAdd);
    if (container != nullptr && data->fxbuff != nullptr) container->RegFx(buffId, data->fxbuff);
    OnFirstAdd.Dispatch();
}

void BuffStack::BuffRemove() {
    if (target != nullptr) target->BuffRemoved(hitVO);
    // Off the events first: whatever the removal records cause on the unit no longer reaches this
    // stack's handlers.
    Unsubscribe();
    PlayOwn(EffectOccasion::BuffRemove);
    OnRemove.Dispatch();
    LastRemove();
}

void BuffStack::LastRemove() {
    PlayOwn(EffectOccasion::BuffLastRemove);
    if (container != nullptr && data->fxbuff != nullptr) container->UnRegFx(buffId);
    OnLastRemove.Dispatch();
}

HeroAI* BuffStack::Caster() const { return param.caster != nullptr ? param.caster->AsHero() : nullptr; }

bool BuffStack::PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit) {
    BuffStack* carried = hit.carryStackBuff;
    UnitAI* carrier = hit.buffCarrier;
    // The hit is lent, so both carrier fields are restored afterwards; a nested play thus hands
    // the outer one its own values back.
    hit.carryStackBuff = this;
    hit.buffCarrier = target;
    const bool played = Play(occasion, records, hit);
    hit.carryStackBuff = carried;
    hit.buffCarrier = carrier;
    return played;
}

} // namespace Vek::Module::Battle
