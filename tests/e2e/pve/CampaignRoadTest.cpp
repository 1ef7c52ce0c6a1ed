// The campaign as a player meets it: the HUD's campaign button opens the chapter
// cards, the first chapter's map comes with the server's level information, the
// first level's attack turns into the server's battle request, the battle runs to
// its end, the server stores the stars and the map shows them; then one sweep of
// the level brings its award round, and the common sweep from the chapter cards takes
// the won level. The chapter gifts stay locked until the first level is won.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/DungeonDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CampaignRoadTest : public DemoRoadTest {};

TEST_F(CampaignRoadTest, TheFirstLevelIsFoughtStarredAndSweptOnce) {
    std::filesystem::create_directories(kHere);
    const std::string chapters = kHere + "/campaign.png", map = kHere + "/campaign-level.png",
                      gifts = kHere + "/campaign-gifts.png", sweep = kHere + "/campaign-sweep.png",
                      sweepAll = kHere + "/campaign-sweep-all.png";
    for (const std::string& shot : {chapters, map, gifts, sweep, sweepAll}) std::filesystem::remove(shot);
    const std::string cell = "DungeonLevel/panelContainer/mapContainer/cellContainer/1001";
    const std::string script =
        WriteScript("campaign",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu5\n"
                    "expect-text DungeonChapter/chapterCellContainer/1/mLabel2 The Border Road\n"
                    // The chapter gifts open once the first level is won.
                    "click DungeonChapter/rewardBox\n"
                    "expect-text AlertPanelView/Tween/Label Win the Outpost to open the chapter gifts.\n"
                    "wait 1\n"
                    "expect-gone DungeonReward/CloseButton\n"
                    "wait 0.5\n"
                    "screenshot " +
                        chapters +
                        "\n"
                        "click DungeonChapter/chapterCellContainer/1\n"
                        "expect-text " +
                        cell +
                        "/Title/Label Outpost\n"
                        // The main-line level's boss (hero 201) and its archers as figures.
                        "expect-sprite " +
                        cell +
                        "/Boss hero_201_stand_0\n"
                        "expect-sprite " +
                        cell +
                        "/SoldierAvatar0 archer_stand_0\n"
                        "click " +
                        cell +
                        "/TouchArea\n"
                        "expect-text DungeonInfo/bossNameLabel Outpost\n"
                        "wait 3\n"
                        "click DungeonInfo/attackButton\n"
                        "expect-shown BattleUI/Wave\n"
                        // The player closes the battle's result.
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        // The map is back with the next level revealed.
                        "expect-shown DungeonLevel/panelContainer/mapContainer/cellContainer/1002\n"
                        // The map scrolled to it and marked it once it showed.
                        "expect-shown DungeonLevel/circleEffect\n"
                        "wait 1\n"
                        "screenshot " +
                        map +
                        "\n"
                        "click " +
                        cell +
                        "/TouchArea\n"
                        "expect-shown DungeonInfo/wipeButton\n"
                        "wait 3\n"
                        "click DungeonInfo/wipeButton\n"
                        "click DungeonWipe/wipeOneButton\n"
                        "expect-shown DungeonWipe/mScrollView/cellContainer/0/item0\n"
                        "expect-shown DungeonWipe/closeButton\n"
                        "wait 0.5\n"
                        "screenshot " +
                        sweep +
                        "\n"
                        "click DungeonLevel/rewardBox\n"
                        "expect-shown DungeonReward/CloseButton\n"
                        "wait 0.5\n"
                        "screenshot " +
                        gifts +
                        "\n"
                        // Back on the chapter cards, the common sweep takes the won level.
                        "click DungeonReward/CloseButton\n"
                        "click DungeonWipe/closeButton\n"
                        "click DungeonLevel/CloseButton\n"
                        "expect-shown DungeonChapter/comWipeBtn\n"
                        "wait 0.5\n"
                        "click DungeonChapter/comWipeBtn\n"
                        "click DungeonComWipe/wipeButton\n"
                        "expect-shown DungeonComWipe/mScrollView/cellContainer/Round0/item0\n"
                        "wait 0.5\n"
                        "screenshot " +
                        sweepAll + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "campaign");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x101), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_GE(peers.game.Dungeon().Stars("demo", 1001), 1u) << run.output;
    EXPECT_EQ(peers.game.Dungeon().SweptRounds("demo"), 2u) << "the sweep's round and the common sweep's";
    EXPECT_GT(std::filesystem::file_size(chapters), 0u);
    EXPECT_GT(std::filesystem::file_size(map), 0u);
    EXPECT_GT(std::filesystem::file_size(gifts), 0u);
    EXPECT_GT(std::filesystem::file_size(sweep), 0u);
    EXPECT_GT(std::filesystem::file_size(sweepAll), 0u);
}

} // namespace
} // namespace Vek::DevServer
