// A 90-second 5v5 battle with lords settled headless: the 5399 steps of a battle
// type's 90-second limit as the budget, the whole run in one go as the skip button
// asks for it. Goal: at most 1 ms per battle, against which vs_goal reads. The set-up
// (bundle, holders, template) is outside the timing. The second case adds marks: every
// hero of side A marks the enemy facing it for its active skill, so each cast of those
// skills looks its marks up and every strike passes them to the dispatch. The fixture's
// battle is decided in about 20 seconds; the third case makes every hero of both sides
// sturdy enough that the same battle, lords and marks included, is fought for the whole
// 90 seconds.

#include "../../tests/battle/ai/skills/MarkedLordBattle.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace Battle = Vek::Module::Battle;

namespace {

constexpr std::chrono::duration<double> kGoal{0.001}; // one battle settled in at most 1 ms

// Settles the lord fixture once per iteration; `prepare` may add to the world before the
// timed settlement.
void SettleLordBattles(benchmark::State& state,
                       const std::function<void(Battle::Testing::BattleRun&, Battle::MarkData&)>& prepare) {
    std::int64_t steps = 0;
    std::chrono::duration<double> settling{0.0};
    for (auto _ : state) {
        state.PauseTiming();
        {
            Battle::Testing::BattleRun run({.fixture = "battle_5v5_lord", .seed = 12});
            Battle::MarkData mark;
            if (prepare) prepare(run, mark);
            run.world->_qrCycles = 5399;
            run.world->OnStepped = nullptr; // no digest: the settlement alone
            state.ResumeTiming();
            const auto started = std::chrono::steady_clock::now();
            steps += run.world->SettleHeadless();
            settling += std::chrono::steady_clock::now() - started;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    // How many times the goal's 1 ms one settlement takes, on the clock around it.
    state.counters["vs_goal"] = benchmark::Counter(settling / kGoal, benchmark::Counter::kAvgIterations);
}

void BM_Settle5v5Headless(benchmark::State& state) { SettleLordBattles(state, nullptr); }
BENCHMARK(BM_Settle5v5Headless)->Unit(benchmark::kMillisecond);

void BM_Settle5v5LordsAndMarksHeadless(benchmark::State& state) {
    SettleLordBattles(state, [](Battle::Testing::BattleRun& run, Battle::MarkData& mark) {
        Battle::Testing::MarkFacingEnemies(run, mark, 1.0);
    });
}
BENCHMARK(BM_Settle5v5LordsAndMarksHeadless)->Unit(benchmark::kMillisecond);

void BM_Settle90Seconds5v5LordsAndMarksHeadless(benchmark::State& state) {
    SettleLordBattles(state, [](Battle::Testing::BattleRun& run, Battle::MarkData& mark) {
        Battle::Testing::MarkFacingEnemies(run, mark, 20.0);
    });
}
BENCHMARK(BM_Settle90Seconds5v5LordsAndMarksHeadless)->Unit(benchmark::kMillisecond);

} // namespace
