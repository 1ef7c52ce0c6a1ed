// Time from start to play on this machine: the built client, started fresh (empty
// save folder, so the update download is part of it), signs in with the demo
// account against the loopback peers and runs until the playing state.

#include "tools/devserver/peers/DevPeers.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <string>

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
        peers.account.Root(AccountRoot::Fallback) + " --user demo --until-state 17 2> /dev/null";
    double waited = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        state.ResumeTiming();
        FILE* client = popen(command.c_str(), "r");
        char line[256];
        while (client && std::fgets(line, sizeof line, client)) {
            double seconds = 0.0;
            double waiting = 0.0;
            if (std::sscanf(line, "vek-client: %lf s from start, %lf s of it waiting on peers", &seconds,
                            &waiting) == 2) {
                total += seconds;
                waited += waiting;
            }
        }
        const int status = client ? pclose(client) : -1;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the client did not reach the playing state");
            return;
        }
    }
    // The client's own split of its run: the rest of the time is process start and exit.
    const double runs = static_cast<double>(state.iterations());
    state.counters["work_ms"] = (total - waited) / runs * 1000.0;
    state.counters["waiting_ms"] = waited / runs * 1000.0;
}
BENCHMARK(StartToPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
