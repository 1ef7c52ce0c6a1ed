/*
 * Dispatches effect records for a strike. PlayEffects picks the records of an occasion, and
 * PlayEffect gathers each record's targets and takes every one through the trigger test, mark
 * replacement, random choice and start. EffectStart finds the routine in a table indexed by kind,
 * and the routine repacks the hit and the unit into the parameters its effect expects. Starting an
 * effect can lead back into PlayEffects through buffs, so target lists are held per play.
 * Triggers, random choices and random target picks draw random numbers, which makes the order of
 * steps part of the battle's result.
 */
#include "battle/ai/effects/EffectUtils.h"

#include "battle/ai/effects/BattleTextPopEffect.h"
#include "battle/ai/effects/CasterEffect.h"
#include "battle/ai/effects/CinemaEffect.h"
#include "battle/ai/effects/CoreEffects.h"
#include "battle/ai/effects/DamageEffect.h"
#include "battle/ai/effects/FxEffect.h"
#include "battle/ai/effects/GaugeEffects.h"
#include "battle/ai/effects/HealEffects.h"
#include "battle/ai/effects/Marks.h"
#include "battle/ai/effects/ModifierEffects.h"
#include "battle/ai/effects/ReliefEffect.h"
#include "battle/ai/effects/StandingEffects.h"
#include "battle/ai/effects/StateEffects.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/BuffStack.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "core/Debugger.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>

namespace Vek::Module::Battle {

namespace {

// Kinds numbered below Base have a slot in the start table; EffectStart uses the same limit before
// indexing.
constexpr int kStartedKinds = static_cast<int>(EffectKind::Base);

// The kinds whose cast cool-down the strike's caster keeps.
constexpr std::array casterExistList{
    EffectKind::Fx,
    EffectKind::Legend,
    EffectKind::SoulChain,
    EffectKind::HurtEx,
    EffectKind::MasterMpChange,
    EffectKind::DamagePreMod,
    EffectKind::BattleTextPop,
    EffectKind::Damage,
    EffectKind::DamageMod,
    EffectKind::Heal,
    EffectKind::CasterEffect,
    EffectKind::Shield,
    EffectKind::HealShield,
    EffectKind::PropertyEffect,
    EffectKind::Purge,
    EffectKind::Unyielding,
    EffectKind::StateEffect,
    EffectKind::Relief,
    EffectKind::Revive,
    EffectKind::Activate,
    EffectKind::Mark,
    EffectKind::FactorEffect,
};

// Parameters that hold a HeroAI get null when the strike's caster is missing or is not a hero.
HeroAI* HeroOrNull(UnitAI* unit) { return unit != nullptr ? unit->AsHero() : nullptr; }

// A non-null pointer may still refer to a unit that is gone, so both tests are needed before a
// unit is used.
bool IsPresent(const UnitAI* unit) { return unit != nullptr && !BaseAI::IsNothing(unit); }

// The factor stays 0 unless a mark on the unit changes it, and DamageEffect then uses the record's
// own. With a mark, the number of stacks selects the factor.
void DamageStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse& mark) {
    DamageParam param;
    param.hitVO = &hit;
    param.caster = HeroOrNull(hit.caster);
    param.target = unit.AsHero();
    // mark.med is null when no mark applies; dynamic_cast passes null through, so that case needs
    // no test of its own.
    if (const auto* modify = dynamic_cast<const ModifyDamageData*>(mark.med); modify && mark.info)
        param.factor = modify->factorRepl.GetValue(mark.info->stacks);
    DamageEffect(static_cast<const DamageData&>(repl)).Start(param);
}

DamageParam DamageParamOf(HitVO& hit, UnitAI& unit) {
    DamageParam param;
    param.hitVO = &hit;
    param.caster = HeroOrNull(hit.caster);
    param.target = unit.AsHero();
    return param;
}

// Built around the buff the hit carries and not the hit itself, which is why HealShieldStart
// passes the hit as a separate argument.
ShieldParam ShieldParamOf(HitVO& hit, UnitAI& unit) {
    ShieldParam param;
    param.buff = hit.carryBuff;
    param.caster = HeroOrNull(hit.caster);
    param.target = unit.AsHero();
    return param;
}

// With targetMustBeCaster the unit becomes both caster and target, and the strike's caster is left
// out. CheckCastCD makes the same choice for buff records, so the two have to agree on who the
// caster is.
BuffParam BuffParamOf(HitVO& hit, UnitAI& unit, bool targetMustBeCaster, const MarkUse& mark) {
    BuffParam param;
    param.caster = targetMustBeCaster ? &unit : hit.caster;
    param.target = &unit;
    param.hitVO = &hit;
    param.minfo = mark.info;
    // The duration is overridden only by a ModifyBuffData modifier; otherwise the parameter keeps
    // its default.
    if (const auto* modify = dynamic_cast<const ModifyBuffData*>(mark.med); modify && mark.info)
        param.duration = modify->durationRepl.GetValue(mark.info->stacks);
    return param;
}

void BuffStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse& mark) {
    const auto& record = static_cast<const BuffData&>(repl);
    Buff::Lay(record, BuffParamOf(hit, unit, record.targetMustBeCaster, mark));
}

// A stack takes no mark: neither the strike's mark nor a mark's duration reaches it.
void BuffStackStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    const auto& record = static_cast<const BuffStackData&>(repl);
    BuffStack::Lay(record, BuffParamOf(hit, unit, record.targetMustBeCaster, {}));
}

void HealStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    HealEffect(static_cast<const HealData&>(repl)).Start(DamageParamOf(hit, unit));
}

void ShieldStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    // Units that are not heroes are passed over silently; the same guard stands in the other
    // routines that launch on heroes only.
    if (unit.AsHero() == nullptr) return;
    ShieldEffect::Launch(static_cast<const ShieldData&>(repl), ShieldParamOf(hit, unit));
}

void HealShieldStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    if (unit.AsHero() == nullptr) return;
    HealShieldEffect::Launch(static_cast<const HealShieldData&>(repl), ShieldParamOf(hit, unit), hit);
}

void PropertyStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    PropertyEffectParam param;
    param.hitVO = &hit;
    param.target = unit.AsHero();
    param.caster = HeroOrNull(hit.caster);
    PropertyEffect::Launch(static_cast<const PropertyEffectData&>(repl), param);
}

void PurgeStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    PurgeEffect::Start(static_cast<const PurgeDate&>(repl), DamageParamOf(hit, unit));
}

void ReviveStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    ReviveEffect::Start(static_cast<const ReviveData&>(repl), DamageParamOf(hit, unit));
}

void StateStart(EffectOccasion occasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    StateEffectParam param;
    // True for BuffFirstAdd alone. PlayEffects brings the same record back at BuffLastRemove, and
    // the flag is then false, so one state record serves both ends of a buff's life.
    param.bAddOrRemove = occasion == EffectOccasion::BuffFirstAdd;
    param.caster = hit.caster;
    param.hitVO = &hit;
    param.target = &unit;
    StateEffect::Start(static_cast<const StateEffectData&>(repl), param);
}

void SoulChainStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    if (unit.AsHero() == nullptr) return;
    SoulChainEffect::Launch(static_cast<const SoulChainData&>(repl), ShieldParamOf(hit, unit));
}

void UnyieldingStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    if (unit.AsHero() == nullptr) return;
    UnyieldingParam param;
    param.hitVO = &hit;
    param.buff = hit.carryBuff;
    param.caster = HeroOrNull(hit.caster);
    param.target = unit.AsHero();
    UnyieldingEffect::Launch(static_cast<const UnyieldingData&>(repl), param);
}

void HurtExStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    if (unit.AsHero() == nullptr) return;
    HurtExEffect::Launch(static_cast<const HurtExData&>(repl), ShieldParamOf(hit, unit));
}

void FactorEffectStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    if (unit.AsHero() == nullptr) return;
    FactorEffect::Launch(static_cast<const FactorEffectData&>(repl), ShieldParamOf(hit, unit));
}

// A record aimed at all targets gets here once for each of them. With four targets, the three that
// are not the victim return at once and the figure is modified a single time.
void DamageModStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    // Only the unit the figure is being delivered to.
    if (!hit.hasDamageVO || hit.damageVO.victim != &unit) return;
    DamageModEffect::Start(static_cast<const DamageModData&>(repl), DamageParamOf(hit, unit));
}

// Unlike DamageModStart, this neither needs a damage record nor compares the unit with a victim.
void DamagePreModStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    DamagePreModEffect::Start(static_cast<const DamagePreModData&>(repl), DamageParamOf(hit, unit));
}

void FxStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    FxEffect visual(static_cast<const FxData&>(repl));
    // The caster is not part of FxParam, so it has to be set on the effect before Start.
    visual.caster = HeroOrNull(hit.caster);
    visual.Start(FxParam(&unit));
}

void MasterFxStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    // Only a master may cast this kind. The test comes before AsMaster, and the message allows for
    // a null caster.
    if (hit.caster == nullptr || !hit.caster->IsMaster()) {
        Core::Debugger::LogError("Caster " +
                                 std::string(hit.caster ? hit.caster->GetGameObject()->Name() : "null") +
                                 " of effect " + std::string(repl.Name()) + " is not MasterAI");
        return;
    }
    MasterFxParam param;
    param.target = &unit;
    param.master = hit.caster->AsMaster();
    MasterFxEffect(static_cast<const FxData&>(repl)).Start(param);
}

void MarkStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    MarkParam param;
    param.buff = hit.carryBuff;
    param.markTarget = &unit;
    param.markOwner = hit.caster;
    MarkEffect::Launch(static_cast<const MarkData&>(repl), param);
}

// The unit is not used: the cinema belongs to the caster's legion. The routine still runs once per
// target that passes the trigger.
void CinemaStart(EffectOccasion occasion, HitVO& hit, const EffectData& repl, UnitAI&, const MarkUse&) {
    const auto& record = static_cast<const CinemaEffectData&>(repl);
    // A record waiting for a death plays at no other death meanwhile.
    if (occasion == EffectOccasion::Die && CinemaEffect::IsDelayPending(record)) return;
    CinemaEffectParam param;
    param.casterLegion = hit.caster != nullptr ? hit.caster->legion : nullptr;
    param.hitVO = &hit;
    param.occasion = occasion;
    CinemaEffect::Play(record, param);
}

// Works from the caster alone; the target decides only whether, and how many times, it runs.
void ReliefStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI&, const MarkUse&) {
    ReliefParam param;
    param.caster = HeroOrNull(hit.caster);
    ReliefEffect::Start(static_cast<const ReliefData&>(repl), param);
}

void CasterStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    CasterEffect::Start(static_cast<const CasterEffectData&>(repl), DamageParamOf(hit, unit));
}

void LockGauseStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI&, const MarkUse&) {
    LockGauseParam param;
    // Without a caster the legion is null.
    param.casterLegion = hit.caster != nullptr ? hit.caster->legion : nullptr;
    LockGauseEffect::Start(static_cast<const LockGauseEffectData&>(repl), param);
}

// Either hero may arrive as null, when the caster or the unit is not a hero.
void MasterMpChangeStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    MasterMpChangeEffect::Start(static_cast<const MasterMpChangeData&>(repl), HeroOrNull(hit.caster),
                                unit.AsHero());
}

void LegendStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    LegendEffect::Launch(static_cast<const LegendData&>(repl), DamageParamOf(hit, unit));
}

void BattleTextPopStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI&, const MarkUse&) {
    BattleTextPopEffect::Start(static_cast<const BattleTextPopData&>(repl), HeroOrNull(hit.caster));
}

void TextEffectStart(EffectOccasion, HitVO&, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    TextEffect::Start(static_cast<const TextEffectData&>(repl), FxParam(&unit));
}

void ActivateStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    ActivateParam param;
    param.target = &unit;
    param.caster = hit.caster;
    ActivateEffect::Start(static_cast<const ActivateData&>(repl), param);
}

void AntiHealStart(EffectOccasion, HitVO& hit, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    if (unit.AsHero() == nullptr) return;
    AntiHealEffect::Launch(static_cast<const AntiHealData&>(repl), ShieldParamOf(hit, unit));
}

void AttackExStart(EffectOccasion, HitVO&, const EffectData& repl, UnitAI& unit, const MarkUse&) {
    AttackExEffect::Start(static_cast<const AttackExData&>(repl), FxParam(&unit));
}

using StartRoutine = void (*)(EffectOccasion, HitVO&, const EffectData&, UnitAI&, const MarkUse&);

// The start routine of each dispatched kind; a kind without one (a record the dispatch
// never starts) reports the missing routine.
constexpr std::array<StartRoutine, kStartedKinds> effectStart = [] {
    // Slots start as null, and EffectStart reports a null slot. A new kind needs a value below
    // Base and a line here; since the table is built at compile time, an index outside it does not
    // compile.
    std::array<StartRoutine, kStartedKinds> t{};
    t[static_cast<int>(EffectKind::Damage)] = DamageStart;
    t[static_cast<int>(EffectKind::Fx)] = FxStart;
    t[static_cast<int>(EffectKind::MasterFx)] = MasterFxStart;
    t[static_cast<int>(EffectKind::TextEffect)] = TextEffectStart;
    t[static_cast<int>(EffectKind::Buff)] = BuffStart;
    t[static_cast<int>(EffectKind::BuffStack)] = BuffStackStart;
    t[static_cast<int>(EffectKind::Heal)] = HealStart;
    t[static_cast<int>(EffectKind::Shield)] = ShieldStart;
    t[static_cast<int>(EffectKind::HealShield)] = HealShieldStart;
    t[static_cast<int>(EffectKind::PropertyEffect)] = PropertyStart;
    t[static_cast<int>(EffectKind::Purge)] = PurgeStart;
    t[static_cast<int>(EffectKind::Revive)] = ReviveStart;
    t[static_cast<int>(EffectKind::StateEffect)] = StateStart;
    t[static_cast<int>(EffectKind::SoulChain)] = SoulChainStart;
    t[static_cast<int>(EffectKind::Unyielding)] = UnyieldingStart;
    t[static_cast<int>(EffectKind::HurtEx)] = HurtExStart;
    t[static_cast<int>(EffectKind::FactorEffect)] = FactorEffectStart;
    t[static_cast<int>(EffectKind::DamageMod)] = DamageModStart;
    t[static_cast<int>(EffectKind::DamagePreMod)] = DamagePreModStart;
    t[static_cast<int>(EffectKind::Mark)] = MarkStart;
    t[static_cast<int>(EffectKind::CasterEffect)] = CasterStart;
    t[static_cast<int>(EffectKind::CinemaEffect)] = CinemaStart;
    t[static_cast<int>(EffectKind::Relief)] = ReliefStart;
    t[static_cast<int>(EffectKind::LockGause)] = LockGauseStart;
    t[static_cast<int>(EffectKind::MasterMpChange)] = MasterMpChangeStart;
    t[static_cast<int>(EffectKind::Legend)] = LegendStart;
    t[static_cast<int>(EffectKind::Activate)] = ActivateStart;
    t[static_cast<int>(EffectKind::AntiHeal)] = AntiHealStart;
    t[static_cast<int>(EffectKind::AttackEx)] = AttackExStart;
    t[static_cast<int>(EffectKind::BattleTextPop)] = BattleTextPopStart;
    return t;
}();

// A list that is present but empty yields no targets; only an absent list falls back to the main
// target. That one may be null, which PlayEffect reports and skips.
void AddAll(std::vector<UnitAI*>& out, const HitVO& hit) {
    if (hit.allTargets)
        out.insert(out.end(), hit.allTargets->begin(), hit.allTargets->end());
    else
        out.push_back(hit.mainTarget);
}

// A play's list of targets. A play may start others before it has walked its own list (a
// buff it lays plays its records), so each play has a list of its own; a finished play's
// list is kept, emptied, for the next, which then finds storage ready.
struct BorrowedTargets {
    BorrowedTargets() {
        if (spare.empty()) return;
        // The storage is moved out before the empty shell is popped, so no other play can borrow
        // the same list.
        units = std::move(spare.back());
        spare.pop_back();
    }
    ~BorrowedTargets() {
        // clear() drops the units but keeps the capacity, which is the point of returning the
        // list.
        units.clear();
        spare.push_back(std::move(units));
    }
    // A copy would hand back a second list on destruction, so copying is ruled out.
    BorrowedTargets(const BorrowedTargets&) = delete;
    BorrowedTargets& operator=(const BorrowedTargets&) = delete;

    std::vector<UnitAI*> units;
    // One pool for all plays, used without a lock, so plays have to stay on one thread. It grows
    // to the deepest nesting reached: a play that starts another, which starts a third, leaves
    // three lists.
    static inline std::vector<std::vector<UnitAI*>> spare;
};

// Only the two visual kinds are FxData, so the kind is tested before the cast. Such a record needs
// a unit merely to find its troop, and GetEffectTargets may therefore put another member in its
// place.
bool IsTroopCentred(const EffectData& effect) {
    if (effect.kind() != EffectKind::Fx && effect.kind() != EffectKind::MasterFx) return false;
    const EffectPosition position = static_cast<const FxData&>(effect).position;
    return position == EffectPosition::TroopCenter || position == EffectPosition::TroopCenterAlive;
}

// Buffs sit below the dispatch: it hands them its play routine and the visual effect that
// shows their group's record.
[[maybe_unused]] const bool kBuffsWired = [] {
    // The bool exists so that this lambda runs during static initialisation. From then on a buff
    // can play its records through the pointer, which is how PlayEffects comes to be entered again
    // while an outer play is still running.
    BuffListener::playEffects = &EffectUtils::PlayEffects;
    BuffContainer::startFx = [](const FxData& fx, UnitAI& unit) { return FxEffect::Play(&fx, unit); };
    return true;
}();

} // namespace

// CheckCastCD asks this after handling buffs itself. A kind left off the list has no cool-down at
// all, even if its trigger sets one.
bool EffectUtils::IsCasterExist(EffectKind kind) {
    return std::find(casterExistList.begin(), casterExistList.end(), kind) != casterExistList.end();
}

// The result says that some record belonged to the occasion. It does not say that a trigger passed
// or that an effect started.
bool EffectUtils::PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& effects, HitVO& hit) {
    bool played = false;
    for (const EffectData* effect : effects) {
        if (effect == nullptr) {
            Core::Debugger::Log("Null effectData");
            continue;
        }
        // Presentation records are not skipped headless: their triggers, draws and
        // cool-downs are battle logic; only their showing is the presenter's.
        const bool belongs =
            effect->occasion == occasion ||
            (occasion == EffectOccasion::BuffLastRemove && effect->occasion == EffectOccasion::BuffFirstAdd);
        // At BuffLastRemove the BuffFirstAdd records belong too, so that what they laid can be
        // lifted. Their triggers are tested again at that point.
        if (!belongs) continue;
        played = true;
        PlayEffect(occasion, *effect, hit);
    }
    return played;
}

// Each target goes through the steps separately, so one record may pass its trigger on one unit,
// fail on the next, and draw different random choices for two units.
void EffectUtils::PlayEffect(EffectOccasion occasion, const EffectData& effect, HitVO& hit) {
    BorrowedTargets targets;
    // The list is filled before the first effect starts, so a later change to the hit's targets
    // does not affect this play.
    GetEffectTargets(effect, hit, targets.units);
    for (UnitAI* unit : targets.units) {
        // Tested on every turn of the loop because an effect started for an earlier unit may have
        // removed this one.
        if (!IsPresent(unit)) {
            Core::Debugger::LogWarning("target is null or destroied ! " + std::string(effect.Name()));
            continue;
        }
        // The trigger comes before the random choice, so a unit that fails takes no draw from
        // SelectRandomEffect.
        if (!CheckTrigger(occasion, effect, hit, unit)) continue;
        const EffectData* repl = nullptr;
        const MarkUse mark = HandleMarkReplace(effect, hit, *unit, repl);
        // The replacement may itself be a random record, so the choice follows the mark. Only the
        // original record's trigger and cool-down count; those of the replacement or the chosen
        // record are not consulted. The choice goes one level deep.
        if (repl != nullptr) repl = SelectRandomEffect(*repl);
        if (repl == nullptr) {
            Core::Debugger::LogError("A mark's replacement or a random choice of " +
                                     std::string(effect.Name()) + " has no effect");
            continue;
        }
        EffectStart(occasion, hit, *repl, *unit, mark);
    }
}

// Appends to the list and may append null, for example for a missing main target or master.
// PlayEffect logs and skips those, so any other caller must test each entry.
void EffectUtils::GetEffectTargets(const EffectData& effect, const HitVO& hit, std::vector<UnitAI*>& out) {
    const bool troopCentred = IsTroopCentred(effect);
    UnitAI* caster = hit.caster;
    switch (effect.target) {
        case EffectTarget::Caster: {
            HeroAI* hero = HeroOrNull(caster);
            // A summoned hero passes the effect on to its summoner; CasterOrSummon below keeps the
            // summoned hero itself.
            out.push_back(hero != nullptr && hero->summonBy != nullptr ? hero->summonBy : caster);
            break;
        }
        case EffectTarget::MainTarget:
            // When the main target is gone, a troop-centred visual uses the first enemy, since any
            // member leads to the troop. Other records still get the main target, present or not.
            if (!troopCentred || IsPresent(hit.mainTarget))
                out.push_back(hit.mainTarget);
            else if (caster != nullptr && !caster->enemies.empty())
                out.push_back(caster->enemies.front());
            break;
        case EffectTarget::AllTargets:
            AddAll(out, hit);
            break;
        case EffectTarget::OtherTargets:
            if (hit.allTargets) {
                // The search starts where this call began to append, so entries already in the
                // list are left alone. With targets A, B, C and main target B, A and C are added.
                // Without a list of targets nothing is added.
                const std::size_t from = out.size();
                out.insert(out.end(), hit.allTargets->begin(), hit.allTargets->end());
                auto found =
                    std::find(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), hit.mainTarget);
                if (found != out.end()) out.erase(found);
            }
            break;
        case EffectTarget::Master:
            // A troop-centred visual takes the first ally instead of the master, and adds nothing
            // if there is none.
            if (!troopCentred)
                out.push_back(caster != nullptr ? caster->master : nullptr);
            else if (caster != nullptr && !caster->alliances.empty())
                out.push_back(caster->alliances.front());
            break;
        case EffectTarget::EffectOwner:
            out.push_back(hit.owner);
            break;
        case EffectTarget::CasterOrSummon:
            out.push_back(caster);
            break;
        case EffectTarget::Victim:
            // A missing victim adds nothing, so unlike a null main target it causes no warning.
            if (hit.hasDamageVO && hit.damageVO.victim != nullptr) out.push_back(hit.damageVO.victim);
            break;
        case EffectTarget::BuffCarrier:
            if (hit.buffCarrier != nullptr) out.push_back(hit.buffCarrier);
            break;
        default:
            break;
    }
}

// A weighted choice; the weights need not add up to 1 or 100. With 30, 50 and 20 and a draw of
// 0.6, the mark is 60: the running sum is 30, then 80, so the second is taken. The strict
// comparison means an entry of weight 0 is never taken.
const EffectData* EffectUtils::SelectRandomEffect(const EffectData& effect) {
    if (effect.kind() != EffectKind::RandomEffect) return &effect;
    const auto& choices = static_cast<const RandomEffectData&>(effect).effectPercent;
    // An empty record returns itself without a draw; the random kind has no start routine, so
    // EffectStart reports it.
    if (choices.empty()) return &effect;
    float sum = 0.0f;
    for (const auto& choice : choices) sum += choice.percent;
    const float r = BattleUtility::RandomDouble();
    float running = 0.0f;
    for (const auto& choice : choices) {
        running += choice.percent;
        if (sum * r < running) return choice.effect;
    }
    // Reached when no running sum exceeds the mark, as when all weights are 0. The record itself
    // is returned, with the same outcome as for an empty list.
    return &effect;
}

// Finds the strike's mark on this unit and what it does to the record. A replacement changes repl;
// modifiers of damage or duration leave repl alone and travel in the result, where DamageStart and
// BuffParamOf read them.
MarkUse EffectUtils::HandleMarkReplace(const EffectData& effect, const HitVO& hit, const UnitAI& unit,
                                       const EffectData*& repl) {
    repl = &effect;
    if (hit.minfo == nullptr) return {};
    for (MarkInfo* info : *hit.minfo) {
        // A null entry ends the search; marks after it are not looked at.
        if (info == nullptr) break;
        if (info->carrierUnitID != unit.uniqueId) continue;
        // The modifier is sought by the original record's address, so a copy of the record would
        // not match.
        const ModifyEffectData* med = info->SeekModifier(&effect);
        // The replacement may be null, which PlayEffect reports before anything starts.
        if (const auto* replace = dynamic_cast<const ReplaceEffectData*>(med)) repl = replace->replacement;
        // The first mark on the unit decides, even if it has no modifier for this record; med is
        // then null and the record plays unchanged while the mark still reaches the routine.
        return {info, med};
    }
    return {};
}

void EffectUtils::EffectStart(EffectOccasion occasion, HitVO& hit, const EffectData& repl, UnitAI& unit,
                              const MarkUse& mark) {
    // Both limits are checked before the cast to size_t, so a kind outside the table ends in the
    // error below and not in a read past its end.
    const int kind = static_cast<int>(repl.kind());
    StartRoutine routine =
        kind >= 0 && kind < kStartedKinds ? effectStart[static_cast<std::size_t>(kind)] : nullptr;
    if (routine == nullptr) {
        Core::Debugger::LogError("EffectStart doesn't ContainsKey " + std::string(repl.TypeName()) +
                                 " effectName: " + std::string(repl.Name()));
        return;
    }
    routine(occasion, hit, repl, unit, mark);
}

// Removes random units until aoeparam are left, so the survivors keep their order. With five
// living units and aoeparam 3, there are two draws, the first among five and the second among
// four.
std::vector<UnitAI*> EffectUtils::GetRandomUnits(const std::vector<UnitAI*>& allUnits, int aoeparam,
                                                 const UnitAI* main) {
    std::vector<UnitAI*> kept;
    if (allUnits.empty()) return kept;
    for (UnitAI* unit : allUnits)
        if (IsPresent(unit) && unit->IsAlive() && !(IsPresent(main) && unit == main)) kept.push_back(unit);
    // With no more units than wanted, all are returned and no random number is drawn.
    if (aoeparam >= static_cast<int>(kept.size())) return kept;
    const int removals = static_cast<int>(kept.size()) - aoeparam;
    for (int i = 0; i < removals; ++i) {
        const int index = BattleUtility::RandomRange(0, static_cast<int>(kept.size()));
        // Moves on with each draw, so the index counts the removals made here.
        if (BattleUtility::battleTime) ++BattleUtility::battleTime->randomIndex;
        kept.erase(kept.begin() + index);
    }
    // Asked first so that the line is not built when nobody would log it.
    if (Traces()) {
        std::string line = "select  targets  ";
        for (const UnitAI* unit : kept) line += "    " + unit->GetGameObject()->Name();
        DevTools::DebugBattle::Log(line);
    }
    return kept;
}

// Passes no main unit, so the strike's main target may be among those picked.
void EffectUtils::EnemeyRandom(const UnitAI& caster, int aoeParam, std::vector<UnitAI*>& into) {
    // The pick is made in full before it is appended, so `into` may even be the enemies.
    const std::vector<UnitAI*> picked = GetRandomUnits(caster.enemies, aoeParam, nullptr);
    into.insert(into.end(), picked.begin(), picked.end());
}

// Only allTargets is replaced; the main target stays as it was and need not be in the new list. If
// the caster is gone the hit is left untouched.
void EffectUtils::ReSearchAoeTargets(const UnitAI* caster, AOEArchor, const AOEData*, int aoeParam,
                                     HitVO& hit) {
    if (!IsPresent(caster)) return;
    std::vector<UnitAI*> targets;
    EnemeyRandom(*caster, aoeParam, targets);
    hit.allTargets = std::move(targets);
}

// Callers test this before composing text, as GetRandomUnits does.
bool EffectUtils::Traces() {
    return DevTools::DebugBattle::ComposesLog(Engine::Application::IsDevelopmentBuild());
}

// Does not ask Traces() itself, so the text is composed on every call. The empty hit is built once
// and serves as a placeholder for the formatter, which takes one.
void EffectUtils::Trace(const UnitAI* caster, const UnitAI* target, const std::string& operation) {
    static const HitVO kNoHit;
    DevTools::DebugBattle::Log(BattleString::BattleLogicVauleString(caster, target, kNoHit, operation));
}

} // namespace Vek::Module::Battle
