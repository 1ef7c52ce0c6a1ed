// One strike played on five targets with ten records: five damage records through the
// formula and the intake, and five visual and text records through triggers to the presenter.

#include "../../tests/battle/ai/AiField.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/core/world/HitVO.h"

#include <benchmark/benchmark.h>

namespace Battle = Vek::Module::Battle;

namespace {

// The field, the records and the hit are built once, outside the timing, and nothing is reset
// between iterations, so each strike finds the units as the last one left them.
void BM_StrikeOnFiveTargetsWithTenRecords(benchmark::State& state) {
    Battle::Testing::AiField field(3);
    Battle::UnitAI* caster = field.Add({"A1", 0, 1, 3, 1000.0, 1000.0, 0.0, 50.0});
    std::vector<Battle::UnitAI*> targets;
    for (int i = 0; i < 5; ++i) targets.push_back(field.Add({"E" + std::to_string(i), 1, 5, i, 1e12, 1e12}));
    // Shared by the three visual records; the damage and text records are given no trigger here.
    Battle::TriggerData chance;
    chance.condition = Battle::TriggerCondition::Propability;
    chance.param = 0.5f;
    Battle::DamageData damage[5];
    Battle::FxData visual[3];
    Battle::TextEffectData text[2];
    // Holds addresses into the three arrays above, which must outlive it and keep their places.
    std::vector<Battle::EffectData*> records;
    for (auto& d : damage) {
        d.target = Battle::EffectTarget::AllTargets;
        d.factor = 0.5f;
        records.push_back(&d);
    }
    for (auto& v : visual) {
        v.target = Battle::EffectTarget::AllTargets;
        v.trigger = &chance;
        records.push_back(&v);
    }
    for (auto& t : text) {
        t.target = Battle::EffectTarget::AllTargets;
        records.push_back(&t);
    }
    Battle::HitVO hit;
    hit.caster = caster;
    hit.owner = caster;
    hit.mainTarget = targets.front();
    // The main target is in this list too. Each record aims at all targets, so one strike covers
    // up to 10 times 5 pairs of record and target.
    hit.allTargets = targets;
    for (auto _ : state)
        benchmark::DoNotOptimize(Battle::EffectUtils::PlayEffects(Battle::EffectOccasion::Hit, records, hit));
}

} // namespace

BENCHMARK(BM_StrikeOnFiveTargetsWithTenRecords);
