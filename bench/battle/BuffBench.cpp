// A unit event heard by 30 buffs (each a permanent buff whose record plays on the
// unit's strikes), and one container step over 40 groups of timed buffs.

#include "../../tests/battle/ai/effects/BuffField.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/world/HitVO.h"

#include <benchmark/benchmark.h>

namespace Battle = Vek::Module::Battle;

namespace {

void BM_UnitEventHeardByThirtyBuffs(benchmark::State& state) {
    Battle::Testing::BuffField field(3);
    Battle::HeroAI* caster = field.Carrier({"A1", 0, 1, 3});
    Battle::HeroAI* unit = field.Carrier({"E1", 1, 5, 3, 1e12, 1e12});
    Battle::FxData marker;
    marker.occasion = Battle::EffectOccasion::AfterDamage;
    for (int i = 0; i < 30; ++i) {
        Battle::BuffData& record = field.Record(i + 1);
        record.effects = {&marker};
        Battle::Testing::BuffField::Lay(record, caster, unit);
    }
    Battle::HitVO hit;
    hit.caster = caster;
    for (auto _ : state) {
        hit.damageVO.value = 1.0;
        unit->AfterDamage.Dispatch(&hit);
    }
}

void BM_ContainerStepOverFortyGroups(benchmark::State& state) {
    Battle::Testing::BuffField field(3);
    Battle::HeroAI* caster = field.Carrier({"A1", 0, 1, 3});
    Battle::HeroAI* unit = field.Carrier({"E1", 1, 5, 3});
    for (int i = 0; i < 40; ++i) {
        Battle::BuffData& record = field.Record(i + 1);
        record.duration = 1e9f; // never runs out while measured
        Battle::Testing::BuffField::Lay(record, caster, unit);
    }
    for (auto _ : state) unit->buffContainer->DoUpdate();
}

} // namespace

BENCHMARK(BM_UnitEventHeardByThirtyBuffs);
BENCHMARK(BM_ContainerStepOverFortyGroups);
