// The first tournament's hall of kings as a player meets it: the entry's hall button asks
// for the history, whose reply opens the hall on the newest term; the left button pages to
// the first term, which hides itself there.

#include "../road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class TournamentKingHallRoadTest : public DemoRoadTest {};

TEST_F(TournamentKingHallRoadTest, TheHallOpensOnTheNewestTermAndPagesBack) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-king-hall.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("tournament-king-hall",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu230\n"
                                           "expect-shown GlobalPVPView/hallBtn\n"
                                           "click GlobalPVPView/hallBtn\n"
                                           "expect-shown GlobalPVPStage1KingHouse/players/player0\n"
                                           "expect-text GlobalPVPStage1KingHouse/numLabel 第2届王者\n"
                                           "expect-shown GlobalPVPStage1KingHouse/lefBtn\n"
                                           "expect-gone GlobalPVPStage1KingHouse/rightBtn\n"
                                           "click GlobalPVPStage1KingHouse/lefBtn\n"
                                           "expect-text GlobalPVPStage1KingHouse/numLabel 第1届王者\n"
                                           "expect-gone GlobalPVPStage1KingHouse/lefBtn\n"
                                           "expect-shown GlobalPVPStage1KingHouse/players/player3\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "tournament-king-hall");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x706), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
