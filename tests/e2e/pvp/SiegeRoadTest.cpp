// The siege as a player meets it: the HUD's siege button opens the city, whose palace
// and plots arrive held by the two other factions; a rival's plot, touched, opens the
// rob window, whose challenge is a type-12 battle on the battle kernel; the won battle
// offers the plot back on the city (a screen of its own, without the home city and its
// HUD, which the battle returns to), and occupying it puts the player's own name on it;
// the fight is then among the reports, and the player's invitation of the guild comes
// back into its tab.

#include "../road/ClientRunKit.h"
#include "proto/C_Siege_Occupy_0x925.h"
#include "proto/C_Siege_Rob_0x921.h"
#include "proto/Codec.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/SiegeDesk.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

class SiegeRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    template <class M>
    std::vector<M> Sent(int opcode) {
        std::vector<M> requests;
        for (const ClientFrame& frame : peers.game.Received())
            if (frame.opcode == opcode)
                if (auto request = PB::DecodeAs<M>(frame.body)) requests.push_back(std::move(*request));
        return requests;
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(SiegeRoadTest, ARivalsPlotIsRobbedInABattleAndOccupied) {
    const std::string shot = kBuild + "/tests/e2e/road/siege-city.png";
    std::filesystem::remove(shot);
    const std::string plot = "SiegeView/mapContainer/buildContainer/1";
    const std::string script =
        WriteScript("siege",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu96\n"
                    "expect-shown " +
                        plot +
                        "/playerInfo\n"
                        "expect-shown SiegeView/mapContainer/buildContainer/mainPalace/playerInfo\n"
                        // The city is a screen of its own: the home city and its HUD are put away.
                        "expect-gone UIRoot-Mix/ImperialCity\n"
                        "expect-gone UIRoot-Mix/MainUI\n"
                        "click " +
                        plot +
                        "/build_sp\n"
                        "expect-shown SiegeTip/challegeBtn\n"
                        "click SiegeTip/challegeBtn\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "expect-shown SiegeView/tipContainer/occurTip\n"
                        // The battle returns to the city, not to the home city's HUD above it.
                        "expect-gone UIRoot-Mix/MainUI\n"
                        "click SiegeView/tipContainer/occurTip/OccupyButton\n"
                        "wait 1\n"
                        "expect-text " +
                        plot +
                        "/playerInfo/player_name DemoLord\n"
                        "screenshot " +
                        shot +
                        "\n"
                        // The fight is listed among the robberies made (tab 1).
                        "click SiegeView/replayBtn\n"
                        "click SiegeReplay/tabList/tab1\n"
                        "expect-shown SiegeReplay/replayList/grid/Row0/flagWin\n"
                        "click SiegeReplay/closeBtn\n"
                        "wait 0.5\n"
                        // The guild's invitation comes back as the newest of its tab.
                        "click SiegeView/inviteBtn\n"
                        "expect-shown SiegeInvite/inviteBtn\n"
                        "wait 0.5\n"
                        "click SiegeInvite/tabList/tab1\n"
                        "click SiegeInvite/inviteBtn\n"
                        "expect-text SiegeInvite/cellContainer/cell0/time_label 09:20\n"
                        "wait 1\n");
    // The invitation times are shown in the device's time zone.
    setenv("TZ", "UTC", 1);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "siege");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x920), 1u);
    EXPECT_EQ(peers.game.Count(0x924), 1u) << run.output;
    const auto robs = Sent<PB::C_Siege_Rob_0x921>(0x921);
    ASSERT_EQ(robs.size(), 1u) << run.output;
    EXPECT_EQ(robs[0].id >> 8 & 0xFFu, 1u) << "the touched plot";
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_EQ(end->result % 2, 1u) << "the demo lord wins the rob";
    const auto occupies = Sent<PB::C_Siege_Occupy_0x925>(0x925);
    ASSERT_EQ(occupies.size(), 1u) << run.output;
    EXPECT_EQ(occupies[0].state, 1u) << "the robbed plot, once";
    EXPECT_EQ(peers.game.Siege().HolderOf("demo", 1), "%DemoLord");
    EXPECT_EQ(peers.game.Siege().StaminaOf("demo"), SiegeDesk::kStamina - SiegeDesk::kRobCost);
    EXPECT_GE(peers.game.Count(0x930), 2u) << "on opening the city and again to clear the report mark";
    EXPECT_EQ(peers.game.Count(0x923), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
