#pragma once
// A buff: an effect carrier laid on one unit for a time or for good. It plays its
// records at the moments of its life (added, applied, removed, first of its group,
// last of its group) and on its unit's battle events, counts its periods in battle
// time, may be applied again at each period's end, and may end after counted combat
// events. Its unit's container admits it into its group or refuses it.

#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/BuffListener.h"
#include "battle/core/units/EffectParam.h"
#include "engine/inject/Signal.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {

class BuffData;
class EffectData;
class HeroAI;
class HitVO;
class MarkInfo;
class UnitAI;

// False while the unit is inside the avoidance window of the record's group; otherwise
// opens that window for the record's time and answers true (always true off heroes).
bool CheckEffectAvoidance(const EffectData& data, UnitAI* unit);

class BuffParam : public EffectParam {
public:
    UnitAI* caster = nullptr; // the unit the buff is credited to
    UnitAI* target = nullptr; // the unit that receives it
    MarkInfo* minfo = nullptr;
    HitVO* hitVO = nullptr; // the hit during which the buff was laid
    float duration = 0.0f;  // a period length replacing the record's; 0 for none
};

// The step event of a timed buff. A listener gives the buff's step work besides its
// countdown, which a dozing container would pass over: adding one wakes the container, and
// a container dozes only while no timed buff of it has one.
class BuffStepSignal : public Engine::Signal<> {
public:
    explicit BuffStepSignal(const BuffListener& owner) : owner_(owner) {}
    Engine::ListenerId AddListener(Listener listener);
    Engine::ListenerId AddOnce(Listener listener);
    Engine::ListenerId AddErasedListener(ErasedListener listener) override;

private:
    void WakeContainer() const;
    const BuffListener& owner_;
};

class Buff : public BuffListener {
    // The record's duration, read in every step: kept beside the countdown so the step
    // does not visit the record. Records do not change while laid.
    float recordDuration_ = 0.0f;
    bool toRemove_ = false;

public:
    // Serial numbers of the battle's buffs; the battle start sets it back to 0.
    static inline int idpool = 0;

    // Copies the record's list at once: entries given to the buff before it is laid (a
    // hero's own buff gets them) follow the record's.
    explicit Buff(const BuffData* record);

    // Lays a buff of the record; the container keeps an admitted one. Laid buffs are often
    // refused (their group full, their count spent): the buff is made only once its
    // container admits it. Answers the buff when admitted.
    static Buff* Lay(const BuffData& record, const BuffParam& param);

    // What every step reads of every buff comes first, to share a cache line.
    const BuffData* buffData = nullptr;
    double cd = 0.0;
    int repeat = 0;
    bool removed = false; // taken off its container; never used again
    BuffParam param;
    int buffuid = 0;
    int gourpId = 0;
    UnitAI* source = nullptr;
    UnitAI* caster = nullptr; // the parameter's caster
    int triggerattack = 0;
    int applied = 0;

    Engine::Signal<> OnAdd;
    Engine::Signal<> OnRemove;
    Engine::Signal<> OnFirstAdd;
    Engine::Signal<> OnLastRemove;
    Engine::Signal<> OnApply;
    BuffStepSignal OnUpdate{*this};

    void Start(const BuffParam& start);
    // Lays the buff from one unit on another, without a hit record.
    void Start(UnitAI* by, UnitAI* on);
    void BuffAdd(BuffContainer& by);
    void FirstAdd();
    void LastRemove();
    // Most laid buffs have no duration and last for good: their step does nothing, and it is
    // told here, where the container's walk need not call out for it.
    void Update() {
        if (Timed()) CountDown();
    }
    void BuffRemove();
    // Flags the buff: the container removes it in its next pass over the group.
    void Remove();
    // The flag itself; setting it tells the container, which passes over its groups only
    // while a buff has a duration or a flag.
    bool toRemove() const { return toRemove_; }
    void SetToRemove(bool on);
    bool Timed() const { return recordDuration_ != 0.0f; }
    void trigger_add(TriggerTypeBattle type);
    bool trigger_status() const;
    double GetBuffDuration(double duration) const;
    float Duration() const;
    HeroAI* Caster() const;
    bool PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit) override;

private:
    // A buff laid by Lay, admitted: its serial number, taken as it was laid, and its list,
    // the record's and the weighted choice drawn (-1 for none).
    Buff(const BuffData& record, int uid, int drawn);
    // Whether a buff of the record can be laid on the unit (the unit's avoidance window of
    // the record's group opened when it can).
    static bool Reaches(const BuffData* record, UnitAI* on);
    // The record's weighted choice, drawn: -1 without one.
    static int DrawChoice(const BuffData& record);
    // The laying's parameters, and the unit the buff is credited to once laid.
    void Take(const BuffParam& start);
    void CreditSource(const BuffParam& start);
    // The step of a buff with a duration: its period runs down in battle time.
    void CountDown();
};

} // namespace Vek::Module::Battle
