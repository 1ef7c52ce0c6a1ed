// A 90-second 5v5 battle with lords and marks settled headless: the fixture's lords
// cast their master skills on full gauges, and every hero of side A marks the enemy
// facing it for its active skill, so each cast of those skills looks its marks up and
// every strike passes them to the dispatch. Compare with BM_Settle5v5Headless.

#include "../../tests/battle/core/scene/BattleRun.h"

#include "battle/ai/effects/Marks.h"
#include "battle/core/data/EffectRecords.h"

#include <benchmark/benchmark.h>

namespace Battle = Vek::Module::Battle;

namespace {

void BM_Settle5v5LordsAndMarksHeadless(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Battle::Testing::BattleRun run({.fixture = "battle_5v5_lord", .seed = 12});
            Battle::MarkData mark;
            run.world->OnInitLegionCompete = [&run, &mark] {
                Battle::Legion* a = run.world->legionA;
                Battle::Legion* b = run.world->legionB;
                for (Battle::HeroAI* hero : a->heroes)
                    if (hero->unitData != nullptr && hero->unitData->skillData != nullptr)
                        mark.targetskill = {hero->unitData->skillData};
                for (std::size_t i = 0; i < a->heroes.size() && i < b->heroes.size(); ++i)
                    Battle::MarkSystem::Battle().RegMark(a->heroes[i], b->heroes[i], &mark);
            };
            run.world->_qrCycles = 5399;
            run.world->OnStepped = nullptr;
            state.ResumeTiming();
            steps += run.world->SettleHeadless();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Settle5v5LordsAndMarksHeadless)->Unit(benchmark::kMillisecond);

} // namespace
