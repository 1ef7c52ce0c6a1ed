/*
 * Carries one skill cast through its states PRE, HOLD, POST and COMPLETE: OnStateChange runs the
 * entry method of the state just set, and OnStateUpdate counts that state's time down and sets the
 * next. StartRoutine resets the cast and UpdateMarkInfo settles in tover how targets are searched.
 * The wind-up and the strikes then write their targets into hitVO, which Play hands to the effects
 * of each occasion. Between strikes and phase ends the cast dozes, and OnWake must settle the
 * countdowns before cd_ is read directly again. ForceComplete ends a cast early and undoes what
 * its phases have begun.
 */
#include "battle/ai/skills/SkillCastAI.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/skills/Deliveries.h"
#include "battle/ai/skills/SkillAIUtil.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/EffectPositions.h"
#include "battle/core/units/GuideSkill.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/Countdown.h"
#include "battle/core/world/DigestSink.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vek::Module::Battle {

namespace {
// Without a battle clock the step is 0, so nothing is counted down and DozeOutPhase declines to
// sleep.
float CastStepLength() { return BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f; }
IBattlePresenter& View() { return BattlePresenter::Current(); }
// Straight-line distance, height included; it sets a projectile's flight time and picks the next
// unit of a chain.
float Distance(const UnitAI& a, const UnitAI& b) {
    const Engine::Vector3 p = a.GetGameObject()->Position();
    const Engine::Vector3 q = b.GetGameObject()->Position();
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}
// IsNothing has to be asked first, since state() is read through the pointer.
bool IsLiving(const UnitAI* unit) { return !BaseAI::IsNothing(unit) && unit->state() != UnitState::DIE; }
} // namespace

// A cast destroyed during its wind-up never reaches DoSkillHold or ForceComplete, so the pause it
// holds on the other units is given back here.
SkillCastAI::~SkillCastAI() { ReleasePause(); }

// Gates the caster's skill callbacks and the SkillUseTime count; an inactive skill still runs
// through its states, strikes and effects.
bool SkillCastAI::IsActive() const { return skillData != nullptr && skillData->Active; }

// Fills tover from the skill's own record and forgets any marked unit; without a record the fields
// of a fresh TargetOverride stay.
void SkillCastAI::GenTargetOverride() {
    tover = TargetOverride{};
    marked = nullptr;
    if (skillData != nullptr) {
        tover.mainanchor = skillData->mainAnchor;
        tover.mainparam = skillData->mainParam;
        tover.aoeanchor = skillData->aoeArchor;
        tover.aoeparam = skillData->aoeParam;
        tover.data = skillData->aoeData;
        // A wave's cast has its main target handed over in waveTarget, so the record's search
        // flags are not taken over for it. CastFromWave must therefore be set before this runs.
        if (!CastFromWave) {
            tover.search_main_pre = skillData->SearchMainTargetPre;
            tover.search_aoe_pre = skillData->SearchAoeTargetPre;
            tover.search_main_hit = skillData->SearchMainTargetHit;
            tover.search_aoe_hit = skillData->SearchAoeTargetHit;
        }
    }
    hasTover = true;
}

// Order matters here: the old target list is rescued before hitVO is replaced, and the wave target
// is set before UpdateMarkInfo, because GenTargetOverride reads CastFromWave.
void SkillCastAI::StartRoutine() {
    SkillAI::StartRoutine();
    // The last cast's targets are read no more; their storage serves this cast's search.
    if (hitVO.allTargets) spareTargets_ = std::move(*hitVO.allTargets);
    hitVO = HitVO{};
    hitVO.owner = caster;
    hitVO.caster = caster;
    repeatIndex = 0;
    // Counts towards the second strike; the first one is made by DoSkillHold without waiting for
    // it.
    cd_[kRepeat] = skillData ? skillData->repeatCd : 0.0f;
    // Gives a wave an empty list of damaged units to begin with, where other types start with no
    // list at all.
    if (skillData != nullptr && skillData->type == SkillType::WAVE) hitVO.damagedTargets.emplace();
    if (waveTarget != nullptr) {
        CastFromWave = true;
        hitVO.mainTarget = waveTarget;
    }
    UpdateMarkInfo();
}

// Decides which target rules apply: the first mark with an active override whose carrier still
// exists wins, otherwise the skill's own record. Also called while attack skills are already set
// up, as marks come and go.
void SkillCastAI::UpdateMarkInfo() {
    marks = MarkSystem::Battle().GetSkillMark(caster, skillData);
    // A plain pointer to what marks holds, so the two must be renewed together or the hit would
    // point at a list already released.
    hitVO.minfo = marks.get();
    if (!marks) {
        GenTargetOverride();
        return;
    }
    for (MarkInfo* info : *marks) {
        // An empty entry ends the walk; marks behind it are not looked at.
        if (info == nullptr) break;
        if (info->data != nullptr && info->data->targetoverride.active &&
            !BaseAI::IsNothing(info->carrierUnit)) {
            tover = info->data->targetoverride;
            marked = info->carrierUnit;
            hasTover = true;
            return;
        }
    }
    // With marks present but none overriding, targets are generated only if none were settled
    // before.
    if (!hasTover) GenTargetOverride();
}

namespace {
// A mark that asks for it refreshes the owner's attack skills as it comes and goes.
[[maybe_unused]] const bool kAttackMarksWired = [] {
    // Installed while statics are initialised, through the bool's initialiser. Owners that are not
    // heroes are passed over, and either attack skill may be absent.
    MarkEffect::refreshAttackMarks = [](UnitAI& owner) {
        HeroAI* hero = owner.AsHero();
        if (hero == nullptr) return;
        for (SkillAI* attack : {hero->attackAIBase, hero->attackAIEx})
            if (attack != nullptr && !BaseAI::IsNothing(attack)) attack->UpdateMarkInfo();
    };
    return true;
}();

// A cast of its own for every CastSkill: named after the record, under the battle's
// root, gone when it completes.
[[maybe_unused]] const bool kCastSkillWired = [] {
    // The fields are filled in after AddComponent, so nothing that runs while the component is
    // being added can rely on the record or the caster.
    HeroAI::makeCast = [](const SkillData& record, HeroAI& caster, bool isSubSkill,
                          UnitAI* waveTarget) -> SkillAI* {
        Engine::GameObject* object =
            Engine::GameObject::Create(std::string(record.Name()), BattleUtility::BattleObject());
        auto* cast = object->AddComponent<SkillCastAI>();
        cast->isAttack = false;
        cast->isSubSkill = isSubSkill;
        cast->skillData = &record;
        // Makes DoSkillComplete destroy the object; a cast without this flag stays and can be
        // begun again.
        cast->autoDestroy = true;
        cast->effects = record.effects;
        cast->caster = &caster;
        cast->waveTarget = waveTarget;
        // A sub-skill never pauses the other units, even when its caster is set to do so.
        cast->pauseOthersAI = !isSubSkill && caster.pauseOthersAI;
        return cast;
    };
    return true;
}();

} // namespace

// Starts the cast at the wind-up. The caster is also kept in casterLife_, through which OnDestroy
// asks whether it still exists instead of trusting the plain pointer.
void SkillCastAI::Begin(UnitAI* on) {
    casterLife_ = caster;
    target = on;
    broken = false;
    state(SkillState::PRE);
    enabled(true);
}

void SkillCastAI::OnDestroy() {
    // Clears the caster's current skill only if it is still this cast, so a newer one is left in
    // place.
    if (UnitAI* owner = casterLife_.Get(); owner && owner->currentSkill() == this)
        owner->currentSkill(nullptr);
    SkillAI::OnDestroy();
}

// While the cast dozes cd_ stands still, so the digest takes its figures from the accessors and
// not from the array.
void SkillCastAI::AddDigest(DigestSink& sink) const {
    sink.Add(static_cast<int>(state()));
    sink.Add(skillPreCd());
    sink.Add(skillHoldCd());
    sink.Add(skillPostCd());
    sink.Add(repeatIndex);
    sink.Add(repeatCd());
}

void SkillCastAI::OnStateChange() {
    switch (state()) {
        case SkillState::PRE:
            DoSkillPre();
            break;
        case SkillState::HOLD:
            DoSkillHold();
            break;
        case SkillState::POST:
            DoSkillPost();
            break;
        case SkillState::COMPLETE:
            DoSkillComplete();
            break;
        default:
            break;
    }
}

// The countdowns are counted here only while the cast is awake; a dozing one is woken, and
// its counts settled, before anything can step it or write them.
void SkillCastAI::OnStateUpdate() {
    // Taken before the switch, so it holds the state this step started with even if the step sets
    // another.
    lastFrameState = state();
    const float step = CastStepLength();
    switch (state()) {
        case SkillState::PRE:
            // Only an attack is called off when its target dies or vanishes during the wind-up; a
            // skill goes on to its strike. The idle action is left out while the caster is casting
            // a skill, whose own action would be cut short.
            if (isAttack && (BaseAI::IsNothing(caster) || !IsLiving(caster->attackTarget()))) {
                state(SkillState::COMPLETE);
                if (!BaseAI::IsNothing(caster) && !caster->isCastingSkill)
                    View().AvatarAction(*caster, "idle");
                return;
            }
            cd_[kPre] -= step;
            // An attack's wind-up reads its caster's target as well: the caster's new target
            // wakes it, and so does a death.
            if (cd_[kPre] <= 0.0f)
                state(SkillState::HOLD);
            else
                DozeOutPhase(Bit(kPre), kPre, step);
            break;
        case SkillState::HOLD:
            // The hold time runs along with the strikes but cannot end the state while strikes
            // remain, so it may fall below zero and then ends the hold on the step after the last
            // strike.
            cd_[kHold] -= step;
            if (skillData != nullptr && repeatIndex < skillData->repeat) {
                cd_[kRepeat] -= step;
                if (cd_[kRepeat] <= 0.0f) {
                    // DoSkillHold has already counted the first strike as 1. With repeat 3 the
                    // strikes here raise the index to 2 and 3, making three in all; with repeat 0
                    // or 1 only the first one happens.
                    ++repeatIndex;
                    // Restarts from the full interval: time overshot is not carried over, and a
                    // step makes at most one strike.
                    cd_[kRepeat] = skillData->repeatCd;
                    DoOneStrike();
                }
            } else if (cd_[kHold] <= 0.0f) {
                state(SkillState::POST);
                break;
            }
            // Until the next strike, or the end of the channel once the strikes are done.
            if (skillData != nullptr && repeatIndex < skillData->repeat)
                DozeOutPhase(Bit(kHold) | Bit(kRepeat), kRepeat, step);
            else
                DozeOutPhase(Bit(kHold), kHold, step);
            break;
        case SkillState::POST:
            cd_[kPost] -= step;
            if (cd_[kPost] <= 0.0f)
                state(SkillState::COMPLETE);
            else
                DozeOutPhase(Bit(kPost), kPost, step);
            break;
        default:
            break;
    }
}

// Puts the cast to sleep until the turn on which the deciding countdown runs out. counts is the
// bit set of countdowns that run meanwhile and must include decides, or CountedCd would return the
// deciding one unchanged.
void SkillCastAI::DozeOutPhase(unsigned counts, CountdownId decides, float step) {
    // A strike of this step may have ended the cast, set a state or taken it out of the walk;
    // a stopped clock counts nothing, and its restart wakes every sleeper anyway.
    if (_isStateChanged || !(step > 0.0f) || BaseAI::IsNothing(this) || !IsActiveAndEnabled()) return;
    // The steps until the deciding count runs out, by the same subtractions as the turns. A
    // figure too large for the step to move is let wake now and then: an early wake only
    // steps the cast once and lets it doze again.
    constexpr std::uint64_t kLongestDoze = 1u << 12;
    // With 1.0 left and a step of 0.25 there are 4 steps to go, and the last figure before the end
    // is 0.25. The waking turn itself subtracts the final step and so triggers the change of
    // state.
    const CountOut<float> out = CountOutSteps(cd_[decides], step, kLongestDoze);
    const std::uint64_t steps = out.steps;
    lastCd_[decides] = out.last;
    // The others counted along, to the turn before the last.
    for (unsigned id = 0; id < kCountdowns; ++id) {
        if (id == decides || (counts & (1u << id)) == 0) continue;
        // Only steps - 1 are taken off, as the waking turn counts one more. A hold of 2.0 beside a
        // repeat of 1.0, at a step of 0.25, is stored as 1.25.
        lastCd_[id] = CountedDown(cd_[id], step, steps - 1);
    }
    counting_ = counts;
    countStep_ = step;
    countedAt_ = StepCount();
    // The step for which the figures in lastCd_ hold: counted at step 10 with 4 steps to go, that
    // is 13, and the wake is set for 14.
    lastCountedAt_ = countedAt_ + steps - 1;
    WakeAt(countedAt_ + steps);
    Doze();
}

// The figure a countdown would show had it been counted on every turn. It changes nothing, so it
// can be asked in the middle of a doze.
float SkillCastAI::CountedCd(CountdownId id) const {
    float figure = cd_[id];
    if ((counting_ & Bit(id)) == 0) return figure;
    const std::uint64_t counted = LastTurnStep();
    // The usual wake finds its figure worked out in advance; only an early wake or a question in
    // between has to count again.
    if (counted == lastCountedAt_) return lastCd_[id];
    // With 1.0 at step 10 and a step of 0.25, a last turn at step 12 gives 0.5.
    return CountedDownTo(figure, countStep_, countedAt_, counted);
}

// Writes the settled figures back before counting_ is cleared; the other way round CountedCd would
// return the stale ones and the slept time would be lost.
void SkillCastAI::OnWake() {
    for (unsigned id = 0; id < kCountdowns; ++id) cd_[id] = CountedCd(static_cast<CountdownId>(id));
    counting_ = 0;
}

// The extras come second because they are put in front of the area targets just found. The spare
// list lends its storage when hitVO has none yet.
void SkillCastAI::SearchAreas() {
    SkillAIUtil::SearchAoeTargets(*this, tover.aoeanchor, tover.aoeparam, hitVO, &spareTargets_);
    if (skillData != nullptr && skillData->useAoeExtra)
        SkillAIUtil::SearchAoeExtras(*this, skillData->extraAnchor, skillData->extraParam, hitVO);
}

// Enters the wind-up: targets first, then the pause and the visuals, then the effects, which need
// the targets in hitVO.
void SkillCastAI::DoSkillPre() {
    cd_[kPre] = skillData ? skillData->tAtkPre : 0.0f;
    if (BaseAI::IsNothing(caster)) return;
    // Found before the areas, so that the area search gets a hitVO whose main target is current.
    if (tover.search_main_pre)
        hitVO.mainTarget = SkillAIUtil::SearchMainTarget(*this, tover.mainanchor, tover.mainparam, true);
    if (tover.search_aoe_pre) SearchAreas();
    // The flag keeps the pause from being taken twice. The caster and this cast are exempt, or the
    // wind-up that must end the pause would itself stand still; pauseId is what ReleasePause
    // resumes.
    if (pauseOthersAI && !isPausedOtherAI && BattleUtility::battleSchedular != nullptr) {
        isPausedOtherAI = true;
        if (BattleVO* record = BattleUtility::battleSchedular->Record()) record->AddSkillToCount(this);
        pauseId = BattleUtility::battleSchedular->PauseAllUnits(false, {caster, this});
    }
    if (skillData != nullptr) {
        if (skillData->enlargeCaster && !isEnlargedCaster) {
            isEnlargedCaster = true;
            View().Enlarge(*caster, true);
        }
        if (pauseOthersAI && skillData->darkScreen) View().Darken(skillData->tAtkPre);
        // A skill without wind-up time shows no wind-up action.
        if (cd_[kPre] != 0.0f)
            View().AvatarAction(*caster, skillData->actionPre.empty() ? "skill1pre" : skillData->actionPre);
        const ProjectileData* projectile = skillData->projectileData;
        if (projectile != nullptr && projectile->AimFxdata != nullptr &&
            !BaseAI::IsNothing(hitVO.mainTarget)) {
            View().Aim(*this, *hitVO.mainTarget, projectile->AimFxdata);
            // Remembered so that DoSkillComplete can remove the marker if no hit ever does.
            isAiming_ = true;
        }
    }
    Play(EffectOccasion::SkillPre);
    if (IsActive()) caster->SkillPre();
}

// Enters the hold and makes the first strike at once; OnStateUpdate makes the later ones.
void SkillCastAI::DoSkillHold() {
    cd_[kHold] = skillData ? skillData->tAtkHold : 0.0f;
    // A channel lasts as long as its repeats need: a hold of 1.0 with 3 repeats of 0.5 gives 2.5.
    if (skillData != nullptr && skillData->type == SkillType::GUIDE)
        cd_[kHold] += skillData->repeatCd * static_cast<float>(skillData->repeat);
    Play(EffectOccasion::SkillHold);
    if (IsActive() && !BaseAI::IsNothing(caster)) caster->SkillHold();
    if (skillData != nullptr && !BaseAI::IsNothing(caster)) {
        if (cd_[kHold] != 0.0f && !skillData->actionHold.empty())
            View().AvatarAction(*caster, skillData->actionHold);
        if (skillData->darkScreenWithOutPause) View().Darken(skillData->tAtkHold);
    }
    // The others are paused for the wind-up only and move again before the first strike lands.
    ReleasePause();
    // Counted before the strike, so OnStateUpdate already sees one strike done.
    ++repeatIndex;
    if (skillData != nullptr && skillData->type == SkillType::GUIDE)
        DoGuide();
    else
        DoOneStrike();
}

// One strike, delivered according to the skill's type. A channel gets here only for its repeats,
// which fall to the default and make a plain hit; its first strike is DoGuide.
void SkillCastAI::DoOneStrike() {
    if (BaseAI::IsNothing(caster)) return;
    if (!isSubSkill && caster->isCastingSkill) caster->isCastingSuccess = true;
    // Searched again for each strike, so a later one can turn to another unit.
    if (tover.search_main_hit)
        hitVO.mainTarget = SkillAIUtil::SearchMainTarget(*this, tover.mainanchor, tover.mainparam, false);
    switch (skillData ? skillData->type : SkillType::INSTANT) {
        case SkillType::PROJECTILE:
            DoProjectile();
            break;
        case SkillType::WAVE:
            DoWave();
            break;
        case SkillType::SUMMON:
            DoSummon();
            break;
        case SkillType::CHAIN:
            DoChain();
            break;
        default:
            DoHit(false);
            break;
    }
}

// Only ever sets the mark: a later hit that is not a wave's leaves it, until StartRoutine makes a
// new hitVO.
void SkillCastAI::CheckWaveHit(bool waveHit) {
    if (waveHit) hitVO.castFromWave = true;
}

void SkillCastAI::TryShake() {
    // A timer of 0 stands for the default of 0.2.
    if (skillData != nullptr && skillData->shakeScreen)
        View().Shake(skillData->shakeScreenTimer == 0.0f ? 0.2f : skillData->shakeScreenTimer,
                     skillData->shakeScreenDelay);
}

// The moment of impact: the aim marker goes, the areas are searched if the hit asks for it, and
// then the effects play on whatever hitVO holds.
void SkillCastAI::DoHit(bool waveHit) {
    DeleteAimFx.Dispatch();
    View().AimGone(*this);
    isAiming_ = false;
    TryShake();
    CheckWaveHit(waveHit);
    // A channel searched its areas in DoGuide, and its repeats keep to those targets.
    if ((skillData == nullptr || skillData->type != SkillType::GUIDE) && tover.search_aoe_hit &&
        !BaseAI::IsNothing(caster))
        SearchAreas();
    Play(EffectOccasion::Hit);
    // Asked after the Hit effects have played, so damage they note in hitVO counts.
    if (hitVO.damageVO.isDamaged) Play(EffectOccasion::Damage);
}

// A split projectile goes to the whole area before its target setting is looked at. An area list
// that exists but is empty yields no projectile, while a missing one falls back to the caster's
// attack target.
std::vector<UnitAI*> SkillCastAI::ProjectileTargets(const ProjectileData* data) const {
    if (data == nullptr) {
        Core::Debugger::LogError("projectileData in ProjectileTargets is null, skillAI.name:" +
                                 GetGameObject()->Name());
        return {};
    }
    if (data->isSplit && hitVO.allTargets) return *hitVO.allTargets;
    if (data->target == EffectTarget::MainTarget && hitVO.mainTarget != nullptr) return {hitVO.mainTarget};
    if (data->target == EffectTarget::AllTargets && hitVO.allTargets) return *hitVO.allTargets;
    // May be a list holding one null, which CreateProjectileEffect skips. The caster must exist,
    // as DoProjectile has checked.
    return {caster->attackTarget()};
}

void SkillCastAI::DoProjectile() {
    if ((hitVO.mainTarget == nullptr && !hitVO.allTargets) || BaseAI::IsNothing(caster)) return;
    // A caster that follows its target sends nothing after a fallen one; with other search types
    // the projectile still flies.
    if (!IsLiving(hitVO.mainTarget) && hitVO.mainTarget != nullptr &&
        caster->searchType == SearchType::FOLLOW)
        return;
    const ProjectileData* data = skillData ? skillData->projectileData : nullptr;
    if (data == nullptr) {
        Core::Debugger::LogError("projectileData is null, skill:" + GetGameObject()->Name());
        return;
    }
    const std::vector<UnitAI*> targets = ProjectileTargets(data);
    for (std::size_t i = 0; i < targets.size(); ++i) CreateProjectileEffect(targets, i, *data);
}

void SkillCastAI::CreateProjectileEffect(const std::vector<UnitAI*>& targets, std::size_t index,
                                         const ProjectileData& data) {
    UnitAI* unit = targets[index];
    // Without a visual to carry, the unit gets no projectile: one at index 0 makes no hit.
    if (BaseAI::IsNothing(unit) || data.projectile == nullptr) return;
    Engine::GameObject* object = Engine::GameObject::Create(GetGameObject()->Name() + "_Projectile");
    object->SetParent(BattleUtility::BattleObject());
    object->SetPosition(caster->GetGameObject()->Position());
    auto* flying = object->AddComponent<Projectile>();
    // The first target's projectile is the main one, so the order of the list matters: with extras
    // searched, an extra stands in front.
    flying->isMain = index == 0;
    // A factor of 2 gives 19.6; zero or a negative factor means normal gravity.
    flying->gravity = data.gravityFactor > 0.0f ? data.gravityFactor * 9.8f : 9.8f;
    // A distance of 10 at speed 5 takes 2; without a speed the record's fixed time applies. The
    // distance is measured once, at launch.
    flying->duration =
        data.projectSpeed > 0.0f ? Distance(*unit, *caster) / data.projectSpeed : data.projectTime;
    flying->target = unit;
    flying->autoRotate = true;
    flying->curveType = data.projectType;
    flying->isAvatar = data.isAvatar;
    flying->skillAI = this;
    flying->gatherVlaue = data.gatherValue;
    flying->visual = data.projectile;
}

// Copies only the record, the effects and the caster. Targets, marks and countdowns stay behind,
// and the copy is a sub-skill, so it does not mark the caster's own cast as successful.
SkillCastAI* SkillCastAI::MakeCopyTo(Engine::GameObject& object) const {
    auto* copy = object.AddComponent<SkillCastAI>();
    copy->skillData = skillData;
    copy->effects = effects;
    copy->caster = caster;
    copy->isAttack = false;
    copy->isSubSkill = true;
    return copy;
}

// Sends out a copy of the hero as the body of the wave, with a copy of this skill on the same
// object to do its hitting.
void SkillCastAI::DoWave() {
    const WaveData* wave = skillData ? skillData->waveData : nullptr;
    if (wave == nullptr) {
        Core::Debugger::LogError(std::string(skillData ? skillData->Name() : "") + " doesn't have waveData");
        return;
    }
    HeroAI* hero = caster->AsHero();
    if (hero == nullptr) {
        Core::Debugger::LogError("WaveName = " + GetGameObject()->Name() + ": only a hero casts a wave");
        return;
    }
    hitVO.mainTarget = caster->attackTarget();
    Engine::GameObject* object = Engine::GameObject::Create(GetGameObject()->Name() + "_Wave");
    object->SetParent(BattleUtility::BattleObject());
    HeroAI* copy = hero->MakeCopyTo(*object, true, false);
    if (copy->chess != nullptr) copy->chess->state(ChessState::IDLE);
    // The wave starts at the attack target if the record says so and there is one, otherwise at
    // the caster.
    const UnitAI* origin =
        wave->target == EffectTarget::MainTarget && !BaseAI::IsNothing(caster->attackTarget())
            ? caster->attackTarget()
            : caster;
    object->SetPosition(GetTargetEffectPosition(origin, wave->waveorigin, wave->offset, wave->offsetSpace));
    Engine::Vector3 direction;
    if (wave->waveType == WaveType::Forward || BaseAI::IsNothing(caster->attackTarget())) {
        // Turns the facing from degrees into radians: 0 points along z and 90 along x.
        const float yaw = caster->GetGameObject()->LocalEulerAngles().y / 57.29578f;
        direction = {std::sin(yaw), 0.0f, std::cos(yaw)};
    } else {
        const Engine::Vector3 from = caster->GetGameObject()->Position();
        const Engine::Vector3 to = caster->attackTarget()->GetGameObject()->Position();
        const float dx = to.x - from.x;
        const float dz = to.z - from.z;
        // Height is left out, so the wave travels level: an offset of 3 in x and 4 in z gives the
        // direction 0.6, 0, 0.8. Two units on one spot have no direction, and z is taken to avoid
        // dividing by zero.
        const float length = std::sqrt(dx * dx + dz * dz);
        direction = length > 0.0f ? Engine::Vector3{dx / length, 0.0f, dz / length}
                                  : Engine::Vector3{0.0f, 0.0f, 1.0f};
    }
    copy->pushDirection = direction;
    copy->speed = wave->waveSpeed;
    // Comes after direction and speed, which the push is to go by.
    copy->Push();
    SkillCastAI* skillCopy = MakeCopyTo(*object);
    // Replaces the caster MakeCopyTo has set: the copied skill acts through the travelling hero,
    // while the wave's owner remains the real one.
    skillCopy->caster = copy;
    auto* travelling = object->AddComponent<Wave>();
    travelling->skill = skillCopy;
    travelling->waveUnit = copy;
    travelling->owner = caster;
    View().TrackedVisual(wave->wave, travelling->uniqueId, object->Position());
    summonedGO = object;
    TryShake();
}

void SkillCastAI::DoSummon() {
    const ProjectileData* data = skillData ? skillData->projectileData : nullptr;
    if (data == nullptr || data->projectile == nullptr) {
        Core::Debugger::LogError("skillData.projectileData.projectile = null");
        return;
    }
    const UnitAI* place = nullptr;
    // Picks the unit at whose place the summon appears. Only the main target is required; with no
    // attack target the object simply keeps the position it was created with.
    switch (data->projectile->target) {
        case EffectTarget::OtherTargets:
            place = hitVO.mainTarget;
            if (place == nullptr) {
                Core::Debugger::LogWarning("Can't find aoe targets");
                return;
            }
            break;
        case EffectTarget::Caster:
            place = caster;
            break;
        default:
            place = caster->attackTarget();
            break;
    }
    Engine::GameObject* object = Engine::GameObject::Create(GetGameObject()->Name() + "_Summon");
    object->SetParent(BattleUtility::BattleObject());
    if (!BaseAI::IsNothing(place)) object->SetPosition(place->GetGameObject()->Position());
    auto* summoned = object->AddComponent<Summon>();
    summoned->skill = this;
    summoned->time = data->projectTime;
    View().TrackedVisual(data->projectile, summoned->uniqueId, object->Position());
    summonedGO = object;
}

// Builds the chain from unit to nearest unit and hits all its links in one go. The area anchor
// chooses the side: the caster's own, starting with the caster, or the enemies, starting with the
// attack target.
void SkillCastAI::DoChain() {
    TryShake();
    std::vector<UnitAI*> candidates;
    UnitAI* current = nullptr;
    switch (tover.aoeanchor) {
        case AOEArchor::Caster:
        case AOEArchor::Alliances:
            candidates = SkillAIUtil::GetAliveUnits(caster->alliances);
            current = caster;
            break;
        case AOEArchor::MainTarget:
        case AOEArchor::AllTargets:
            candidates = SkillAIUtil::GetAliveUnits(caster->enemies);
            current = caster->attackTarget();
            break;
        default:
            return;
    }
    const ChainData* data = skillData ? skillData->chainData : nullptr;
    const int jumps = data ? data->jumpCount : 0;
    std::vector<UnitAI*> chain;
    // jumpCount counts links, the first unit included. With units at 0, 2, 5 and 6 on a line, a
    // start at 0 and a count of 3, the chain is 0, 2, 5. Without chain data it stays empty.
    for (int jump = 0; jump < jumps && current != nullptr; ++jump) {
        chain.push_back(current);
        // Taken out so that no unit is struck twice; a first unit that is not among the living
        // candidates changes nothing here.
        std::erase(candidates, current);
        if (candidates.empty()) break;
        UnitAI* nearest = nullptr;
        float best = 0.0f;
        for (UnitAI* candidate : candidates) {
            const float distance = Distance(*candidate, *current);
            // Strictly nearer, so of two units at the same distance the earlier in the list is
            // taken.
            if (nearest == nullptr || distance < best) {
                nearest = candidate;
                best = distance;
            }
        }
        current = nearest;
    }
    // The chain replaces the area targets of any earlier search, and the Hit effects below play on
    // it.
    hitVO.damagedTargets = chain;
    hitVO.allTargets = chain;
    std::vector<const UnitAI*> shown;
    // The caster is added only to the drawn lightning, not to the units hit.
    if (data != nullptr && data->includeCaster) shown.push_back(caster);
    shown.insert(shown.end(), chain.begin(), chain.end());
    View().ChainLightning(shown, 0.4f, data);
    Play(EffectOccasion::Hit);
}

// Starts the channel. The guide object stays in guideskill until ClearGuide removes it, at the
// latest when the cast completes with its caster present.
void SkillCastAI::DoGuide() {
    if (BaseAI::IsNothing(caster)) return;
    if (cd_[kHold] != 0.0f) View().AvatarAction(*caster, "skill1keep");
    if (skillData != nullptr && skillData->SearchMainTargetHit)
        hitVO.mainTarget =
            SkillAIUtil::SearchMainTarget(*this, skillData->mainAnchor, skillData->mainParam, false);
    TryShake();
    if (skillData != nullptr && skillData->SearchAoeTargetHit) SearchAreas();
    Engine::GameObject* object = Engine::GameObject::Create(GetGameObject()->Name() + "_Guide");
    object->SetParent(BattleUtility::BattleObject());
    guideskill = object->AddComponent<GuideSkill>();
    guideskill->caster = caster;
    // Gets its own copy of the targets, empty if no area was searched, so later changes to hitVO
    // do not reach it.
    guideskill->targets = hitVO.allTargets.value_or(std::vector<UnitAI*>{});
    if (const ChainData* chain = skillData ? skillData->chainData : nullptr) {
        guideskill->lighteningFxData = chain->chainFxData;
        guideskill->damageFxData = chain->damageFxData;
        guideskill->guideFxData = chain->guideFxData;
        guideskill->stunnedData = chain->stunnedBuff;
    }
    // Run only once caster, targets and visuals are set.
    guideskill->Run();
    Play(EffectOccasion::Hit);
}

// Enters the recovery, tells the caster and ends the channel, whose object must not outlast the
// hold.
void SkillCastAI::DoSkillPost() {
    cd_[kPost] = skillData ? skillData->tAtkPost : 0.0f;
    Play(EffectOccasion::SkillPost);
    if (BaseAI::IsNothing(caster)) return;
    if (IsActive()) {
        caster->SkillPost();
        if (!isSubSkill) caster->OriginSkillPost();
    }
    // A hurt reaction plays out before the recovery shows.
    if (cd_[kPost] != 0.0f && skillData != nullptr && View().ShownAction(*caster) != "hurt")
        View().AvatarAction(*caster, skillData->actionPost.empty() ? "skill1post" : skillData->actionPost);
    // Only the cast the caster currently counts as its own may end its casting; a sub-skill or an
    // overtaken cast leaves it alone.
    if (caster->isCastingSkill && caster->currentSkill() == this) caster->CastSkillPost(false);
    ClearGuide();
}

// Ends the cast. Listeners of OnComplete are told even when the caster is gone, but the rest needs
// the caster.
void SkillCastAI::DoSkillComplete() {
    if (BaseAI::IsNothing(caster)) {
        OnComplete.Dispatch(this);
        return;
    }
    if (IsActive()) ++caster->SkillUseTime;
    Play(EffectOccasion::SkillComplete);
    if (IsActive()) caster->SkillComplete();
    caster->isAttackCastingSkill = false;
    RestoreEnlargedCaster();
    // An attack whose target fell during its wind-up never hits: its aim marker goes with it.
    if (isAiming_) View().AimGone(*this);
    isAiming_ = false;
    OnComplete.Dispatch(this);
    ClearGuide();
    caster->OnAfterAttack.Dispatch(caster);
    repeatIndex = 0;
    if (!autoDestroy) return;
    // CastFromWave and caster are still read after this call, so it must not free the cast on the
    // spot.
    DestroyDelivery(*this);
    if (!CastFromWave) caster->SkillAICompelete();
}

// The height factor is reset in any case, the enlarged view only if this cast enlarged it. The
// caster must exist; both callers check.
void SkillCastAI::RestoreEnlargedCaster() {
    caster->heightMul = 1.0f;
    if (!isEnlargedCaster) return;
    isEnlargedCaster = false;
    View().Enlarge(*caster, false);
}

// Ends the cast from whatever state it is in. Whether it was broken is noted first, and pause,
// marker and guide are cleared before COMPLETE is set, since the phases that would have done so
// may be skipped.
void SkillCastAI::ForceComplete(bool isBreak) {
    broken = isBreak;
    if (!BaseAI::IsNothing(caster)) {
        caster->isAttackCastingSkill = false;
        RestoreEnlargedCaster();
    }
    ReleasePause();
    if (!BaseAI::IsNothing(caster) && caster->isCastingSkill && caster->currentSkill() == this)
        caster->CastSkillPost(isBreak);
    DeleteAimFx.Dispatch();
    View().AimGone(*this);
    isAiming_ = false;
    ClearGuide();
    repeatIndex = 0;
    state(SkillState::COMPLETE);
    if (!BaseAI::IsNothing(caster)) caster->OnAfterAttack.Dispatch(caster);
}

void SkillCastAI::Stun() {
    Core::Debugger::Log("Stun Complete!");
    // For an active skill this offsets the increment in DoSkillComplete, so a stunned cast does
    // not count as a use: 5 goes to 4 and back to 5.
    if (!BaseAI::IsNothing(caster)) --caster->SkillUseTime;
    ForceComplete(true);
}

// Can be called any number of times: the flag lets only the first call after a pause act. The
// hold, a forced end and the destructor all rely on that.
void SkillCastAI::ReleasePause() {
    if (!isPausedOtherAI) return;
    isPausedOtherAI = false;
    // At the end of a battle the scheduler may be gone before the cast; then there is nothing left
    // to resume.
    if (BattleUtility::battleSchedular == nullptr) return;
    if (BattleVO* record = BattleUtility::battleSchedular->Record()) record->RemoveSkillToCount(this);
    BattleUtility::battleSchedular->ResumeUnits(pauseId);
}

// Harmless without a guide or when called again, as the pointer is emptied; recovery, completion
// and a forced end each call it.
void SkillCastAI::ClearGuide() {
    if (guideskill == nullptr) return;
    guideskill->ClearList();
    DestroyDelivery(*guideskill);
    guideskill = nullptr;
}

void SkillCastAI::Play(EffectOccasion occasion) { EffectUtils::PlayEffects(occasion, effects, hitVO); }

} // namespace Vek::Module::Battle
