// The snatch list window's scene pieces as a player sees them: the city gates open on
// their own when the window shows, a closed wing stays shut, and the enemy troop stands
// idle as the snatch soldier.

#include "../road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

TEST(SnatchSceneRoadTest, TheGateOpensAndTheTroopIdlesWhenTheListShows) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/snatch-scene.png";
    std::filesystem::remove(shot);
    // The soldiers face 270 degrees: the flipped 90-degree frames of the spear soldier.
    const std::string script =
        WriteScript("snatch-scene",
                    "wait-state 17\n"
                    "open-menu 86\n"
                    "expect-shown SnatchView/gate/leftGate\n"
                    "expect-shown SnatchView/door\n"
                    "expect-shown SnatchView/closedGate/leftGate\n"
                    "expect-sprite SnatchView/enemyTroop/soldier0 unit_spear_idle_90_0\n"
                    "expect-sprite SnatchView/enemyTroop/soldier2 unit_spear_idle_90_1\n"
                    "wait 1\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click SnatchView/closeButton\n"
                        "expect-gone SnatchView/gate\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "snatch-scene");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no hero row 10015"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
