// The step-up show in play: the hero window shows the first fighting hero (demo step 3)
// when its one-press step-up goes to the game server; the reply starts the show over the star
// panel: the mask comes up, the reached step opens in the current container, and a
// second later the next container slides in while the current one slides out; a second
// after the slide the mask lifts and the panel shows the new step.

#include "proto/C_Hero_Upstep_0x125.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

const std::string kPanel = "HeroView/starPanel";

TEST(HeroStepUpShowRoadTest, AOnePressStepUpPlaysItsSlideOverTheStarPanel) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string sliding = kHere + "/step-up-slide.png", settled = kHere + "/step-up-settled.png";
    for (const std::string& shot : {sliding, settled}) std::filesystem::remove(shot);
    const std::string script = WriteScript("step_up_show",
                                           "wait-state 17\n"
                                           "click Menu35\n"
                                           "click HeroView/heads/grid/Hero7001\n"
                                           "expect-gone " +
                                               kPanel +
                                               "/mask\n"
                                               "upstep 7001\n"
                                               "wait 0.5\n"
                                               "expect-shown " +
                                               kPanel +
                                               "/mask\n"
                                               "expect-shown " +
                                               kPanel +
                                               "/oldParent/container/upstep/open\n"
                                               "wait 0.8\n"
                                               "expect-shown " +
                                               kPanel +
                                               "/newParent/container\n"
                                               "screenshot " +
                                               sliding +
                                               "\n"
                                               "wait 2\n"
                                               "expect-gone " +
                                               kPanel +
                                               "/mask\n"
                                               "expect-gone " +
                                               kPanel +
                                               "/newParent/container\n"
                                               "screenshot " +
                                               settled + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "step_up_show");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(peers.game.Count(0x125), 1u) << run.output;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x125) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Hero_Upstep_0x125>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->uid, 7001u);
            EXPECT_EQ(sent->type, 1u) << "the one-press step-up";
        }
    EXPECT_NE(run.output.find("HeroUpstep: stepped up hero 7001 at step 4"), std::string::npos) << run.output;
    for (const std::string& shot : {sliding, settled})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

} // namespace
} // namespace Vek::DevServer
