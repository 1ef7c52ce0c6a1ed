// The trial legion as a player meets it: the demo lord opens the campaign's elite chapters,
// attacks the elite gatehouse and watches its battle against legion 1006. On the arrows whose
// draw succeeds each of its two archers raises a guard under which blows to the archer while it
// stands above half its hp hit half as hard (an arrow whose draw fails raises none), and each
// arrow locks the gauge of the enemy hero 101. The server names the side the lord fights
// with: hero 104 carries a soldier card whose skill text its blows float over it, and hero 107
// is the side's reference hero, who joins after the lord's first skill. The archers' arrows
// are figures that turn to face their flight. Mid-battle the player resizes the window to
// 4:3 and back, and the battle camera takes the size of each screen. The result's buttons
// fade in; the player reads the result and closes it.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/DungeonDesk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

class TrialLegionRoadTest : public DemoRoadTest {};

TEST_F(TrialLegionRoadTest, TheGatehouseTrialShowsItsDrawsGuardsGaugeLockPopUpAndReferenceHero) {
    std::filesystem::create_directories(kHere);
    const std::string fight = kHere + "/trial-legion-fight.png";
    const std::string arrow = kHere + "/trial-legion-arrow.png";
    const std::string resized = kHere + "/trial-legion-resized.png";
    const std::string fading = kHere + "/trial-legion-result-fading.png";
    const std::string result = kHere + "/trial-legion-result.png";
    const std::string shots[] = {arrow, fight, resized, fading, result};
    for (const std::string& shot : shots) std::filesystem::remove(shot);
    const std::string cells = "DungeonLevel/panelContainer/mapContainer/cellContainer/";
    const std::string script =
        "wait-state 17\n"
        "wait 1\n"
        "click Menu5\n"
        "click DungeonChapter/Grade1\n"
        "click DungeonChapter/mScrollView/chapterCellContainer/1\n"
        "expect-shown " +
        cells +
        "1103/TouchArea\n"
        "wait 1\n"
        "click " +
        cells +
        "1103/TouchArea\n"
        "expect-text DungeonInfo/bossNameLabel Elite Gatehouse\n"
        "wait 3\n"
        "click DungeonInfo/attackButton\n"
        "expect-shown BattleUI/Wave\n"
        "expect-shown fx_arrow_avatar\n"
        "wait 0.15\n"
        "screenshot " +
        arrow +
        "\n"
        "wait 8\n"
        "screenshot " +
        fight +
        "\n"
        "resize 1024 768\n"
        "wait 1\n"
        "screenshot " +
        resized +
        "\n"
        "resize 1280 720\n"
        "wait 10\n"
        "expect-shown BattleResult/Close\n"
        "wait 0.5\n"
        "screenshot " +
        fading +
        "\n"
        "wait 1.5\n"
        "screenshot " +
        result +
        "\n"
        "click BattleResult/Close\n"
        "expect-gone BattleUI/Wave\n";
    const ClientRun run = PlayScript("trial_legion", script, " --frames 6000 --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    // An arrow whose trigger's draw fails raises no guard.
    EXPECT_NE(run.output.find("The draw of Vek.Module.Battle.BuffData's trigger fails on hero "),
              std::string::npos)
        << run.output;
    // A guard a successful draw raised halves a blow to its archer.
    EXPECT_NE(
        run.output.find("Damage modifier Vek.Module.Battle.DamageModData scales the blow to hero 201 of "
                        "side 1 by 0.5"),
        std::string::npos)
        << run.output;
    // An arrow locks the gauge of the enemy hero 101.
    EXPECT_NE(run.output.find("Gauge of hero 101 of side 0 locked"), std::string::npos) << run.output;
    // The side the server names: hero 107 joins as its reference hero after the lord's first
    // skill, and hero 104's blows float its Shield Bearer card's skill text over it.
    const std::size_t lordCast = run.output.find("Lord of side 0 casts master skill");
    ASSERT_NE(lordCast, std::string::npos) << run.output;
    EXPECT_GT(run.output.find("Reference hero 107 joins side 0"), lordCast) << run.output;
    EXPECT_NE(run.output.find("Battle text pop-up \"Defence +5%\" of Shield Bearer over hero 104"),
              std::string::npos)
        << run.output;
    // The arrows fly as turning figures of their avatar.
    EXPECT_NE(run.output.find("BattleView: fx_arrow_avatar flies as a figure that turns to face its flight"),
              std::string::npos)
        << run.output;
    // The window's two sizes reach the battle camera: size 8 on 4:3, 14 units of width on 16:9.
    const std::size_t narrow =
        run.output.find("BattleMapManager: the screen is now 1024x768; the camera's size is 8");
    ASSERT_NE(narrow, std::string::npos) << run.output;
    EXPECT_NE(
        run.output.find("BattleMapManager: the screen is now 1280x720; the camera's size is 7.875", narrow),
        std::string::npos)
        << run.output;
    // A win without loot fades the result's buttons in over 1 s.
    EXPECT_NE(run.output.find("BattleResultPanel: the buttons fade in over 1 s"), std::string::npos)
        << run.output;
    for (const std::string& shot : shots) EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

} // namespace
} // namespace Vek::DevServer
