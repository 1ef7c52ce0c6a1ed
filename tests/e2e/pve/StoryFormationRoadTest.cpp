// The story formation window as a player reaches it: the library's script window opens it
// from its story button, and the scripts' table puts Liang (101) in the squad of formation
// 1 with Mei (102) as a fixed member among eleven candidates, more than the row shows; a
// drag scrolls the row to Fen (203), who joins the other two on the field, and the confirm
// sends the squad to the server.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/SnatchDesk.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::DevServer {
namespace {

TEST(StoryFormationRoadTest, TheConfirmedSquadReachesTheServer) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/pve/story-formation.png";
    std::filesystem::remove(shot);
    const std::string heads = "StoryFormatioinView/scroll/";
    const std::string script =
        WriteScript("story_formation",
                    "wait-state 17\n"
                    "wait 2\n"
                    "click Menu1250\n"
                    "expect-shown TrialRewardList/btnConfirm\n"
                    "wait 0.5\n"
                    "click TrialRewardList/btnConfirm\n"
                    "wait 0.5\n"
                    "click LibraryTravel_prefab_LUA/StoryButton\n"
                    "expect-shown " +
                        heads + "Head102/select/check\n" + "expect-layout StoryFormatioinView\n" + "drag " +
                        heads + "Head107 -700 0\n" +
                        "wait 1\n"
                        "tap " +
                        heads + "Head203\n" + "expect-shown " + heads + "Head203/select/check\n" +
                        "expect-shown StoryFormatioinView/field/hero2\n"
                        "expect-gone StoryFormatioinView/field/hero3\n"
                        "wait 1\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click StoryFormatioinView/confirm\n"
                        "wait 0.5\n"
                        "expect-gone StoryFormatioinView/confirm\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "story_formation");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0xA43), 1u) << run.output;
    const std::uint64_t squad = peers.game.Snatch().Squad("demo");
    EXPECT_EQ(squad & 0xF, 1u) << "formation 1";
    std::vector<int> heroes;
    for (int member = 0; member < 6; ++member)
        if (const int id = static_cast<int>(squad >> (4 + 8 * member) & 0xFF); id != 0) heroes.push_back(id);
    std::sort(heroes.begin(), heroes.end());
    EXPECT_EQ(heroes, (std::vector<int>{101, 102, 203})) << "the fixed member stayed; Fen joined";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
