// The quick test battle window in play: opened over the home city, it starts the battle
// data bundle's own computer-against-computer battle at once; the battle screen shows its
// two waves, the battle is fought to its result without a word to the server, and the
// player closes the result back to the home city.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(QuickBattleRoadTest, TheTestWindowFightsTheBundlesBattleWithoutTellingTheServer) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string fight = kHere + "/quick-battle.png";
    const std::string home = kHere + "/quick-battle-home.png";
    std::filesystem::remove(fight);
    std::filesystem::remove(home);
    const std::string script = WriteScript("quick_battle_road",
                                           "wait-state 17\n"
                                           "open-menu 53\n"
                                           "expect-shown BattleUI/Wave\n"
                                           "expect-text BattleUI/Wave 1/2\n"
                                           "wait 2\n"
                                           "screenshot " +
                                               fight +
                                               "\n"
                                               "wait 15\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               "expect-shown ImperialCity\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               home + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "quick_battle");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(peers.game.Battles().LastEnd("demo")) << "a test battle reports nothing";
    EXPECT_NE(run.output.find("BattleManager BattleState = 2"), std::string::npos) << "started";
    EXPECT_NE(run.output.find("BattleManager BattleState = 0"), std::string::npos) << "and left";
    EXPECT_GT(std::filesystem::file_size(fight), 0u);
    EXPECT_GT(std::filesystem::file_size(home), 0u);
}

} // namespace
} // namespace Vek::DevServer
