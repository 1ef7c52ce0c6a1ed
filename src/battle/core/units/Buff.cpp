/*
 * Lays buffs on units, runs their periods in battle time and flags them for removal when they are
 * spent. A buff is laid either by Lay, which builds the object only after the container has
 * admitted the record, or by Start, which hands over an object that already exists. Both check the
 * target, draw the weighted choice, take the parameters, go to the container and then settle the
 * credited source. BuffAdd binds the buff to its unit and must run before its countdown, since it
 * sets the period and the repeat count. Endings only raise a flag here, and the container does the
 * taking off.
 */
#include "battle/core/units/Buff.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/StateEffectTypeExtension.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::Battle {

namespace {

// Key of the hero property that GetBuffDuration reads as the share taken off a control effect's
// time.
constexpr int kUncontrolRate = 81;

void WarnCarriesNone(const UnitAI& on) {
    Core::Debugger::LogWarning("A buff laid on " + std::string(on.GetGameObject()->Name()) +
                               ", which carries no buffs, is dropped");
}

} // namespace

// A refusal leaves the open window as it is, so repeated attempts do not prolong it. A null unit
// passes like any unit that is no hero.
bool CheckEffectAvoidance(const EffectData& data, UnitAI* unit) {
    HeroAI* hero = unit != nullptr ? unit->AsHero() : nullptr;
    if (hero == nullptr || data.avoidId == AvoidanceID::None) return true;
    const int id = static_cast<int>(data.avoidId);
    if (!hero->CheckAvoid(id)) return false;
    hero->Avoid(id, data.avoidTime);
    return true;
}

Engine::ListenerId BuffStepSignal::AddListener(Listener listener) {
    WakeContainer();
    return Signal::AddListener(std::move(listener));
}

Engine::ListenerId BuffStepSignal::AddOnce(Listener listener) {
    WakeContainer();
    return Signal::AddOnce(std::move(listener));
}

Engine::ListenerId BuffStepSignal::AddErasedListener(ErasedListener listener) {
    WakeContainer();
    return Signal::AddErasedListener(std::move(listener));
}

// The buff has no container until BuffAdd sets it, so a listener added earlier wakes nothing.
void BuffStepSignal::WakeContainer() const {
    if (owner_.container != nullptr) owner_.container->Wake();
}

Buff::Buff(const BuffData* record)
    : recordDuration_(record != nullptr ? record->duration : 0.0f), buffData(record), buffuid(++idpool) {
    if (record != nullptr) effects = record->effects;
}

Buff::Buff(const BuffData& record, int uid, int drawn)
    : recordDuration_(record.duration), buffData(&record), buffuid(uid) {
    effects.reserve(record.effects.size() + (drawn >= 0 ? 1 : 0));
    effects.assign(record.effects.begin(), record.effects.end());
    if (drawn >= 0) effects.push_back(record.effectPercent[static_cast<std::size_t>(drawn)].effect);
}

// The target check and the draw come before admission, so a buff the container refuses has still
// opened the avoidance window and used up its random draw. The buff keeps a pointer to the record,
// which must outlive it.
Buff* Buff::Lay(const BuffData& record, const BuffParam& param) {
    // The serial number is taken whether the buff is laid or not.
    const int uid = ++idpool;
    UnitAI* on = param.target;
    if (!Reaches(&record, on)) return nullptr;
    const int drawn = DrawChoice(record);
    if (on->buffContainer == nullptr) {
        WarnCarriesNone(*on);
        return nullptr;
    }
    BuffContainer& container = *on->buffContainer;
    BuffContainer::BuffGroup* group = container.Admit(record, record.uid);
    if (group == nullptr) return nullptr;
    std::unique_ptr<Buff> buff(new Buff(record, uid, drawn));
    // The plain pointer stays usable after Adopt takes over the owning one.
    Buff* laid = buff.get();
    laid->Take(param);
    container.Enter(*laid, *group);
    laid->CreditSource(param);
    container.Adopt(std::move(buff));
    return laid;
}

void Buff::Start(UnitAI* by, UnitAI* on) {
    BuffParam start;
    start.caster = by;
    start.target = on;
    Start(start);
}

// Not a pure question: the avoidance check may open a window. It comes last so that a missing,
// dead or invulnerable target opens none.
bool Buff::Reaches(const BuffData* record, UnitAI* on) {
    if (on == nullptr || on->isInvulnerable || !on->IsAlive()) return false;
    return record == nullptr || CheckEffectAvoidance(*record, on);
}

// Weights count relative to their sum and need not add up to 1 or 100. With weights 20, 30 and 50
// and a draw of 0.4 the threshold is 40: the running sum passes it at 50, so index 1 is chosen.
// The comparison is strict, so an entry of weight 0 is never picked, and weights that are all 0
// give -1.
int Buff::DrawChoice(const BuffData& record) {
    if (record.effectPercent.empty()) return -1;
    float sum = 0.0f;
    for (const auto& choice : record.effectPercent) sum += choice.percent;
    const float r = BattleUtility::RandomDouble();
    float running = 0.0f;
    for (std::size_t i = 0; i < record.effectPercent.size(); ++i) {
        running += record.effectPercent[i].percent;
        if (running > sum * r) return static_cast<int>(i);
    }
    return -1;
}

void Buff::Start(const BuffParam& start) {
    UnitAI* on = start.target;
    if (!Reaches(buffData, on)) return;
    if (buffData != nullptr)
        if (const int drawn = DrawChoice(*buffData); drawn >= 0)
            effects.push_back(buffData->effectPercent[static_cast<std::size_t>(drawn)].effect);
    Take(start);
    if (on->buffContainer != nullptr)
        on->buffContainer->AddBuff(this);
    else
        WarnCarriesNone(*on);
    CreditSource(start);
}

void Buff::Take(const BuffParam& start) {
    param = start;
    caster = start.caster;
    gourpId = buffData != nullptr ? buffData->uid : 0;
}

// Credit passes along a chain of buffs: one laid by another buff's hit inherits that buff's
// source, or its hero caster when it has none. Otherwise the hit's caster is credited.
void Buff::CreditSource(const BuffParam& start) {
    if (start.hitVO != nullptr && start.hitVO->carryBuff != nullptr) {
        Buff* carrier = start.hitVO->carryBuff;
        source = carrier->source != nullptr ? carrier->source : carrier->Caster();
    } else if (start.hitVO != nullptr) {
        source = start.hitVO->caster;
    }
    // Also reached when the hit or the carrying buff yields nobody.
    if (source == nullptr) source = start.caster;
}

void Buff::BuffAdd(BuffContainer& by) {
    container = &by;
    repeat = buffData != nullptr ? buffData->repeat : 0;
    target = by.unitAI;
    // Needs the target set above, because the reduction is read from the target's properties.
    cd = GetBuffDuration(Duration());
    MakeHitVO(*target, param.minfo);
    // Gathered from the finished list: the drawn choice must already be in it to be subscribed.
    OccasionSet heard;
    heard.Add(effects);
    Subscribe(*target, heard);
    hitVO.caster = param.caster != nullptr ? param.caster->GetRootSummoner() : nullptr;
    hitVO.mainTarget = target;
    hitVO.hitBuff = this;
    hitVO.carryBuff = this;
    // Most buffs have no record of these two occasions, and a play that finds none does
    // nothing (a null record counts for every occasion, so its log stays). `heard` holds the
    // occasions of the list as it is now; only a played record could change the list, so it
    // still holds for the second play when the first played nothing.
    const bool addMayPlay = heard.Has(EffectOccasion::BuffAdd);
    if (addMayPlay) PlayOwn(EffectOccasion::BuffAdd);
    // The count starts at 0 for the first application and is raised afterwards.
    hitVO.buffApplyCount = applied++;
    if (addMayPlay || heard.Has(EffectOccasion::BuffApply)) PlayOwn(EffectOccasion::BuffApply);
    OnAdd.Dispatch();
    OnApply.Dispatch();
    if (target != nullptr) target->BuffAdded(hitVO);
}

// The first state effect in the list decides alone. If it is a control effect, a hero with a rate
// of 0.25 bears 8 seconds as 6; any other state effect leaves the time whole.
double Buff::GetBuffDuration(double duration) const {
    const HeroAI* hero = target != nullptr ? target->AsHero() : nullptr;
    if (hero == nullptr || !hero->heroProp) return duration;
    for (const EffectData* effect : effects) {
        if (effect == nullptr || effect->kind() != EffectKind::StateEffect) continue;
        if (!StateEffectTypeExtension::IsLogicControl(static_cast<const StateEffectData*>(effect)->stateType))
            return duration;
        // The cap at 1 keeps the result from going below 0; at 1 the period is 0 and the first
        // countdown ends it.
        const double rate = hero->heroProp->Full(kUncontrolRate);
        return duration * (1.0 - std::min(1.0, rate));
    }
    return duration;
}

// A record without a duration wins over the parameter, so a lasting buff cannot be given a period
// and this agrees with Timed.
float Buff::Duration() const {
    if (recordDuration_ == 0.0f) return 0.0f;
    return param.duration != 0.0f ? param.duration : recordDuration_;
}

HeroAI* Buff::Caster() const { return param.caster != nullptr ? param.caster->AsHero() : nullptr; }

// The visual effect is registered under the group's id, and LastRemove releases it by the same id,
// so the group's buffs share it.
void Buff::FirstAdd() {
    PlayOwn(EffectOccasion::BuffFirstAdd);
    if (container != nullptr && buffData != nullptr && buffData->fxbuff != nullptr)
        container->RegFx(gourpId, buffData->fxbuff);
    OnFirstAdd.Dispatch();
}

void Buff::LastRemove() {
    PlayOwn(EffectOccasion::BuffLastRemove);
    if (container != nullptr && buffData != nullptr && buffData->fxbuff != nullptr)
        container->UnRegFx(gourpId);
    OnLastRemove.Dispatch();
}

void Buff::CountDown() {
    OnUpdate.Dispatch();
    cd -= BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0;
    if (cd > 0.0) return;
    // BuffAdd has already applied the buff once, so a repeat of 3 gives at most three
    // applications: two more here, then the end. A repeat of 0 or 1 ends after the first period.
    --repeat;
    if (repeat > 0 && trigger_status()) {
        cd = Duration();
        OnApply.Dispatch();
        hitVO.buffApplyCount = applied++;
        PlayOwn(EffectOccasion::BuffApply);
        return;
    }
    SetToRemove(true);
}

void Buff::BuffRemove() {
    if (target != nullptr) target->BuffRemoved(hitVO);
    // Unsubscribed before the removal records play, so battle events they cause do not reach a
    // buff that is leaving.
    Unsubscribe();
    PlayOwn(EffectOccasion::BuffRemove);
    OnRemove.Dispatch();
}

void Buff::Remove() {
    if (removed) {
        Core::Debugger::LogWarning("Remove of a buff already removed (buff " + std::to_string(buffuid) + ")");
        return;
    }
    SetToRemove(true);
}

void Buff::SetToRemove(bool on) {
    toRemove_ = on;
    if (on && container != nullptr) container->RemovalFlagged();
}

void Buff::trigger_add(TriggerTypeBattle type) {
    if (buffData == nullptr || type != buffData->trigger_type) return;
    ++triggerattack;
    if (!trigger_status()) SetToRemove(true);
}

// The length of the value list is the limit, not its contents: with three entries two counted
// events pass and the third ends the buff.
bool Buff::trigger_status() const {
    if (buffData == nullptr || buffData->trigger_type == TriggerTypeBattle::None) return true;
    if (buffData->trigger_value.empty()) return true;
    return triggerattack < static_cast<int>(buffData->trigger_value.size());
}

// The hit may be in use by another buff's play, so its carrier fields are lent to this buff and
// put back afterwards. While they are set, a buff laid with this hit finds its source through
// CreditSource.
bool Buff::PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit) {
    Buff* carried = hit.carryBuff;
    UnitAI* carrier = hit.buffCarrier;
    hit.carryBuff = this;
    hit.buffCarrier = target;
    const bool played = Play(occasion, records, hit);
    hit.carryBuff = carried;
    hit.buffCarrier = carrier;
    return played;
}

} // namespace Vek::Module::Battle
