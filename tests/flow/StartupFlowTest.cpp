/*
 * Walks the start of the program from the first state to the login view and checks its detours:
 * failed steps, a demanded update and the version check. The harness answers each step at once, so
 * Start alone runs until a state has to wait for the player or for time to pass. The tests set
 * revisions, failure counters and preferences beforehand and compare the path and the recorded
 * calls afterwards. A failed step has its own error state, from which OK or the platform's retry
 * notice repeats the step.
 */
#include "FlowHarness.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using S = StateID;

struct FreshStartCase {
    const char* name;
    std::string assetRevision; // the server's is "1.0.7"
    bool missingUpdates;
    std::vector<int> path;
    // The expected calls that have to do with assets or downloads, in order.
    Calls assetSteps;
};

class FreshStart : public ::testing::TestWithParam<FreshStartCase> {};

TEST_P(FreshStart, WalksFromTheFirstFrameToTheLoginView) {
    const FreshStartCase& c = GetParam();
    FlowHarness h;
    h.platform->assetRevision = c.assetRevision;
    h.assets->missingUpdates = c.missingUpdates;
    // Set to 1 so that the check for 0 below proves that the start-up resets it.
    h.prefs->ints["option_state"] = 1;
    h.Start(S::GameStart);

    EXPECT_EQ(h.path, c.path);
    EXPECT_EQ(h.Status(), S::LoginView);
    // Picks the calls that mention an asset or a download and keeps their order, so unrelated
    // calls cannot disturb the comparison.
    Calls steps;
    for (const std::string& call : h.calls)
        if (call.find("Asset") != std::string::npos || call.find("Download") != std::string::npos)
            steps.push_back(call);
    EXPECT_EQ(steps, c.assetSteps);
    EXPECT_EQ(h.CallsStartingWith("ChatURL"), Calls{"ChatURL chat.test:7100"});
    EXPECT_EQ(h.prefs->ints["option_state"], 0);
    // The first state makes the login service; the asset list starts the game music.
    ASSERT_FALSE(h.calls.empty());
    EXPECT_EQ(h.calls.front(), "FetchLogin");
    // Exactly one call: starting the music twice would fail as well as not starting it.
    EXPECT_EQ(h.CallsStartingWith("PlayGameMusic").size(), 1u);
}

// A matching revision goes through ValidateAsset, an older one such as 1.0.6 goes straight to
// DownloadUpdate. If the validation finds updates missing, the revision is unset before the
// download and applied again after it.
INSTANTIATE_TEST_SUITE_P(
    Paths, FreshStart,
    ::testing::Values(FreshStartCase{"CachedUpdatesSkipTheDownload",
                                     "1.0.7",
                                     false,
                                     {S::GameStart, S::PlatformInit, S::InitServerList, S::InitAssetList,
                                      S::ValidateAsset, S::InitData, S::LoginView},
                                     {"PrepareAssets", "SkipUpdateDownload"}},
                      FreshStartCase{
                          "MissingUpdatesAreDownloaded",
                          "1.0.7",
                          true,
                          {S::GameStart, S::PlatformInit, S::InitServerList, S::InitAssetList,
                           S::ValidateAsset, S::DownloadUpdate, S::InitData, S::LoginView},
                          {"PrepareAssets", "UnsetAssetRevision", "DownloadUpdates", "ApplyAssetRevision"}},
                      FreshStartCase{"ANewRevisionIsDownloaded",
                                     "1.0.6",
                                     false,
                                     {S::GameStart, S::PlatformInit, S::InitServerList, S::InitAssetList,
                                      S::DownloadUpdate, S::InitData, S::LoginView},
                                     {"PrepareAssets", "DownloadUpdates", "ApplyAssetRevision"}}),
    [](const auto& param) { return std::string(param.param.name); });

struct FailedStepCase {
    const char* name;
    // Sets a failure counter to 1, so the step fails the first time and succeeds when OK repeats
    // it.
    std::function<void(FlowHarness&)> failOnce;
    int errorState;
    std::string text;
    int retried; // the state OK returns to
};

class FailedStartStep : public ::testing::TestWithParam<FailedStepCase> {};

TEST_P(FailedStartStep, ShowsItsAlertAndOkRepeatsTheStep) {
    const FailedStepCase& c = GetParam();
    FlowHarness h;
    // The failure has to be in place before Start, which runs the start-up up to the failing step.
    c.failOnce(h);
    h.Start(S::GameStart);
    ASSERT_EQ(h.Status(), c.errorState);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{c.text});
    h.Frame(10);
    EXPECT_EQ(h.Status(), c.errorState) << "an error state waits for the player";

    // The length before the press is the index of the state that OK enters; the flow then runs on
    // to LoginView, so the last entry would not show the repeated step.
    const std::size_t before = h.path.size();
    h.PressOk();
    ASSERT_GT(h.path.size(), before);
    EXPECT_EQ(h.path[before], c.retried);
    EXPECT_EQ(h.Status(), S::LoginView);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStartStep,
    ::testing::Values(FailedStepCase{"SdkStart", [](FlowHarness& h) { h.platform->failInit = 1; },
                                     S::PlatformInitError, "T5", S::PlatformInit},
                      FailedStepCase{"ServerList", [](FlowHarness& h) { h.platform->failList = 1; },
                                     S::InitServerListError, "T6", S::InitServerList},
                      FailedStepCase{"AssetList", [](FlowHarness& h) { h.assets->failList = 1; },
                                     S::InitAssetListError, "T6", S::InitAssetList},
                      FailedStepCase{"Download",
                                     [](FlowHarness& h) {
                                         // A revision that differs from the server's leads to the
                                         // download state; without it the prepared failure might
                                         // not be met.
                                         h.platform->assetRevision = "old";
                                         h.assets->failDownload = 1;
                                     },
                                     S::DownloadUpdateError, "T6", S::DownloadUpdate}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StartupFlow, TheNetworkRetryNoticeLeavesTheListErrorWithoutOk) {
    FlowHarness h;
    h.platform->failList = 1;
    h.Start(S::GameStart);
    ASSERT_EQ(h.Status(), S::InitServerListError);
    // The notice does what OK would do: the list is fetched again and, as the single failure is
    // used up, the start-up completes.
    h.Event(EventID::Plat_Retry);
    EXPECT_EQ(h.Status(), S::LoginView);
    // The alert of the left state no longer leads anywhere.
    const std::size_t entered = h.path.size();
    // The alert of the error state can still be confirmed after that state was left, and this must
    // not enter a state again.
    h.PressOk();
    EXPECT_EQ(h.path.size(), entered);
}

TEST(StartupFlow, AServerListDemandingAnUpdateParksTheFlowWithThePanelOpen) {
    FlowHarness h;
    // The answer that demands an update of the program and not a list of servers.
    h.platform->listAnswer = 4;
    h.Start(S::GameStart);
    // A minute without a change shows that Void has no time limit and that the panel is not opened
    // again.
    h.Frame(60);
    EXPECT_EQ(h.path, (std::vector<int>{S::GameStart, S::PlatformInit, S::InitServerList, S::Void}));
    EXPECT_EQ(h.CallsStartingWith("ShowUpdatePanel").size(), 1u);
}

struct VersionCheckCase {
    const char* name;
    int vstate;
    bool optionalDownload;
    // Stored in the session and not in the preferences; the check removes it when it reads it.
    bool forcedUpdate;
    int answer; // -1: the check waits
    bool cleansUp;
};

class VersionCheck : public ::testing::TestWithParam<VersionCheckCase> {};

TEST_P(VersionCheck, DecidesBetweenTheUpdatePanelAFreshAssetListAndTheLoginView) {
    const VersionCheckCase& c = GetParam();
    FlowHarness h;
    h.platform->vstate = c.vstate;
    if (c.optionalDownload) h.prefs->ints["option_state"] = 1;
    if (c.forcedUpdate) FlowSession::Set("force_update", true);
    h.assets->failList = 99; // a fresh asset list is not the subject here
    // Run enters the state alone, and the two frames below give the check the time to decide.
    h.flow->Run(S::CheckVer);
    h.Frame();
    h.Frame(1);
    // Holds for the waiting cases too, so a forced update cannot fire again at a later check.
    EXPECT_FALSE(FlowSession::Has("force_update")) << "consumed by the first check";
    // Entry 0 is CheckVer itself and entry 1 its decision. With a single entry the check is still
    // waiting, which the table writes as -1.
    EXPECT_EQ(h.path.size() > 1 ? h.path[1] : -1, c.answer);
    // Data and assets are cleaned up together or not at all.
    EXPECT_EQ(!h.CallsStartingWith("Data.Cleanup").empty(), c.cleansUp);
    EXPECT_EQ(!h.CallsStartingWith("Assets.CleanUp").empty(), c.cleansUp);
    EXPECT_EQ(h.CallsStartingWith("ShowUpdatePanel").size(), c.vstate == 1 ? 1u : 0u);
    EXPECT_EQ(h.view->startupShows, 1) << "the start-up window shows afresh once";
}

// State 1 opens the panel and waits even with a forced update set, so it outranks the flag. State
// 3 depends on the stored option: with it the assets are fetched again, without it the login view
// follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCheck,
    ::testing::Values(VersionCheckCase{"MajorWaitsWithThePanel", 1, false, true, -1, false},
                      VersionCheckCase{"MinorFetchesTheAssetsAgain", 2, false, false, S::InitAssetList, true},
                      VersionCheckCase{"OptionalDownload", 3, true, false, S::InitAssetList, true},
                      VersionCheckCase{"ForcedUpdate", 0, false, true, S::InitAssetList, true},
                      VersionCheckCase{"NoChange", 3, false, false, S::LoginView, false},
                      VersionCheckCase{"StillChecking", 5, false, false, -1, false}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
