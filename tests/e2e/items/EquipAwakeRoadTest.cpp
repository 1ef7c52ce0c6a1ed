// The awakening forge in play: the second demo hero's dragon blade (an awakening-set
// piece at awakening level 8, named with its awakening) opens the forge from its
// attribute page; each material's icon counts what is needed against what is held, once;
// one forge takes two soul shards and raises it to level 9, where the preview turns to
// the piece it evolves into and the button to the awakening text; forging again sends the
// evolution, and the server turns the blade into its target for five sword shards.

#include "proto/C_Item_Evolve_0x3D.h"
#include "proto/C_Item_Forge_0x59.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/AwakeDesk.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

TEST(EquipAwakeRoadTest, TheBladeAwakensToItsTopLevelAndThenEvolves) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipawake.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("equipawake",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "click Menu36\n"
                    "wait 0.5\n"
                    "click Equipment/Heads/Head7002\n"
                    "expect-shown Equipment/Pages/Page0/BtnEvolve\n"
                    // An awakened piece is named with its awakening, in its quality colour.
                    "expect-text Equipment/Pages/Page0/Name [E88d21]八觉醒·Dragon blade[-]\n"
                    "click Equipment/Pages/Page0/BtnEvolve\n"
                    "wait 0.5\n"
                    "expect-text EquipAwakeForge/EquipName [E88d21]八觉醒·Dragon blade[-]\n"
                    "expect-text EquipAwakeForge/NextNameLabel [E88d21]九觉醒·Dragon blade[-]\n"
                    "expect-shown EquipAwakeForge/ItemContainer/Item0\n"
                    "expect-gone EquipAwakeForge/ItemContainer/Item1\n"
                    "expect-text EquipAwakeForge/ItemContainer/Item0/Style2/Count 2/19\n"
                    "expect-gone EquipAwakeForge/ItemContainer/Item0/Count\n"
                    "click EquipAwakeForge/BtnForge\n"
                    "wait 1\n"
                    "expect-text EquipAwakeForge/ItemContainer/Item0/Style2/Count 5/25\n"
                    "expect-text EquipAwakeForge/BtnForge/Label 觉醒\n"
                    "expect-text EquipAwakeForge/EquipName [E88d21]九觉醒·Dragon blade[-]\n"
                    "expect-gone EquipAwakeForge/SingleEffect\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click EquipAwakeForge/BtnForge\n"
                        "wait 1\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipawake");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<int> asked;
    std::uint32_t blade = 0;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x59) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Forge_0x59>(frame.body);
            ASSERT_TRUE(request);
            blade = request->itemUid;
            asked.push_back(frame.opcode);
        }
        if (frame.opcode == 0x3D) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Evolve_0x3D>(frame.body);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->itemuid, blade);
            asked.push_back(frame.opcode);
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{0x59, 0x3D})) << "one awakening step, then the evolution";
    const Book book = peers.game.Items().Of("demo");
    const SeparateItem& piece = book.separate.at(blade);
    EXPECT_EQ(piece.id, ItemBook::kIronSword) << "the blade's target";
    EXPECT_EQ(book.stacks.at(AwakeDesk::kMaterial), 19 - AwakeDesk::kMaterialCount);
    EXPECT_EQ(book.stacks.at(1001), 25 - 5);
    EXPECT_NE(run.output.find("EquipAwakeForge: item 2004 at awakening 8 previews 2004"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("EquipAwakeForge: item 2004 at awakening 9 evolves into 2001"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
