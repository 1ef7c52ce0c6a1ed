// Requests through the whole path on loopback: encode, encipher, send, the peer's
// decipher and answer, receive, decode and dispatch, shown against a bare echo of
// about the same bytes over the same loopback in the same run ("vs_echo").
//
// The echo has one frame on the wire at a time, so only a request that waits for
// its reply before the next one goes out compares with it: that round trip is the
// figure. The request queue writes the next request as soon as the one before is
// written, without waiting for its reply, so requests queued together overlap on
// the wire and on the threads; their time per request is shown too, but not against
// the echo, which never overlaps.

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
#include <asio.hpp>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

using namespace Vek::Core;
using namespace Vek::DevServer;

namespace {

// Microseconds per round trip of the bare echo, by item count.
std::map<std::int64_t, double>& EchoMicroseconds() {
    static std::map<std::int64_t, double> echo;
    return echo;
}

// About the bytes of a frame carrying `items` item words (five bytes each, with the header).
std::size_t FrameBytes(std::int64_t items) { return 16 + static_cast<std::size_t>(items) * 6; }

// The reference: blocking sockets with no delay, a thread echoing what it reads.
void BareEcho(benchmark::State& state) {
    const std::size_t bytes = FrameBytes(state.range(0));
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    std::thread peer([&acceptor, bytes] {
        asio::error_code error;
        asio::ip::tcp::socket socket = acceptor.accept(error);
        if (error) return;
        socket.set_option(asio::ip::tcp::no_delay(true));
        std::vector<char> buffer(bytes);
        while (!error) {
            asio::read(socket, asio::buffer(buffer), error);
            if (!error) asio::write(socket, asio::buffer(buffer), error);
        }
    });
    asio::ip::tcp::socket client(io);
    client.connect(acceptor.local_endpoint());
    client.set_option(asio::ip::tcp::no_delay(true));
    std::vector<char> buffer(bytes, 'x');
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        asio::write(client, asio::buffer(buffer));
        asio::read(client, asio::buffer(buffer));
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
    client.close();
    peer.join();
    const double perTrip = spent.count() / static_cast<double>(state.iterations());
    EchoMicroseconds()[state.range(0)] = perTrip;
    state.counters["us_per_round_trip"] = perTrip;
}

class NoFlow : public INetFlow {
public:
    int Status() const override { return 17; }
    void HandleEvent(int, int) override {}
};

void RoundTrips(benchmark::State& state) {
    Vek::Engine::EngineLog::SetConsoleEnabled(false);
    const auto items = static_cast<std::size_t>(state.range(0));
    GameServer server;
    // A test's record of the frames is no part of the path (the echo keeps none either).
    server.KeepReceived(false);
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

    const auto window = static_cast<std::size_t>(state.range(1)); // requests queued together
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const std::size_t target = replies + window;
        for (std::size_t i = 0; i < window; ++i) pm.Session().Proto(request).Wait({0x3A}).Exec();
        while (replies < target) {
            frame();
            std::this_thread::yield();
        }
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
    const double perTrip = spent.count() / static_cast<double>(state.iterations() * window);
    state.counters["us_per_round_trip"] = perTrip;
    if (const auto echo = EchoMicroseconds().find(state.range(0));
        echo != EchoMicroseconds().end() && window == 1)
        state.counters["vs_echo"] = perTrip / echo->second;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * window));
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * window * 2), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BareEcho)->Arg(4)->Arg(512)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RoundTrips)
    ->ArgNames({"items", "queued"})
    ->ArgsProduct({{4, 512}, {1, 64}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
