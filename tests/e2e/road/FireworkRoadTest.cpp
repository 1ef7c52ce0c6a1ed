// The firework fortress as a player reaches it, by the barrack's option in the home city:
// the map window shows the forts with the marks of their progress (the first cleared, its
// neighbours attackable, the deeper layer unseen), a touch on an attackable fort opens its guards (a standing
// computer guard as its hero's figure, a beaten one marked), and the rank button opens the passer list, whose
// names come from the server and whose first reward stage counts the passers toward its threshold.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class FireworkRoadTest : public DemoRoadTest {};

TEST_F(FireworkRoadTest, TheMapShowsTheFortsProgressAndThePasserList) {
    const std::string mapShot = kBuild + "/tests/e2e/road/firework-map.png";
    const std::string rankShot = kBuild + "/tests/e2e/road/firework-rank.png";
    const std::string fortShot = kBuild + "/tests/e2e/road/firework-fortress.png";
    const std::string tipShot = kBuild + "/tests/e2e/road/firework-rank-tip.png";
    for (const std::string& shot : {mapShot, fortShot, rankShot, tipShot}) std::filesystem::remove(shot);
    const std::string forts = "Firework/panel/mapcontain/forts/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("tap ImperialCity/Map/StructureContainer/7/Image"),
             std::string("expect-text ImperialCity/OptionView/Cells/250/Name Firework fortress"),
             std::string("wait 0.5"),
             std::string("tap ImperialCity/OptionView/Cells/250"),
             "expect-text " + forts + "1/labelName Cinder Wall",
             "expect-shown " + forts + "1/objavailable",
             "expect-gone " + forts + "1/objbeaten",
             "expect-gone " + forts + "3/objvisible",
             "expect-gone " + forts + "0/objvisible",
             std::string("wait 0.5"),
             "screenshot " + mapShot,
             std::string("expect-text Firework/ui/rationLabel 军粮：0"),
             "click " + forts + "1",
             std::string("expect-text FireworkFortress/titleLabel Cinder Wall"),
             std::string("expect-text FireworkFortress/avatarContain/guard0/lblName [E88d21]Liang[-]"),
             std::string("expect-sprite FireworkFortress/avatarContain/guard0/avatar hero_101_stand_0"),
             std::string("expect-shown FireworkFortress/avatarContain/guard1/objBeaten"),
             std::string("expect-gone FireworkFortress/avatarContain/guard1/lblName"),
             std::string("wait 0.5"),
             "screenshot " + fortShot,
             std::string("click FireworkFortress/closeBtn"),
             std::string("wait 0.5"),
             // The reused fortress window asks for a second fortress's guards once.
             "click " + forts + "2",
             std::string("expect-text FireworkFortress/titleLabel Spark Tower"),
             std::string("click FireworkFortress/closeBtn"),
             std::string("wait 0.5"),
             std::string("click Firework/ui/rankBtn"),
             std::string(
                 "expect-text FireworkRank/proxylist/Grid/row0/itemTemplate/content Lord Ember 已通关"),
             std::string(
                 "expect-text FireworkRank/proxylist/Grid/row1/itemTemplate/content Lady Spark 已通关"),
             std::string("expect-gone FireworkRank/proxylist/Grid/row2"),
             std::string("expect-text FireworkRank/icons/0/countlabel 2/3"),
             std::string("expect-gone FireworkRank/icons/0/avail"),
             std::string("expect-gone FireworkRank/nontips"),
             std::string("press FireworkRank/icons/1"),
             std::string("expect-shown FireworkRank/stip"),
             // The stage's rewards show in a tip framed above the pressed icon.
             "screenshot " + tipShot,
             std::string("release FireworkRank/icons/1"),
             std::string("expect-gone FireworkRank/stip"),
             std::string("wait 0.5"),
             "screenshot " + rankShot,
         })
        steps += step + "\n";
    const ClientRun run = RunClient(
        peers, "--user demo --script " + WriteScript("firework", steps) + " --until-state 17", "firework");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x963), 1u) << "the passer list is asked for";
    EXPECT_EQ(peers.game.Count(0x960), 2u) << "each fortress's guards are asked for once";
    for (const std::string& shot : {mapShot, fortShot, rankShot, tipShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The fight road: a touch on a standing guard starts its battle; the won battle clears the
// fortress, whose rewards wait for the battle's end, and the map then shows the fortress beaten
// and its neighbour attackable.
TEST_F(FireworkRoadTest, AWonFightClearsTheFortressAndItsRewardsFollowTheBattle) {
    const std::string rewardShot = kBuild + "/tests/e2e/road/firework-fight-reward.png";
    const std::string clearedShot = kBuild + "/tests/e2e/road/firework-cleared-map.png";
    for (const std::string& shot : {rewardShot, clearedShot}) std::filesystem::remove(shot);
    const std::string forts = "Firework/panel/mapcontain/forts/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("tap ImperialCity/Map/StructureContainer/7/Image"),
             std::string("wait 0.5"),
             std::string("tap ImperialCity/OptionView/Cells/250"),
             "expect-shown " + forts + "1/objavailable",
             "click " + forts + "1",
             std::string("expect-text FireworkFortress/titleLabel Cinder Wall"),
             std::string("click FireworkFortress/avatarContain/guard0"),
             std::string("expect-shown BattleUI/Wave"),
             std::string("expect-shown BattleResult/Close"),
             std::string("click BattleResult/Close"),
             std::string("expect-shown TrialRewardList/btnConfirm"),
             std::string("wait 0.5"),
             "screenshot " + rewardShot,
             std::string("click TrialRewardList/btnConfirm"),
             std::string("expect-gone TrialRewardList"),
             "expect-shown " + forts + "1/objbeaten",
             "expect-gone " + forts + "1/objavailable",
             "expect-shown " + forts + "3/objavailable",
             std::string("wait 0.5"),
             "screenshot " + clearedShot,
         })
        steps += step + "\n";
    const ClientRun run =
        RunClient(peers, "--user demo --script " + WriteScript("firework-fight", steps) + " --until-state 17",
                  "firework-fight");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x962), 1u) << "one fight asked for";
    for (const std::string& shot : {rewardShot, clearedShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
