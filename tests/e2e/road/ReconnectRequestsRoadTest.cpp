// Requests of a player whose game connection drops, played in the mysterious shop (structure
// 13 of the home city): a purchase tapped while the connection is down goes out once the
// session is restored, and a purchase the server answered just before dropping the
// connection is not bought again on the new one.

#include "ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::DevServer {
namespace {

class ReconnectRequestsRoadTest : public DemoRoadTest {
protected:
    // The connections on which the server received frames of `opcode`, in order.
    std::vector<int> ConnectionsOf(int opcode) const {
        std::vector<int> connections;
        for (const ClientFrame& frame : peers.game.Received())
            if (frame.opcode == opcode) connections.push_back(frame.connection);
        return connections;
    }
};

constexpr const char* kReconnectShopCells = "MysteriousShop/srollview/";

// Into play, the shop opened and its first good (Bread for 800 silver) in the buy window.
std::string ReconnectShopOpened() {
    const std::string cells = kReconnectShopCells;
    return "wait-state 17\n"
           "wait 1\n"
           "click ImperialCity/Map/StructureContainer/13/Image\n"
           "expect-text " +
           cells +
           "0/nameLabel [FFFFFF]Bread[-]\n"
           "click " +
           cells +
           "0\n"
           "expect-text ItemBuy/onePriLabel 800\n";
}

TEST_F(ReconnectRequestsRoadTest, APurchaseTappedWhileTheConnectionIsDownIsBoughtOnceAfterTheReconnect) {
    const std::string shot = FreshShot(kBuild + "/tests/e2e/road/reconnect-buy.png");
    const std::string cells = kReconnectShopCells;
    // The barracks level-up is the last request of the first connection: the server drops
    // the connection as it arrives. The purchase is tapped while the client knows it is down.
    peers.game.SetAction(0x161, Action::Close, 1);
    const ClientRun run = PlayScript("reconnect-buy", ReconnectShopOpened() +
                                                          "tech-up 3\n"
                                                          "wait-state 18\n"
                                                          "click ItemBuy/btn\n"
                                                          "wait-state 17\n"
                                                          "expect-shown WarnTipPanel\n"
                                                          "expect-shown " +
                                                          cells +
                                                          "0/sellUP\n"
                                                          "wait 0.3\n"
                                                          "screenshot " +
                                                          shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {17, 18, 19, 21, 24, 17})) << run.output;
    EXPECT_EQ(ConnectionsOf(0x171), std::vector<int>{2}) << "bought once, on the restored session";
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(501), 6) << "the demo held 5 loaves";
    // The level-up that the drop cut off unanswered is written again on the new connection.
    EXPECT_EQ(ConnectionsOf(0x161), (std::vector<int>{1, 2})) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ReconnectRequestsRoadTest, APurchaseAnsweredJustBeforeTheConnectionDropsIsNotBoughtAgain) {
    const std::string shot = FreshShot(kBuild + "/tests/e2e/road/reconnect-answered.png");
    const std::string cells = kReconnectShopCells;
    peers.game.SetAction(0x171, Action::AnswerThenClose, 1);
    // Back in play the refresh goes out behind anything still queued, so its new deal (no
    // sold mark on the first cell) tells that nothing before it was sent again.
    const ClientRun run = PlayScript("reconnect-answered", ReconnectShopOpened() +
                                                               "click ItemBuy/btn\n"
                                                               "expect-shown WarnTipPanel\n"
                                                               "wait-state 18\n"
                                                               "wait-state 17\n"
                                                               "expect-shown " +
                                                               cells +
                                                               "0/sellUP\n"
                                                               "click MysteriousShop/proView/refreshBtn\n"
                                                               "expect-gone " +
                                                               cells +
                                                               "0/sellUP\n"
                                                               "screenshot " +
                                                               shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ConnectionsOf(0x171), std::vector<int>{1}) << run.output;
    EXPECT_EQ(ConnectionsOf(0x172), std::vector<int>{2}) << run.output;
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(501), 6) << "the demo held 5 loaves";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
