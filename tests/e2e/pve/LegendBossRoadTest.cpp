// The legend boss as a player meets it: the legend hall of the home city offers its window
// on the first difficulty with the day's three tries and each boss named by its chapter
// and hero, the second difficulty's grid leaves
// its third cell hidden; the second boss's info offers the fight, whose type-16 battle runs
// to its end and opens the third; the first boss, won before, offers the sweep, and the
// sweep's result window lists the battle and closes the list with its finish line, and lists it
// again, redrawn, when the player leaves the game and comes back. Extra tries are bought in the
// try purchase window, which prices them by the day's purchases and closes once the server took
// the purchase. A lord of level 70 who has won the last legend opens the window on the seventh
// difficulty's single-boss panel, its button scrolled into view below the three before it;
// the panel offers the sweep and follows the tries bought after the window was closed and
// opened again. One who has won only the fifth boss of the sixth difficulty is refused the
// seventh. A lord who has won nothing finds the seventh button below the list's clip, drags
// the list up to reach it and is refused; the window then opens on the difficulty he chose
// last, its list scrolled to that button, and back at its top once he chose one of the first
// three.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/LegendDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class LegendBossRoadTest : public DemoRoadTest {
protected:
    // The demo lord at the level that opens every difficulty, having won `passed`.
    void RiseToEveryDifficulty(std::uint32_t passed) {
        auto role = peers.game.Roles().Find(RoleBook::kDemoUser);
        ASSERT_TRUE(role);
        role->level = kEveryDifficultyLevel;
        peers.game.Roles().Put(RoleBook::kDemoUser, *role);
        peers.game.Legend().SetPassed(RoleBook::kDemoUser, passed);
    }

    static constexpr std::uint32_t kEveryDifficultyLevel = 70, kLastLegend = 7001;
};

inline const std::string kToLegendHall =
    "click ImperialCity/Map/StructureContainer/15/Image\n"
    "expect-shown ImperialCity/OptionView/Cells/193\n"
    "wait 0.5\n"
    "click ImperialCity/OptionView/Cells/193\n"
    "wait 1\n";

TEST_F(LegendBossRoadTest, TheSecondBossIsFoughtAndTheFirstSwept) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/legendboss-sweep.png";
    const std::string windowShot = kHere + "/legendboss-window.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(windowShot);
    const std::string boss = "LegendEqBoss/leBossView/cellContainer/";
    const std::string script = WriteScript(
        "legendboss",
        "wait-state 17\n"
        "wait 1\n"
        "click ImperialCity/Map/StructureContainer/15/Image\n"
        "click ImperialCity/OptionView/Cells/193\n"
        "wait 1\n"
        "expect-text LegendEqBoss/lave_num_label 3\n"
        "expect-text LegendEqBoss/leBossView/cellContainer/cell1/info/nameLabel Tor's Shadow·Yun\n"
        "screenshot " +
            windowShot +
            "\n"
            "expect-shown " +
            boss +
            "cell2/info\n"
            "expect-shown " +
            boss +
            "cell3/lockIcon\n"
            "click LegendEqBoss/scrollView/button2/button\n"
            "expect-gone " +
            boss +
            "cell3\n"
            "click LegendEqBoss/scrollView/button1/button\n"
            "expect-shown " +
            boss +
            "cell3\n"
            "click " +
            boss +
            "cell2/button\n"
            "expect-text LeBossInfo/button/Label 挑战\n"
            "click LeBossInfo/button\n"
            "expect-shown BattleUI/Wave\n"
            "expect-shown BattleResult/Close\n"
            "click BattleResult/Close\n"
            "expect-gone BattleUI/Wave\n"
            "expect-shown ImperialCity\n"
            "wait 1.5\n"
            "click ImperialCity/Map/StructureContainer/15/Image\n"
            "expect-shown ImperialCity/OptionView/Cells/193\n"
            "wait 0.5\n"
            "click ImperialCity/OptionView/Cells/193\n"
            "wait 1\n"
            "expect-text LegendEqBoss/lave_num_label 2\n"
            "expect-shown " +
            boss +
            "cell3/info\n"
            "click " +
            boss +
            "cell1/button\n"
            "expect-text LeBossInfo/button/Label 扫荡\n"
            "click LeBossInfo/button\n"
            "expect-shown BossWipe/closeBtn\n"
            "expect-text BossWipe/scrollView/cellContainer/battle0/titleLabel 第1次\n"
            "wait 1\n"
            "act pause-resume\n"
            "expect-shown BossWipe/closeBtn\n"
            "expect-text BossWipe/scrollView/cellContainer/battle0/titleLabel 第1次\n"
            "expect-text BossWipe/scrollView/cellContainer/battle1/finishLabel Sweep finished\n"
            "wait 0.5\n"
            "screenshot " +
            shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legendboss");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x196), 2u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_EQ(peers.game.Legend().Passed("demo"), 1002u);
    EXPECT_EQ(peers.game.Legend().Used("demo"), 2u);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(windowShot), 0u);
    std::size_t firstCellShown = 0;
    for (std::size_t at = run.output.find("Play Tween Finish : 0"); at != std::string::npos;
         at = run.output.find("Play Tween Finish : 0", at + 1))
        ++firstCellShown;
    EXPECT_EQ(firstCellShown, 2u) << "the resumed game rebuilt the sweep's battles";
}

TEST_F(LegendBossRoadTest, ExtraTriesAreBought) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/legendboss-buy.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("legendboss-buy",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/15/Image\n"
                                           "click ImperialCity/OptionView/Cells/193\n"
                                           "wait 1\n"
                                           "expect-text LegendEqBoss/lave_num_label 3\n"
                                           "click LegendEqBoss/buyBtn\n"
                                           "expect-shown LegendEqBuy/buyBtn\n"
                                           "expect-text LegendEqBuy/priceLabel 10\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click LegendEqBuy/buyBtn\n"
                                               "expect-gone LegendEqBuy\n"
                                               "expect-text LegendEqBoss/lave_num_label 4\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legendboss-buy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x198), 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(LegendBossRoadTest, TheSeventhDifficultyShowsItsSingleBossAndFollowsTriesBoughtAfterAReopen) {
    RiseToEveryDifficulty(kLastLegend);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/legendboss-single.png";
    std::filesystem::remove(shot);
    const std::string panel = "LegendEqBoss/leBossView/lebossNewView/";
    const std::string count = panel + "multipleChoice/countField/countLabel";
    const std::string script =
        WriteScript("legendboss-single",
                    "wait-state 17\n"
                    "wait 1\n" +
                        kToLegendHall + "expect-shown " + panel +
                        "button\n"
                        "expect-gone LegendEqBoss/leBossView/"
                        "cellContainer\n"
                        "expect-sprite LegendEqBoss/leBossView/"
                        "background T_GemBoss_BG2\n"
                        "expect-text " +
                        panel +
                        "button/Label 扫荡\n"
                        "expect-text " +
                        count +
                        " 1/3\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click LegendEqBoss/closeBtn\n"
                        "expect-gone LegendEqBoss\n"
                        "wait 0.5\n" +
                        kToLegendHall + "expect-text " + count +
                        " 1/3\n"
                        "click LegendEqBoss/buyBtn\n"
                        "expect-shown LegendEqBuy/buyBtn\n"
                        "click LegendEqBuy/buyBtn\n"
                        "expect-gone LegendEqBuy\n"
                        "expect-text LegendEqBoss/lave_num_label 4\n"
                        "expect-text " +
                        count +
                        " 1/4\n"
                        "click " +
                        panel +
                        "button\n"
                        "expect-shown BossWipe/closeBtn\n"
                        "expect-text BossWipe/scrollView/cellContainer/battle0/titleLabel 第1次\n"
                        "wait 2\n"
                        "click BossWipe/closeBtn\n"
                        "expect-gone BossWipe\n"
                        "tap LegendEqBoss/scrollView/button4/button\n"
                        "expect-shown LegendEqBoss/leBossView/cellContainer/cell1\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legendboss-single");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x196), 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(LegendBossRoadTest, TheSeventhDifficultyWaitsForTheSixthDifficultysLastBoss) {
    RiseToEveryDifficulty(LegendDesk::kSixthDifficultyFifth);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/legendboss-gate.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("legendboss-gate",
                    "wait-state 17\n"
                    "wait 1\n" +
                        kToLegendHall +
                        "expect-shown LegendEqBoss/leBossView/cellContainer/cell1\n"
                        "click LegendEqBoss/scrollView/button7/button\n"
                        "expect-text AlertWithButtonView/Label Beat the boss before this "
                        "one first.\n"
                        "expect-gone LegendEqBoss/leBossView/lebossNewView\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legendboss-gate");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(LegendBossRoadTest, TheButtonListIsDraggedToTheSeventhAndStartsAtItsTopForATopDifficulty) {
    RiseToEveryDifficulty(0);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/legendboss-list.png";
    std::filesystem::remove(shot);
    const std::string list = "LegendEqBoss/scrollView/";
    const std::string reopen =
        "click LegendEqBoss/closeBtn\n"
        "expect-gone LegendEqBoss\n"
        "wait 0.5\n" +
        kToLegendHall;
    const std::string script = WriteScript(
        "legendboss-list",
        "wait-state 17\n"
        "wait 1\n" +
            kToLegendHall + "expect-shown LegendEqBoss/leBossView/cellContainer/cell1\n" + "drag " + list +
            "button5/button 0 -240\n"
            "wait 1\n"
            "screenshot " +
            shot + "\ntap " + list +
            "button7/button\n"
            "expect-text AlertWithButtonView/Label Beat the boss before this one first.\n"
            "click AlertWithButtonView/Buttons/OkButton\n"
            "expect-gone AlertWithButtonView\n"
            "tap " +
            list + "button6/button\n" + reopen + "tap " + list +
            "button3/button\n"
            "expect-shown " +
            list + "button3/selectMark\n" + reopen + "tap " + list +
            "button1/button\n"
            "expect-text LegendEqBoss/leBossView/cellContainer/cell1/info/nameLabel Tor's Shadow·Yun\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legendboss-list");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
