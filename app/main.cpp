// The client: one scene with the root component, driven by a virtual clock, headless or
// in a window.

#include "CommandLine.h"

#include "AutoPlayer.h"
#include "ClientRevision.h"
#include "ClientRoot.h"
#include "FlowWatch.h"
#include "HeadlessRun.h"
#include "OpenHooks.h"
#include "PeerActivity.h"
#include "PeerClockLink.h"
#include "RunTimeline.h"
#include "Script.h"
#include "SimulatedMicrophone.h"
#include "SoundLog.h"
#include "WalkMemory.h"
#include "WindowPlay.h"

#include "core/FlowIds.h"
#include "core/Hook.h"
#include "devtools/crawler/InterfaceWalk.h"
#include "devtools/crawler/WalkShares.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/window/GameWindow.h"
#include "social/VEKMicrophone.h"
#include "ui/util/ScreenShotTool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// Fontconfig (under the screenshot's text rendering) keeps its configuration for the
// life of the process on purpose, as SDL, Xlib, D-Bus and Mesa's OpenGL (under the window,
// its input method and its renderer) keep their connections' and drivers' state; sanitizer
// builds' leak check is told so. At the end of a long walk through the windows the check
// also reports cairo's source patterns as lost: those that cairo_set_source_surface
// (TreePainter::PaintImage) and cairo_set_source_rgba (TreePainter::PaintFlat) made while
// screenshots were painted: two dozen objects after a walk of eighty screenshots of
// hundreds of pictures each, so not one per picture painted. The painter restores every
// source it sets, and its surfaces and context are released when each screenshot is done.
// cairo is built without frame pointers, so the check's usual stacks stop inside it (the
// whole stacks above come with ASAN_OPTIONS=fast_unwind_on_malloc=0), and only its
// library name can leave them out.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libSDL2-2.0.so\nleak:libX11.so\nleak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\nleak:libglapi.so\nleak:_dri.so\nleak:libLLVM\n"
           "leak:libcairo.so\n";
}

namespace {

namespace fs = std::filesystem;
using namespace Vek;

fs::path DefaultDataFolder(const char* argv0) {
    std::error_code error;
    fs::path program = fs::canonical("/proc/self/exe", error);
    if (error) program = fs::absolute(argv0, error);
    return program.parent_path().parent_path() / "content";
}

// Preferences, cached lists and bundles: $XDG_DATA_HOME/vek-client, else ~/.local/share/vek-client.
fs::path DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "vek-client";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/vek-client";
    return fs::current_path() / "vek-client-data";
}

} // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<App::CommandLine> line = App::ParseCommandLine(arguments, error);
    if (!line) {
        std::fprintf(stderr, "vek-client: %s\nTry 'vek-client --help'.\n", error.c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(App::HelpText("vek-client").c_str(), stdout);
        // What a run leaves unplugged on purpose, and why.
        App::LeaveHooksOpen();
        std::puts("\nHooks left open on purpose:");
        for (const Core::Hooks::OpenHook& open : Core::Hooks::LeftOpen())
            std::printf("  %s: %s\n", open.name.c_str(), open.reason.c_str());
        return 0;
    }
    if (line->consoleLevel)
        Engine::EngineLog::SetConsoleLevel(*line->consoleLevel);
    else
        Engine::EngineLog::SetConsoleEnabled(false);
    Engine::EngineLog::MarkMainThread();

    const fs::path data = line->dataFolder.empty() ? DefaultDataFolder(argv[0]) : fs::path(line->dataFolder);
    if (!fs::is_directory(data)) {
        std::fprintf(stderr, "vek-client: the data folder %s does not exist\n", data.string().c_str());
        return 2;
    }

    std::string revisionError;
    const std::optional<std::string> revision = App::ReadClientRevision(data, revisionError);
    if (!revision) Engine::EngineLog::Write(Engine::LogType::Error, "vek-client: " + revisionError);

    std::map<std::string, int> crawlShares;
    if (!line->crawlShares.empty()) {
        std::ifstream in(line->crawlShares, std::ios::binary);
        std::string sharesError = "cannot be read";
        const auto shares =
            in ? Module::DevTools::ReadWalkShares(in, line->crawlParts, sharesError) : std::nullopt;
        if (!shares) {
            std::fprintf(stderr, "vek-client: the walk's shares %s: %s\n", line->crawlShares.c_str(),
                         sharesError.c_str());
            return 2;
        }
        crawlShares = *shares;
    }

    std::optional<std::vector<App::ScriptStep>> steps;
    if (!line->scriptPath.empty()) {
        std::ifstream in(line->scriptPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "vek-client: cannot read the script %s\n", line->scriptPath.c_str());
            return 2;
        }
        const std::string text(std::istreambuf_iterator<char>(in), {});
        std::string scriptError;
        steps = App::ParseScript(text, scriptError);
        if (!steps) {
            std::fprintf(stderr, "vek-client: script %s %s\n", line->scriptPath.c_str(), scriptError.c_str());
            return 2;
        }
    }

    std::unique_ptr<Engine::GameWindow> window;
    if (line->window) {
        std::string windowError;
        window = Engine::GameWindow::Open(
            {.title = "vek-client", .width = line->screenWidth, .height = line->screenHeight}, windowError);
        if (!window) {
            std::fprintf(stderr, "vek-client: --window: %s\n", windowError.c_str());
            return 1;
        }
    }

    // A window plays on the machine's sound devices.
    const App::MachineSound sound =
        window ? App::OpenMachineSound(Module::Chat::VEKMicrophone::frequency) : App::MachineSound{};

    Engine::TypeRegistry registry;
    App::ClientRoot::RegisterInjectables(registry);
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    App::FlowWatch flow;
    std::unique_ptr<App::SoundLog> soundLog;
    if (!line->soundLogPath.empty()) {
        std::string soundError;
        soundLog = App::SoundLog::Open(
            line->soundLogPath, [&flow] { return flow.Current(); }, sound.speakers.get(), soundError);
        if (!soundLog) {
            std::fprintf(stderr, "vek-client: %s\n", soundError.c_str());
            return 2;
        }
    }
    std::optional<App::RunTimeline> timeline;
    if (line->timeline) timeline.emplace(started);
    App::PeerActivity peers;
    peers.SetTimeline(timeline ? &*timeline : nullptr);
    App::PeerClockLink peerClock(peers);
    if (!line->peerClock.empty()) {
        std::string linkError;
        switch (peerClock.Connect(line->peerClock, linkError)) {
            case App::PeerClockLink::Linked::Yes:
                std::printf("vek-client: keeping one clock with the peers at %s\n", line->peerClock.c_str());
                break;
            case App::PeerClockLink::Linked::Busy:
                std::printf(
                    "vek-client: the peers at %s keep their clock with another client; frames keep "
                    "to the wall clock\n",
                    line->peerClock.c_str());
                break;
            case App::PeerClockLink::Linked::Failed:
                std::fprintf(stderr, "vek-client: --peer-clock %s: %s\n", line->peerClock.c_str(),
                             linkError.c_str());
                return 1;
        }
        std::fflush(stdout);
    }
    Engine::Scene scene;
    const fs::path save = line->saveFolder.empty() ? DefaultSaveFolder() : fs::path(line->saveFolder);
    // The developer tools' screenshot runs (the interface crawler's) go with the player's files.
    Utils::ScreenShotTool::SetBaseFolder((save / "screenshots").string());
    App::ClientRoot root(registry, {.dataFolder = data,
                                    .persistentFolder = save,
                                    .injectUrl = line->injectUrl,
                                    .clientRevision = revision.value_or(""),
                                    .user = line->user,
                                    .server = line->server,
                                    .accountRoot = line->accountRoot,
                                    .accountFallbackRoot = line->accountFallbackRoot,
                                    .notchedScreen = line->notchedScreen,
                                    .screenWidth = line->screenWidth,
                                    .screenHeight = line->screenHeight,
                                    .peers = &peers,
                                    .audioSink = soundLog ? static_cast<Engine::IAudioSink*>(soundLog.get())
                                                          : sound.speakers.get()});

    App::HeadlessRun run(scene, *clock, peers, flow);
    run.SetTimeline(timeline ? &*timeline : nullptr);
    if (peerClock.Open()) run.SetPeerClock(&peerClock);
    std::optional<App::ScriptPlayer> script;
    if (steps) {
        script.emplace(std::move(*steps), flow);
        script->say = [&root](int channel, const std::string& text) { return root.SayInChat(channel, text); };
        script->takeMail = [&root](int mailId) { return root.TakeMail(mailId); };
        script->confirmTeam = [&root](const std::vector<std::uint32_t>& uids, int formationId) {
            return root.ConfirmTeam(uids, formationId);
        };
        script->act = [&root](const std::string& name, const std::vector<std::uint32_t>& numbers) {
            return root.Act(name, numbers);
        };
        run.SetScript(&*script);
    }
    run.AddFrameHook([&root] { root.AfterFrame(); });
    App::SimulatedMicrophone microphone(Module::Chat::VEKMicrophone::frequency, 1.0 / App::kFramesPerSecond);
    if (sound.microphone)
        run.AddFrameHook([&sound] { sound.microphone->Deliver(); });
    else
        run.AddFrameHook([&microphone] { microphone.Speak(); });
    // In a window the person presses the login button.
    App::AutoPlayer player(flow, {.pressLogin = !line->user.empty() && !window && !line->scriptPressesLogin,
                                  .roleName = line->roleName});
    run.AddFrameHook([&player, &clock] { player.Step(clock->MonotonicSeconds()); });
    if (window) App::PlayInWindow(run, *window);
    Module::DevTools::InterfaceWalk* walk = nullptr;
    std::optional<App::WalkMemory> memory;
    if (!line->crawlFolder.empty()) {
        walk = Engine::GameObject::Create("InterfaceWalk")->AddComponent<Module::DevTools::InterfaceWalk>();
        walk->folder = line->crawlFolder;
        walk->part = line->crawlPart;
        walk->parts = line->crawlParts;
        walk->shares = std::move(crawlShares);
        // The account switch leaves play for the login screen, which the road tests walk, as
        // they walk the guild outpost's challenge battle (GuildRoadTest). The take-off buttons
        // would strip the demo heroes of the horse, soul, equipment, jewel and seal that the
        // windows behind them show before the walk reaches those windows; the road tests take
        // each off (HorseScreenRoadTest, TakeOffRoadTest).
        walk->leaveAlone = {
            {"LordInfo/Account", "switches the account"},
            {"GuildDefence/challengeBtn", "its battle is walked by the guild road test"},
            {"HorseView/BtnDisarm", "takes the horse off its rider"},
            {"HorseSoulDetail/BtnDisarm", "takes the soul out of its horse"},
            {"EquipmentWrapper/Equipment/Pages/Page0/BtnDisarm", "takes the piece off its hero"},
            {"JewelDetail/BtnUnmount", "takes the jewel out of its socket"},
            {"SealView/Bar/BtnTakedown", "takes the seal off its hero"}};
        walk->flowState = [&flow] { return flow.Current(); };
        // At play and after each walk, back at the base: what the client holds, to be compared
        // walk by walk; after the last walk, what is left once the rules' caches go.
        const auto walksEnd =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(line->crawlSeconds);
        memory.emplace(scene);
        walk->walkAgain = [&memory, rounds = line->crawlRounds, timed = line->crawlSeconds > 0,
                           walksEnd](int round) {
            memory->PrintRound(round);
            return round < rounds && !(timed && std::chrono::steady_clock::now() >= walksEnd);
        };
        walk->onDone = [&memory] { memory->BeginClosing(); };
        run.AddFrameHook([&memory] { memory->Step(); });
        walk->Begin();
    }
    const App::RunGoal goal{.maxFrames = line->frames,
                            .frameSeconds = 1.0 / App::kFramesPerSecond,
                            .untilState = line->untilState,
                            .realTime = line->window};
    const App::RunReport report = run.Run(goal);

    Engine::EngineLog::Write(Engine::LogType::Info,
                             "vek-client: ran " + std::to_string(report.frames) + " frames");
    if (!line->screenshotPath.empty()) {
        std::string reason;
        if (Engine::CaptureScreenshot(line->screenshotPath, &reason))
            Engine::EngineLog::Write(Engine::LogType::Info,
                                     "vek-client: screenshot written to " + line->screenshotPath);
        else
            Engine::EngineLog::Write(Engine::LogType::Error, "vek-client: no screenshot: " + reason);
    }
    int status = report.ExitCode(goal);
    if (walk && !walk->finished()) {
        std::fprintf(stderr, "vek-client: the walk through the windows did not end (in state %s)\n",
                     flow.Describe(flow.Current()).c_str());
        status = 1;
    }
    if (report.end == App::RunReport::End::ScriptFailed) {
        std::fprintf(stderr, "vek-client: script %s %s (in state %s)\n", line->scriptPath.c_str(),
                     report.error.c_str(), flow.Describe(flow.Current()).c_str());
    } else if (report.end == App::RunReport::End::Reached) {
        std::printf("vek-client: reached state %s after %d frames\n", flow.Describe(*goal.untilState).c_str(),
                    report.frames);
        // What the road to the state cost, apart from the time spent keeping pace with the peers.
        const std::chrono::duration<double> elapsed = *report.reachedAt - started;
        std::printf("vek-client: %.3f s from start, %.3f s of it waiting on peers\n", elapsed.count(),
                    report.sleptBeforeReached);
    } else if (status != 0 && goal.untilState) {
        std::fprintf(stderr, "vek-client: stopped in state %s before reaching state %d\n",
                     flow.Describe(flow.Current()).c_str(), *goal.untilState);
    }
    if (report.end == App::RunReport::End::Quit && !walk)
        std::printf("vek-client: quit in state %s after %d frames\n", flow.Describe(flow.Current()).c_str(),
                    report.frames);
    // Every feature is plugged in once the game plays: a hook still unplugged then is a wire
    // the program forgot, so a run that played names each.
    const std::vector<int>& entered = flow.Entered();
    if (std::find(entered.begin(), entered.end(), Core::StateID::Play) != entered.end())
        for (const std::string& hook : memory && memory->UnpluggedAtWalksEnd()
                                           ? *memory->UnpluggedAtWalksEnd()
                                           : Core::Hooks::Unplugged())
            std::printf("vek-client: hook unplugged: %s\n", hook.c_str());
    if (timeline)
        for (const std::string& entry : timeline->Lines())
            std::printf("vek-client: timeline %s\n", entry.c_str());
    std::fflush(stdout);
    if (window && report.end != App::RunReport::End::Quit) App::KeepLastFrameUntilClosed(*window);
    root.Detach();
    scene.Shutdown();
    return status;
}
