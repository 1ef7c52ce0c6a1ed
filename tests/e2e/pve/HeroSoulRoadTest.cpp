// The hero-soul boss as a player meets it from the daily board's card: its window asks for the
// boss and the ranking, the player unranked and not yet attacked, and its reward list; the
// attack's type-11 battle runs to its end, and the boss window, back by itself after the battle,
// brings the battle's reward window with its damage, whose loot plays its gain animation first.

#include "../road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class HeroSoulRoadTest : public DemoRoadTest {};

TEST_F(HeroSoulRoadTest, TheAttacksDamageComesUpInTheRewardWindow) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/herosoul-reward.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("herosoul",
                    "wait-state 17\n"
                    "wait 1\n"
                    // The daily board's hero-soul card leads to the boss.
                    "click Menu88\n"
                    "wait 0.5\n"
                    "click DailyView/CardsPanel/Cards/10\n"
                    "expect-text HSDup/myRank 未上榜\n"
                    "expect-text HSDup/bossName 3阶·Yun\n"
                    "expect-sprite HSDup/bossAvatar hero_201_stand_0\n"
                    "expect-shown HSDup/listPanel/row3\n"
                    "click HSDup/rewardBtn\n"
                    "expect-text HSDRewardList/leftList/row0/hartAndRankLabel 伤害达到[E88d21]Damage 5%[-]\n"
                    "expect-shown HSDRewardList/rightList/row1\n"
                    // The reward is an item icon; its count stands in the row's label.
                    "expect-shown HSDRewardList/leftList/row0/bigItem/Style13/Icon\n"
                    "expect-gone HSDRewardList/leftList/row0/bigItem/Style13/Count\n"
                    "wait 0.5\n"
                    "click HSDRewardList/closeBtn\n"
                    "expect-gone HSDRewardList/closeBtn\n"
                    "click HSDup/btn\n"
                    "expect-shown BattleUI/Wave\n"
                    "expect-shown BattleResult/Close\n"
                    "click BattleResult/Close\n"
                    "expect-gone BattleUI/Wave\n"
                    "wait 1\n"
                    // The boss window the battle started from is back by itself.
                    "expect-shown HSDup\n"
                    "expect-text HSDup/myHartPre 12.34%\n"
                    "expect-shown HSDReward/barPre\n"
                    "wait 1.5\n"
                    "expect-text HSDReward/barPre/pre 12.34%\n"
                    // The loot has come in: the button to leave shows.
                    "expect-shown HSDReward/btn\n"
                    "expect-shown HSDReward/fullScreen\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "herosoul");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x910), 2u) << "every show asks for the boss";
    EXPECT_EQ(peers.game.Count(0x911), 1u);
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
