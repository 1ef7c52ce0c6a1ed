// The forge's rebirth and break windows in play, run as a player would: the built client
// against the loopback peers. The rebirth window lists the grown idle hero; reborn, the
// server takes its growth back, refunds tickets and the item-get window shows them. The
// heritage window picks a derived hero and checks the choice.

#include "proto/C_Hero_Revive_0x12C.h"
#include "proto/C_Squad_Inherit_0x12D.h"
#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

constexpr std::uint32_t kRefundTicket = 504;

template <class M>
std::vector<std::unique_ptr<M>> ForgeRequests(DevPeers& peers) {
    std::vector<std::unique_ptr<M>> requests;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == M::kDescriptor.opcode) requests.push_back(Core::PB::DecodeAs<M>(frame.body));
    return requests;
}

TEST(ForgeRoadTest, ARebirthRefundsTheHeroGrowthAndShowsIt) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/rebirth.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("rebirth",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "open-menu 81\n"
                                           "wait 0.5\n"
                                           "click RebirthView/BtnRebirth\n"
                                           "click RebirthView/Grid/Items/IconContain/Icon0\n"
                                           "expect-shown RebirthView/Left/IconCircle\n"
                                           "click RebirthView/BtnRebirth\n"
                                           "wait 1\n"
                                           "expect-shown ItemGetView\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "rebirth");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto revived = ForgeRequests<Core::PB::C_Hero_Revive_0x12C>(peers);
    ASSERT_EQ(revived.size(), 1u) << "nothing goes without a selection";
    EXPECT_EQ(revived[0]->id, 7007u) << "the one idle hero with growth";
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(kRefundTicket), 1) << "one step taken back";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The heritage window: the derived picker offers the heroes of the derived list; with no
// base hero chosen the heritage is refused before any request.
TEST(ForgeRoadTest, TheHeritageWindowPicksADerivedHeroAndRefusesWithoutABase) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/heritage.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("heritage",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "open-menu 270\n"
                                           "wait 0.5\n"
                                           "expect-text HeritageView/FreeTimesPanel/Label 3\n"
                                           "click HeritageView/Derive\n"
                                           "expect-shown HeritageView/DerivePanel\n"
                                           "click HeritageView/DerivePanel/Grid/Head0\n"
                                           "expect-shown HeritageView/DerivePanel/Grid/Head0/Selected\n"
                                           "click HeritageView/DerivePanel/BtnConfirm\n"
                                           "expect-gone HeritageView/DerivePanel\n"
                                           "expect-text HeritageView/Derive/Selected/Name Mei\n"
                                           "click HeritageView/HeritageBtn\n"
                                           "expect-text AlertWithButtonView/Label Choose both heroes first.\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "heritage");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(ForgeRequests<Core::PB::C_Squad_Inherit_0x12D>(peers).empty());
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
