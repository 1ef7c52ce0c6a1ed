#pragma once
// A buff stack: one counter per stack id on a unit, raised each time its record is laid
// again, up to its cap; each application replays the records reached so far (the base
// records and those of every threshold met). It listens to its unit's events like a
// buff and stays until the unit is cleared; its entry in the container outlives that.

#include "battle/core/units/Buff.h"

namespace Vek::Module::Battle {

class BuffStackData;

// The stack's own events: callbacks without arguments, run in the order they were added.
using StackBuffEventHandler = Engine::Signal<>;

class BuffStack : public BuffListener {
public:
    explicit BuffStack(const BuffStackData* record) : data(record) {}

    // Lays a stack of the record: the unit's stack of its id counts up, or a new one is made
    // and kept.
    static void Lay(const BuffStackData& record, const BuffParam& param);

    StackBuffEventHandler OnRemove;
    StackBuffEventHandler OnFirstAdd;
    StackBuffEventHandler OnLastRemove;

    const BuffStackData* data = nullptr;
    BuffParam param;
    UnitAI* source = nullptr;
    int buffId = 0;
    int stack = 1;
    int maxStack = 0;
    int stackEffectIndex = 0;

    // Answers whether the container kept this object.
    bool Start(const BuffParam& start);
    void BuffApply(BuffContainer& by);
    void FirstAdd();
    void BuffRemove();
    void LastRemove();
    HeroAI* Caster() const;
    bool PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& records, HitVO& hit) override;
};

} // namespace Vek::Module::Battle
