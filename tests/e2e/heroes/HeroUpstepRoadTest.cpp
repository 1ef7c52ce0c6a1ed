// The step-up line in play, run as a player would: the built client against the
// loopback peers. A fighting hero of the demo lord steps up: the request reaches the
// game server, the reply moves the hero to the next step, its stars follow, and its
// red-point tree, rebuilt for the new level, lights for the free growth slots there.

#include "proto/C_Hero_Upstep_0x125.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/HeroGrowthDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Vek::DevServer {
namespace {

// Hero 7001 (demo step 3, slot 0 open) asks for its automatic step-up.
std::optional<std::string> PlayUpstep(DevPeers& peers, const std::string& name, const std::string& shot) {
    return PlayAsDemo(peers, name,
                      "wait-state 17\n"
                      "upstep 7001\n"
                      "wait 1\n"
                      "screenshot " +
                          shot + "\n");
}

TEST(HeroUpstepRoadTest, AStepUpMovesTheHeroOnAndItsStarsAndRedPointFollow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/upstep.png";
    std::filesystem::remove(shot);
    const auto played = PlayUpstep(peers, "upstep", shot);
    ASSERT_TRUE(played);
    const std::string& output = *played;

    ASSERT_EQ(peers.game.Count(0x125), 1u) << output;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x125) continue;
        const auto sent = Core::PB::DecodeAs<Core::PB::C_Hero_Upstep_0x125>(frame.body);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->uid, 7001u);
        EXPECT_EQ(sent->type, 1u);
        EXPECT_TRUE(sent->devoured.empty());
    }
    // Step 3 holds the three stars of the first tier; slot 1 of level 3 wants items the
    // lord lacks. Step 4 is the first star of the second tier; its slots are free.
    EXPECT_NE(output.find("HeroUpstep: asking for hero 7001 at step 3, 3 stars of colour 1, red point off"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("HeroUpstep: stepped up hero 7001 at step 4, 1 stars of colour 2, red point on"),
              std::string::npos)
        << output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(HeroUpstepRoadTest, ARefusedStepUpLeavesTheHeroWhereItWas) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.HeroGrowth().Refuse(0x125);
    const auto played = PlayUpstep(peers, "upstep_refused", kHere + "/upstep_refused.png");
    ASSERT_TRUE(played);
    EXPECT_NE(played->find("hero growth request refused with result 0"), std::string::npos) << *played;
    EXPECT_EQ(played->find("HeroUpstep: stepped up"), std::string::npos) << *played;
}

} // namespace
} // namespace Vek::DevServer
