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

constexpr int kUncontrolRate = 81;

} // namespace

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

void BuffStepSignal::WakeContainer() const {
    if (owner_.container != nullptr) owner_.container->Wake();
}

Buff::Buff(const BuffData* record)
    : recordDuration_(record != nullptr ? record->duration : 0.0f), buffData(record), buffuid(++idpool) {
    if (record != nullptr) effects = record->effects;
}

Buff::Buff(const BuffData& record, ListAtAdmission)
    : recordDuration_(record.duration), buffData(&record), buffuid(++idpool), listPending_(true) {}

Buff* Buff::Lay(const BuffData& record, const BuffParam& param) {
    // Laid buffs are often refused (their group full, their count spent): the buff takes its
    // record's list only once admitted.
    std::unique_ptr<Buff> buff(new Buff(record, ListAtAdmission{}));
    buff->Start(param);
    if (!buff->admitted_ || buff->container == nullptr) return nullptr;
    Buff* laid = buff.get();
    laid->container->Adopt(std::move(buff));
    return laid;
}

void Buff::Start(UnitAI* by, UnitAI* on) {
    BuffParam start;
    start.caster = by;
    start.target = on;
    Start(start);
}

void Buff::Start(const BuffParam& start) {
    UnitAI* on = start.target;
    if (on == nullptr || on->isInvulnerable || !on->IsAlive()) return;
    if (buffData != nullptr && !CheckEffectAvoidance(*buffData, on)) return;
    if (buffData != nullptr && !buffData->effectPercent.empty()) {
        float sum = 0.0f;
        for (const auto& choice : buffData->effectPercent) sum += choice.percent;
        const float r = BattleUtility::RandomDouble();
        float running = 0.0f;
        for (std::size_t i = 0; i < buffData->effectPercent.size(); ++i) {
            running += buffData->effectPercent[i].percent;
            if (running > sum * r) {
                if (listPending_)
                    drawn_ = static_cast<int>(i);
                else
                    effects.push_back(buffData->effectPercent[i].effect);
                break;
            }
        }
    }
    param = start;
    caster = start.caster;
    gourpId = buffData != nullptr ? buffData->uid : 0;
    if (on->buffContainer != nullptr)
        admitted_ = on->buffContainer->AddBuff(this);
    else
        Core::Debugger::LogWarning("A buff laid on " + std::string(on->GetGameObject()->Name()) +
                                   ", which carries no buffs, is dropped");
    if (start.hitVO != nullptr && start.hitVO->carryBuff != nullptr) {
        Buff* carrier = start.hitVO->carryBuff;
        source = carrier->source != nullptr ? carrier->source : carrier->Caster();
    } else if (start.hitVO != nullptr) {
        source = start.hitVO->caster;
    }
    if (source == nullptr) source = start.caster;
}

void Buff::TakeList() {
    listPending_ = false;
    const std::vector<EffectData*>& own = buffData->effects;
    effects.reserve(own.size() + (drawn_ >= 0 ? 1 : 0));
    effects.assign(own.begin(), own.end());
    if (drawn_ >= 0) effects.push_back(buffData->effectPercent[static_cast<std::size_t>(drawn_)].effect);
}

void Buff::BuffAdd(BuffContainer& by) {
    if (listPending_) TakeList();
    container = &by;
    repeat = buffData != nullptr ? buffData->repeat : 0;
    target = by.unitAI;
    cd = GetBuffDuration(Duration());
    MakeHitVO(*target, param.minfo);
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
    hitVO.buffApplyCount = applied++;
    if (addMayPlay || heard.Has(EffectOccasion::BuffApply)) PlayOwn(EffectOccasion::BuffApply);
    OnAdd.Dispatch();
    OnApply.Dispatch();
    if (target != nullptr) target->BuffAdded(hitVO);
}

double Buff::GetBuffDuration(double duration) const {
    const HeroAI* hero = target != nullptr ? target->AsHero() : nullptr;
    if (hero == nullptr || !hero->heroProp) return duration;
    for (const EffectData* effect : effects) {
        if (effect == nullptr || effect->kind() != EffectKind::StateEffect) continue;
        if (!StateEffectTypeExtension::IsLogicControl(static_cast<const StateEffectData*>(effect)->stateType))
            return duration;
        const double rate = hero->heroProp->Full(kUncontrolRate);
        return duration * (1.0 - std::min(1.0, rate));
    }
    return duration;
}

float Buff::Duration() const {
    if (recordDuration_ == 0.0f) return 0.0f;
    return param.duration != 0.0f ? param.duration : recordDuration_;
}

HeroAI* Buff::Caster() const { return param.caster != nullptr ? param.caster->AsHero() : nullptr; }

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

bool Buff::trigger_status() const {
    if (buffData == nullptr || buffData->trigger_type == TriggerTypeBattle::None) return true;
    if (buffData->trigger_value.empty()) return true;
    return triggerattack < static_cast<int>(buffData->trigger_value.size());
}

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
