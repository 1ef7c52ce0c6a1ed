#pragma once
// The skill code's field with buff containers on its heroes, and buff records made to
// order: a group id, its rules and timing, and the records it plays.

#include "../AiField.h"

#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffStack.h"

#include <deque>

namespace Vek::Module::Battle::Testing {

class BuffField : public AiField {
public:
    using AiField::AiField;
    HeroAI* Carrier(const UnitSpec& spec) {
        HeroAI* hero = Add(spec)->AsHero();
        hero->buffContainer = hero->GetGameObject()->AddComponent<BuffContainer>();
        hero->buffContainer->unitAI = hero;
        return hero;
    }
    BuffData& Record(int uid, BuffExclusion rule = BuffExclusion::AlwaysAdd, int maxStack = 0) {
        BuffData& record = buffRecords.emplace_back();
        record.uid = uid;
        record.addWhenStackFull = rule;
        record.maxStack = maxStack;
        record.name = "Buff" + std::to_string(uid);
        return record;
    }
    static Buff* Lay(const BuffData& record, UnitAI* by, UnitAI* on) {
        BuffParam param;
        param.caster = by;
        param.target = on;
        return Buff::Lay(record, param);
    }
    // One container step: the battle step's buff pass.
    static void Step(UnitAI* unit, int steps = 1) {
        for (int i = 0; i < steps; ++i) unit->buffContainer->DoUpdate();
    }

    std::deque<BuffData> buffRecords;
};

} // namespace Vek::Module::Battle::Testing
