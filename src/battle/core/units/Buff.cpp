#include "battle/core/units/Buff.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/UnitAI.h"

#include <algorithm>

namespace Vek::Module::Battle {

Buff::Buff(const BuffData* record) : buffData(record) {
    if (record != nullptr) effects = record->effects;
}

void Buff::Start(UnitAI* by, UnitAI* on) {
    caster = by;
    target = on;
    if (on != nullptr && on->buffContainer != nullptr) on->buffContainer->Add(this);
}

void Buff::Remove() {
    if (container != nullptr) container->Remove(this);
}

bool BuffContainer::Contains(const Buff* buff) const {
    return std::find(buffs_.begin(), buffs_.end(), buff) != buffs_.end();
}

void BuffContainer::Add(Buff* buff) {
    if (buff == nullptr || Contains(buff)) return;
    buffs_.push_back(buff);
    buff->container = this;
}

void BuffContainer::Remove(Buff* buff) {
    auto found = std::find(buffs_.begin(), buffs_.end(), buff);
    if (found == buffs_.end()) return;
    buffs_.erase(found);
    buff->container = nullptr;
}

} // namespace Vek::Module::Battle
