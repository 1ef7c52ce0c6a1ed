// The campaign as a player meets it. The demo lord, past the first chapter, claims that
// chapter's gift from the chapter cards, sweeps its first level once, wins the last level
// of the second chapter and sees the chapter passed, buys tries of an elite level and
// sweeps every won level from the chapter cards; it beats the second chapter's outpost and
// its siege engine. A new lord finds the chapter gifts locked,
// wins the first level, whose battle runs to its end and whose stars the server stores,
// rises a level and is back on the map with the next level revealed.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/DungeonDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CampaignRoadTest : public DemoRoadTest {};

const std::string kCells = "DungeonLevel/panelContainer/mapContainer/cellContainer/";

// Attacks the level of `cell` from its info window and closes the won battle's result.
std::string Attack(const std::string& cell, const std::string& name) {
    return "click " + kCells + cell + "/TouchArea\n" + "expect-text DungeonInfo/bossNameLabel " + name +
           "\n"
           // The arrow gives way to the level's info window.
           "expect-gone DungeonLevel/arrowEffect\n"
           "wait 3\n"
           "click DungeonInfo/attackButton\n"
           "expect-shown BattleUI/Wave\n"
           "expect-shown BattleResult/Close\n"
           "click BattleResult/Close\n"
           "expect-gone BattleUI/Wave\n";
}

TEST_F(CampaignRoadTest, TheDemoLordClaimsAGiftSweepsPassesAChapterAndBuysTries) {
    std::filesystem::create_directories(kHere);
    const std::string gifts = kHere + "/campaign-gifts.png", sweep = kHere + "/campaign-sweep.png",
                      passed = kHere + "/campaign-chapter-passed.png", buy = kHere + "/campaign-buy.png",
                      sweepAll = kHere + "/campaign-sweep-all.png",
                      giftPage = kHere + "/campaign-gift-page.png",
                      selected = kHere + "/campaign-level-selected.png",
                      elite = kHere + "/campaign-chapters-elite.png", home = kHere + "/campaign-marked.png";
    for (const std::string& shot : {home, gifts, giftPage, sweep, passed, buy, sweepAll, selected, elite})
        std::filesystem::remove(shot);
    const std::string script =
        "wait-state 17\n"
        "wait 1\n"
        // Normal levels are left to win: the campaign button carries its yellow mark.
        "expect-shown Menu5/YellowExclamationHolder/YellowExclamation\n"
        "screenshot " +
        home +
        "\n"
        "click Menu5\n"
        "expect-text DungeonChapter/mScrollView/chapterCellContainer/1/mLabel2 The Border Road\n"
        // The first chapter's gift waits on the chapter cards.
        "expect-shown DungeonChapter/rewardBox/boxEffect\n"
        "click DungeonChapter/rewardBox\n"
        "expect-text DungeonReward/starCountLabel 6/6\n"
        "expect-shown DungeonReward/button\n"
        "wait 0.5\n"
        "screenshot " +
        gifts +
        "\n"
        "click DungeonReward/button\n"
        "expect-shown ItemGetView/Confirm\n"
        "wait 0.5\n"
        "click ItemGetView/Confirm\n"
        "expect-shown DungeonReward/hadGotIcon\n"
        // The next chapter's gift slides in as icons.
        "click DungeonReward/rightArrow\n"
        "expect-text DungeonReward/starCountLabel 3/6\n"
        "wait 0.5\n"
        "expect-shown DungeonReward/rewardClip/itemContainer1/2\n"
        "expect-shown DungeonReward/hintLabel\n"
        "screenshot " +
        giftPage +
        "\n"
        "click DungeonReward/CloseButton\n"
        "expect-gone DungeonReward\n"
        "expect-gone DungeonChapter/rewardBox/boxEffect\n"
        // A won level is swept once.
        "click DungeonChapter/mScrollView/chapterCellContainer/1\n"
        "expect-shown " +
        kCells +
        "1001/TouchArea\n"
        "expect-shown DungeonLevel/panelContainer/mapContainer/mapEffectContainer/fu_ben_chang_jing_1/Mist0\n"
        "wait 1\n"
        "click " +
        kCells +
        "1001/TouchArea\n"
        "expect-shown DungeonInfo/wipeButton\n"
        "expect-gone DungeonInfo/buyButton\n"
        // The level's three stars are lit in its star row.
        "expect-shown DungeonInfo/mStarList/Container/StarCell/Light\n"
        "wait 3\n"
        "click DungeonInfo/wipeButton\n"
        "click DungeonWipe/wipeOneButton\n"
        "expect-shown DungeonWipe/mScrollView/cellContainer/0/item0\n"
        "wait 0.5\n"
        "screenshot " +
        sweep +
        "\n"
        "click DungeonWipe/closeButton\n"
        "click DungeonInfo/CloseButton\n"
        "click DungeonLevel/CloseButton\n"
        "expect-gone DungeonLevel\n"
        // The second chapter's last level closes the chapter.
        "click DungeonChapter/mScrollView/chapterCellContainer/2\n"
        "expect-shown " +
        kCells +
        "2003/TouchArea\n"
        "wait 1\n"
        "expect-shown DungeonLevel/arrowEffect\n"
        // The circle follows the level touched, and stays there once its info is closed.
        "click " +
        kCells +
        "2001/TouchArea\n"
        "expect-text DungeonInfo/bossNameLabel Outpost\n"
        "wait 0.5\n"
        "click DungeonInfo/CloseButton\n"
        "expect-gone DungeonInfo\n"
        "expect-shown DungeonLevel/circleEffect\n"
        "wait 0.5\n"
        "screenshot " +
        selected + "\n" + Attack("2003", "Gatehouse") +
        "expect-shown DungeonChapterPass/chapterPassEffect\n"
        "screenshot " +
        passed +
        "\n"
        "expect-gone DungeonChapterPass/chapterPassEffect\n"
        "click DungeonInfo/CloseButton\n"
        "click DungeonLevel/CloseButton\n"
        "expect-gone DungeonLevel\n"
        // Elite levels have daily tries, and more are bought. The elite tab lights up
        // over the elite grade's background.
        "click DungeonChapter/Grade1\n"
        "expect-sprite DungeonChapter/Grade1 T_Dungeon_Chapter_Button_Light_1\n"
        "expect-sprite DungeonChapter/bg T_Dungeon_Chapter_Bg_1\n"
        "wait 0.5\n"
        "screenshot " +
        elite +
        "\n"
        "click DungeonChapter/mScrollView/chapterCellContainer/1\n"
        "expect-shown " +
        kCells +
        "1101/TouchArea\n"
        "wait 1\n"
        "click " +
        kCells +
        "1101/TouchArea\n"
        "expect-shown DungeonInfo/buyButton\n"
        "click DungeonInfo/buyButton\n"
        "expect-shown DungeonBuy/buyButton\n"
        "wait 0.5\n"
        "screenshot " +
        buy +
        "\n"
        "click DungeonBuy/buyButton\n"
        "expect-gone DungeonBuy\n"
        "click DungeonInfo/CloseButton\n"
        "click DungeonLevel/CloseButton\n"
        "expect-gone DungeonLevel\n"
        // The common sweep takes every won level.
        "expect-shown DungeonChapter/comWipeBtn\n"
        "wait 0.5\n"
        "click DungeonChapter/comWipeBtn\n"
        "click DungeonComWipe/wipeButton\n"
        "expect-shown DungeonComWipe/mScrollView/cellContainer/Round0/item0\n"
        "wait 0.5\n"
        "screenshot " +
        sweepAll +
        "\n"
        // Played to its last round, the result scrolls back to its first, which a
        // recycled cell shows again.
        "expect-shown DungeonComWipe/mScrollView/cellContainer/Round8\n"
        "wait 1\n"
        "expect-gone DungeonComWipe/mScrollView/cellContainer/Round0\n"
        "drag DungeonComWipe/mScrollView -2000\n"
        "expect-shown DungeonComWipe/mScrollView/cellContainer/Round0/item0\n";
    const ClientRun run = PlayScript("campaign", script, " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Dungeon().Stars("demo", 2003), 3u) << run.output;
    EXPECT_EQ(peers.game.Count(0x104), 1u) << "one purchase of tries";
    EXPECT_EQ(peers.game.Count(0x105), 1u) << "one gift claimed";
    // One round of the sweep, one of the common sweep for each of the eight won levels.
    EXPECT_EQ(peers.game.Dungeon().SweptRounds("demo"), 9u);
    for (const std::string& shot : {home, gifts, giftPage, sweep, passed, buy, sweepAll, selected, elite})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

TEST_F(CampaignRoadTest, ANewLordWinsTheFirstLevelAndRisesALevel) {
    std::filesystem::create_directories(kHere);
    const std::string map = kHere + "/campaign-level.png", levelUp = kHere + "/campaign-level-up.png";
    for (const std::string& shot : {map, levelUp}) std::filesystem::remove(shot);
    const std::string cell = kCells + "1001";
    const std::string script =
        WriteScript("campaign_new_lord",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu5\n"
                    "expect-text DungeonChapter/mScrollView/chapterCellContainer/1/mLabel2 The Border Road\n"
                    // The chapter gifts open once the first level is won.
                    "click DungeonChapter/rewardBox\n"
                    "expect-text AlertPanelView/Tween/Label Win the Outpost to open the chapter gifts.\n"
                    "wait 1\n"
                    "expect-gone DungeonReward/CloseButton\n"
                    "click DungeonChapter/mScrollView/chapterCellContainer/1\n"
                    "expect-text " +
                        cell +
                        "/Title/Label Outpost\n"
                        // The main-line level's boss (hero 201) and its archers as figures.
                        "expect-sprite " +
                        cell +
                        "/Boss hero_201_stand_0\n"
                        // Its star row: three dark stars before the first win.
                        "expect-shown " +
                        cell +
                        "/Title/Stars/Container/StarCell/Dark\n"
                        "expect-gone " +
                        cell +
                        "/Title/Stars/Container/StarCell/Light\n"
                        "expect-sprite " +
                        cell + "/SoldierAvatar0 archer_stand_0\n" + Attack("1001", "Outpost") +
                        // The won level raised the lord a level.
                        "expect-shown LevelUpView/Button\n"
                        "wait 4\n"
                        "expect-text LevelUpView/Grid/Item0/NewValue 2\n"
                        "screenshot " +
                        levelUp +
                        "\n"
                        "click LevelUpView/Button\n"
                        "expect-gone LevelUpView\n"
                        // The map is back with the next level revealed, scrolled to it and
                        // marked once it showed.
                        "expect-shown " +
                        kCells +
                        "1002\n"
                        "expect-shown DungeonLevel/circleEffect\n"
                        "wait 1\n"
                        // The won level's info, back with the map, is closed to show the
                        // revealed level's soldier.
                        "click DungeonInfo/CloseButton\n"
                        "expect-gone DungeonInfo\n"
                        "expect-sprite " +
                        kCells +
                        "1002/Soldier T_DungeonLevel_Soldier\n"
                        "wait 0.5\n"
                        "screenshot " +
                        map + "\n");
    const ClientRun run = RunClient(
        peers, "--user rookie --role-name Rookie --script " + script + " --until-state 17 --log-level info",
        "campaign_new_lord");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x101), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_GE(peers.game.Dungeon().Stars("rookie", 1001), 1u) << run.output;
    EXPECT_EQ(peers.game.Roles().Find("rookie")->level, 2u);
    for (const std::string& shot : {map, levelUp}) EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

// The second chapter's outpost is held with a siege engine: on its formation's siege cell,
// behind the camp's heroes, it lives its seconds, casts its skill on its own once its gauge is
// full, and falls when its time has run out, whatever damage it took; the demo lord wins.
TEST_F(CampaignRoadTest, TheOutpostsSiegeEngineCastsOnItsOwnAndFallsWhenItsTimeRunsOut) {
    std::filesystem::create_directories(kHere);
    const std::string fight = kHere + "/campaign-siege-engine.png";
    std::filesystem::remove(fight);
    const std::string script =
        "wait-state 17\n"
        "wait 1\n"
        "click Menu5\n"
        "expect-shown DungeonChapter/mScrollView/chapterCellContainer/2\n"
        "wait 1\n"
        "click DungeonChapter/mScrollView/chapterCellContainer/2\n"
        "expect-shown " +
        kCells +
        "2001/TouchArea\n"
        "wait 1\n"
        "click " +
        kCells +
        "2001/TouchArea\n"
        "expect-shown DungeonInfo/attackButton\n"
        "wait 3\n"
        "click DungeonInfo/attackButton\n"
        "expect-shown BattleUI/Wave\n"
        "wait 3\n"
        "screenshot " +
        fight +
        "\n"
        "expect-shown BattleResult/Close\n"
        "click BattleResult/Close\n"
        "expect-gone BattleUI/Wave\n";
    const ClientRun run = PlayScript("campaign_siege_engine", script, " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string engine = "Siege engine Hero_Vek.Module.Battle.HeroData_heroID:401";
    const std::size_t lives = run.output.find(engine + " lives 6.000000 s");
    const std::size_t casts = run.output.find(engine + " casts its skill");
    const std::size_t falls = run.output.find(engine + ": its time ran out");
    ASSERT_NE(lives, std::string::npos) << run.output;
    ASSERT_NE(casts, std::string::npos) << "it casts on its own once its gauge is full";
    ASSERT_NE(falls, std::string::npos) << "it falls by its time";
    EXPECT_LT(lives, casts);
    EXPECT_LT(casts, falls);
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_EQ(peers.game.Dungeon().Stars("demo", 2001), 3u);
    EXPECT_GT(std::filesystem::file_size(fight), 0u);
}

} // namespace
} // namespace Vek::DevServer
