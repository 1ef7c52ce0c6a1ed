#include "battle/core/units/BuffListener.h"

#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/UnitAI.h"

#include <type_traits>

namespace Vek::Module::Battle {

BuffListener::~BuffListener() = default;

bool BuffListener::Play(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit) {
    // Without the effect code linked (the kernel's own tests) a buff plays nothing.
    return playEffects != nullptr && playEffects(occasion, records, hit);
}

bool BuffListener::PlayOwn(EffectOccasion occasion) { return Play(occasion, effects, hitVO); }

void BuffListener::MakeHitVO(UnitAI& unit, MarkInfo* mark) {
    hitVO = HitVO{};
    hitVO.owner = &unit;
    hitVO.buffCarrier = &unit;
    marks_.clear();
    if (mark != nullptr) {
        marks_.push_back(mark);
        hitVO.minfo = &marks_;
    }
}

template <class Sig, class Fn>
void BuffListener::Listen(Sig& signal, Fn&& fn) {
    subscriptions_.push_back({&signal, signal.AddListener(std::forward<Fn>(fn))});
}

// The handler, called with the carrier and the event's arguments, answers whether its
// occasion had a record; without one it leaves the event. Handlers capture nothing, so the
// listener (the carrier, its slot and the handler) fits a function's own storage and laying
// a buff allocates no listener.
template <class Sig, class Fn>
void BuffListener::ListenDropping(Sig& signal, Fn handler) {
    static_assert(std::is_empty_v<Fn>, "the carrier is passed in: a handler captures nothing");
    const auto slot = static_cast<std::uint32_t>(subscriptions_.size());
    subscriptions_.push_back({&signal, 0});
    subscriptions_[slot].id = signal.AddListener([this, slot, handler](auto... args) {
        if (handler(*this, args...)) return;
        LeaveSlot(slot);
    });
}

void BuffListener::LeaveSlot(std::uint32_t slot) {
    // The carrier may have left all its events while the records played.
    if (slot >= subscriptions_.size() || subscriptions_[slot].signal == nullptr) return;
    subscriptions_[slot].signal->RemoveListener(subscriptions_[slot].id);
    subscriptions_[slot].signal = nullptr;
}

bool BuffListener::PlayBorrowed(EffectOccasion occasion, const HitVO* hit) {
    return PlayEffects(occasion, effects, *const_cast<HitVO*>(hit));
}

void BuffListener::CountOn(UnitAI* unit, TriggerTypeBattle type) {
    if (unit != nullptr && unit->buffContainer != nullptr) unit->buffContainer->trigger_buffs_add(type);
}

void BuffListener::Subscribe(UnitAI& unit) {
    // About one entry per event below: the list is made once instead of doubling its way up.
    constexpr std::size_t kEventsHeard = 40;
    subscriptions_.reserve(subscriptions_.size() + kEventsHeard);
    const auto own = [this](EffectOccasion occasion) { return PlayOwn(occasion); };
    const auto borrowed = [this](EffectOccasion occasion, const HitVO* hit) {
        return PlayBorrowed(occasion, hit);
    };
    Listen(unit.OnAttack, [this, own](UnitAI* attacker) {
        CountOn(attacker, TriggerTypeBattle::Attack);
        own(EffectOccasion::AfterAttack);
    });
    ListenDropping(unit.BeforeDamage, [](BuffListener& self, HitVO* hit) {
        return self.PlayBorrowed(EffectOccasion::BeforeDamage, hit);
    });
    Listen(unit.BeforeStrike, [borrowed](HitVO* hit) { borrowed(EffectOccasion::BeforeStrike, hit); });
    Listen(unit.BeforeCalcDamage,
           [borrowed](HitVO* hit) { borrowed(EffectOccasion::BeforeCalcDamage, hit); });
    Listen(unit.IgnoreProperty, [borrowed](HitVO* hit) { borrowed(EffectOccasion::IgnoreProperty, hit); });
    ListenDropping(unit.OnDamage, [](BuffListener& self, const HitVO* hit) {
        return self.PlayBorrowed(EffectOccasion::Damage, hit);
    });
    Listen(unit.AfterDamage, [borrowed](const HitVO* hit) { borrowed(EffectOccasion::AfterDamage, hit); });
    Listen(unit.OnDie, [own](UnitAI* dying) {
        for (UnitAI* ally : std::vector<UnitAI*>(dying->alliances))
            if (ally != nullptr && ally != dying && ally->IsAlive()) ally->HandleOnAllianceDead(dying);
        own(EffectOccasion::Die);
    });
    Listen(unit.OnAllianceDie, [own](UnitAI*) { own(EffectOccasion::AllianceDead); });
    Listen(unit.AfterDie, [own](UnitAI*) { own(EffectOccasion::AfterHeroDie); });
    Listen(unit.OnFirstSkillComplete, [own](UnitAI*) { own(EffectOccasion::SkillCastFirst); });
    ListenDropping(unit.OnBattleReady,
                   [](BuffListener& self, int) { return self.PlayOwn(EffectOccasion::BeforeBattle); });
    Listen(unit.OnBattleStart, [own](int wave) {
        if (wave == 0) own(EffectOccasion::FirstBattleStart);
        own(EffectOccasion::EachBattleStart);
    });
    Listen(unit.OnBattleEnd, [own](bool won) {
        own(won ? EffectOccasion::BattleWin : EffectOccasion::BattleFail);
        own(EffectOccasion::BattleEnd);
    });
    Listen(unit.OnHeroEnter, [own] { own(EffectOccasion::HeroEnter); });
    ListenDropping(unit.OnEachBattleFirstAttack,
                   [](BuffListener& self) { return self.PlayOwn(EffectOccasion::EachBattleFirstAttack); });
    if (HeroAI* hero = unit.AsHero()) {
        const auto slot = static_cast<std::uint32_t>(subscriptions_.size());
        subscriptions_.push_back({&hero->OnMpFilled, 0});
        subscriptions_[slot].id = hero->OnMpFilled.AddListener([this, slot](HeroAI*) {
            // At most once per carrier: the handler leaves before it plays.
            if (slot >= subscriptions_.size() || subscriptions_[slot].signal == nullptr) return;
            LeaveSlot(slot);
            PlayOwn(EffectOccasion::MpFilled);
        });
    }
    Listen(unit.AfterMasterSkill, [this, own](int index) {
        hitVO.masterindex = index;
        if (index >= 0 && index <= 3)
            own(static_cast<EffectOccasion>(static_cast<int>(EffectOccasion::AfterMasterSkill_1) + index));
    });
    ListenDropping(unit.AfterCriticalCaster, [](BuffListener& self, HitVO* hit) {
        return self.PlayBorrowed(EffectOccasion::AfterCriticalCaster, hit);
    });
    ListenDropping(unit.AfterCriticalVictim, [](BuffListener& self, HitVO* hit) {
        return self.PlayBorrowed(EffectOccasion::AfterCriticalVictim, hit);
    });
    ListenDropping(unit.AfterParryCaster, [](BuffListener& self, HitVO* hit) {
        return self.PlayBorrowed(EffectOccasion::AfterParryCaster, hit);
    });
    Listen(unit.AfterParryVictim, [this, borrowed](HitVO* hit) {
        borrowed(EffectOccasion::AfterParryVictim, hit);
        CountOn(hit->mainTarget, TriggerTypeBattle::Parry);
    });
    ListenDropping(unit.AfterDodgeCaster, [](BuffListener& self, HitVO* hit) {
        return self.PlayBorrowed(EffectOccasion::AfterDodgeCaster, hit);
    });
    Listen(unit.AfterDodgeVictim, [this, borrowed](HitVO* hit) {
        borrowed(EffectOccasion::AfterDodgeVicitm, hit);
        CountOn(hit->mainTarget, TriggerTypeBattle::Dodge);
    });
    ListenDropping(unit.OnKillEnemey,
                   [](BuffListener& self, UnitAI*) { return self.PlayOwn(EffectOccasion::Kill); });
    ListenDropping(unit.Attacked,
                   [](BuffListener& self, UnitAI*) { return self.PlayOwn(EffectOccasion::Attacked); });
    Listen(unit.OnBuffApply, [borrowed](HitVO* hit) { borrowed(EffectOccasion::UnitAddBuff, hit); });
    Listen(unit.OnBuffRemove, [borrowed](HitVO* hit) { borrowed(EffectOccasion::UnitRemoveBuff, hit); });
    Listen(unit.OnActivate, [borrowed](HitVO* hit) { borrowed(EffectOccasion::Arouse, hit); });
    ListenDropping(unit.SkillPre,
                   [](BuffListener& self, UnitAI*) { return self.PlayOwn(EffectOccasion::targetSkillPre); });
    ListenDropping(unit.SkillHold,
                   [](BuffListener& self, UnitAI*) { return self.PlayOwn(EffectOccasion::targetSkillHold); });
    ListenDropping(unit.SkillPost,
                   [](BuffListener& self, UnitAI*) { return self.PlayOwn(EffectOccasion::targetSkillPost); });
    ListenDropping(unit.OriginSkillPost, [](BuffListener& self, UnitAI*) {
        return self.PlayOwn(EffectOccasion::targetOriginSkillPost);
    });
    ListenDropping(unit.SkillComplete, [](BuffListener& self, UnitAI*) {
        return self.PlayOwn(EffectOccasion::targetSkillComplete);
    });
    ListenDropping(unit.OnHpChange, [](BuffListener& self, double change) {
        self.hitVO.deltaHp = change;
        return self.PlayOwn(EffectOccasion::HpChange);
    });
    Listen(unit.OnPurgeOtherShield, [own] { own(EffectOccasion::PurgeOtherShield); });
}

void BuffListener::Unsubscribe() {
    for (Subscription& subscription : subscriptions_)
        if (subscription.signal != nullptr) subscription.signal->RemoveListener(subscription.id);
    subscriptions_.clear();
}

} // namespace Vek::Module::Battle
