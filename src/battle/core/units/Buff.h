#pragma once
// The least form of a buff the battle core needs: a record, the effects it carries (its
// record's, to which a hero's effect entries add), who cast it on whom, and the
// container of a unit's buffs. The buff code completes it with durations and stacking.

#include "engine/scene/Component.h"

#include <vector>

namespace Vek::Module::Battle {

class BuffContainer;
class BuffData;
class EffectData;
class UnitAI;

class Buff {
public:
    explicit Buff(const BuffData* record);

    const BuffData* buffData = nullptr;
    std::vector<EffectData*> effects;
    UnitAI* caster = nullptr;
    UnitAI* target = nullptr;
    BuffContainer* container = nullptr;

    // Puts the buff on the target's container (a target without one keeps nothing).
    void Start(UnitAI* by, UnitAI* on);
    // Takes the buff off its container.
    void Remove();
};

class BuffContainer : public Engine::Component {
public:
    bool Contains(const Buff* buff) const;
    void Add(Buff* buff);
    void Remove(Buff* buff);
    const std::vector<Buff*>& buffs() const { return buffs_; }

private:
    std::vector<Buff*> buffs_;
};

} // namespace Vek::Module::Battle
