// The tower as a player meets it: the home city's tower option opens the tower window,
// the figure runs in, a skill card is bought and taken into use, the rank list is looked
// at, the attack opens the difficulty select and the last difficulty is fought; the
// server's type-31 battle runs to its end, the floor's rewards come in the reward-list
// popup, and once it is closed the figure climbs to the next floor.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TowerDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class TowerRoadTest : public DemoRoadTest {};

TEST_F(TowerRoadTest, TheFirstFloorIsFoughtRewardedAndClimbed) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tower-climb.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("tower",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/14/Image\n"
                    "click ImperialCity/OptionView/Cells/385\n"
                    "expect-text Tower/panel/levelLabel2 1\n"
                    // The entrance run ends at the boss with the attack button.
                    "expect-shown Tower/panel/attackBtn\n"
                    // A skill card bought for kit points is taken into use.
                    "click Tower/panel/cardBtn\n"
                    "expect-shown TowerCard/container/cell1\n"
                    "wait 0.5\n"
                    "click TowerCard/container/cell1\n"
                    "expect-shown TowerCard/button\n"
                    "click TowerCard/button\n"
                    "expect-gone TowerCard/container/cell1\n"
                    "expect-shown Tower/panel/buffBtn\n"
                    // Holding the card in use shows its tip.
                    "press Tower/panel/buffBtn\n"
                    "expect-text Tower/panel/buffTipsBG/buffNameLabel Iron Wall\n"
                    "release Tower/panel/buffBtn\n"
                    "expect-gone Tower/panel/buffTipsBG\n"
                    // The rank list: a rival above the player.
                    "click Tower/panel/rankBtn\n"
                    "expect-shown TowerRank/scrollPanel/cell1\n"
                    "wait 1\n"
                    "click TowerRank/closeBtn\n"
                    "expect-gone TowerRank/scrollPanel/cell1\n"
                    "click Tower/panel/attackBtn\n"
                    "expect-shown TowerSelect/container/cell3\n"
                    "click TowerSelect/container/cell3\n"
                    "expect-gone TowerSelect/container/cell3\n"
                    "expect-shown BattleUI/Wave\n"
                    "expect-shown BattleResult/Close\n"
                    "click BattleResult/Close\n"
                    "expect-gone BattleUI/Wave\n"
                    // Back in the tower: the floor's rewards come first.
                    "expect-shown TrialRewardList/btnConfirm\n"
                    "wait 0.5\n"
                    "click TrialRewardList/btnConfirm\n"
                    "expect-gone TrialRewardList/btnConfirm\n"
                    // The climb ends on the upper stage with the next floor.
                    "expect-text Tower/panel/levelLabel2 2\n"
                    "expect-shown Tower/towerScene/bossAvatar\n"
                    "expect-shown Tower/panel/attackBtn\n"
                    // The new floor's rewards are item icons, the elite
                    // one marked as such.
                    "expect-text Tower/panel/itemContainer/icon1/Style13/Count 240\n"
                    "expect-sprite Tower/panel/itemContainer/marker0 T_CommonUI_Word13\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "tower");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x971), 1u) << "the tower's state was asked once";
    EXPECT_EQ(peers.game.Count(0x972), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x974), 1u) << "the card was bought once";
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_EQ(peers.game.Tower().Floor("demo"), 2u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
