// The network-wait indicator as a player meets it: a reply the server keeps for three
// seconds shows the indicator over the screen after the first second, until the reply
// comes; a dropped connection shows it with the reconnect counter while the server keeps
// the relogin's answer.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

constexpr int kRankListOpcode = 0x600;
constexpr int kReloginOpcode = 0x03;
// Well inside the five seconds after which a waiting request counts as timed out.
constexpr double kHeldFor = 3.0;

class NetworkWaitRoadTest : public DemoRoadTest {
protected:
    // Keeps the server's next answer to `opcode` until kHeldFor of the game's time has passed
    // since the request came.
    void HoldNextAnswer(int opcode) {
        peers.game.SetAction(opcode, Action::Hold, 1);
        peers.clock.When([this, opcode] { return peers.game.Count(opcode) > 0; },
                         [this] { peers.clock.After(kHeldFor, [this] { peers.game.ReleaseHeld(); }); });
    }
};

TEST_F(NetworkWaitRoadTest, AReplyKeptThreeSecondsShowsTheIndicatorUntilItComes) {
    const std::string shot = FreshShot(kBuild + "/tests/e2e/road/network-wait.png");
    HoldNextAnswer(kRankListOpcode);
    const ClientRun run = PlayScript("network-wait",
                                     "wait-state 17\n"
                                     "wait 1\n"
                                     "tap Menu95\n"
                                     "expect-shown Indicum/Ring\n"
                                     "wait 0.3\n"
                                     "screenshot " +
                                         shot +
                                         "\n"
                                         "expect-gone Indicum\n"
                                         "expect-shown RnakList/rightList/myContainer/MyRow\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(kRankListOpcode), 1u) << "one request, answered late, never timed out";
    EXPECT_FALSE(Contains(run.states, {18})) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0);
}

TEST_F(NetworkWaitRoadTest, AReconnectShowsTheIndicatorWithItsAttemptCounter) {
    const std::string shot = FreshShot(kBuild + "/tests/e2e/road/network-wait-reconnect.png");
    // The barracks level-up is answered by closing the connection; the relogin on the new
    // one waits for its answer.
    peers.game.SetAction(0x161, Action::Close, 1);
    HoldNextAnswer(kReloginOpcode);
    const ClientRun run = PlayScript("network-wait-reconnect",
                                     "wait-state 17\n"
                                     "wait 1\n"
                                     "tech-up 3\n"
                                     "wait-state 21\n"
                                     "expect-text Indicum/Label 正在重新连接（1/3）…\n"
                                     "expect-shown Indicum/Ring\n"
                                     "wait 0.3\n"
                                     "screenshot " +
                                         shot +
                                         "\n"
                                         "wait-state 17\n"
                                         "expect-gone Indicum\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {17, 18, 19, 21, 24, 17})) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0);
}

} // namespace
} // namespace Vek::DevServer
