#pragma once
// Running the built client against the loopback peers, as the end-to-end tests do.

#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::DevServer {

inline const std::string kBuild = VEK_BINARY_DIR;
// The build folder of the test binary that includes this: its runs keep their saves and
// screenshots there.
inline const std::string kHere = VEK_TEST_BINARY_DIR;

// The switch-on code typed in chat on the home screen brings up the HUD's developer
// control, which opens the developer panel on its command list.
inline constexpr const char* kDeveloperPanelTaps =
    "expect-gone MenuBoard/DebugEntry/Button\n"
    "click MenuBoard/ChatStrip\n"
    "type ChatPanel/TextInputContainer/mInput1 TRbnLUPmfzeXZlift\n"
    "click ChatPanel/TextInputContainer/SendButton\n"
    "expect-shown MenuBoard/DebugEntry/Button\n"
    "click MenuBoard/DebugEntry/Button\n";
// The same taps once the client is in play.
inline const std::string kOpenDeveloperPanel = std::string("wait-state 17\n") + kDeveloperPanelTaps;
// The developer panel's first row: the game master's "passday", and the daily data after it.
inline constexpr const char* kPassADay = "click DebugModuleView/Pages/GMInfoView/Scroll/Row0/Button\n";

struct ClientRun {
    int exitCode = -1;
    std::string output;
    std::vector<int> states;                 // flow states in the order they were entered
    std::vector<std::string> unpluggedHooks; // named by a run that played, at its end
};

// Runs the client against `peers` on the save folder `save` as earlier runs left it (its
// preferences and files); `onState` sees each flow
// state as the client enters it. The client keeps one virtual clock with the peers
// (tools/devserver/clock/PeerClock.h): it never waits on the wall clock, and `onState` runs
// before the frame after the one that entered the state, so that what it sends, or what it
// has the peers' clock run later (peers.clock.After, peers.clock.When), reaches the same
// frame in every run.
// One client at a time keeps that clock: a client started against the same peers while
// another runs keeps to the wall clock, and neither run then has an `onState`.
inline ClientRun RunClientKeeping(DevPeers& peers, const std::string& arguments, const std::string& save,
                                  const std::function<void(int state)>& onState = {}) {
    const bool clocked = peers.clock.Port() != 0;
    const std::string command =
        kBuild + "/app/vek-client --data " + kBuild + "/content --save " + save + " --account " +
        peers.account.Root(AccountRoot::Normal) + "," + peers.account.Root(AccountRoot::Fallback) +
        (clocked ? " --peer-clock " + peers.clock.Address() : std::string()) + " " + arguments + " 2>&1";
    ClientRun run;
    if (clocked && onState) peers.clock.OnState(onState);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (clocked && onState) peers.clock.OnState(nullptr);
        return run;
    }
    char line[4096];
    static constexpr std::string_view kMark = "vek-client: flow state ";
    static constexpr std::string_view kUnplugged = "vek-client: hook unplugged: ";
    static constexpr std::string_view kLinked = "vek-client: keeping one clock with the peers";
    // The peers' clock tells `onState` of the states of a client that keeps it; else the
    // lines as they come.
    bool linked = false;
    while (std::fgets(line, sizeof line, pipe)) {
        run.output += line;
        const std::string_view text(line);
        if (text.starts_with(kUnplugged)) {
            std::string_view hook = text.substr(kUnplugged.size());
            while (!hook.empty() && (hook.back() == '\n' || hook.back() == '\r')) hook.remove_suffix(1);
            run.unpluggedHooks.emplace_back(hook);
        }
        if (text.starts_with(kLinked)) linked = true;
        if (!text.starts_with(kMark)) continue;
        const int state = std::atoi(line + kMark.size());
        run.states.push_back(state);
        if (onState && !linked) onState(state);
    }
    const int status = pclose(pipe);
    // Returns once the clock's last call of `onState` has: what it set is the test's to read.
    if (clocked && onState) peers.clock.OnState(nullptr);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Whatever a road walked, the client's own wiring plugged in every hook it met.
    if (!run.unpluggedHooks.empty()) {
        std::string names;
        for (const std::string& hook : run.unpluggedHooks) names += "\n  " + hook;
        ADD_FAILURE() << run.unpluggedHooks.size() << " hooks unplugged after the run:" << names;
    }
    return run;
}

// The same on a fresh save folder `save`.
inline ClientRun RunClientSaving(DevPeers& peers, const std::string& arguments, const std::string& save,
                                 const std::function<void(int state)>& onState = {}) {
    std::filesystem::remove_all(save);
    return RunClientKeeping(peers, arguments, save, onState);
}

// The same, the save folder named `name` beside the road tests' scripts.
inline ClientRun RunClient(DevPeers& peers, const std::string& arguments, const std::string& name,
                           const std::function<void(int state)>& onState = {}) {
    return RunClientSaving(peers, arguments, kBuild + "/tests/e2e/road/save-" + name, onState);
}

// The same, the save folder named after the running test: ctest runs a file's tests side by side.
inline ClientRun RunClient(DevPeers& peers, const std::string& arguments) {
    return RunClient(peers, arguments, ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

inline std::string WriteScript(const std::string& name, const std::string& text) {
    const std::string path = kBuild + "/tests/e2e/road/" + name + ".txt";
    std::ofstream(path) << text;
    return path;
}

// Logs in as the demo lord and plays `script` until play (flow state 17) ends it, the script
// and the save folder kept under `name` in the test binary's folder. The client's output;
// null, with the output as a failure, when the client did not end well.
inline std::optional<std::string> PlayAsDemo(DevPeers& peers, const std::string& name,
                                             const std::string& script) {
    const std::string path = kHere + "/" + name + ".txt";
    std::ofstream(path) << script;
    ClientRun run =
        RunClientSaving(peers, "--user demo --script " + path + " --until-state 17 --log-level info",
                        kHere + "/save_" + name);
    if (run.exitCode != 0) {
        ADD_FAILURE() << run.output;
        return std::nullopt;
    }
    return std::move(run.output);
}

// `path`, with any file an earlier run left there removed: where a screenshot goes.
inline std::string FreshShot(const std::string& path) {
    std::filesystem::remove(path);
    return path;
}

// Steps that open a window along `route`, picture it in `shot` once its close control shows,
// tap that control and wait until the window is gone.
inline std::string OpenPictureAndClose(const std::string& route, const std::string& window,
                                       const std::string& shot) {
    return route + "expect-shown " + window + "/closeBtn\nwait 0.5\nscreenshot " + FreshShot(shot) +
           "\ntap " + window + "/closeBtn\nexpect-gone " + window + "\n";
}

// A road test against loopback peers started afresh for each test, played as the demo lord.
class DemoRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }

    // Writes `script` as `name`.txt in the test binary's folder and plays it as the demo lord
    // until play (flow state 17) ends it; `more` adds client arguments.
    ClientRun PlayScript(const std::string& name, const std::string& script, const std::string& more = {}) {
        const std::string path = kHere + "/" + name + ".txt";
        std::ofstream(path) << script;
        return RunClient(peers, "--user demo --script " + path + " --until-state 17" + more);
    }

    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

// Into play, then the HUD's guild button: the camp map opens with the guild's announcement,
// new to this device, over it; the announcement is closed.
inline const std::string kToGuildCampMap =
    "wait-state 17\n"
    "wait 1\n"
    "click Menu100\n"
    "expect-shown GuildMain\n"
    "wait 0.5\n"
    "click GuildMain/CloseButton\n"
    "expect-gone GuildMain\n";

// True when `expected` appears in `states` in this order, one right after the other.
inline bool Contains(const std::vector<int>& states, const std::vector<int>& expected) {
    return std::search(states.begin(), states.end(), expected.begin(), expected.end()) != states.end();
}

} // namespace Vek::DevServer
