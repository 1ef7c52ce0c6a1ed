// The battle-point pop-up in play, run as a player would: the built client against the
// loopback peers. The demo rider mounts the dun mare from the horse pack; the horse's
// attributes raise the fighting heroes' total, so the pop-up opens over the horse window,
// counts from the old total up to the new one and closes itself again.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(BattlePointRoadTest, ARideThatRaisesTheTotalPopsItUpCountingFromTheOldTotal) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/battle-point-popup.png";
    std::filesystem::remove(shot);
    const std::string rider = std::to_string(ItemBook::kDemoRider);
    const std::string script = WriteScript("battle_point_popup",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/Heads/grid/Head" +
                                               rider +
                                               "\n"
                                               "click HorseView/BtnPacket\n"
                                               "wait 0.5\n"
                                               "expect-shown HorsePacket/BtnRide\n"
                                               "click HorsePacket/Grid/Items/IconContain/Icon2\n"
                                               "click HorsePacket/BtnRide\n"
                                               "expect-shown BattlePoint/Points\n"
                                               "wait 0.6\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               // It rests half a second after the count, then plays out.
                                               "expect-gone BattlePoint/Points\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "battle_point_popup");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::smatch rose;
    const std::regex line("battle points rose from (\\d+) to (\\d+)");
    ASSERT_TRUE(std::regex_search(run.output, rose, line)) << run.output;
    EXPECT_LT(std::stoull(rose[1]), std::stoull(rose[2]));
    const std::size_t opened = run.output.find("Open Menu : 65");
    ASSERT_NE(opened, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Close Menu : 65", opened), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Open Menu : 65", opened + 1), std::string::npos) << "one pop-up for one rise";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
