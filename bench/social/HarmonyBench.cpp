// The word filter over a long chat line: one pass, at most one cursor per character
// of the longest word, no allocation per character.

#include "data/config/RowListReader.h"
#include "social/HarmonyConfig.h"
#include "social/HarmonyService.h"
#include "social/HarmonyTreeBuilder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Vek::Module::Harmony;

struct Filter {
    Filter() {
        std::string words;
        // The numbered words run w0x, w7919x, w15838x and so on, so i = 2 gives the one that
        // LongLine plants in its masked text. The pairs bad/badword and cheat/cheater, added
        // below, make one entry a prefix of another.
        for (int i = 0; i < 2000; ++i) words += "w" + std::to_string(i * 7919) + "x\n";
        words += "bad\nbadword\ncheat\ncheater\nscam\n";
        std::vector<std::string> problems;
        std::vector<std::uint8_t> blob;
        for (const auto& row : HarmonyRowsFromWordList(words, problems)) Vek::Core::AppendRow(blob, row);
        config.ParseBytes(blob);
        service.Initialize(&config);
    }
    HarmonyConfig config;
    HarmonyService service;
};

// Whole phrases are appended until the line holds at least 4000 bytes, so it ends slightly above
// that: 98 copies of the 41-byte phrase make 4018 bytes, 191 copies of the 21-byte one make 4011.
std::string LongLine(bool withWords) {
    std::string line;
    while (line.size() < 4000)
        line += withWords ? "the cheater said bad words w15838x twice " : "a quiet line of chat ";
    return line;
}

// The filter is built before the timed loop, so loading the words is not measured.
void BM_HarmonyReplaceClean(benchmark::State& state) {
    Filter filter;
    const std::string line = LongLine(false);
    for (auto _ : state) benchmark::DoNotOptimize(filter.service.HarmonyReplace(line));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_HarmonyReplaceClean);

void BM_HarmonyReplaceMasked(benchmark::State& state) {
    Filter filter;
    const std::string line = LongLine(true);
    for (auto _ : state) benchmark::DoNotOptimize(filter.service.HarmonyReplace(line));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_HarmonyReplaceMasked);

} // namespace
