/*
 * Tests the login and logout commands through what they call. LogoutRig puts recording ports and
 * named steps into the process-wide FlowServices and GameLogoutSteps; they write to one journal,
 * so a test can compare the whole order of a logout. The rig must exist before a command runs or a
 * step is replaced, and its destructor puts the former state back for the next test.
 */
#include "flow/FlowCommands.h"
#include "flow/FlowServices.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using Calls = std::vector<std::string>;

struct RecordingPlatform final : IFlowPlatform {
    explicit RecordingPlatform(Calls& journal) : calls(journal) {}
    void SetGameServerLogined(bool logined) override { calls.push_back(logined ? "logined" : "not logined"); }
    void SetRegistered(bool registered) override {
        calls.push_back(registered ? "registered" : "not registered");
    }
    Calls& calls;
};

struct RecordingDataInit final : IFlowDataInit {
    explicit RecordingDataInit(Calls& journal) : calls(journal) {}
    void Logout() override { calls.push_back("services log out"); }
    Calls& calls;
};

// Installs recording ports for one test and restores the process-wide ones after it.
struct LogoutRig {
    Calls calls;
    LogCapture log;
    // Default initialisers run before the constructor body, so these copies hold the ports as they
    // were before the rig replaces them.
    std::shared_ptr<IFlowPlatform> savedPlatform = FlowServices::Current().platform;
    std::shared_ptr<IFlowDataInit> savedDataInit = FlowServices::Current().dataInit;
    std::function<void()> savedPreload = FlowServices::Current().startPreload.Plugged();
    GameLogoutSteps savedSteps = GameLogoutSteps::Current();

    LogoutRig() {
        FlowServices& services = FlowServices::Current();
        services.platform = std::make_shared<RecordingPlatform>(calls);
        services.dataInit = std::make_shared<RecordingDataInit>(calls);
        services.startPreload = [this] { calls.push_back("pre-load"); };
        GameLogoutSteps& steps = GameLogoutSteps::Current();
        const std::pair<Hook<void()>*, const char*> slots[] = {
            {&steps.clearServerSpecify, "server choice"},
            {&steps.leaveNationWar, "nation war"},
            {&steps.logoutBattlePointViews, "battle points"},
            {&steps.clearUserData, "user data"},
            {&steps.removeTimerCallbacks, "timers"},
            {&steps.removeUiModules, "modules"},
            {&steps.clearMenus, "windows"},
            {&steps.forgetServerName, "server name"},
            {&steps.forgetStorageFolder, "storage folder"},
            {&steps.collectGarbage, "garbage"},
        };
        // The lambda outlives this table, so it holds its name as a string of its own.
        for (const auto& [slot, name] : slots)
            *slot = [this, text = std::string(name)] { calls.push_back(text); };
    }
    // The installed lambdas hold this rig and the ports refer to its journal, so they have to be
    // out of the globals before the rig is gone.
    ~LogoutRig() {
        FlowServices& services = FlowServices::Current();
        services.platform = savedPlatform;
        services.dataInit = savedDataInit;
        services.startPreload = savedPreload;
        GameLogoutSteps::Current() = savedSteps;
        GameState::state = GameState::None;
    }
};

const Calls kLogoutOrder{"not logined", "server choice",  "nation war",       "battle points",
                         "user data",   "timers",         "modules",          "windows",
                         "server name", "not registered", "services log out", "storage folder",
                         "garbage"};

TEST(GameLogoutCommand, ClearsTheLoginStateInItsOrderAndEndsTheGameState) {
    LogoutRig rig;
    GameState::state = GameState::Start;
    GameLogoutCommand().Execute();
    EXPECT_EQ(rig.calls, kLogoutOrder);
    EXPECT_EQ(GameState::state, GameState::None);
}

TEST(GameLogoutCommand, AFailingStepIsLoggedAndTheRestOfTheLogoutStillRuns) {
    LogoutRig rig;
    // Set after the rig, whose constructor would overwrite it. The step throws before it can
    // record anything, so its name is missing from the expected order while the later ones stay.
    GameLogoutSteps::Current().clearUserData = [] { throw std::runtime_error("user data busy"); };
    GameState::state = GameState::Start;
    GameLogoutCommand().Execute();
    Calls expected = kLogoutOrder;
    std::erase(expected, "user data");
    EXPECT_EQ(rig.calls, expected);
    EXPECT_TRUE(rig.log.Contains("user data busy"));
    EXPECT_EQ(GameState::state, GameState::None);
}

TEST(GameLogoutCommand, StepsOfSubsystemsNotInTheBuildAreSkipped) {
    LogoutRig rig;
    // Fresh steps have nothing plugged in. What remains in the journal comes from the platform and
    // data ports, which the rig still supplies.
    GameLogoutSteps::Current() = GameLogoutSteps();
    GameLogoutCommand().Execute();
    EXPECT_EQ(rig.calls, (Calls{"not logined", "not registered", "services log out"}));
}

TEST(GameLoginOKCommand, MarksTheRoleRegisteredAndStartsThePreLoad) {
    LogoutRig rig;
    GameLoginOKCommand().Execute();
    EXPECT_EQ(rig.calls, (Calls{"registered", "pre-load"}));
}

} // namespace
