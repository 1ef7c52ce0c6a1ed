#pragma once
// The least form of a skill cast the battle core needs: a basic attack that winds up,
// strikes and recovers over the phase durations of its record, the strike taking the
// caster's damage off the target unless the target dodges (a roll of the battle's
// generator). The skill code completes it with deliveries, areas and effects.

#include "battle/core/world/FSM.h"
#include "engine/inject/Signal.h"

#include <vector>

namespace Vek::Module::Battle {

class EffectData;
class SkillData;
class UnitAI;
class DigestSink;

enum class SkillState : int { IDLE = 0, PRE = 1, HOLD = 2, POST = 3, COMPLETE = 4 };

class SkillAI : public FSM<SkillState> {
public:
    const SkillData* skillData = nullptr;
    UnitAI* caster = nullptr;
    UnitAI* target = nullptr;
    bool isAttack = true;
    // The effects a strike applies: the record's and those entries add.
    std::vector<EffectData*> effects;
    bool broken = false;          // the cast was ended by force, as a break
    UnitAI* extnTarget = nullptr; // a unit an effect aimed the cast at (the Extern anchors)
    // The state the latest per-step update saw (the refund of a broken cast reads it).
    SkillState lastFrameState = SkillState::IDLE;
    // Raised once when the cast completes, with the cast.
    using SkillCast = Engine::Signal<SkillAI*>;
    SkillCast OnComplete;

    using FSM<SkillState>::state;
    // Setting a state wakes the cast: an idle or completed one dozes, as its step has
    // nothing to do until a state is set again. Most of a battle's casts wait so.
    void state(SkillState value) override;
    void DoUpdate() override;

    // Starts the cast on the target.
    virtual void Begin(UnitAI* on);
    // A stunned cast ends where it stands, without its remaining phases.
    virtual void Stun();
    // Ends the cast at once; the flag says whether the end counts as a break.
    virtual void ForceComplete(bool isBreak);
    // A cast is held with its caster: a disabled one is not stepped, so its countdowns stand.
    void Pause() { enabled(false); }
    void Resume() { enabled(true); }
    // The marks aiming the cast came or went; the skill code re-reads them.
    virtual void UpdateMarkInfo() {}
    bool IsRunning() const { return state() != SkillState::IDLE && state() != SkillState::COMPLETE; }
    // The cast's state and countdowns, for the per-step digest.
    virtual void AddDigest(DigestSink& sink) const;

protected:
    void OnStateChange() override;
    void OnStateUpdate() override;

private:
    void Strike();
    float timer_ = 0.0f;
};

} // namespace Vek::Module::Battle
