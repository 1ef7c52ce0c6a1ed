// The triones ladder as a player meets it: the home city's triones option opens the tier
// list, which asks for the ladder's state; the open tiers show their progress, the
// closed one opens tomorrow, and the tries left stand below.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TrionesDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

const std::string kHere = kBuild + "/tests/e2e/pve";

class TrionesRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(TrionesRoadTest, TheTierListShowsTheLaddersState) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/triones-tiers.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("triones",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/14/Image\n"
                    "click ImperialCity/OptionView/Cells/185\n"
                    "expect-text TrionesTier/itemContain/card0/passObj/passLabel 试炼进度:0/5\n"
                    "expect-text TrionesTier/itemContain/card2/closeObj/closeLabel 明日开启\n"
                    "expect-text TrionesTier/timelabel 剩余次数：5\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "triones");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x1D0), 1u) << "the ladder's state was asked once";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
