// The formation window in play, run as a player would: the built client against the
// loopback peers. The HUD's formation button opens the window on the demo team; Mei is
// tapped out and Ash in; the confirm sends the team change, whose reply closes the
// window; opened again, the window shows Ash in the team and Mei out of it. The demo
// layout of formation 1 is a 3 x 3 grid, so three of the five places reach the field.

#include "proto/C_Formation_IntoBattle_0x223.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

const std::string kHeads = "FormationView/scroll/";

TEST(FormationWindowRoadTest, TheHudOpensTheFormationWindowWhoseConfirmChangesTheTeam) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/formation-window.png";
    std::filesystem::remove(shot);
    // Hero 102 is Mei (uid 7002, fighting), hero 104 Ash (uid 7006, idle); hero 101 has
    // two copies and one icon.
    const std::string script = WriteScript("formation_window",
                                           "wait-state 17\n"
                                           "click Menu55\n"
                                           "wait 0.4\n"
                                           "expect-text FormationView/labelName Square\n"
                                           "expect-shown " +
                                               kHeads + "Head102/select/check\n" + "expect-gone " + kHeads +
                                               "Head104/select/check\n"
                                               "click " +
                                               kHeads + "Head102\n" + "click " + kHeads +
                                               "Head104\n"
                                               "expect-gone " +
                                               kHeads + "Head102/select/check\n" + "expect-shown " + kHeads +
                                               "Head104/select/check\n"
                                               "expect-shown FormationView/field/hero2\n"
                                               "expect-gone FormationView/field/hero3\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click FormationView/confirm\n"
                                               "wait 1\n"
                                               "expect-gone FormationView\n"
                                               "click Menu55\n"
                                               "wait 0.4\n"
                                               "expect-shown " +
                                               kHeads + "Head104/select/check\n" + "expect-gone " + kHeads +
                                               "Head102/select/check\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "formation_window");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    ASSERT_EQ(peers.game.Count(0x223), 1u) << run.output;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x223) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Formation_IntoBattle_0x223>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->onList, (std::vector<std::uint32_t>{7006}));
            EXPECT_EQ(sent->offList, (std::vector<std::uint32_t>{7002}));
            EXPECT_FALSE(sent->formationIdSpecified());
        }
    EXPECT_NE(run.output.find("Formation: team change 1 answered 1; formation 1, 5 heroes in the team"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
