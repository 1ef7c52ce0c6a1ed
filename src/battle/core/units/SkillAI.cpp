#include "battle/core/units/SkillAI.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"

namespace Vek::Module::Battle {

void SkillAI::state(SkillState value) {
    FSM<SkillState>::state(value);
    Wake();
}

void SkillAI::DoUpdate() {
    const bool checks = !_isStateChanged;
    FSM<SkillState>::DoUpdate();
    // After a check only, never after an entry: the skill code's check notes the state it
    // sees (a broken cast's refund reads it), so a state just entered is still to be seen.
    if (checks && !_isStateChanged && !IsRunning()) Doze();
}

void SkillAI::Begin(UnitAI* on) {
    target = on;
    broken = false;
    state(SkillState::PRE);
}

void SkillAI::AddDigest(DigestSink& sink) const {
    sink.Add(static_cast<int>(state()));
    sink.Add(timer_);
}

void SkillAI::Stun() {
    if (IsRunning()) state(SkillState::COMPLETE);
}

void SkillAI::ForceComplete(bool isBreak) {
    broken = isBreak;
    if (IsRunning()) state(SkillState::COMPLETE);
}

void SkillAI::OnStateChange() {
    const SkillData* record = skillData;
    switch (state()) {
        case SkillState::PRE:
            timer_ = record ? record->tAtkPre : 0.0f;
            break;
        case SkillState::HOLD:
            Strike();
            timer_ = record ? record->tAtkHold : 0.0f;
            break;
        case SkillState::POST:
            timer_ = record ? record->tAtkPost : 0.0f;
            break;
        case SkillState::COMPLETE:
            OnComplete.Dispatch(this);
            break;
        default:
            break;
    }
}

void SkillAI::OnStateUpdate() {
    if (!IsRunning()) return;
    timer_ -= BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f;
    if (timer_ > 0.0f) return;
    state(static_cast<SkillState>(static_cast<int>(state()) + 1));
}

void SkillAI::Strike() {
    if (caster == nullptr || target == nullptr || !target->IsAlive()) return;
    // Every strike rolls, dodged or not, so the generator's sequence does not depend on the outcome.
    const bool dodged = BattleUtility::RandomDouble() < static_cast<float>(target->dodge);
    if (dodged || target->isInvulnerable) return;
    target->hp -= caster->damage;
    if (target->hp <= 0.0) target->Die();
}

} // namespace Vek::Module::Battle
