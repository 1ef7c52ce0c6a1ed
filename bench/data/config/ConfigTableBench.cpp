// The cost of a table's first request (decoding its blob into keyed rows) and of
// the row lookup that features make everywhere, for a table of 100,000 rows.

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "data/config/RowListReader.h"
#include "engine/log/EngineLog.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Vek::Core {
namespace {

constexpr std::int32_t kRows = 100000;

// Encodes the table on the first call and returns the same asset from then on, so both benchmarks
// read identical bytes. The rows are encoded one by one into a blob, which becomes the content of
// the single entry of an encoded list.
const std::shared_ptr<Engine::TextAsset>& Bundle() {
    static const auto asset = [] {
        PB::Bytes blob;
        for (std::int32_t id = 1; id <= kRows; ++id) {
            PB::ConstVarsConfig row;
            // Ids run from 7 to 700,000 in steps of 7, which leaves gaps for lookups that miss.
            row.id(id * 7);
            row.value = {id, id + 1};
            row.strValue = {"value " + std::to_string(id)};
            AppendRow(blob, PB::Encode(row));
        }
        PB::ConfigInfoList list;
        PB::ConfigInfo& info = list.datas.emplace_back();
        info.name("const_vars");
        info.content(std::move(blob));
        PB::Bytes bytes = PB::Encode(list);
        return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    }();
    return asset;
}

void StartManager(ConfigManager& manager) {
    // Calls back before it returns, with the same bundle whatever name is asked for, so no frame
    // or wait is needed.
    manager.assetLoader = [](const std::string& name, bool, auto callback) { callback(name, Bundle()); };
    manager.Initialize();
}

void BM_FirstRequestParse(benchmark::State& state) {
    Engine::EngineLog::SetConsoleEnabled(false);
    // Has the bundle encoded before the loop starts.
    Bundle();
    for (auto _ : state) {
        state.PauseTiming();
        // A new manager for each iteration, since only a table's first request decodes it.
        auto manager = std::make_unique<ConfigManager>();
        StartManager(*manager);
        state.ResumeTiming();
        auto table = manager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
        benchmark::DoNotOptimize(table->Count());
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FirstRequestParse)->Unit(benchmark::kMillisecond);

void BM_RowLookup(benchmark::State& state) {
    Engine::EngineLog::SetConsoleEnabled(false);
    ConfigManager manager;
    StartManager(manager);
    // Requested here so that the decoding stays out of the lookup's time.
    auto table = manager.GetConfig<std::int32_t, PB::ConstVarsConfig>();
    // The fixed seed gives the same keys on every run.
    std::mt19937 random(42);
    std::vector<std::int32_t> keys(4096);
    // Half of the keys are present (multiples of 7), half absent.
    for (std::int32_t& key : keys)
        key = static_cast<std::int32_t>((random() % kRows + 1) * 7 + (random() % 2));
    // The mask works because 4096 is a power of two: after key 4095 the index wraps to 0.
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize((*table)[keys[i++ & 4095]]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RowLookup);

} // namespace
} // namespace Vek::Core
