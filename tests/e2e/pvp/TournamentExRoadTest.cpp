// The second tournament's entry as a player meets it: the server pushes the status of
// stage 1, the entry window (menu 360) tells the server the player came in, the final's
// sword answers that the final is for stage 2, and closing the window tells the server
// the player left.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TournamentExDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class TournamentExRoadTest : public DemoRoadTest {};

TEST_F(TournamentExRoadTest, TheEntryWindowComesInAndGoesOutAndKeepsTheFinalForStageTwo) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-ex-entry.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("tournament-ex-entry",
                    "wait-state 17\n"
                    "wait 2.5\n"
                    "open-menu 360\n"
                    "expect-shown GlobalPVPExEntry/map/flagEast\n"
                    "wait 0.5\n"
                    "click GlobalPVPExEntry/map/sword\n"
                    "expect-shown AlertPanelView/Tween/Label\n"
                    "expect-text AlertPanelView/Tween/Label The final opens in stage 2.\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "wait 0.5\n"
                        "click GlobalPVPExEntry/CloseButton\n"
                        "expect-gone GlobalPVPExEntry/map/flagEast\n"
                        "wait 0.5\n");
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "tournament-ex-entry", [&](int state) {
                      if (state != 17 || pushed) return;
                      pushed = true;
                      peers.clock.After(0.8, [&] { peers.game.Push(TournamentExDesk::Status(0x0101, 12)); });
                  });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x744), 1u) << "the window told the server the player came in";
    EXPECT_EQ(peers.game.Count(0x745), 1u) << "and that he left";
}

} // namespace
} // namespace Vek::DevServer
