// Frames per second through the whole path on loopback: encode, encipher, send,
// the peer's decipher and echo, receive, decode and dispatch.

#include "engine/log/EngineLog.h"
#include "engine/time/Time.h"
#include "net/MainProcessor.h"
#include "net/NetHooks.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/S_Item_Break_0x3A.h"
#include "tools/devserver/game/FrameServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace Vek::Core;
using namespace Vek::DevServer;

namespace {

class NoFlow : public INetFlow {
public:
    int Status() const override { return 17; }
    void HandleEvent(int, int) override {}
};

void RoundTrips(benchmark::State& state) {
    Vek::Engine::EngineLog::SetConsoleEnabled(false);
    const auto items = static_cast<std::size_t>(state.range(0));
    GameServer server;
    // Each request is answered with a reply as large as the request.
    server.SetHandler(0x3A, [items](const ClientFrame&) {
        PB::S_Item_Break_0x3A reply;
        reply.itemstack.assign(items, 0x123456789ull);
        return std::vector<Reply>{Reply::Of(reply)};
    });
    server.Start();
    NoFlow flow;
    SocketManager sockets;
    sockets.PostConst();
    PacketManager pm;
    pm.Initialize(&sockets, &flow, nullptr);
    std::size_t replies = 0;
    pm.AddCallback<PB::S_Item_Break_0x3A>(&replies, [&](const PB::S_Item_Break_0x3A&) { ++replies; });
    sockets.Connect(SocketId::Main, "127.0.0.1", server.Port());
    auto frame = [&] {
        Vek::Engine::Time::BeginFrame();
        sockets.Update();
        pm.Update();
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sockets.cipher().inited(0) && std::chrono::steady_clock::now() < until) frame();
    if (!sockets.cipher().inited(0)) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    pm.Run(SocketId::Main);
    PB::C_Item_Break_0x3A request;
    request.itemlist.assign(items, 0x123456789ull);

    constexpr std::size_t window = 64; // requests queued per batch
    for (auto _ : state) {
        const std::size_t target = replies + window;
        for (std::size_t i = 0; i < window; ++i) pm.Session().Proto(request).Wait({0x3A}).Exec();
        while (replies < target) {
            frame();
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * window));
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * window * 2), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(RoundTrips)->Arg(4)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();
