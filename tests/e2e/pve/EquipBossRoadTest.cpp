// The equipment boss as a player meets it: the daily board's equipment boss card opens its
// window on the first level with the fight button and the tries left, the level after it hinted as not
// reached; the fight's type-9 battle runs to its end, the level counts as passed and the day's one try is
// spent.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/PveBossDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class EquipBossRoadTest : public DemoRoadTest {};

TEST_F(EquipBossRoadTest, TheFirstLevelIsFoughtWithTheDaysTry) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/equipboss-passed.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("equipboss",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu88\n"
                    "wait 0.5\n"
                    "click DailyView/CardsPanel/Cards/9\n"
                    "expect-text EquipBoss/grid/fightButton/fightButtonLabel 挑战\n"
                    "expect-shown EquipBoss/scrollView/chapter1/levelCellContainer/level1003\n"
                    "click EquipBoss/scrollView/chapter1/levelCellContainer/level1003\n"
                    "expect-text EquipBoss/hintLabel 请先通关上一关\n"
                    "click EquipBoss/scrollView/chapter1/levelCellContainer/level1001\n"
                    "click EquipBoss/grid/fightButton\n"
                    "expect-shown BattleUI/Wave\n"
                    "expect-shown BattleResult/Close\n"
                    "click BattleResult/Close\n"
                    "expect-gone BattleUI/Wave\n"
                    "wait 1\n"
                    "click Menu88\n"
                    "wait 0.5\n"
                    "click DailyView/CardsPanel/Cards/9\n"
                    "expect-text EquipBoss/countLabel 剩余次数：0\n"
                    "expect-text EquipBoss/hintLabel 今日次数已用完\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipboss");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x191), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_EQ(peers.game.PveBosses().EquipPassed("demo"), 1001u);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
