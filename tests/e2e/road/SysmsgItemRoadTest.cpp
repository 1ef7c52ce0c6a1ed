// A system message the game server broadcasts with an item in it: the floating tip names
// the item by its table name in its quality's colour, as the message's text asks.

#include "tests/e2e/road/ClientRunKit.h"

#include "proto/S_System_SysMsg_0x41.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

// "The caravan brought back {0:ITEM}." in the demo's message table.
constexpr std::uint32_t kCaravanMessage = 2640;
// The sword shard, of quality 3.
constexpr std::uint32_t kSwordShard = 1001;

TEST_F(DemoRoadTest, AServersMessageNamesItsItemInTheItemsQualityColour) {
    const std::string shot = FreshShot(kHere + "/sysmsg-item-tip.png");
    const std::string script = WriteScript("sysmsg-item",
                                           "wait-state 17\n"
                                           "expect-text AlertPanelView/Tween/Label The caravan brought back "
                                           "[10AFEA]Sword shard[-].\n"
                                           // The tip has grown in.
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "sysmsg_item", [&](int state) {
                      if (state != 17 || pushed) return;
                      pushed = true;
                      peers.clock.After(1, [&] {
                          Core::PB::S_System_SysMsg_0x41 message;
                          message.id = kCaravanMessage;
                          message.iParam = {kSwordShard};
                          peers.game.Push(message);
                      });
                  });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
} // namespace Vek::DevServer
