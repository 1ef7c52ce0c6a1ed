// The red-hero dungeon as a player meets it: the HUD's dungeon button opens the
// chapter select, the first building opens its chapter with its units, the first
// unit's window fights it; the server's type-29 battle runs to its end and the result
// window lists the fight's rewards, one try spent.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TrialDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class TrialDupRoadTest : public DemoRoadTest {};

TEST_F(TrialDupRoadTest, TheFirstUnitIsFoughtAndItsRewardsListed) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/trialdup-result.png", select = kHere + "/trialdup-select.png",
                      map = kHere + "/trialdup-map.png", info = kHere + "/trialdup-info.png";
    for (const std::string& picture : {shot, select, map, info}) std::filesystem::remove(picture);
    const std::string script =
        WriteScript("trialdup",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu352\n"
                    "expect-shown TrialDupSelect/container/building0\n"
                    "wait 0.5\n"
                    "screenshot " +
                        select +
                        "\n"
                        "click TrialDupSelect/container/building0\n"
                        "expect-text TrialDup/chapterName The Red Hills\n"
                        "expect-shown TrialDup/mapPanel/map/units/unit0/name\n"
                        // The unit's boss (hero 201) leads its archers.
                        "expect-sprite TrialDup/mapPanel/map/units/unit0/hero hero_201_stand_0\n"
                        "expect-sprite TrialDup/mapPanel/map/units/unit0/soldier1 archer_stand_0\n"
                        "wait 0.5\n"
                        "screenshot " +
                        map +
                        "\n"
                        "click TrialDup/mapPanel/map/units/unit0\n"
                        "expect-text TrialDupInfo/bossName Bronze·Watchtower\n"
                        // The boss's head (hero 201), its name left to the window's title.
                        "expect-sprite TrialDupInfo/bossHead/border T_Head_Icon5\n"
                        "expect-gone TrialDupInfo/bossHead/name\n"
                        "wait 0.5\n"
                        "screenshot " +
                        info +
                        "\n"
                        "click TrialDupInfo/button\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "expect-shown TrialDupWip/closeButton\n"
                        "expect-shown TrialDupWip/scroll/container/cell0/item0\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click TrialDupWip/closeButton\n"
                        "expect-gone TrialDupWip/closeButton\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "trialdup");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x565), 1u) << "the chapter's unit states were asked";
    EXPECT_EQ(peers.game.Count(0x566), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_EQ(peers.game.Trial().DupTries("demo"), TrialDesk::kDailyTries - 1) << run.output;
    for (const std::string& picture : {shot, select, map, info})
        EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

} // namespace
} // namespace Vek::DevServer
