// Time from start to play on this machine: the built client, started fresh (empty
// save folder, so the update download is part of it), signs in with the demo
// account against the loopback peers and runs until the playing state. The last
// run's timeline (states, requests and the stretches paced to the wall clock, with
// what they waited on) is printed after the runs, so the waiting can be read.

#include "tools/devserver/peers/DevPeers.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Vek::DevServer;

const std::string kBuild = VEK_BINARY_DIR;

void StartToPlay(benchmark::State& state) {
    DevPeers peers({.contentRoot = kBuild + "/content-server"});
    std::string error;
    if (!peers.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string save = kBuild + "/bench/app/save";
    const std::string command =
        kBuild + "/app/vek-client --log-level off --data " + kBuild + "/content --save " + save +
        " --account " + peers.account.Root(AccountRoot::Normal) + "," +
        peers.account.Root(AccountRoot::Fallback) + " --user demo --until-state 17 --timeline 2> /dev/null";
    double waited = 0.0;
    double total = 0.0;
    std::vector<std::string> timeline;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        timeline.clear();
        state.ResumeTiming();
        FILE* client = popen(command.c_str(), "r");
        char line[512];
        while (client && std::fgets(line, sizeof line, client)) {
            double seconds = 0.0;
            double waiting = 0.0;
            if (std::sscanf(line, "vek-client: %lf s from start, %lf s of it waiting on peers", &seconds,
                            &waiting) == 2) {
                total += seconds;
                waited += waiting;
            }
            if (std::string_view(line).starts_with("vek-client: timeline ")) timeline.emplace_back(line);
        }
        const int status = client ? pclose(client) : -1;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the client did not reach the playing state");
            return;
        }
    }
    for (const std::string& entry : timeline) std::fputs(entry.c_str(), stdout);
    // The client's own split of its road to play. The iteration's time is the whole process:
    // it also holds the second the client runs on at play (paced, the game connection is
    // open) and its exit.
    const double runs = static_cast<double>(state.iterations());
    state.counters["to_play_ms"] = total / runs * 1000.0;
    state.counters["work_ms"] = (total - waited) / runs * 1000.0;
    state.counters["waiting_ms"] = waited / runs * 1000.0;
}
BENCHMARK(StartToPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
