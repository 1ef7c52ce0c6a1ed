// A 90-second 5v5 battle with lords settled headless: the 5399 steps of a battle
// type's 90-second limit as the budget, the whole run in one go as the skip button
// asks for it. Goal: at most 1 ms per battle. The set-up (bundle, holders, template)
// is outside the timing.

#include "../../tests/battle/core/scene/BattleRun.h"

#include <benchmark/benchmark.h>

namespace Battle = Vek::Module::Battle;

namespace {

void BM_Settle5v5Headless(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Battle::Testing::BattleRun run({.fixture = "battle_5v5_lord", .seed = 12});
            run.world->_qrCycles = 5399;
            run.world->OnStepped = nullptr; // no digest: the settlement alone
            state.ResumeTiming();
            steps += run.world->SettleHeadless();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Settle5v5Headless)->Unit(benchmark::kMillisecond);

} // namespace
