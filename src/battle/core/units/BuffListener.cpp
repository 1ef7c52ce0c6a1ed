/*
 * Ties a buff carrier to the events of its unit and plays the carrier's effect records when they
 * fire. Subscribe joins five events for every carrier and the rest only when its records hear one
 * of their occasions; each handler turns its event into an EffectOccasion. PlayOwn plays on the
 * carrier's own hitVO, prepared by MakeHitVO, while PlayBorrowed plays on the hit the event
 * brings. Handlers that answer false may be dropped from their event early, and Unsubscribe leaves
 * whatever is still joined.
 */
#include "battle/core/units/BuffListener.h"

#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

BuffListener::~BuffListener() = default;

// The answer decides whether a dropping listener stays on its event, so without playEffects such a
// listener leaves at the first firing.
bool BuffListener::Play(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit) {
    // Without the effect code linked (the kernel's own tests) a buff plays nothing.
    return playEffects != nullptr && playEffects(occasion, records, hit);
}

bool BuffListener::PlayOwn(EffectOccasion occasion) { return Play(occasion, effects, hitVO); }

// Starts from a fresh HitVO, so nothing of an earlier laying remains. minfo points at the member
// marks_, not at a copy, so the carrier has to stay where it is while the hit is in use.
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

// For handlers that stay on their event until Unsubscribe. The listener captures the carrier's
// address, so the carrier must neither move nor die while it is subscribed.
template <auto Handler, class Sig>
void BuffListener::Listen(Sig& signal) {
    subscriptions_.push_back(
        Subscription{&signal, signal.AddListener([this](auto... args) { (this->*Handler)(args...); })});
}

// The handler answers whether its occasion had a record; without one it leaves the event.
// The listener holds only the carrier and its slot, so it fits a function's own storage and
// laying a buff allocates no listener.
template <auto Handler, class Sig>
void BuffListener::ListenDropping(Sig& signal) {
    const auto slot = static_cast<std::uint32_t>(subscriptions_.size());
    // The slot is taken before the listener exists, because the lambda needs its index, and the id
    // is filled in once AddListener returns. An index is captured rather than a pointer, as later
    // subscriptions may move the storage.
    subscriptions_.push_back(Subscription{&signal, 0});
    subscriptions_[slot].id = signal.AddListener([this, slot](auto... args) {
        if ((this->*Handler)(args...)) return;
        LeaveSlot(slot);
    });
}

// Answers true only for the call that really leaves the event, which HandleOnMpFilled relies on to
// play once.
bool BuffListener::LeaveSlot(std::uint32_t slot) {
    // The carrier may have left all its events while the records played.
    if (slot >= subscriptions_.size() || subscriptions_[slot].signal == nullptr) return false;
    subscriptions_[slot].signal->RemoveListener(subscriptions_[slot].id);
    // The slot is emptied, not erased, because other listeners hold their own indices: when slot 1
    // of three leaves, the listener of slot 2 must still find itself at 2.
    subscriptions_[slot].signal = nullptr;
    return true;
}

// The records get the event's own hit, not a copy. The cast is there because events such as
// OnDamage hand the hit over as const. The hit must not be null.
bool BuffListener::PlayBorrowed(EffectOccasion occasion, const HitVO* hit) {
    return PlayEffects(occasion, effects, *const_cast<HitVO*>(hit));
}

// Reaches all buffs on the unit, not just this carrier. Each carrier joined to the event makes the
// call for itself, so with three of them on an attacker one attack calls trigger_buffs_add three
// times.
void BuffListener::CountOn(UnitAI* unit, TriggerTypeBattle type) {
    if (unit != nullptr && unit->buffContainer != nullptr) unit->buffContainer->trigger_buffs_add(type);
}

// An attack, a parry and a dodge count towards the trigger limits of the buffs on the unit
// named, whatever the records.
void BuffListener::HandleOnAttack(UnitAI* attacker) {
    CountOn(attacker, TriggerTypeBattle::Attack);
    PlayOwn(EffectOccasion::AfterAttack);
}

// The bool is what ListenDropping reads: false takes the carrier off the event. HandleBeforeStrike
// and its like answer nothing and stay on.
bool BuffListener::BeforeDamage(HitVO* hit) { return PlayBorrowed(EffectOccasion::BeforeDamage, hit); }

void BuffListener::HandleBeforeStrike(HitVO* hit) { PlayBorrowed(EffectOccasion::BeforeStrike, hit); }

void BuffListener::HandleBeforeCalcDamage(HitVO* hit) { PlayBorrowed(EffectOccasion::BeforeCalcDamage, hit); }

void BuffListener::HandleIgnoreProperty(HitVO* hit) { PlayBorrowed(EffectOccasion::IgnoreProperty, hit); }

bool BuffListener::HandleOnDamage(const HitVO* hit) { return PlayBorrowed(EffectOccasion::Damage, hit); }

void BuffListener::HandleAfterDamage(const HitVO* hit) { PlayBorrowed(EffectOccasion::AfterDamage, hit); }

// A death tells the living allies first, once per carrier on the dying unit.
void BuffListener::HandleOnDie(UnitAI* dying) {
    // Runs over a copy, since the records an ally plays on the news may change the alliance list.
    // Whether an ally lives is asked at its turn, so one that falls during the loop is passed
    // over.
    for (UnitAI* ally : std::vector<UnitAI*>(dying->alliances))
        if (ally != nullptr && ally != dying && ally->IsAlive()) ally->HandleOnAllianceDead(dying);
    PlayOwn(EffectOccasion::Die);
}

void BuffListener::HandleAllianceDead(UnitAI*) { PlayOwn(EffectOccasion::AllianceDead); }

void BuffListener::HandleAfterDie(UnitAI*) { PlayOwn(EffectOccasion::AfterHeroDie); }

void BuffListener::HandleOnSkillFirstCast(UnitAI*) { PlayOwn(EffectOccasion::SkillCastFirst); }

bool BuffListener::HandleBeforeBattle(int) { return PlayOwn(EffectOccasion::BeforeBattle); }

// Wave 0 plays FirstBattleStart and then EachBattleStart; wave 1 plays only the second. As one
// listener serves both occasions, it is joined with Listen: a missing record for one must not cost
// the carrier the other.
void BuffListener::HandleBattleStart(int wave) {
    if (wave == 0) PlayOwn(EffectOccasion::FirstBattleStart);
    PlayOwn(EffectOccasion::EachBattleStart);
}

void BuffListener::HandleOnBattleEnd(bool won) {
    // The outcome plays before the common BattleEnd, so records of the latter find the effects of
    // the former already applied.
    PlayOwn(won ? EffectOccasion::BattleWin : EffectOccasion::BattleFail);
    PlayOwn(EffectOccasion::BattleEnd);
}

void BuffListener::HandleHeroEnter() { PlayOwn(EffectOccasion::HeroEnter); }

bool BuffListener::HandleOnEachBattleFirstAttack() { return PlayOwn(EffectOccasion::EachBattleFirstAttack); }

// At most once per carrier: the handler leaves before it plays, so a gauge filled again
// while the records play does not reach it.
void BuffListener::HandleOnMpFilled(HeroAI*) {
    if (!LeaveSlot(mpFilledSlot_)) return;
    PlayOwn(EffectOccasion::MpFilled);
}

// The index is kept on the hit record only for these records: nothing else reads it.
void BuffListener::HandleAfterMasterSkill(int index) {
    hitVO.masterindex = index;
    // Relies on the four AfterMasterSkill enumerators being consecutive: index 2 gives
    // AfterMasterSkill_3. Any other index is noted on the hit but plays nothing.
    if (index >= 0 && index <= 3)
        PlayOwn(static_cast<EffectOccasion>(static_cast<int>(EffectOccasion::AfterMasterSkill_1) + index));
}

bool BuffListener::HandleAfterCriticalCaster(HitVO* hit) {
    return PlayBorrowed(EffectOccasion::AfterCriticalCaster, hit);
}

bool BuffListener::HandleAfterCriticalVictim(HitVO* hit) {
    return PlayBorrowed(EffectOccasion::AfterCriticalVictim, hit);
}

bool BuffListener::HandleAfterParryCaster(HitVO* hit) {
    return PlayBorrowed(EffectOccasion::AfterParryCaster, hit);
}

void BuffListener::HandleAfterParryVictim(HitVO* hit) {
    PlayBorrowed(EffectOccasion::AfterParryVictim, hit);
    // Here the count follows the records, while HandleOnAttack counts first; swapping the order
    // would change which buffs are present when the parry is counted. The unit counted is the
    // hit's main target, and CountOn accepts a null one.
    CountOn(hit->mainTarget, TriggerTypeBattle::Parry);
}

bool BuffListener::HandleAfterDodgeCaster(HitVO* hit) {
    return PlayBorrowed(EffectOccasion::AfterDodgeCaster, hit);
}

void BuffListener::HandleAfterDodgeVictim(HitVO* hit) {
    PlayBorrowed(EffectOccasion::AfterDodgeVicitm, hit);
    CountOn(hit->mainTarget, TriggerTypeBattle::Dodge);
}

// The unit named by the event is not passed on: the records see hitVO, whose owner and buffCarrier
// are both the carrier's unit.
bool BuffListener::OnKillEnemey(UnitAI*) { return PlayOwn(EffectOccasion::Kill); }

bool BuffListener::HandleOnAttacked(UnitAI*) { return PlayOwn(EffectOccasion::Attacked); }

// The hit played on belongs to the event, so the records see the data of the buff being laid
// rather than this carrier's.
void BuffListener::HandleOnBuffApply(HitVO* hit) { PlayBorrowed(EffectOccasion::UnitAddBuff, hit); }

void BuffListener::HandleOnBuffRemove(HitVO* hit) { PlayBorrowed(EffectOccasion::UnitRemoveBuff, hit); }

void BuffListener::HandleOnActivate(HitVO* hit) { PlayBorrowed(EffectOccasion::Arouse, hit); }

bool BuffListener::HandleOnSkillPre(UnitAI*) { return PlayOwn(EffectOccasion::targetSkillPre); }

bool BuffListener::HandleOnSkillHold(UnitAI*) { return PlayOwn(EffectOccasion::targetSkillHold); }

bool BuffListener::HandleOnSkillPost(UnitAI*) { return PlayOwn(EffectOccasion::targetSkillPost); }

bool BuffListener::HandleOnOriginSkillPost(UnitAI*) { return PlayOwn(EffectOccasion::targetOriginSkillPost); }

bool BuffListener::HandleOnSkillComplete(UnitAI*) { return PlayOwn(EffectOccasion::targetSkillComplete); }

// The hit record keeps the first change of HP after the laying even without a record of the
// occasion, and any record playing on that hit (this carrier's or one hearing its laying)
// may read it.
bool BuffListener::HandleOnHpChange(double change) {
    // Set before playing, so the records of this occasion read the very change that set them off.
    hitVO.deltaHp = change;
    return PlayOwn(EffectOccasion::HpChange);
}

void BuffListener::HandleOnPurgeOtherShield() { PlayOwn(EffectOccasion::PurgeOtherShield); }

void BuffListener::Subscribe(UnitAI& unit, const OccasionSet& heard) {
    using enum EffectOccasion;
    using L = BuffListener;
    // These five are joined whatever the records, because their handlers do more than play: they
    // count trigger events, tell the allies of a death or note the change of HP.
    unit.OnAttack.Join(*this, &L::HandleOnAttack);
    unit.OnDie.Join(*this, &L::HandleOnDie);
    unit.AfterParryVictim.Join(*this, &L::HandleAfterParryVictim);
    unit.AfterDodgeVictim.Join(*this, &L::HandleAfterDodgeVictim);
    unit.OnHpChange.Join(*this, &L::HandleOnHpChange);
    // Only one unit is remembered, so a carrier has to be unsubscribed before it joins a different
    // one.
    joined_ = &unit;
    ++joins_;

    // From here on an event is joined only if a record hears it, which spares the others a call. A
    // new occasion needs a line here besides its handler, or its records stay silent.
    if (heard.Has(BeforeDamage)) ListenDropping<&L::BeforeDamage>(unit.BeforeDamage);
    if (heard.Has(BeforeStrike)) Listen<&L::HandleBeforeStrike>(unit.BeforeStrike);
    if (heard.Has(BeforeCalcDamage)) Listen<&L::HandleBeforeCalcDamage>(unit.BeforeCalcDamage);
    if (heard.Has(IgnoreProperty)) Listen<&L::HandleIgnoreProperty>(unit.IgnoreProperty);
    if (heard.Has(Damage)) ListenDropping<&L::HandleOnDamage>(unit.OnDamage);
    if (heard.Has(AfterDamage)) Listen<&L::HandleAfterDamage>(unit.AfterDamage);
    if (heard.Has(AllianceDead)) Listen<&L::HandleAllianceDead>(unit.OnAllianceDie);
    if (heard.Has(AfterHeroDie)) Listen<&L::HandleAfterDie>(unit.AfterDie);
    if (heard.Has(SkillCastFirst)) Listen<&L::HandleOnSkillFirstCast>(unit.OnFirstSkillComplete);
    if (heard.Has(BeforeBattle)) ListenDropping<&L::HandleBeforeBattle>(unit.OnBattleReady);
    if (heard.HasAny(FirstBattleStart, EachBattleStart)) Listen<&L::HandleBattleStart>(unit.OnBattleStart);
    // Any one of the three occasions is enough to join, and the handler then tries the outcome and
    // the end in turn.
    if (heard.HasAny(BattleWin, BattleFail, BattleEnd)) Listen<&L::HandleOnBattleEnd>(unit.OnBattleEnd);
    if (heard.Has(HeroEnter)) Listen<&L::HandleHeroEnter>(unit.OnHeroEnter);
    if (heard.Has(EachBattleFirstAttack))
        ListenDropping<&L::HandleOnEachBattleFirstAttack>(unit.OnEachBattleFirstAttack);
    if (HeroAI* hero = unit.AsHero(); hero != nullptr && heard.Has(MpFilled)) {
        // The current size is the index Listen is about to fill: with four subscriptions present,
        // the slot is 4. It must be noted before the call. A unit that is not a hero has no such
        // event, and its MpFilled records are passed over.
        mpFilledSlot_ = static_cast<std::uint32_t>(subscriptions_.size());
        Listen<&L::HandleOnMpFilled>(hero->OnMpFilled);
    }
    if (heard.HasAny(AfterMasterSkill_1, AfterMasterSkill_2, AfterMasterSkill_3, AfterMasterSkill_4))
        Listen<&L::HandleAfterMasterSkill>(unit.AfterMasterSkill);
    if (heard.Has(AfterCriticalCaster))
        ListenDropping<&L::HandleAfterCriticalCaster>(unit.AfterCriticalCaster);
    if (heard.Has(AfterCriticalVictim))
        ListenDropping<&L::HandleAfterCriticalVictim>(unit.AfterCriticalVictim);
    if (heard.Has(AfterParryCaster)) ListenDropping<&L::HandleAfterParryCaster>(unit.AfterParryCaster);
    if (heard.Has(AfterDodgeCaster)) ListenDropping<&L::HandleAfterDodgeCaster>(unit.AfterDodgeCaster);
    if (heard.Has(Kill)) ListenDropping<&L::OnKillEnemey>(unit.OnKillEnemey);
    if (heard.Has(Attacked)) ListenDropping<&L::HandleOnAttacked>(unit.Attacked);
    if (heard.Has(UnitAddBuff)) Listen<&L::HandleOnBuffApply>(unit.OnBuffApply);
    if (heard.Has(UnitRemoveBuff)) Listen<&L::HandleOnBuffRemove>(unit.OnBuffRemove);
    if (heard.Has(Arouse)) Listen<&L::HandleOnActivate>(unit.OnActivate);
    if (heard.Has(targetSkillPre)) ListenDropping<&L::HandleOnSkillPre>(unit.OnSkillPre);
    if (heard.Has(targetSkillHold)) ListenDropping<&L::HandleOnSkillHold>(unit.OnSkillHold);
    if (heard.Has(targetSkillPost)) ListenDropping<&L::HandleOnSkillPost>(unit.OnSkillPost);
    if (heard.Has(targetOriginSkillPost)) ListenDropping<&L::HandleOnOriginSkillPost>(unit.OnOriginSkillPost);
    if (heard.Has(targetSkillComplete)) ListenDropping<&L::HandleOnSkillComplete>(unit.OnSkillComplete);
    if (heard.Has(PurgeOtherShield)) Listen<&L::HandleOnPurgeOtherShield>(unit.OnPurgeOtherShield);
}

// Uses the signals' addresses, so the unit must still exist. A second call finds no subscriptions
// and a null joined_, and does nothing.
void BuffListener::Unsubscribe() {
    for (std::size_t i = 0; i < subscriptions_.size(); ++i)
        if (const Subscription& subscription = subscriptions_[i]; subscription.signal != nullptr)
            subscription.signal->RemoveListener(subscription.id);
    // Emptying the list also tells a listener still in the middle of its handler that its slot is
    // gone, which LeaveSlot checks first.
    subscriptions_.Truncate(0);
    if (joined_ == nullptr) return;
    joined_->OnAttack.Leave(*this, joins_);
    joined_->OnDie.Leave(*this, joins_);
    joined_->AfterParryVictim.Leave(*this, joins_);
    joined_->AfterDodgeVictim.Leave(*this, joins_);
    joined_->OnHpChange.Leave(*this, joins_);
    joined_ = nullptr;
    // Reset only after the Leave calls, each of which is given the number of joins made since the
    // last Unsubscribe.
    joins_ = 0;
}

} // namespace Vek::Module::Battle
