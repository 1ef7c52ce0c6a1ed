#pragma once
// What buffs and buff stacks share: the records they play, their own hit record, and
// one handler on each of their unit's battle events that can play one of those records
// (and on the few events whose handlers do more than play). Each handler plays the
// records of its occasion; the dropping ones remove themselves for good when the
// dispatcher answers that no record of their occasion exists. A carrier removes exactly
// its own handlers, by their ids, and leaves the events every carrier joins.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/OccasionSet.h"
#include "battle/core/world/BattleBlocks.h"
#include "battle/core/world/HitVO.h"
#include "engine/inject/Signal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class BuffContainer;
class EffectData;
class HeroAI;
class MarkInfo;
class UnitAI;

class BuffListener : public BattleBlocks {
public:
    using PlayRoutine = bool (*)(EffectOccasion, const std::vector<EffectData*>&, HitVO&);
    // The effect dispatch, installed by the effect code: buffs sit below it.
    static inline PlayRoutine playEffects = nullptr;

    virtual ~BuffListener();

    std::vector<EffectData*> effects;
    HitVO hitVO;
    UnitAI* target = nullptr;
    BuffContainer* container = nullptr;

    // Plays records of an occasion on a hit record that is not the carrier's own.
    virtual bool PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& records,
                             HitVO& hit) = 0;
    // Plays records of an occasion on the carrier's own hit record.
    bool PlayOwn(EffectOccasion occasion);

protected:
    // A new own hit record for the unit, with the laying mark when there is one.
    void MakeHitVO(UnitAI& unit, MarkInfo* mark);
    // Hears the unit's events for the occasions `heard`: those of every record the carrier
    // may come to play.
    void Subscribe(UnitAI& unit, const OccasionSet& heard);
    void Unsubscribe();
    bool Play(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit);

private:
    // The handlers of the unit's events, one per event heard. Those answering bool drop:
    // when no record of their occasion played, they leave their event for good.
    void HandleOnAttack(UnitAI* attacker);
    bool BeforeDamage(HitVO* hit);
    void HandleBeforeStrike(HitVO* hit);
    void HandleBeforeCalcDamage(HitVO* hit);
    void HandleIgnoreProperty(HitVO* hit);
    bool HandleOnDamage(const HitVO* hit);
    void HandleAfterDamage(const HitVO* hit);
    void HandleOnDie(UnitAI* dying);
    void HandleAllianceDead(UnitAI* dead);
    void HandleAfterDie(UnitAI* unit);
    void HandleOnSkillFirstCast(UnitAI* unit);
    bool HandleBeforeBattle(int wave);
    void HandleBattleStart(int wave);
    void HandleOnBattleEnd(bool won);
    void HandleHeroEnter();
    bool HandleOnEachBattleFirstAttack();
    void HandleOnMpFilled(HeroAI* hero);
    void HandleAfterMasterSkill(int index);
    bool HandleAfterCriticalCaster(HitVO* hit);
    bool HandleAfterCriticalVictim(HitVO* hit);
    bool HandleAfterParryCaster(HitVO* hit);
    void HandleAfterParryVictim(HitVO* hit);
    bool HandleAfterDodgeCaster(HitVO* hit);
    void HandleAfterDodgeVictim(HitVO* hit);
    bool OnKillEnemey(UnitAI* killed);
    bool HandleOnAttacked(UnitAI* by);
    void HandleOnBuffApply(HitVO* hit);
    void HandleOnBuffRemove(HitVO* hit);
    void HandleOnActivate(HitVO* hit);
    bool HandleOnSkillPre(UnitAI* unit);
    bool HandleOnSkillHold(UnitAI* unit);
    bool HandleOnSkillPost(UnitAI* unit);
    bool HandleOnOriginSkillPost(UnitAI* unit);
    bool HandleOnSkillComplete(UnitAI* unit);
    bool HandleOnHpChange(double change);
    void HandleOnPurgeOtherShield();

    template <auto Handler, class Sig>
    void Listen(Sig& signal);
    template <auto Handler, class Sig>
    void ListenDropping(Sig& signal);
    // Takes the listener of one subscription slot off its event, once; answers whether it
    // was still on.
    bool LeaveSlot(std::uint32_t slot);
    // Plays the carrier's records of an occasion on an event's hit record.
    bool PlayBorrowed(EffectOccasion occasion, const HitVO* hit);
    void CountOn(UnitAI* unit, TriggerTypeBattle type);

    struct Subscription {
        Engine::SignalBase* signal;
        Engine::ListenerId id;
    };
    // The few handlers a carrier's records hear fit in place: laying a buff makes no list.
    Engine::Detail::InPlaceList<Subscription, 8> subscriptions_;
    // The unit whose events heard by every carrier this one joined, and how many times (once
    // per subscription); null while it joined none.
    UnitAI* joined_ = nullptr;
    std::size_t joins_ = 0;
    std::vector<MarkInfo*> marks_;
    std::uint32_t mpFilledSlot_ = 0;
};

} // namespace Vek::Module::Battle
