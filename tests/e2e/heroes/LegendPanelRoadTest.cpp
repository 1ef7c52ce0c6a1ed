// The legend tab in play: the idle Tor of the demo roster has walked his first two legend
// quests, so the hero window's legend tab shows his activation step, whose icons hold the
// player's own stacks beside the counts the activation needs.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(LegendPanelRoadTest, AHeroWaitingForHisLegendShowsTheActivationStep) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/legend-activation.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("legend_activation",
                                           "wait-state 17\n"
                                           "click Menu35\n"
                                           "click HeroView/heads/grid/Hero7010\n"
                                           "wait 0.5\n"
                                           "click HeroView/tabs/tab3\n"
                                           "wait 0.5\n"
                                           "expect-shown HeroView/legendPanel\n"
                                           "expect-shown HeroView/legendPanel/legendGameObj/state2\n"
                                           "expect-gone HeroView/legendPanel/legendGameObj/state1\n"
                                           "expect-shown HeroView/legendPanel/legendGameObj/button\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "legend_activation");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
