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

void BuffListener::Subscribe(UnitAI& unit, const OccasionSet& heard) {
    // At most one entry per occasion heard, and the five handlers below that are always
    // on: the list is made once instead of doubling its way up.
    constexpr int kAlwaysOn = 5;
    subscriptions_.reserve(subscriptions_.size() + static_cast<std::size_t>(kAlwaysOn + heard.Count()));
    const auto own = [this](EffectOccasion occasion) { return PlayOwn(occasion); };
    const auto borrowed = [this](EffectOccasion occasion, const HitVO* hit) {
        return PlayBorrowed(occasion, hit);
    };
    using enum EffectOccasion;
    // Always on, whatever the records: an attack, a parry and a dodge count towards the
    // trigger limits of the buffs on the unit named, and a death tells the allies.
    Listen(unit.OnAttack, [this, own](UnitAI* attacker) {
        CountOn(attacker, TriggerTypeBattle::Attack);
        own(AfterAttack);
    });
    Listen(unit.OnDie, [own](UnitAI* dying) {
        for (UnitAI* ally : std::vector<UnitAI*>(dying->alliances))
            if (ally != nullptr && ally != dying && ally->IsAlive()) ally->HandleOnAllianceDead(dying);
        own(Die);
    });
    Listen(unit.AfterParryVictim, [this, borrowed](HitVO* hit) {
        borrowed(AfterParryVictim, hit);
        CountOn(hit->mainTarget, TriggerTypeBattle::Parry);
    });
    Listen(unit.AfterDodgeVictim, [this, borrowed](HitVO* hit) {
        borrowed(AfterDodgeVicitm, hit);
        CountOn(hit->mainTarget, TriggerTypeBattle::Dodge);
    });
    // The hit record keeps the first change of HP after the laying even without a record of
    // the occasion, and any record playing on that hit (this carrier's or one hearing its
    // laying) may read it.
    ListenDropping(unit.OnHpChange, [](BuffListener& self, double change) {
        self.hitVO.deltaHp = change;
        return self.PlayOwn(HpChange);
    });

    if (heard.Has(BeforeDamage))
        ListenDropping(unit.BeforeDamage,
                       [](BuffListener& self, HitVO* hit) { return self.PlayBorrowed(BeforeDamage, hit); });
    if (heard.Has(BeforeStrike))
        Listen(unit.BeforeStrike, [borrowed](HitVO* hit) { borrowed(BeforeStrike, hit); });
    if (heard.Has(BeforeCalcDamage))
        Listen(unit.BeforeCalcDamage, [borrowed](HitVO* hit) { borrowed(BeforeCalcDamage, hit); });
    if (heard.Has(IgnoreProperty))
        Listen(unit.IgnoreProperty, [borrowed](HitVO* hit) { borrowed(IgnoreProperty, hit); });
    if (heard.Has(Damage))
        ListenDropping(unit.OnDamage,
                       [](BuffListener& self, const HitVO* hit) { return self.PlayBorrowed(Damage, hit); });
    if (heard.Has(AfterDamage))
        Listen(unit.AfterDamage, [borrowed](const HitVO* hit) { borrowed(AfterDamage, hit); });
    if (heard.Has(AllianceDead)) Listen(unit.OnAllianceDie, [own](UnitAI*) { own(AllianceDead); });
    if (heard.Has(AfterHeroDie)) Listen(unit.AfterDie, [own](UnitAI*) { own(AfterHeroDie); });
    if (heard.Has(SkillCastFirst)) Listen(unit.OnFirstSkillComplete, [own](UnitAI*) { own(SkillCastFirst); });
    if (heard.Has(BeforeBattle))
        ListenDropping(unit.OnBattleReady,
                       [](BuffListener& self, int) { return self.PlayOwn(BeforeBattle); });
    if (heard.HasAny(FirstBattleStart, EachBattleStart))
        Listen(unit.OnBattleStart, [own](int wave) {
            if (wave == 0) own(FirstBattleStart);
            own(EachBattleStart);
        });
    if (heard.HasAny(BattleWin, BattleFail, BattleEnd))
        Listen(unit.OnBattleEnd, [own](bool won) {
            own(won ? BattleWin : BattleFail);
            own(BattleEnd);
        });
    if (heard.Has(HeroEnter)) Listen(unit.OnHeroEnter, [own] { own(HeroEnter); });
    if (heard.Has(EachBattleFirstAttack))
        ListenDropping(unit.OnEachBattleFirstAttack,
                       [](BuffListener& self) { return self.PlayOwn(EachBattleFirstAttack); });
    HeroAI* hero = unit.AsHero();
    if (hero != nullptr && heard.Has(MpFilled)) {
        const auto slot = static_cast<std::uint32_t>(subscriptions_.size());
        subscriptions_.push_back({&hero->OnMpFilled, 0});
        subscriptions_[slot].id = hero->OnMpFilled.AddListener([this, slot](HeroAI*) {
            // At most once per carrier: the handler leaves before it plays.
            if (slot >= subscriptions_.size() || subscriptions_[slot].signal == nullptr) return;
            LeaveSlot(slot);
            PlayOwn(MpFilled);
        });
    }
    // The index is kept on the hit record only for these records: nothing else reads it.
    if (heard.HasAny(AfterMasterSkill_1, AfterMasterSkill_2, AfterMasterSkill_3, AfterMasterSkill_4))
        Listen(unit.AfterMasterSkill, [this, own](int index) {
            hitVO.masterindex = index;
            if (index >= 0 && index <= 3)
                own(static_cast<EffectOccasion>(static_cast<int>(AfterMasterSkill_1) + index));
        });
    if (heard.Has(AfterCriticalCaster))
        ListenDropping(unit.AfterCriticalCaster, [](BuffListener& self, HitVO* hit) {
            return self.PlayBorrowed(AfterCriticalCaster, hit);
        });
    if (heard.Has(AfterCriticalVictim))
        ListenDropping(unit.AfterCriticalVictim, [](BuffListener& self, HitVO* hit) {
            return self.PlayBorrowed(AfterCriticalVictim, hit);
        });
    if (heard.Has(AfterParryCaster))
        ListenDropping(unit.AfterParryCaster, [](BuffListener& self, HitVO* hit) {
            return self.PlayBorrowed(AfterParryCaster, hit);
        });
    if (heard.Has(AfterDodgeCaster))
        ListenDropping(unit.AfterDodgeCaster, [](BuffListener& self, HitVO* hit) {
            return self.PlayBorrowed(AfterDodgeCaster, hit);
        });
    if (heard.Has(Kill))
        ListenDropping(unit.OnKillEnemey, [](BuffListener& self, UnitAI*) { return self.PlayOwn(Kill); });
    if (heard.Has(Attacked))
        ListenDropping(unit.Attacked, [](BuffListener& self, UnitAI*) { return self.PlayOwn(Attacked); });
    if (heard.Has(UnitAddBuff))
        Listen(unit.OnBuffApply, [borrowed](HitVO* hit) { borrowed(UnitAddBuff, hit); });
    if (heard.Has(UnitRemoveBuff))
        Listen(unit.OnBuffRemove, [borrowed](HitVO* hit) { borrowed(UnitRemoveBuff, hit); });
    if (heard.Has(Arouse)) Listen(unit.OnActivate, [borrowed](HitVO* hit) { borrowed(Arouse, hit); });
    if (heard.Has(targetSkillPre))
        ListenDropping(unit.OnSkillPre,
                       [](BuffListener& self, UnitAI*) { return self.PlayOwn(targetSkillPre); });
    if (heard.Has(targetSkillHold))
        ListenDropping(unit.OnSkillHold,
                       [](BuffListener& self, UnitAI*) { return self.PlayOwn(targetSkillHold); });
    if (heard.Has(targetSkillPost))
        ListenDropping(unit.OnSkillPost,
                       [](BuffListener& self, UnitAI*) { return self.PlayOwn(targetSkillPost); });
    if (heard.Has(targetOriginSkillPost))
        ListenDropping(unit.OnOriginSkillPost,
                       [](BuffListener& self, UnitAI*) { return self.PlayOwn(targetOriginSkillPost); });
    if (heard.Has(targetSkillComplete))
        ListenDropping(unit.OnSkillComplete,
                       [](BuffListener& self, UnitAI*) { return self.PlayOwn(targetSkillComplete); });
    if (heard.Has(PurgeOtherShield)) Listen(unit.OnPurgeOtherShield, [own] { own(PurgeOtherShield); });
}

void BuffListener::Unsubscribe() {
    for (Subscription& subscription : subscriptions_)
        if (subscription.signal != nullptr) subscription.signal->RemoveListener(subscription.id);
    subscriptions_.clear();
}

} // namespace Vek::Module::Battle
