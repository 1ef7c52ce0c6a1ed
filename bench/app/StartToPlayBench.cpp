// Time from start to play on this machine: the built client, started fresh (empty
// save folder, so the update download is part of it), signs in with the demo
// account against the loopback peers and runs until the playing state.

#include "tools/devserver/peers/DevPeers.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <cstdlib>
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
        peers.account.Root(AccountRoot::Fallback) + " --user demo --until-state 17 > /dev/null 2>&1";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        state.ResumeTiming();
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the client did not reach the playing state");
            return;
        }
    }
}
BENCHMARK(StartToPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
