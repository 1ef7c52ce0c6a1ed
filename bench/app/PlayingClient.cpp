/*
 * Signs one client in inside this process, then lets the caller step its frames by hand on a
 * virtual clock. The first Get runs Play, which starts the loopback peers, builds the root against
 * them and has a headless run drive frames until the playing state. After that Frame steps the
 * clock, the scene and the same two hooks itself so that it can time them, and RunFrames repeats
 * it until nothing is pending. Everything works on the one Parts object.
 */
#include "PlayingClient.h"

#include "AutoPlayer.h"
#include "ClientRevision.h"
#include "ClientRoot.h"
#include "FlowWatch.h"
#include "HeadlessRun.h"
#include "PeerActivity.h"

#include "core/FlowIds.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "net/AsyncSocketServer.h"
#include "net/MainProcessor.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/Codec.h"
#include "tools/devserver/peers/DevPeers.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

namespace Vek::Bench {
namespace {

const std::string kBuild = VEK_BINARY_DIR;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Linux lists each thread of the process as a directory named by its id, so two snapshots show
// which threads started in between.
std::set<int> ThreadIds() {
    std::set<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(std::stoi(entry.path().filename().string()));
    return ids;
}

// The thread's time on a CPU so far (the first field of its schedstat, in nanoseconds).
std::chrono::nanoseconds CpuOf(int thread) {
    std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/schedstat");
    // Stays 0 when the file cannot be opened, as for a thread that has ended, which then adds
    // nothing to the sum.
    long long nanoseconds = 0;
    in >> nanoseconds;
    return std::chrono::nanoseconds(nanoseconds);
}

// In play the connections stay open, so the peer activity is always busy: what the
// client waits on is a request of the game connection awaiting its reply, or a transfer.
bool Waiting(const App::PeerActivity& activity) {
    return Core::PacketManager::Instance()->Processor(Core::SocketId::Main).Pending() > 0 ||
           activity.TransfersInFlight() > 0;
}

std::uint64_t FramesReceived() {
    const Core::AsyncSocketServer* game = Core::SocketManager::Instance()->Server(Core::SocketId::Main);
    return game ? game->FramesReceived() : 0;
}

} // namespace

struct PlayingClient::Parts {
    DevServer::DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    Engine::TypeRegistry registry;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    App::FlowWatch flow{nullptr};
    App::PeerActivity activity;
    Engine::Scene scene;
    std::optional<App::ClientRoot> root;
    std::optional<App::HeadlessRun> run;
    App::AutoPlayer player{flow, {.pressLogin = true}};
    std::set<int> background; // the threads the root started
};

PlayingClient::PlayingClient() : parts_(std::make_unique<Parts>()) {}
PlayingClient::~PlayingClient() = default;

PlayingClient* PlayingClient::Get(std::string& error) {
    // Never destroyed: the root's teardown needs statics of the libraries (configuration
    // sets, registries) that the process's exit may already have destroyed. The process
    // ends with the client, as vek-client's ends with its last frame.
    static std::string failed;
    static PlayingClient* const client = new PlayingClient();
    // Statics initialise once, in this order: the first call does the whole sign-in, and later
    // calls get the same client or the same failure text without another attempt.
    static const bool playing = client->Play(failed);
    error = failed;
    return playing ? client : nullptr;
}

bool PlayingClient::Play(std::string& error) {
    Parts& p = *parts_;
    Engine::EngineLog::SetConsoleEnabled(false);
    Engine::EngineLog::MarkMainThread();
    if (!p.peers.Start(error)) return false;
    App::ClientRoot::RegisterInjectables(p.registry);
    p.clock = Engine::Time::UseVirtualClock();
    const std::filesystem::path data = kBuild + "/content";
    const std::filesystem::path save = kBuild + "/bench/app/playing-save";
    std::filesystem::remove_all(save);
    std::string revisionError;
    // Taken after the peers have started and just before the root is built, so that the difference
    // leaves out the peers' threads.
    const std::set<int> before = ThreadIds();
    p.root.emplace(
        p.registry,
        App::ClientRootOptions{.dataFolder = data,
                               .persistentFolder = save,
                               .clientRevision = App::ReadClientRevision(data, revisionError).value_or(""),
                               .user = "demo",
                               .accountRoot = p.peers.account.Root(DevServer::AccountRoot::Normal),
                               .accountFallbackRoot = p.peers.account.Root(DevServer::AccountRoot::Fallback),
                               .peers = &p.activity});
    for (const int thread : ThreadIds())
        if (!before.contains(thread)) p.background.insert(thread);
    p.run.emplace(p.scene, *p.clock, p.activity, p.flow);
    // Frame calls these two hooks itself, in this order; one added here must be added there too,
    // or timed frames would do less work.
    p.run->AddFrameHook([&p] { p.root->AfterFrame(); });
    p.run->AddFrameHook([&p] { p.player.Step(p.clock->MonotonicSeconds()); });
    // Allows 7,200 frames of 1/60 s, that is 120 s of game time, to reach play.
    const App::RunReport report =
        p.run->Run({.maxFrames = 60 * 120, .frameSeconds = kFrameSeconds, .untilState = Core::StateID::Play});
    if (report.end != App::RunReport::End::Reached) {
        error = "the client did not reach play (state " + p.flow.Describe(p.flow.Current()) + ")";
        return false;
    }
    // Runs past one frame while requests or transfers are pending, so that what entering play sets
    // off does not fall into the first timed frames.
    RunFrames(1);
    return true;
}

DevServer::DevPeers& PlayingClient::Peers() { return parts_->peers; }

std::chrono::duration<double> PlayingClient::Frame() {
    Parts& p = *parts_;
    // Moved before the stopwatch starts; the measurement needs the steady clock, because the
    // virtual one stands still during the frame.
    p.clock->Advance(kFrameSeconds);
    const auto started = std::chrono::steady_clock::now();
    p.scene.RunFrame();
    p.root->AfterFrame();
    p.player.Step(p.clock->MonotonicSeconds());
    return std::chrono::steady_clock::now() - started;
}

PlayingClient::Frames PlayingClient::RunFrames(int atLeast, const std::function<bool()>& done, int limit) {
    Parts& p = *parts_;
    Frames frames;
    while (frames.count < limit) {
        const std::chrono::duration<double> frame = Frame();
        ++frames.count;
        frames.total += frame;
        frames.longest = std::max(frames.longest, frame);
        const bool busy = Waiting(p.activity);
        if (frames.count >= atLeast && !busy && (!done || done())) break;
        if (!busy) continue;
        // Waits up to 20 ms of real time while game time stands still, then runs the next frame
        // with or without news. Without the pause, a slow reply could use up the frame limit.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        while (!p.activity.PollNews() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return frames;
}

std::size_t PlayingClient::PushAndReceive(const std::vector<const Core::PB::Message*>& messages) {
    std::size_t bytes = 0;
    // Read before the first push, since early messages may be counted while later ones are still
    // being pushed: with 40 received and 5 to push, the target is 45.
    const std::uint64_t target = FramesReceived() + messages.size();
    for (const Core::PB::Message* message : messages) {
        bytes += Core::PB::Encode(*message).size();
        parts_->peers.game.Push(*message);
    }
    // The bound keeps a dropped connection from hanging the benchmark; once it passes, the pushed
    // bytes are returned all the same.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (FramesReceived() < target && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    return bytes;
}

// A running total, so a caller subtracts two readings; 2,500,000 ns come back as 0.0025 s.
std::chrono::duration<double> PlayingClient::BackgroundCpu() const {
    std::chrono::nanoseconds total{0};
    for (const int thread : parts_->background) total += CpuOf(thread);
    return total;
}

} // namespace Vek::Bench
