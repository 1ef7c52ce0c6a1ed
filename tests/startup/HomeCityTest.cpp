/*
 * Checks that the home city opens once, when the last of three login conditions arrives: the
 * pre-load, the game information and the account information. Login wires a real PreLoadManager to
 * a host whose answer the test triggers, and runs the matching command for each arrival. The
 * commands read the conditions through AppPorts and write to GameState, both global, so they are
 * reset around each login. The last test checks separately which sync mask bit refreshes the horse
 * data.
 */
#include "flow/FlowCommands.h"
#include "startup/AppCommands.h"
#include "startup/AppPorts.h"
#include "startup/AppSignals.h"
#include "startup/PreLoadManager.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using Journal = std::vector<std::string>;

// The pre-load's assets answer when the test says so.
class ManualHost final : public IPreloadHost {
public:
    // Keeps the completion callback instead of calling it, so the pre-load stays open until the
    // test calls `finish`. A later load replaces the callback, and `finish` then completes the
    // newest pre-load.
    std::shared_ptr<AssetList> LoadList(const std::string&, AssetCells, bool, std::function<void()> done,
                                        bool) override {
        finish = std::move(done);
        return std::make_shared<AssetList>();
    }
    std::function<void()> finish;
};

// One login: the pre-load runs, and the three conditions arrive as the test orders
// them; each runs its command as the binding description would.
struct Login {
    LogCapture log;
    bool accountInfo = false;
    bool gameInfo = false;
    bool newUser = false;
    Journal calls;
    std::shared_ptr<ManualHost> host = std::make_shared<ManualHost>();
    std::shared_ptr<PreLoadManager> preLoad = std::make_shared<PreLoadManager>();

    Login() {
        // The ports are global, so they start from a fresh set here. The lambdas read the fields
        // at call time, which lets a test change a condition after the Login was built.
        AppPorts::Current() = AppPorts();
        AppPorts& ports = AppPorts::Current();
        ports.isAccountInfoInited = [this] { return accountInfo; };
        ports.isGameInfoInited = [this] { return gameInfo; };
        ports.isNewUser = [this] { return newUser; };
        ports.guideStartListening = [this] { calls.push_back("guide listens"); };
        ports.openMenu = [this](int menuId) { calls.push_back("open " + std::to_string(menuId)); };
        GameState::state = GameState::None;
        preLoad->host = host;
        preLoad->finishSignal = std::make_shared<PreLoadFinishSignal>();
        // This closes the path for the pre-load: the host's callback completes the manager, the
        // manager fires the signal, and the signal runs the command. It is connected before
        // StartPreLoad so that no finish can be missed.
        preLoad->finishSignal->AddListener([this] { Run<PreLoadFinishCommand>(); });
        preLoad->StartPreLoad();
        calls.clear(); // the loading window
    }
    // The port lambdas capture this object, so they are removed before its fields are destroyed.
    ~Login() {
        AppPorts::Current() = AppPorts();
        GameState::state = GameState::None;
    }

    // Builds a fresh command each time, so nothing carries over between runs except the manager
    // and the global state.
    template <class Command>
    void Run() {
        Command command;
        command.preLoadManager = preLoad;
        command.Execute();
    }
    // A flag is set before its command runs, because the command's check reads it through the
    // ports. 'P' needs no flag, since the manager itself knows whether the pre-load has finished.
    void Arrive(char condition) {
        switch (condition) {
            case 'Q': // the first quest list
                gameInfo = true;
                Run<GameStartCommand>();
                break;
            case 'P':
                host->finish();
                break;
            case 'A': // the player information
                accountInfo = true;
                Run<AccountInfoInitCommand>();
                break;
        }
    }
};

struct OrderCase {
    const char* order;
    bool newUser;
    Journal expected;
};

class HomeCityCheck : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HomeCityCheck, TheConditionThatCompletesLastOpensTheHomeCityOnce) {
    const OrderCase& c = GetParam();
    Login login;
    login.newUser = c.newUser;
    const std::string order = c.order;
    // For "PQA" the calls must still be empty after P and after Q; only A, the last one, may
    // produce them.
    for (std::size_t i = 0; i < order.size(); ++i) {
        login.Arrive(order[i]);
        if (i + 1 < order.size()) {
            EXPECT_TRUE(login.calls.empty()) << "opened before every condition was met";
        }
    }
    EXPECT_EQ(login.calls, c.expected);
    EXPECT_EQ(GameState::state, GameState::Start);
}

const Journal kOpened{"guide listens", "open 15"};
// All six orders of the three conditions are covered for a returning player. For a new user the
// guide still listens, but menu 15 is not opened.
INSTANTIATE_TEST_SUITE_P(Orders, HomeCityCheck,
                         ::testing::Values(OrderCase{"PQA", false, kOpened}, OrderCase{"PAQ", false, kOpened},
                                           OrderCase{"QPA", false, kOpened}, OrderCase{"QAP", false, kOpened},
                                           OrderCase{"AQP", false, kOpened}, OrderCase{"APQ", false, kOpened},
                                           OrderCase{"APQ", true, {"guide listens"}},
                                           OrderCase{"QPA", true, {"guide listens"}}),
                         [](const auto& param) {
                             // "APQ" and "QPA" occur with both values of newUser, so the suffix
                             // keeps the test names unique.
                             return std::string(param.param.order) + (param.param.newUser ? "NewUser" : "");
                         });

TEST(HomeCity, ARepeatedConditionDoesNotOpenItAgainButTheNextLoginsPreLoadDoes) {
    Login login;
    for (char condition : {'Q', 'P', 'A'}) login.Arrive(condition);
    login.Arrive('A');
    login.Arrive('A');
    EXPECT_EQ(login.calls, kOpened);
    // Starting again withdraws only the pre-load condition; the account and game flags are still
    // true. That is why a single 'P' is enough to open the home city again.
    login.preLoad->StartPreLoad(); // a relogin
    login.calls.clear();
    login.Arrive('P');
    EXPECT_EQ(login.calls, kOpened);
}

TEST(HomeCity, EachCommandLogsTheFourConditions) {
    Login login;
    // Only the pre-load has arrived, so the first condition reads True and the other three False.
    login.Arrive('P');
    EXPECT_TRUE(login.log.Contains(
        "PreLoadFinishCommand Execute : preLoadManager.IsPreLoadFinish : True   userData.IsAccountInfoInited "
        ": False"
        "   userData.IsGameInfoInited : False   NewbieGuideManager.watcher.isNewUser : False"));
}

TEST(HomeCity, TheGameStartRunsTheFeatureStepsBeforeTheCheckAndTheAssemblyWatcherAfterIt) {
    // Writes into the login's own journal, so the feature steps and the port calls share one
    // sequence. The reference stays valid because ~Login resets the ports, which hold this object,
    // before `calls` is destroyed.
    struct Steps final : IGameStartSteps {
        Journal& calls;
        explicit Steps(Journal& journal) : calls(journal) {}
        void RefreshHeroMenuRedPoint() override { calls.push_back("red point"); }
        void RebuildHeroItems() override { calls.push_back("items"); }
        void RefreshYokesAndHorses() override { calls.push_back("yokes"); }
        void RetainHeroAvatars() override { calls.push_back("avatars"); }
        void StartFeatureHooks() override { calls.push_back("hooks"); }
        void RecheckAssembly() override { calls.push_back("assembly"); }
    };
    Login login;
    AppPorts::Current().gameStart = std::make_shared<Steps>(login.calls);
    login.Arrive('P');
    login.Arrive('A');
    // 'Q' comes last so that the check inside the game start succeeds. Its two lines then show
    // where the check falls: after the hooks and before the assembly.
    login.Arrive('Q');
    EXPECT_EQ(login.calls, (Journal{"red point", "items", "yokes", "avatars", "hooks", "guide listens",
                                    "open 15", "assembly"}));
}

TEST(DataSync, OnlyTheHorseBitRefreshesTheHorseData) {
    AppPorts::Current() = AppPorts();
    int refreshed = 0;
    AppPorts::Current().refreshHorseData = [&] { ++refreshed; };
    // The expected value is a running total. Masks 2 and 3 contain the bit of value 2 and raise it
    // to 1 and then 2; mask 4 does not, so it stays at 2.
    for (const auto& [mask, expected] : {std::pair{0u, 0}, {1u, 0}, {2u, 1}, {3u, 2}, {4u, 2}}) {
        DataSyncCommand command;
        command.syncmask = mask;
        command.Execute();
        EXPECT_EQ(refreshed, expected) << "mask " << mask;
    }
    // The port refers to a local counter, so it must not stay in the global ports after the test.
    AppPorts::Current() = AppPorts();
}

} // namespace
