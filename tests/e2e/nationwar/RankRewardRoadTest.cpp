// The rank rewards from the nation-war ranking: the reward button replaces the ranking
// with the reward window, whose tabs list the demo reward rows with their rank sprites;
// and a country's honour board, which lists that country's players.

#include "../road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Two client runs from the home city, each started on its own DevPeers and driven by a step
// script. Both open the ranking with menu 175 and branch there, one through the reward button, the
// other through an entry of the left list. The script's expectations are judged by the client's
// exit code, and the screenshot step must leave a picture behind. The peers have to be started and
// the old picture removed before the client runs.
TEST(RankRewardRoadTest, TheRankingsRewardButtonListsEachTabsRows) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/rank-rewards.png";
    // A picture left by an earlier run would satisfy the check at the end, so it goes first.
    // Removing a file that is not there is no error.
    std::filesystem::remove(shot);
    // The second tab fills the same cell paths as the first, so a count alone does not tell which
    // tab is showing. The Selected marks are therefore checked on both tabs: Tab1 must gain the
    // mark and Tab0 must lose it before cell5's count of 10 is read.
    const std::string script = WriteScript(
        "rank-rewards",
        "wait-state 17\n"
        "wait 1\n"
        "open-menu 175\n"
        "expect-shown NationWarRank/rewardButton\n"
        "wait 0.5\n"
        "click NationWarRank/rewardButton\n"
        "expect-shown NationWarReward/scrollView/scrollPanel/cell5\n"
        "expect-gone NationWarRank\n"
        "expect-text NationWarReward/scrollView/scrollPanel/cell0/itemParent/item1/Style2/Count 60\n"
        "expect-shown NationWarReward/tabs/Tab0/Selected\n"
        "click NationWarReward/tabs/Tab1\n"
        "wait 0.5\n"
        "expect-shown NationWarReward/tabs/Tab1/Selected\n"
        "expect-gone NationWarReward/tabs/Tab0/Selected\n"
        "expect-text NationWarReward/scrollView/scrollPanel/cell5/itemParent/item1/Style2/Count 10\n"
        "screenshot " +
            shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "rank-rewards");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The existence test stands first because file_size throws on a missing file, which would hide
    // the client's output.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST(RankRewardRoadTest, TheHonourRowOpensOnShusBoardWithItsPlayersAndNoOwnRow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-honour.png";
    std::filesystem::remove(shot);
    // Ends in a slash, so that "Slot0/Row/..." can be appended directly to give the full path of a
    // row.
    const std::string rows = "NationWarRank/rightList/scroll/grid/";
    const std::string script = WriteScript("nation-war-honour",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 175\n"
                                           "expect-shown NationWarRank/leftList/entries/Entry1\n"
                                           "wait 0.5\n"
                                           "click NationWarRank/leftList/entries/Entry1\n"
                                           "wait 1\n"
                                           "expect-shown NationWarRank/rightList\n"
                                           "expect-gone NationWarRank/sigeRank\n"
                                           "expect-text " +
                                               rows +
                                               "Slot0/Row/playerRankCell/palyerName Guan Yu\n"
                                               "expect-text " +
                                               rows +
                                               "Slot1/Row/playerRankCell/palyerName Zhao Yun\n"
                                               "expect-gone NationWarRank/rightList/myContainer/MyRow\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-honour");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The board's names must come with at least one 0x600 counted by the game server. Further ones
    // are allowed.
    EXPECT_GE(peers.game.Count(0x600), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
