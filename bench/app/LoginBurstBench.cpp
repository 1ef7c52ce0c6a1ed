// The frame that handles the game server's pushes after login, at ten times the demo's
// size: the full item list with 2,000 items, the hero list with 500 heroes, the mailbox
// with 1,000 mails and the guild record with 200 members and their online times, pushed
// by the loopback game server to the client in play (this build's client in this
// process, see PlayingClient.h) and read, deciphered and decoded by its network thread
// before the frame starts. The frame is then the main thread's share: the hand-over, the
// dispatch to the models and what their changes set off (attributes, watchers, the HUD).
//
// Goals: that frame takes at most 8 ms (half a 60 Hz frame), against which vs_goal reads;
// no frame after it, until the client waits on nothing again, takes more than 16.67 ms
// (after_vs_goal, on the longest one of each burst). The network thread's CPU time per
// megabyte of message bodies received is shown beside them.

#include "PlayingClient.h"
#include "ScaledRecords.h"

#include "social/MailManager.h"
#include "social/mail/MailView.h"
#include "tools/devserver/peers/DevPeers.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace Vek::Bench;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kBurstGoal{0.008};      // half a 60 Hz frame
constexpr Seconds kFrameGoal{1.0 / 60.0}; // any frame after it
// Frames after the burst's that are watched whatever the client waits on: a second of play.
constexpr int kFramesWatched = 60;

void BM_LoginBurstAtTenTimesTheDemo(benchmark::State& state) {
    std::string error;
    PlayingClient* client = PlayingClient::Get(error);
    if (!client) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The burst at scale, and the demo's own records (with an empty mailbox) that each
    // burst is handed on top of, outside the timing, as a new session finds them: the models hold what a
    // session of the demo holds before a relogin, not what the previous burst left (which would add the
    // teardown of 500 heroes to the frame).
    struct Burst {
        Vek::Core::PB::S_Item_List_0x30 items;
        Vek::Core::PB::S_Hero_Info_0x120 heroes;
        Vek::Core::PB::S_Mail_List_0x200 mails;
        ScaledGuild guild;
        std::vector<const Vek::Core::PB::Message*> Messages() const {
            // In the order of the login's replies.
            return {&items, &heroes, &mails, &guild.record, &guild.online};
        }
    };
    const auto burstOf = [client](std::size_t scale) {
        Vek::DevServer::DevPeers& peers = client->Peers();
        return Burst{ScaledItems(peers, 2000 * scale), ScaledHeroes(peers, 500 * scale),
                     ScaledMailbox(peers, 1000 * scale), ScaledGuildOf(peers, 200 * scale)};
    };
    const Burst demo = burstOf(0), scaled = burstOf(1);
    Seconds burstFrames{0.0}, longestAfter{0.0}, network{0.0};
    double megabytes = 0.0;
    for (auto _ : state) {
        client->PushAndReceive(demo.Messages());
        // A list the server sends never drops a mail: the mailbox is emptied as a logout
        // empties it.
        Vek::Module::Mail::MailViewServices::current->mailManager->Logout();
        client->RunFrames(2);
        const Seconds networkBefore = client->BackgroundCpu();
        megabytes += static_cast<double>(client->PushAndReceive(scaled.Messages())) / (1024.0 * 1024.0);
        network += client->BackgroundCpu() - networkBefore;
        const Seconds frame = client->Frame();
        state.SetIterationTime(frame.count());
        burstFrames += frame;
        longestAfter += client->RunFrames(kFramesWatched).longest;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["burst_ms"] = burstFrames.count() / runs * 1000.0;
    state.counters["vs_goal"] = burstFrames / kBurstGoal / runs;
    state.counters["after_ms"] = longestAfter.count() / runs * 1000.0;
    state.counters["after_vs_goal"] = longestAfter / kFrameGoal / runs;
    state.counters["net_cpu_ms_per_mb"] = network.count() * 1000.0 / megabytes;
    state.counters["mb"] = megabytes / runs;
}
BENCHMARK(BM_LoginBurstAtTenTimesTheDemo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
