// Into the union war's world from its entry over the home city, and out again: the world
// replaces the home city, its main screen and the entry; leaving it brings back the home
// city with its main screen and the union entry over them.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class UnionWarLeaveRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        // The union war opening (5) with Shu (1) as its target.
        peers.game.NationWar().SetStatus(5u | (1u << 3));
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(UnionWarLeaveRoadTest, LeavingTheWorldReturnsToTheUnionEntryOverTheHomeCity) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/union-war-left.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("union-war-leave",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu413\n"
                                           "expect-shown NWUnionEntry/UnionEnterBtn\n"
                                           "wait 0.5\n"
                                           "click NWUnionEntry/UnionEnterBtn\n"
                                           "expect-shown NationWar/mainUI\n"
                                           "expect-gone NWUnionEntry\n"
                                           "expect-gone UIRoot-Mix/ImperialCity\n"
                                           "expect-gone UIRoot-Mix/MainUI\n"
                                           "wait 0.5\n"
                                           "click NationWar/CloseButton\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"
                                           "expect-gone NationWar\n"
                                           "expect-shown NWUnionEntry/rankBtn\n"
                                           "expect-shown UIRoot-Mix/ImperialCity\n"
                                           "expect-shown UIRoot-Mix/MainUI\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "union-war-leave");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x801), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
