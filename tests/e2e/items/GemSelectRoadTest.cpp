// The scripts' jewel picker in play: opened as a script opens it, from level 4 on, it
// offers the pack's great ruby (level 5; the rubies of level 3 sit in sockets), and the
// choice goes back to the caller once as the window closes.

#include "tests/e2e/road/ClientRunKit.h"

namespace Vek::DevServer {
namespace {

TEST(GemSelectRoadTest, ThePickerOffersTheJewelsFromItsLevelAndHandsTheChoiceBack) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/gemselect.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("gemselect",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "act jewel-pick 117 4 0\n"
                                           "wait 0.5\n"
                                           "expect-text GemSelect/TitleLabel Choose a jewel\n"
                                           "expect-shown GemSelect/Left/BtnMount\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click GemSelect/Left/BtnMount\n"
                                               "wait 0.5\n"
                                               "expect-gone GemSelect\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "gemselect");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("GemSelectView: 1 jewels from level 4 offered"), std::string::npos)
        << run.output;
    const auto chosen = run.output.find("jewel-pick: jewel 25 chosen");
    ASSERT_NE(chosen, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("jewel-pick: jewel", chosen + 1), std::string::npos)
        << "the choice goes back once";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
