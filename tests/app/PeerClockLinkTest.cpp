// The client's end of the clock it keeps with the loopback peers, against the peers' end: a
// frame runs once the peers have answered what the client sent and the client has read it.

#include "FlowWatch.h"
#include "HeadlessRun.h"
#include "PeerActivity.h"
#include "PeerClockLink.h"

#include "engine/http/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"
#include "engine/time/ClockSource.h"
#include "net/ReadData.h"
#include "tools/devserver/clock/PeerClock.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/http/LoopbackHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vek::App {
namespace {

using DevServer::PeerClock;

// Drives a real client connection, the peers' servers and their clock together on the loopback,
// and checks what Settle guarantees before a frame may run. SetUp starts the servers first, then
// the clock that reads their tallies, then the client's stream, and links the client last. A test
// makes traffic, calls Settle with the frame's time and the flow states entered so far, then
// compares the bytes read, the peers' clock or the transfers in flight. The peers work on threads
// of their own, so whatever Settle does not cover has to be polled.
constexpr int kSlowOpcode = 0x77;
// Every reply and push is this long, so the number of answers read is the byte count divided by
// header plus 100, and a half-read answer shows as an odd count.
constexpr std::size_t kAnswerBytes = 100;
// Longer than a loopback round trip by far: a frame that did not wait for the answer would
// run before it came.
constexpr auto kAnswerTakes = std::chrono::milliseconds(50);

// The 16-bit length at offset 0 counts the body alone, and the opcode follows at offset 2:
// FrameOf(kSlowOpcode, 3) holds length 3, opcode 0x77 and three 'b' bytes. Both numbers are cut to
// 16 bits by the casts.
std::vector<std::uint8_t> FrameOf(int opcode, std::size_t bodyBytes) {
    std::vector<std::uint8_t> frame(Core::kFrameHeaderSize + bodyBytes, 'b');
    Core::ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(bodyBytes), 0);
    Core::ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(opcode), 2);
    return frame;
}

// The peers' threads work on the wall clock: what they do is polled for a few milliseconds
// apart, up to a bound far above what the loopback needs.
bool Eventually(const std::function<bool()>& done) {
    // 2000 rounds of 5 ms give the peers at least ten seconds. The condition is asked before each
    // sleep, so one that already holds costs no wait.
    for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asking once more counts a change that came during the last sleep. The condition is therefore
    // called again after it has held, and must bear being repeated.
    return done();
}

// A game server that answers one opcode slowly, the peers' clock over it and the web server
// beside it, and a client connection to the game server that the client's activity reports.
class PeerClockLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count the bytes read from zero, which leaves no room for a key sent ahead of
        // the answers.
        server.SetSendKey(false);
        // The sleep is on the server's side, so the client's request stays unanswered for 50 ms
        // after it was sent. The reply carries the request's own opcode.
        server.SetHandler(kSlowOpcode, [](const DevServer::ClientFrame&) {
            std::this_thread::sleep_for(kAnswerTakes);
            return std::vector<DevServer::Reply>{{kSlowOpcode, DevServer::Bytes(kAnswerBytes, 'a')}};
        });
        const std::uint16_t port = server.Start();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(web.Start());
        // The clock knows a connection by the client's port. One the server has no tally for gives
        // nullopt, which keeps it apart from a connection that has answered nothing yet.
        clock.AddServer(port, [this](std::uint16_t clientPort) -> std::optional<PeerClock::Connection> {
            const auto tally = server.ConnectionFrom(clientPort);
            if (!tally) return std::nullopt;
            return PeerClock::Connection{
                .answered = tally->answered, .written = tally->written, .open = tally->open};
        });
        clock.SetWebServers({web.Port()}, [this] { return web.Hanging(); });
        std::string why;
        ASSERT_TRUE(clock.Start(why)) << why;

        // Connect reports through a callback, so the promise carries its result back to this
        // thread. No test may start before that, since the stream's traffic is what they measure.
        std::promise<std::string> connected;
        stream.Connect("127.0.0.1", port,
                       [&](const std::string& e, const Engine::TcpEndpoint&) { connected.set_value(e); });
        std::future<std::string> error = connected.get_future();
        ASSERT_EQ(error.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        ASSERT_EQ(error.get(), "");
        // The client is slow to decode what it reads, too: a frame that did not wait for that
        // would run before the answer was there.
        stream.StartReading(
            [](const std::uint8_t*, std::size_t) { std::this_thread::sleep_for(kAnswerTakes); },
            [](const std::string&) {});
        // The traffic is fetched anew at each call. A value taken here once would stay at the
        // count of this moment, and later answers would never show.
        peers.AddConnection([this] { return PeerActivity::Connection{.traffic = stream.Traffic()}; });
        ASSERT_EQ(link->Connect(clock.Address(), why), PeerClockLink::Linked::Yes) << why;
    }

    // Bytes, not frames: the tests compare it with whole multiples of header plus body.
    std::uint64_t Read() const { return stream.Traffic().read; }

    // The order of the members matters, as they are destroyed from the last to the first: the link
    // goes before the activity it was given, the stream before its I/O thread, and the clock
    // before the two servers its callbacks reach through this.
    DevServer::FrameServer server{"game", 0x08};
    DevServer::LoopbackHttp web{
        0, [](const DevServer::HttpRequest& request) {
            // The path comes without its leading slash: a request for root + "hang" arrives here
            // as "hang".
            if (request.path == "hang")
                return DevServer::HttpResponse{.delivery = DevServer::HttpDelivery::Hang};
            // A plain web answer is as slow as the game server's, so a frame that did not wait
            // would still find the transfer in flight.
            std::this_thread::sleep_for(kAnswerTakes);
            return DevServer::HttpResponse{.body = "{}"};
        }};
    PeerClock clock;
    Engine::IoThread io;
    Engine::TcpStream stream{io};
    PeerActivity peers;
    // Optional so that a test can end the first client and put a fresh, unlinked one in its place
    // with emplace.
    std::optional<PeerClockLink> link{std::in_place, peers};
};

TEST_F(PeerClockLinkTest, AFrameRunsOnceThePeersAnswerToWhatTheClientSentHasBeenRead) {
    stream.Write(FrameOf(kSlowOpcode, 3), nullptr);
    // Two sleeps of 50 ms lie between this write and the answer being dealt with, the handler's
    // and the reader's. Settle has to outlast both.
    EXPECT_EQ(link->Settle(1 / 60.0, {}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(Read(), Core::kFrameHeaderSize + kAnswerBytes);
    EXPECT_DOUBLE_EQ(clock.Seconds(), 1 / 60.0);

    // A request held on purpose waits on the game's time: the frames go on without it.
    server.SetAction(kSlowOpcode, DevServer::Action::Hold);
    stream.Write(FrameOf(kSlowOpcode, 3), nullptr);
    EXPECT_EQ(link->Settle(2 / 60.0, {}), PeerClockLink::Settled::Yes);
    // Still one answer's worth: the second request was sent but the server holds it, and Settle
    // came back with Yes all the same.
    EXPECT_EQ(Read(), Core::kFrameHeaderSize + kAnswerBytes);
    // Released before the next Settle, so from here on the request counts again as one to be
    // answered, and the third frame finds two answers read.
    server.ReleaseHeld();
    EXPECT_EQ(link->Settle(3 / 60.0, {}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(Read(), 2 * (Core::kFrameHeaderSize + kAnswerBytes)) << "released, it reaches the next frame";
}

TEST_F(PeerClockLinkTest, TheStatesAndWhatIsDueByAFramesTimeReachThatFrame) {
    std::vector<int> seen;
    // The condition given to When below looks at this same vector, so a state has to be recorded
    // here before it can call for a push.
    clock.OnState([&seen](int state) { seen.push_back(state); });
    const auto push = [this] { server.PushRaw(kSlowOpcode, DevServer::Bytes(kAnswerBytes, 'p')); };
    clock.After(0.5, push);
    clock.When([&seen] { return seen.size() == 3; }, push);
    // The list holds all states entered so far, not just the new ones. The clock passes on what it
    // has not yet reported: 0 and 25 now, then 3 alone, although the later calls repeat the whole
    // list.
    EXPECT_EQ(link->Settle(0.25, {0, 25}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(Read(), 0u) << "neither due nor called for yet";
    // At 0.45 the timed push, due at 0.5, has to stay back, so the one answer read can only come
    // from the third state.
    EXPECT_EQ(link->Settle(0.45, {0, 25, 3}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(Read(), Core::kFrameHeaderSize + kAnswerBytes) << "the third state calls for one";
    // The frame's time equals the due time exactly, and that already counts as due.
    EXPECT_EQ(link->Settle(0.5, {0, 25, 3}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(Read(), 2 * (Core::kFrameHeaderSize + kAnswerBytes)) << "the other is due";
    EXPECT_EQ(link->Settle(0.75, {0, 25, 3}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(Read(), 2 * (Core::kFrameHeaderSize + kAnswerBytes)) << "each runs once";
    // The callback writes to a local vector while the clock outlives this test body, so it is
    // taken away before the vector is compared and destroyed.
    clock.OnState(nullptr);
    EXPECT_EQ(seen, (std::vector<int>{0, 25, 3})) << "each state once, in order";
}

TEST_F(PeerClockLinkTest, AWebRequestToThePeersIsAnsweredBeforeTheFrameButOneTheyHangIsNot) {
    // Only requests made through the wrapped client show up in the activity's transfers, and those
    // are what the link can wait for.
    const auto http = peers.Wrap(Engine::CreateCurlHttpClient());
    const std::string root = "http://127.0.0.1:" + std::to_string(web.Port()) + "/";
    auto answered = http->Get(root + "list", {});
    EXPECT_EQ(link->Settle(1 / 60.0, {}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(peers.TransfersInFlight(), 0);
    // The body is read with no further wait, since Settle returned with no transfer left in
    // flight.
    EXPECT_EQ(answered->Text(), "{}");

    auto hung = http->Get(root + "hang", {});
    EXPECT_EQ(link->Settle(2 / 60.0, {}), PeerClockLink::Settled::Yes);
    EXPECT_EQ(peers.TransfersInFlight(), 1) << "it waits on the game's time-out";
    // Settle would also return once its patience ran out. Staying under half of it shows that the
    // hanging request was recognised, not waited for.
    EXPECT_LT(link->WaitedSeconds(), PeerClockLink::kPatience.count() / 2.0)
        << "the frame did not wait it out";
    EXPECT_EQ(web.Hanging(), 1);
    hung->Dispose();
    // The server learns on its own threads that the client let go, and no Settle covers that, so
    // the count is polled.
    EXPECT_TRUE(Eventually([this] { return web.Hanging() == 0; }))
        << "a request its client gave up on hangs no more";
}

TEST_F(PeerClockLinkTest, ASecondClientKeepsToTheWallClockAndTheNextGoesOnFromTheFirstsTime) {
    EXPECT_EQ(link->Settle(2.5, {}), PeerClockLink::Settled::Yes);
    // The wall time that belongs to the peers' second zero. Both clients' seconds are measured
    // against it at the end.
    const double unixAtStart = clock.UnixSeconds() - 2.5;
    PeerClockLink second(peers);
    std::string error;
    // The first link is still in place, so the second is turned away with Busy, an answer of its
    // own and not a failure to connect.
    EXPECT_EQ(second.Connect(clock.Address(), error), PeerClockLink::Linked::Busy);

    link.emplace(peers);
    // emplace ends the first link, but the clock notices on another thread. Connecting before it
    // has would give Busy again.
    ASSERT_TRUE(Eventually([this] { return !clock.Linked(); }));
    ASSERT_EQ(link->Connect(clock.Address(), error), PeerClockLink::Linked::Yes) << error;
    // The new client counts from its own zero, and the clock adds that to where the first one left
    // it: 2.5 + 1.0 = 3.5.
    EXPECT_EQ(link->Settle(1.0, {}), PeerClockLink::Settled::Yes);
    EXPECT_DOUBLE_EQ(clock.Seconds(), 3.5) << "the peers' time never runs back";
    EXPECT_NEAR(clock.UnixSeconds(), unixAtStart + 3.5, 1e-3);
}

TEST_F(PeerClockLinkTest, AClockSetToStartAtATimeCountsTheClientsSecondsFromIt) {
    constexpr double kMondayMorning = 1799056800; // 2027-01-04 10:00:00 UTC
    // A clock of its own, with no servers added: the fixture's is already started and linked, and
    // the starting time here is set before Start.
    PeerClock set;
    set.StartAt(kMondayMorning);
    std::string why;
    ASSERT_TRUE(set.Start(why)) << why;
    EXPECT_DOUBLE_EQ(set.UnixSeconds(), kMondayMorning) << "the peers read it before a client links";
    PeerClockLink client(peers);
    ASSERT_EQ(client.Connect(set.Address(), why), PeerClockLink::Linked::Yes) << why;
    client.Settle(2.5, {});
    EXPECT_DOUBLE_EQ(set.UnixSeconds(), kMondayMorning + 2.5);
}

TEST_F(PeerClockLinkTest, ALinkedRunWaitingOnAConnectionKeepsNoFrameToTheWallClock) {
    Engine::Scene scene;
    Engine::VirtualClockSource virtualClock;
    FlowWatch flow{nullptr};
    // A probe that always holds makes every frame count as waiting on a connection, the case in
    // which an unlinked run keeps to the wall clock.
    peers.AddProbe("the connection", [] { return true; });
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "paced");
        HeadlessRun run(scene, virtualClock, peers, flow);
        if (linked) run.SetPeerClock(&*link);
        double wall = 0;
        // This wall clock moves only when the pacer sleeps, so its final value is the sum of all
        // sleeps and the test takes no real second.
        run.pacer.realNow = [&wall] { return wall; };
        run.pacer.sleep = [&wall](double seconds) { wall += seconds; };
        // The virtual clock runs on from the first pass to the second, so each pass is measured
        // from where it began.
        const double before = virtualClock.MonotonicSeconds();
        run.Run({.maxFrames = 60});
        // Sixty frames make one virtual second in both passes. Only the time slept differs: the
        // full second when paced, none when linked.
        EXPECT_NEAR(virtualClock.MonotonicSeconds() - before, 1.0, 1e-9);
        EXPECT_NEAR(wall, linked ? 0.0 : 1.0, 1e-6);
        if (linked) {
            // The whole virtual time is compared, not this pass's share: the peers are given the
            // client's absolute time, with the paced second in it.
            EXPECT_NEAR(clock.Seconds(), virtualClock.MonotonicSeconds(), 1e-6);
        }
    }
}

} // namespace
} // namespace Vek::App
