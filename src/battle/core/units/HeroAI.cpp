/*
 * Runs a hero's part of a battle: its step fills the energy meter and runs down the kill-reward
 * timer, its attacks, kills and wounds fill the gauge, and a full gauge lets it start a main cast.
 * A step that finds nothing left to change puts the hero to sleep, and the energy missed meanwhile
 * is worked out when it is read or the hero wakes, so code that changes the meter, the timer or
 * the growth has to wake it. A main cast passes its refusals first, then spends the gauge, becomes
 * the current skill and begins; its end settles refund and energy while it is still current.
 * Displays hang on signals and are left out in logic-only battles.
 */
#include "battle/core/units/HeroAI.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/units/BotAI.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"
#include "battle/core/world/HitVO.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "widgets/effects/Text.h"

#include <algorithm>

namespace Vek::Module::Battle {

// One slot for each avoidance group, at frame 0, so no group starts blocked.
HeroAI::HeroAI() : avoidance(static_cast<std::size_t>(AvoidanceID::Max), 0) { hero_ = this; }
HeroAI::~HeroAI() = default;

namespace {
// The shared battle words the hit, shield and kill displays show.
using Words = Effects::Text;
// Without a battle clock the step is 0 and the frame 0: timers and meter then stand still instead
// of failing.
float StepTime() { return BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f; }
int Frame() { return BattleUtility::battleTime ? BattleUtility::battleTime->timeStamp : 0; }
} // namespace

void HeroAI::OnCreate() {
    UnitAI::OnCreate();
    initBuffData_ = std::make_unique<BuffData>();
    initBuffData_->duration = 0.0f;
    initBuffData_->dontRemove = true;
    // The buff is built on a bare pointer to its data, so the data is made first; it is also
    // declared first in the class, which destroys it after the buff.
    initBuff_ = std::make_unique<Buff>(initBuffData_.get());
    initBuff = initBuff_.get();
}

void HeroAI::StartRoutine() {
    UnitAI::StartRoutine();
    if (hpBar != nullptr) hpBar->Hide();
    if (mpAura != nullptr) mpAura->Show(false);
    if (bossEffect != nullptr) bossEffect->Show(unitData != nullptr && unitData->isBoss);
    // Connected in logic-only battles too, where UpdateMpAura returns at once. The display
    // listeners below are not connected there at all.
    OnMpChange.AddListener([this](double) { UpdateMpAura(); });
    if (BattleUtility::LogicOnly) return;
    OnDie.AddListener([this](UnitAI*) { ShowDeath(); });
    OnDamage.AddListener([this](const HitVO* hit) {
        if (hit != nullptr) ShowDamage(*hit);
    });
    OnShield.AddListener([this](const HitVO* hit) {
        if (hit != nullptr) ShowShield(*hit);
    });
}

void HeroAI::DoUpdate() {
    // Dozing is decided after the whole step, so the step that finds nothing left to do has still
    // done its own work.
    if (StepHero()) DozeHero();
}

namespace {
// The longest a filling meter dozes before its hero steps once and dozes again: a meter read
// or woken counts up to as many additions.
constexpr std::uint64_t kLongestFill = 256;

// `energy` after `turns` steps that add `gain` each and clamp to `most`, each addition
// rounded as its step rounds it. A full meter stays full, so it is looked for by four steps.
double FilledBy(double energy, double gain, double most, std::uint64_t turns) {
    // The same sum and clamp as a real step. One multiplication would round differently: 0.1 added
    // ten times to 0 gives 0.9999999999999999, not 1, and a dozing hero would drift from a stepped
    // one.
    const auto add = [gain, most](double from) { return std::min(from + gain, most); };
    for (; turns >= 4 && energy != most; turns -= 4) energy = add(add(add(add(energy))));
    for (; turns > 0 && energy != most; --turns) energy = add(energy);
    return energy;
}
} // namespace

bool HeroAI::StepHero() {
    // Stepped while it dozes, by another stepper: the steps it dozed through count first.
    if (fillCounted_ != 0) OnWake();
    UnitAI::DoUpdate();
    // Read once, so the timer and the meter advance by the same time.
    const float step = StepTime();
    if (getMpTimer > 0.0f)
        getMpTimer -= step;
    else
        getMpTimer = 0.0f;
    // Asked anew in each step, since battle effects can change the growth. Without attributes the
    // growth is 0 and the meter keeps its value.
    const double grow = heroProp ? heroProp->Full(HeroPropId::EngGrow) : 0.0;
    // Kept for Filled, which repeats exactly this addition for the steps slept through.
    fillGain_ = grow * step;
    SetEnergy(heroProp ? energy_ + fillGain_ : energy_);
    // The timer may pass below 0 and is set to 0 only one step later, so a hero stays awake for
    // that step as well. With steps of 0.1, a timer at 0.15 goes to 0.05, then -0.05, then 0, and
    // only the last of these allows a doze.
    if (getMpTimer != 0.0f || _isStateChanged) return false;
    // The clock's step is never below 0, so a full meter that does not shrink stays full.
    if (energy_ == energyMax) return grow >= 0.0;
    // A filling meter dozes only when time and growth are both above 0, which is what lets its
    // additions be replayed later.
    return heroProp && grow > 0.0 && step > 0.0f && energy_ < energyMax;
}

void HeroAI::DozeHero() {
    // A full meter needs neither count nor alarm: fillCounted_ stays 0 and energy() returns the
    // stored value.
    if (energy_ != energyMax) {
        // The clock's step, a pause and every change to the meter or its growth wake the
        // hero, through its alarm or at once; a meter that fills before the alarm stays full.
        fillCounted_ = StepCount();
        // A hero that dozes in step 100 is woken by step 356 at the latest, which bounds the
        // additions Filled has to replay.
        WakeAt(fillCounted_ + kLongestFill);
    }
    Doze();
}

// Dozed in step 100 with energy 10 and a gain of 0.5, and with step 103 the last whose turn has
// passed, the meter reads 10 + 3 * 0.5 = 11.5. Nothing is stored, so reading does not disturb the
// doze.
double HeroAI::Filled() const {
    return FilledBy(energy_, fillGain_, energyMax, LastTurnStep() - fillCounted_);
}

void HeroAI::OnWake() {
    // 0 means no fill is being counted, so a second call adds nothing twice.
    if (fillCounted_ == 0) return;
    // Worked out before the count is cleared, because Filled measures from it.
    energy_ = Filled();
    fillCounted_ = 0;
}

void HeroAI::energy(double value) {
    // Ends the count first; otherwise the new value would be taken as the energy at the start of
    // the doze and the slept steps added on top. A hero dozing on a full meter is not woken here,
    // so a caller that lowers the meter wakes it itself.
    if (fillCounted_ != 0) Wake();
    energy_ = value;
}

void HeroAI::PlusProp(int id, double value) {
    if (!heroProp) return;
    // The growth is asked before and after, not told by the id: a full value may be worked
    // out of other attributes.
    const double grew = heroProp->Full(HeroPropId::EngGrow);
    // Heroes woken after this settle their slept steps with the gain saved in their last step, so
    // a new growth counts from their next step on and not backwards.
    heroProp->Plus(id, value);
    if (heroProp->Full(HeroPropId::EngGrow) == grew) return;
    // Copies share their origin's set, so the change may be any hero's: it is rare, and
    // every hero is woken to read its growth again.
    for (BaseAI* unit : AllUnits)
        if (UnitAI* asUnit = unit->AsUnit(); asUnit != nullptr)
            if (HeroAI* hero = asUnit->AsHero(); hero != nullptr) hero->Wake();
}

double HeroAI::GetGaugeAddPer() const { return heroProp ? heroProp->Stored(HeroPropId::GaugeAddPer) : 0.0; }

double HeroAI::ChangeGauge(double delta) {
    // A copy keeps no gauge of its own. The whole change goes to its origin, whose lock, factor
    // and listeners apply.
    if (summonBy != nullptr) return summonBy->ChangeGauge(delta);
    if (delta == 0.0 || isMpLocked) return 0.0;
    // Only gains are scaled; a cost such as the -mpMax of a cast is taken as it is.
    if (delta > 0.0) {
        const double least =
            std::max(gaugeFloor / 100.0, heroProp ? heroProp->Stored(HeroPropId::GaugeMinSpeed) : 0.0);
        // A gain of 30 with an added share of 0.2 and a floor of 50 gets the factor max(1.2, 0.5)
        // and becomes 36. The floor matters when the share is negative: -0.7 would give 0.3, so
        // 0.5 is used.
        delta *= std::max(GetGaugeAddPer() + 1.0, least);
    }
    // The clamp needs mpMax to be 0 or more. The listeners and the caller get the scaled change,
    // not the part that fitted: at 90 of 100 a gain of 36 ends at 100 and reports 36.
    mp(std::clamp(mp() + delta, 0.0, mpMax));
    OnMpChange.Dispatch(delta);
    // Raised by each change that leaves the gauge full, also when it was full before.
    if (mp() >= mpMax) OnMpFilled.Dispatch(this);
    return delta;
}

void HeroAI::OnDamageGetMp(const DamageVO& figure) {
    if (!figure.giveMp) return;
    // Damage of a fifth of the maximum HP gives 0.2 * 50 = 10 gauge before scaling. With no
    // maximum HP the share is 0 and ChangeGauge drops it.
    const double share = hpMax > 0.0 ? figure.value / hpMax : 0.0;
    ChangeGauge(static_cast<float>(share) * 50.0f);
}

void HeroAI::KillGetMp(UnitAI*) {
    if (isRelief) return;
    if (isPvP && getMpTimer > 0.0f) return;
    // Started in all battles, though only PvP refuses a kill by it.
    getMpTimer = mpTimer;
    // A dozing hero would not count the timer down.
    Wake();
    ChangeGauge(30.0);
    if (BattleUtility::LogicOnly) return;
    Engine::Vector3 at = GetGameObject()->Position();
    at.y += height;
    BattleUtility::PlayTextEffect(Words::Of(Words::KillReward), true, at,
                                  unitData ? std::string(unitData->Name()) : "", side);
}

void HeroAI::AddEnerge(double value) { SetEnergy(energy() + value); }

void HeroAI::SetEnergy(double value) {
    if (fillCounted_ != 0) Wake();
    energy_ = std::min(value, energyMax);
    // Anything below the maximum needs steps again to fill. A hero dozing on a full meter has no
    // count, so the first check alone would let it sleep on.
    if (energy_ != energyMax) Wake();
}

void HeroAI::Avoid(int id, float dura) {
    if (id < 0 || static_cast<std::size_t>(id) >= avoidance.size()) return;
    // The part of a frame is cut off: at frame 100 a duration of 2.5 default steps stores 102, so
    // CheckAvoid refuses at 101 and allows at 102. A later call replaces the stored frame even
    // when it is the nearer one.
    avoidance[static_cast<std::size_t>(id)] = Frame() + static_cast<int>(dura / BattleTime::defaultTime);
}

bool HeroAI::CheckAvoid(int id) const {
    // Ids without a slot are never blocked, matching Avoid, which ignores them.
    if (id < 0) return true;
    if (static_cast<std::size_t>(id) >= avoidance.size()) return true;
    return Frame() >= avoidance[static_cast<std::size_t>(id)];
}

void HeroAI::ResetAttackCdMax() {
    // Taken before the maximum changes, so a running cool-down keeps its share of the way. With a
    // record maximum of 2 and a speed of 125 the new maximum is 1.6, and an attack with 1 of 2
    // left goes on with 0.8.
    const double fraction = attackCdMax > 0.0 ? attackCd() / attackCdMax : 0.0;
    const double speed = heroProp ? heroProp->Full(HeroPropId::AtkSpeed) : 0.0;
    // Written as a negation so that a NaN speed is refused too.
    if (!(speed > 0.0)) {
        Core::Debugger::LogWarning("HeroAI " + std::to_string(heroId) + ": attack speed " +
                                   std::to_string(speed) + " keeps the attack cool-down at " +
                                   std::to_string(attackCdMax));
        return;
    }
    const double recordMax = unitData ? unitData->attackCdMax : 0.0;
    attackCdMax = recordMax / (speed / 100.0);
    if (attackCd() > 0.0) attackCd(fraction * attackCdMax);
}

bool HeroAI::Attack(UnitAI* target) {
    if (attackCd() > 0.0 || (attackAIBase != nullptr && attackAIBase->IsRunning()) ||
        (attackAIEx != nullptr && attackAIEx->IsRunning()))
        return false;
    // The basic attack's component is made at the first attack and reused. Until then
    // AddEffectEntries and RemoveEffectEntries find none and skip attack entries.
    if (attackAIBase == nullptr) {
        attackAIBase = GetGameObject()->AddComponent<SkillAI>();
        attackAIBase->caster = this;
        attackAIBase->skillData = unitData ? unitData->attackData : nullptr;
    }
    // The attack's gauge comes first, so what hears the attack finds it gained.
    if (!InEffectState(static_cast<int>(StateEffectType::ImmuneAttackMP)))
        ChangeGauge(mpAddAtk + (unitData ? unitData->mpAtk : 0.0f));
    ++attackTotal;
    if (isAwake) {
        ++attackCountEx;
        ++attackAllTotalEx;
    }
    attackAI = attackAIBase;
    // The trigger is used up only when there is an extra attack to start; otherwise it stays set
    // and the basic one runs.
    if (isTriggerAttackEx && attackAIEx != nullptr) {
        isTriggerAttackEx = false;
        attackAI = attackAIEx;
        // Cleared after the increment above, so the extra attack itself does not count towards the
        // next one.
        attackCountEx = 0.0f;
        damageCount = 0;
    }
    attackAI->Begin(target);
    attackCd(attackCdMax);
    resetForward();
    // Raised last: listeners find the attack begun and the cool-down already restarted.
    OnAttack.Dispatch(this);
    return true;
}

namespace {
void Append(std::vector<EffectData*>& list, EffectData* effect) { list.push_back(effect); }
void Take(std::vector<EffectData*>& list, const EffectData* effect) {
    // Takes out one occurrence, so an effect that two entries added stays once when one of them is
    // removed.
    auto found = std::find(list.begin(), list.end(), effect);
    if (found != list.end()) list.erase(found);
}
} // namespace

void HeroAI::AddEffectEntries(const std::vector<EffectEntry*>* entries) {
    if (entries == nullptr) return;
    for (const EffectEntry* entry : *entries) {
        if (entry == nullptr) continue;
        EffectData* effect = entry->effectData;
        switch (entry->effectTarget) {
            case EntryTarget::Buff:
                if (initBuff != nullptr && effect != nullptr) Append(initBuff->effects, effect);
                break;
            case EntryTarget::Attack:
                if (attackAIBase != nullptr && effect != nullptr) Append(attackAIBase->effects, effect);
                break;
            case EntryTarget::Skill: {
                // Created with the first skill entry; while it is empty, CastSkill has nothing to
                // append.
                if (!extraSkillEffects) extraSkillEffects.emplace();
                // A caster effect is changed by its casts, so each hero casts its own copy.
                if (auto* caster = dynamic_cast<const CasterEffectData*>(effect)) {
                    auto copy = caster->Clone();
                    effect = copy.get();
                    // The list holds bare pointers, so clones_ owns the copy for as long as the
                    // hero lives.
                    clones_.push_back(std::move(copy));
                }
                extraSkillEffects->push_back(effect);
                break;
            }
            case EntryTarget::AttackEx:
                if (attackAIEx != nullptr && effect != nullptr) Append(attackAIEx->effects, effect);
                break;
        }
    }
}

void HeroAI::RemoveEffectEntries(const std::vector<EffectEntry*>* entries) {
    if (entries == nullptr) return;
    for (const EffectEntry* entry : *entries) {
        if (entry == nullptr) continue;
        const EffectData* effect = entry->effectData;
        switch (entry->effectTarget) {
            case EntryTarget::Buff:
                if (initBuff != nullptr) Take(initBuff->effects, effect);
                break;
            case EntryTarget::Attack:
                if (attackAIBase != nullptr) Take(attackAIBase->effects, effect);
                break;
            case EntryTarget::Skill:
                if (extraSkillEffects) Take(*extraSkillEffects, effect);
                break;
            case EntryTarget::AttackEx:
                if (attackAIEx != nullptr) Take(attackAIEx->effects, effect);
                break;
        }
    }
}

void HeroAI::AddDigest(DigestSink& sink) const {
    UnitAI::AddDigest(sink);
    // Read through the getter, so a dozing hero gives the same digest as one that was stepped.
    sink.Add(energy());
    // The flags share one number, a bit each: locked and about to strike with the extra attack
    // gives 1 + 4 = 5.
    sink.Add((isMpLocked ? 1 : 0) | (isAwake ? 2 : 0) | (isTriggerAttackEx ? 4 : 0));
    // The records are keyed by address, so their times go in sorted, not in map order.
    std::vector<int> castTimes;
    for (const auto& entry : lastCastTime) castTimes.push_back(entry.second);
    std::sort(castTimes.begin(), castTimes.end());
    // The count goes in before the times, so lists of different length stay distinct.
    sink.Add(static_cast<int>(castTimes.size()));
    for (int time : castTimes) sink.Add(time);
}

void HeroAI::InitializeInitBuff() {
    if (initBuff != nullptr) initBuff->Start(this, this);
}

void HeroAI::SetInitializeInitBuff() {
    if (buffContainer == nullptr || initBuff == nullptr || buffContainer->Contains(initBuff)) return;
    InitializeInitBuff();
}

void HeroAI::OnSkillSucc(bool isBreak) {
    // The cast that ends is still the unit's current one.
    const SkillAI* ending = currentSkill();
    const SkillData* current = ending != nullptr && !BaseAI::IsNothing(ending) ? ending->skillData : nullptr;
    const bool violet =
        unitData != nullptr && unitData->skillViolet != nullptr && current == unitData->skillViolet;
    // A cast that counts as ended well adds the energy per cast, unless it was the violet one,
    // which spent the meter. A refunded violet cast gets the full meter back; a refunded ordinary
    // cast changes nothing.
    if (!isBreak && !violet && heroProp)
        SetEnergy(energy() + heroProp->Full(HeroPropId::EngCast));
    else if (isBreak && violet)
        energy(energyMax);
    if (hasMpAura) UpdateMpAura();
}

bool HeroAI::IsCasting() const {
    const SkillAI* cast = currentSkill();
    return cast != nullptr && !BaseAI::IsNothing(cast) && cast->IsRunning();
}

const SkillData* HeroAI::ChooseActiveSkill(const HeroData& record, bool violet, bool fullEnergy, bool legend,
                                           bool skillExUnlocked, bool red, int upstepLevel) {
    // The first match wins, and a missing record falls through to the next choice. A red hero at
    // step level 11 still gets the plain skill, at 12 the red one.
    if (violet && record.skillViolet != nullptr && fullEnergy) return record.skillViolet;
    if (legend && record.skillDataEx != nullptr && skillExUnlocked && !red) return record.skillDataEx;
    if (record.skillDataRed != nullptr && red && upstepLevel > 11) return record.skillDataRed;
    return record.skillData;
}

bool HeroAI::JudgePvPMp(bool isBreak, bool castingSuccess, bool targetIsLord, bool pvp, const SkillAI* cast) {
    if (!isBreak || castingSuccess || targetIsLord) return false;
    // Relies on the order of the SkillState values: the states before HOLD are the wind-up.
    return pvp && cast != nullptr && !BaseAI::IsNothing(cast) && cast->lastFrameState < SkillState::HOLD;
}

void HeroAI::CastSkillPost(bool isBreak) {
    const bool targetIsLord = !BaseAI::IsNothing(attackTarget()) && attackTarget()->IsMaster();
    const bool refund = JudgePvPMp(isBreak, isCastingSuccess, targetIsLord, isPvP, currentSkill());
    if (refund) {
        OnBreakAction.Dispatch(this);
        // Set directly, so neither the gauge lock nor the gain factor touches the refund.
        mp(mpMax);
    }
    // Passes on the refund, not the break: a broken cast that is not refunded, such as any outside
    // PvP, settles its energy like a completed one.
    OnSkillSucc(refund);
    // A cast broken before it struck shows a 0 over the caster, but not in PvP or against a lord.
    if (isBreak && !isCastingSuccess && !BaseAI::IsNothing(attackTarget()) && !targetIsLord && !isPvP) {
        Engine::Vector3 at = GetGameObject()->Position();
        at.y += height;
        BattleUtility::PlayItemTextEffect("0", BattleTextChannel::BreakText, at,
                                          unitData != nullptr ? std::string(unitData->Name()) : "", side);
    }
    // The base part comes last, after the steps here that read the current skill and the success
    // flag.
    UnitAI::CastSkillPost(isBreak);
}

bool HeroAI::AcceptMainCast(const SkillData& record, int masterSkillIndex) {
    const IBattleWorld* world = BattleUtility::battleSchedular;
    if (world != nullptr && !world->IsBattling()) return false;
    const bool replaying = world != nullptr && world->IsReplay();
    // A replay repeats casts already decided, so it skips the state and gauge checks.
    if (!replaying && (state() != UnitState::COMBAT || mp() < mpMax)) return false;
    // Both signals go out before the gauge is spent and the flags are set, so listeners still see
    // the unit as it was before the cast.
    OnSkillCastExt.Dispatch(this, masterSkillIndex);
    OnSkillCast.Dispatch();
    if (isCastingSkill) Core::Debugger::LogError("Casting skill overlap " + GetGameObject()->Name());
    isCastingSkill = true;
    isAttackCastingSkill = true;
    isCastingSuccess = false;
    // Goes through ChangeGauge, so the listeners hear it, a copy spends its origin's gauge and a
    // locked gauge is left as it is. A replayed cast short of a full gauge ends at 0 by the clamp.
    ChangeGauge(-mpMax);
    if (unitData != nullptr && &record == unitData->skillViolet) {
        energy(0.0);
        // The setter wakes only a hero whose fill is being counted. One dozing on its full meter
        // would sleep on and never refill.
        Wake();
    }
    // Stops a basic attack in progress, so it does not strike during the cast.
    if (attackAI != nullptr && attackAI->state() != SkillState::IDLE) attackAI->state(SkillState::IDLE);
    if (state() != UnitState::COMBAT) Combat();
    // The caster turns the way its side faces.
    if (legion != nullptr) GetGameObject()->SetLocalEulerAngles(legion->GetGameObject()->LocalEulerAngles());
    return true;
}

SkillAI* HeroAI::CastDefaultSkill() {
    if (unitData == nullptr) return nullptr;
    // A hero without a meter has a maximum of 0, and 0 >= 0 would count as full, so the maximum is
    // checked first.
    const bool fullEnergy = energyMax > 0.0 && energy() >= energyMax;
    const SkillData* record =
        ChooseActiveSkill(*unitData, isViolet, fullEnergy, isLegend, isSkillEx, isRedHero, upstepLevel);
    SkillAI* cast = CastSkill(record, false, 0, false, false, nullptr);
    // After CastSkill, because the aura also shows while the new cast runs.
    if (cast != nullptr) UpdateMpAura();
    return cast;
}

SkillAI* HeroAI::MakeLeastCast(const SkillData& record, HeroAI& caster, bool, UnitAI*) {
    Engine::GameObject* object =
        Engine::GameObject::Create(std::string(record.Name()), BattleUtility::BattleObject());
    auto* cast = object->AddComponent<SkillAI>();
    cast->isAttack = false;
    cast->skillData = &record;
    // The cast gets a list of its own, since CastSkill appends effects that must not reach the
    // record.
    cast->effects = record.effects;
    cast->caster = &caster;
    return cast;
}

SkillAI* HeroAI::CastSkill(const SkillData* record, bool isSubSkill, int masterSkillIndex,
                           bool isLibrarySkill, bool isProxyCaster, UnitAI* target) {
    if (record == nullptr || makeCast == nullptr) return nullptr;
    if (BattleUtility::battleSchedular != nullptr && !BattleUtility::battleSchedular->IsBattling())
        return nullptr;
    if (!isProxyCaster && IsSilenced()) return nullptr;
    // The last refusal before the cast is made, since accepting already spends the gauge and
    // raises the signals.
    if (!isSubSkill && !AcceptMainCast(*record, masterSkillIndex)) return nullptr;
    SkillAI* cast = makeCast(*record, *this, isSubSkill, isSubSkill ? target : nullptr);
    if (cast == nullptr) return nullptr;
    if (const MasterAI* lord = AsMaster(); lord != nullptr && !isLibrarySkill)
        if (FxData* model = lord->ModelOf(*record)) cast->effects.push_back(model);
    if (!isSubSkill) {
        // Made current before Begin, so what the cast sets off at its start already finds it as
        // the unit's current skill. Sub-skills leave the running main cast in place.
        currentSkill(cast);
        CountMainCast(*cast);
        if (extraSkillEffects)
            cast->effects.insert(cast->effects.end(), extraSkillEffects->begin(), extraSkillEffects->end());
    }
    // A main cast aims at the unit's attack target and ignores the one passed in; only a sub-skill
    // uses that. The effects are complete by now.
    cast->Begin(isSubSkill ? target : attackTarget());
    return cast;
}

Core::Hook<void(Engine::GameObject&, bool, bool)> HeroAI::pauseVisuals{"HeroAI.pauseVisuals"};

void HeroAI::Pause() {
    UnitAI::Pause();
    if (hpBar != nullptr) hpBar->paused = true;
    if (BattleUtility::LogicOnly || !pauseVisuals) return;
    pauseVisuals(*GetGameObject(), true, !BotAI::InCinema());
}

void HeroAI::Resume() {
    UnitAI::Resume();
    // Follows the unit's state after the resume, so the bar stays held if the unit is still
    // paused.
    if (hpBar != nullptr) hpBar->paused = isPaused();
    if (!BattleUtility::LogicOnly && pauseVisuals) pauseVisuals(*GetGameObject(), false, false);
}

void HeroAI::GetPaused(std::vector<BaseAI*>& list, bool force) {
    // Without force the unit's own check decides whether it is held. Resuming has no such check
    // and lists the unit each time.
    if (force || PauseCheck()) list.push_back(this);
}
void HeroAI::GetResumed(std::vector<BaseAI*>& list) { list.push_back(this); }

void HeroAI::UpdateMpAura() {
    if (BattleUtility::LogicOnly || !hasMpAura || mpAura == nullptr) return;
    // A cast empties the gauge at its start, so the running cast is what keeps the aura lit until
    // it ends.
    mpAura->Show((mp() >= mpMax || IsCasting()) && state() != UnitState::DIE);
}

void HeroAI::ShowDeath() {
    if (hpBar != nullptr) hpBar->Hide();
    if (hasMpAura && mpAura != nullptr) mpAura->Show(false);
    // A relief hero's arrival visual goes with it.
    if (Engine::GameObject* relief = reliefFx.Get()) Engine::GameObject::Destroy(relief);
    reliefFx = nullptr;
    if (bossEffect != nullptr) bossEffect->Show(false);
    FlyGoods();
}

void HeroAI::FlyGoods() {
    Engine::Vector3 at = GetGameObject()->Position();
    at.y += unitData ? unitData->height : 0.0f;
    const std::string name = unitData ? std::string(unitData->Name()) : std::string();
    // Prizes show on the enemy's side of the screen whatever side the hero fought on.
    if (lootSilver != 0)
        BattleUtility::PlayItemTextEffect(std::to_string(lootSilver), BattleTextChannel::PrizesText, at, name,
                                          1);
    if (!loots.empty()) BattleUtility::FlyGoods(loots, at);
}

namespace {
// Goes up one level, from a copy to the hero it was made from. Other units, and null, come back
// unchanged.
UnitAI* Origin(UnitAI* unit) {
    auto* hero = (unit != nullptr ? unit->AsHero() : nullptr);
    return hero != nullptr && hero->summonBy != nullptr ? hero->summonBy : unit;
}
} // namespace

void HeroAI::UpPopText(const std::string& valueStr, bool overCaster, const HitVO& hitVO,
                       BattleTextChannel channel) {
    UnitAI* over = overCaster && hitVO.caster != nullptr ? Origin(hitVO.caster) : this;
    // Only the position can be the caster's; the height, name and side passed on are this unit's.
    Engine::Vector3 at = over->GetGameObject()->Position();
    at.y += unitData ? unitData->height : 0.0f;
    BattleUtility::PlayItemTextEffect(valueStr, channel, at, unitData ? std::string(unitData->Name()) : "",
                                      side);
}

void HeroAI::ShowDamage(const HitVO& hit) {
    if (hit.isCrit) UpPopText(Words::Of(Words::Crit), true, hit, BattleTextChannel::CritText);
    if (hit.isDodge) UpPopText(Words::Of(Words::Dodge), false, hit, BattleTextChannel::DodgeText);
    if (hit.isParry) UpPopText(Words::Of(Words::Block), false, hit, BattleTextChannel::ParryText);
    // The words above show for a killing blow too; the damage number and the bar are for a unit
    // still alive.
    if (!IsAlive()) {
        if (hpBar != nullptr) hpBar->Hide();
        return;
    }
    if (hit.damage == 0.0) return;
    Engine::Vector3 at = GetGameObject()->Position();
    at.y += unitData ? unitData->height : 0.0f;
    BattleUtility::PlayBloodNumber(hit, at, side, unitData ? std::string(unitData->Name()) : "");
    if (hpBar != nullptr) hpBar->SetHp(hp, hpMax);
}

void HeroAI::ShowShield(const HitVO& hit) {
    // Shows only for a hit that let no damage through; one with damage left gets its number from
    // ShowDamage.
    if (hit.damage != 0.0) return;
    Engine::Vector3 at = GetGameObject()->Position();
    at.y += unitData ? unitData->height : 0.0f;
    BattleUtility::PlayTextEffect(Words::Of(Words::Absorb), false, at,
                                  unitData ? std::string(unitData->Name()) : "", side);
}

HeroAI* HeroAI::MakeCopyTo(Engine::GameObject& go, bool bChess, bool bOccupyNode) {
    auto* copy = go.AddComponent<HeroAI>();
    copy->enemies = enemies;
    copy->alliances = alliances;
    copy->master = master;
    copy->attackTarget(attackTarget());
    copy->board = board;
    // Attributes are shared, not copied, so a PlusProp on the copy or on its origin changes both.
    copy->heroProp = heroProp;
    copy->heroType = heroType;
    copy->unitData = unitData;
    // The same container: what the copy's strikes read of buffs is its origin's.
    copy->buffContainer = buffContainer;
    copy->heroId = heroId;
    copy->hpMax = hpMax;
    // HP is taken as it stands now; the two values then change separately.
    copy->hp = hp;
    copy->side = side;
    // Sends the copy's gauge changes and its caster texts back to this unit.
    copy->summonBy = this;
    copy->searchType = bChess ? SearchType::CHESSBOARD : SearchType::RADAR;
    if (bChess && board != nullptr) {
        auto* piece = go.AddComponent<Chess>();
        piece->unitAI(copy);
        // The piece gets its unit and its occupy flag before it joins the board, so the board
        // receives it complete.
        piece->isOccupyNode(bOccupyNode);
        if (chess != nullptr) piece->transform.rotation = chess->transform.rotation;
        board->AddChess(piece);
        copy->chess = piece;
    }
    return copy;
}

} // namespace Vek::Module::Battle
