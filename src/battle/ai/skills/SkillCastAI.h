#pragma once
// One cast of a skill through its timed phases: the wind-up (PRE), the strikes (HOLD),
// the recovery (POST) and the completion step. Each strike is delivered as the record
// names it: at once, by projectile, by a travelling wave, by a summoned object, as a
// chain or as a channel; targets come from the target search. All countdowns count
// the battle step length, so a paused clock stands every cast still. The view hears of
// a cast only through the presenter.
//
// A phase whose step would only count its countdowns down until one runs out dozes until
// the step that one runs out in, on the world's alarm, and counts them by turns meanwhile.
// Every write that can change when the cast acts wakes it: a state set (a break, a stun, a
// completion forced from outside, a new start), a disable, the clock's step, a death, and for
// an attack's wind-up its caster's new target.

#include "battle/ai/effects/Marks.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/HitVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class GuideSkill;
class ProjectileData;
enum class EffectOccasion : int;

// Raised at every hit and at a break: the aim marker shown over the main target goes.
using AimEventHandler = Engine::Signal<>;

class SkillCastAI : public SkillAI {
public:
    AimEventHandler DeleteAimFx;
    UnitAI* waveTarget = nullptr;
    bool isSubSkill = false;
    bool pauseOthersAI = false;
    bool autoDestroy = false;
    HitVO hitVO;
    Engine::GameObject* summonedGO = nullptr;
    bool isPausedOtherAI = false;
    bool isEnlargedCaster = false; // the caster's figure is shown enlarged
    int repeatIndex = 0;
    GuideSkill* guideskill = nullptr;
    TargetOverride tover;
    bool hasTover = false;
    UnitAI* marked = nullptr;
    bool CastFromWave = false;
    int pauseId = 0;
    // The live marks of the caster's root on this skill (shared with the strike context).
    std::shared_ptr<MarkSystem::Places> marks;

    ~SkillCastAI() override;

    // The phases' countdowns, as the steps would have left them: a dozing cast counts them by
    // turns, and a read repeats the same subtractions in the same order.
    float skillPreCd() const { return Countdown(kPre); }
    float skillHoldCd() const { return Countdown(kHold); }
    float skillPostCd() const { return Countdown(kPost); }
    float repeatCd() const { return Countdown(kRepeat); }

    void StartRoutine() override;
    void Begin(UnitAI* on) override;
    void Stun() override;
    void ForceComplete(bool isBreak) override;
    void AddDigest(DigestSink& sink) const override;

    // The hit of a strike: by an instant or channel strike, the main projectile's
    // arrival, a summon's end, or a wave entering a board cell.
    void DoHit(bool waveHit);
    void DoOneStrike();
    std::vector<UnitAI*> ProjectileTargets(const ProjectileData* data) const;
    // The projectile of the target at that index; only the first one's arrival makes the hit.
    void CreateProjectileEffect(const std::vector<UnitAI*>& targets, std::size_t index,
                                const ProjectileData& data);
    // A copy for a wave: the same record and effects, this cast's caster; state IDLE.
    SkillCastAI* MakeCopyTo(Engine::GameObject& object) const;
    // Builds the target override from the record (a cast from a wave searches nothing).
    void GenTargetOverride();
    // Takes the marks on the skill: the first carried mark with an active override aims
    // the cast at its carrier; without marks the record's own override holds.
    void UpdateMarkInfo() override;

protected:
    void OnStateChange() override;
    void OnStateUpdate() override;
    void OnWake() override;
    // Its countdowns read no place on the board.
    bool WatchesPlaceOf(const UnitAI&) const override { return false; }
    // A cast of its own goes when it completes: its caster must not keep pointing at it.
    void OnDestroy() override;

private:
    void DoSkillPre();
    void DoSkillHold();
    void DoSkillPost();
    void DoSkillComplete();
    void SearchAreas();
    void CheckWaveHit(bool waveHit);
    void TryShake();
    void DoProjectile();
    void DoWave();
    void DoSummon();
    void DoChain();
    void DoGuide();
    void ReleasePause();
    // Undoes the caster's enlarged figure once, however the cast ends.
    void RestoreEnlargedCaster();
    void ClearGuide();
    void Play(EffectOccasion occasion);
    bool IsActive() const;

    enum CountdownId : unsigned { kPre, kHold, kRepeat, kPost, kCountdowns };
    static constexpr unsigned Bit(CountdownId id) { return 1u << id; }
    float Countdown(CountdownId id) const { return counting_ == 0 ? cd_[id] : CountedCd(id); }
    float CountedCd(CountdownId id) const;
    // Said at the end of a phase's step that only counted: the countdowns in `counts` go on
    // counting by turns, and the cast dozes until the step whose subtraction ends `decides`.
    void DozeOutPhase(unsigned counts, CountdownId decides, float step);

    // The countdowns' figures; while the cast dozes, as they stood at `countedAt_`.
    float cd_[kCountdowns] = {};
    // While the cast dozes: the countdowns it counts (bits of CountdownId), the step their
    // figures stand at, what each turn takes off, and their figures before the last turn's
    // subtraction, the turn the alarm wakes the cast for.
    unsigned counting_ = 0;
    float countStep_ = 0.0f;
    std::uint64_t countedAt_ = 0;
    std::uint64_t lastCountedAt_ = 0;
    float lastCd_[kCountdowns] = {};

    // The caster as it was when the cast began, held weakly: at teardown it may go first.
    Engine::Ref<UnitAI> casterLife_;
    // The storage of an earlier cast's area targets, for the next search to fill.
    std::vector<UnitAI*> spareTargets_;
    // The aim marker of the wind-up shows until a hit, a break or the completion.
    bool isAiming_ = false;
};

} // namespace Vek::Module::Battle
