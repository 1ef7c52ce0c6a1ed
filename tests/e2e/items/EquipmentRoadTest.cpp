// The equipment window in play, run as a player would: the built client against the
// loopback peers. From the home city the HUD's equipment button opens the window; the
// player turns to the demo rider, whose figure the window shows, picks the worn iron
// sword (enhance level 3), turns to the enhance page and enhances it once. The server takes the silver of
// level 3 and answers with the item change carrying the sword's new word; the page shows level 4 and floats
// the attack gained over the sword's picture; the coin icon beside the silver counts the
// next step's cost.

#include "proto/C_Item_Enchant_0x33.h"
#include "proto/C_Item_Equip_0x32.h"
#include "proto/C_Item_Evolve_0x3D.h"
#include "proto/C_Item_Signet_0x2F.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

TEST(EquipmentRoadTest, TheEquipmentWindowEnhancesTheWornSwordAndFloatsTheGain) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipment.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("equipment",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "click Menu36\n"
                    "wait 0.5\n"
                    "expect-shown Equipment/Pages/Page0\n"
                    "click Equipment/Heads/Head7001\n"
                    "click Equipment/Slots/Slot0\n"
                    "click Equipment/Tabs/Tab1\n"
                    "expect-shown Equipment/Pages/Page1/Armed\n"
                    "expect-text Equipment/Pages/Page1/Armed/PreLevel 3\n"
                    "expect-text Equipment/Pages/Page1/Armed/CostIcon/Style0/Count 600\n"
                    "click Equipment/Pages/Page1/Armed/BtnEnhance\n"
                    "wait 0.4\n"
                    "expect-text Equipment/Pages/Page1/Armed/PreLevel 4\n"
                    "expect-text Equipment/Pages/Page1/Armed/PostLevel 5\n"
                    "expect-text Equipment/Pages/Page1/Armed/CostIcon/Style0/Count 750\n"
                    "wait 0.5\n"
                    "expect-gone Equipment/Pages/Page1/SingleEffect\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipment");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint32_t> enchanted;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x33) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Enchant_0x33>(frame.body);
            ASSERT_TRUE(request);
            EXPECT_FALSE(request->levelSpecified()) << "one level asks for no count";
            enchanted.push_back(request->target);
        }
    ASSERT_EQ(enchanted.size(), 1u);
    const Book book = peers.game.Items().Of("demo");
    const SeparateItem& sword = book.separate.at(enchanted.front());
    EXPECT_EQ(sword.id, ItemBook::kIronSword);
    EXPECT_EQ(sword.attr.at(0) & 0xFFFFu, 4u);
    // Level 3 costs 1.5 x 400 silver.
    EXPECT_EQ(book.currencies.at(ItemBook::kSilver), 64000 - 600);
    EXPECT_NE(run.output.find("EquipEnh: item 2001 at enhance level 3, next costs 600"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("EquipEnh: item 2001 at enhance level 4"), std::string::npos) << run.output;
    // The attack of level 4 (20) against level 3 (15): the name, "+", and the gain in the
    // attribute's format, which carries its own plus sign in the demo content.
    EXPECT_NE(run.output.find("EquipEnh: floats Attack+5 after 0.3"), std::string::npos) << run.output;
    // The rider's figure: hero id 101's window avatar.
    EXPECT_NE(run.output.find("EquipmentView: hero 7001 shown with 2 pieces worn, figure of hero id 101"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("ui/avatars/UIAvatar_hero_101"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The signet round trip: from the sword's attribute page the signet window opens on the
// first type; the first signet takes a loaf and a wine, and the window follows the
// reply with the level-up of that type, which takes two of each; the second type then
// offers the re-signet, which keeps the piece's level.
TEST(EquipmentRoadTest, TheSignetWindowSignetsTheSwordRaisesItsLevelAndChangesItsType) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The demo sword without its signet.
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        for (auto& [uid, item] : book.separate)
            if (item.id == ItemBook::kIronSword) item.attr.at(0) &= ~ItemBook::kDemoSwordSignet;
    });
    const std::string shot = FreshShot(kBuild + "/tests/e2e/items/signet.png");
    const std::string costShot = FreshShot(kBuild + "/tests/e2e/items/signet-cost.png");
    // Each operation window shows the row's signet effect under its picture. Once the piece has a signet the
    // equipment page shows one of that name too.
    const std::string signet = "UIRoot-Mix/Signet/";
    const std::string script = WriteScript("signet",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/Heads/Head7001\n"
                                           "expect-shown Equipment/Pages/Page0/BtnSignet\n"
                                           "click Equipment/Pages/Page0/BtnSignet\n"
                                           "wait 0.5\n"
                                           "expect-shown Signet/RedButtonSignet\n"
                                           "click Signet/RedButtonSignet\n"
                                           "wait 0.5\n"
                                           "expect-text SignetCost/item1/Count 5/1\n"
                                           "expect-shown SignetCost/sprite/Fx_Signet_1\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                               costShot +
                                               "\n"
                                               "click SignetCost/BtnSend\n"
                                               "wait 1\n"
                                               "expect-gone SignetCost\n"
                                               "expect-shown " +
                                               signet +
                                               "RedButtonLvLup\n"
                                               "click " +
                                               signet +
                                               "RedButtonLvLup\n"
                                               "wait 0.5\n"
                                               "expect-text SignetLvlUp/item1/Count 4/2\n"
                                               "expect-shown SignetLvlUp/sprite/Fx_Signet_1\n"
                                               "click SignetLvlUp/BtnSend\n"
                                               "wait 1\n"
                                               "expect-gone SignetLvlUp\n"
                                               "click " +
                                               signet +
                                               "Types/Type2\n"
                                               "expect-shown " +
                                               signet +
                                               "RedButtonReSignet\n"
                                               "click " +
                                               signet +
                                               "RedButtonReSignet\n"
                                               "wait 0.5\n"
                                               "expect-shown SignetResignet/BtnSend\n"
                                               "expect-shown SignetResignet/uisprite/Fx_Signet_2\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click SignetResignet/BtnSend\n"
                                               "wait 1\n"
                                               "expect-gone SignetResignet\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "signet");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> types;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x2F) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Signet_0x2F>(frame.body);
            ASSERT_TRUE(request);
            types.push_back(request->SignType);
        }
    EXPECT_EQ(types, (std::vector<std::uint32_t>{1, 1, 2}));
    const Book book = peers.game.Items().Of("demo");
    const auto sword = std::find_if(book.separate.begin(), book.separate.end(), [](const auto& entry) {
        return entry.second.id == ItemBook::kIronSword;
    });
    ASSERT_NE(sword, book.separate.end());
    EXPECT_EQ(sword->second.attr.at(0) >> 16 & 0xFFu, 0x22u) << "type 2 at level 2";
    EXPECT_EQ(book.stacks.at(501), 2) << "a loaf for the first signet, two for the level-up";
    EXPECT_EQ(book.stacks.at(502), 0);
    EXPECT_EQ(book.resigned, 1);
    EXPECT_NE(
        run.output.find("SignetView: type 1 chosen for a piece of type 0 at level 0, first signet offered"),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("SignetView: type 1 chosen for a piece of type 1 at level 1, level-up offered"),
              std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find("SignetView: type 2 chosen for a piece of type 1 at level 2, re-signet offered"),
        std::string::npos)
        << run.output;
    for (const std::string& written : {shot, costShot}) EXPECT_GT(std::filesystem::file_size(written), 0u);
}

// The selection round trip: the hero's empty armour slot opens the selection window on
// the pack's leather armour; equipping it sends the equip request for the rider, the
// server moves the armour into the rider's armour slot and the window closes.
TEST(EquipmentRoadTest, TheSelectionWindowPutsThePackArmourOnTheEmptySlot) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipselect.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("equipselect",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/Heads/Head7001\n"
                                           "click Equipment/Slots/Slot1\n"
                                           "wait 0.5\n"
                                           "expect-shown EquipSelect/Left/BtnEquip\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click EquipSelect/Left/BtnEquip\n"
                                               "wait 0.5\n"
                                               "expect-gone EquipSelect\n"
                                               "wait 0.5\n"
                                               "expect-gone Equipment/Effect\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipselect");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> equipped;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x32) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Equip_0x32>(frame.body);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->position(), ItemBook::kDemoRider);
            EXPECT_EQ(request->type, 0u);
            equipped.push_back(request->target);
        }
    ASSERT_EQ(equipped.size(), 1u);
    const Book book = peers.game.Items().Of("demo");
    const SeparateItem& armour = book.separate.at(equipped.front());
    EXPECT_EQ(armour.id, ItemBook::kLeatherArmour);
    EXPECT_EQ(armour.position, ItemBook::kDemoRider << 16 | 1u) << "the rider's armour slot";
    EXPECT_NE(run.output.find("EquipSelectView: 1 pieces fit slot 1"), std::string::npos) << run.output;
    // The description: the enhance title, level caption and value, the health caption and
    // value and, the armour's sockets being empty, the jewel title alone.
    EXPECT_NE(run.output.find("EquipSelectView: described with 6 labels"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The heads beside the equipment light their red point while their hero has something
// better to wear. With the leather armour the only piece left in the pack, the rider's head
// is lit; once he wears it nothing is left to wear and his head goes dark with the window
// still open.
TEST(EquipmentRoadTest, AHeadsRedPointGoesOutOnceItsHeroWearsTheLastPieceThatFits) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        std::erase_if(book.separate, [](const auto& entry) {
            const SeparateItem& item = entry.second;
            return item.position == 0 &&
                   (item.id == ItemBook::kBronzeHelmet || item.id == ItemBook::kDragonBlade);
        });
    });
    const std::string lit = FreshShot(kBuild + "/tests/e2e/items/equipment-head-red-point.png");
    const std::string script = WriteScript("equipheads",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "expect-shown Equipment/Heads/Head7001/pointRed\n"
                                           "screenshot " +
                                               lit +
                                               "\n"
                                               "click Equipment/Heads/Head7001\n"
                                               "click Equipment/Slots/Slot1\n"
                                               "wait 0.5\n"
                                               "click EquipSelect/Left/BtnEquip\n"
                                               "wait 0.5\n"
                                               "expect-gone EquipSelect\n"
                                               "expect-gone Equipment/Heads/Head7001/pointRed\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "equipheads");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(lit), 0u);
}

// The evolve round trip: the sword's attribute page opens the evolve window on the piece
// the sword becomes, with its ten shards needed against the 25 held; evolving sends the
// request for the sword, the server turns it into its target for ten shards and the
// window closes; the equipment window plays its success effect, which then hides.
TEST(EquipmentRoadTest, TheEvolveWindowTurnsTheSwordIntoItsTargetForTheShards) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipevolve.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("equipevolve",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/Heads/Head7001\n"
                                           "expect-shown Equipment/Pages/Page0/BtnEvolve\n"
                                           "click Equipment/Pages/Page0/BtnEvolve\n"
                                           "wait 0.5\n"
                                           "expect-shown EquipEvolve/BtnEvolve\n"
                                           "expect-text EquipEvolve/Needs/Need0/Count ×10\n"
                                           // The material's picture carries no count of its own.
                                           "expect-gone EquipEvolve/Needs/Need0/Icon/Style2/Count\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click EquipEvolve/BtnEvolve\n"
                                               "wait 0.5\n"
                                               "expect-gone EquipEvolve\n"
                                               "expect-shown Equipment/EvolveSuccess/AnimationText\n"
                                               "wait 2.5\n"
                                               "expect-gone Equipment/EvolveSuccess\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipevolve");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> evolved;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x3D) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Evolve_0x3D>(frame.body);
            ASSERT_TRUE(request);
            evolved.push_back(request->itemuid);
        }
    ASSERT_EQ(evolved.size(), 1u);
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.separate.at(evolved.front()).id, ItemBook::kLeatherArmour);
    EXPECT_EQ(book.stacks.at(1001), 15);
    EXPECT_NE(run.output.find(
                  "EquipmentEvolveView: item 2001 evolves into 2002 at enhance level 3 from 1 materials"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The window's melt button opens the break window on its equipment page, which asks for a
// piece to break.
TEST(EquipmentRoadTest, TheMeltButtonOpensTheBreakWindowOnItsEquipmentPage) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipmelt.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("equipmelt",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/BtnMelt\n"
                                           "wait 0.5\n"
                                           "expect-text BreakView/Left/Hint 请选择要分解的装备\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipmelt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// A quest's way to the equipment window: "Go" on the demo quest of forging opens the
// player's own window, not another player's gear, on the tab the quest names: the enhance
// page of the piece in the first hero's first slot. The first hero's head is marked.
TEST(EquipmentRoadTest, AQuestsGoOpensTheOwnWindowOnTheTabItNames) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The first hero of the list wears his untempered sword in slot 0.
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        for (auto& [uid, item] : book.separate)
            if (item.position == (ItemBook::kSwordBearer << 16 | ItemBook::kUntemperedSlot))
                item.position = ItemBook::kSwordBearer << 16;
    });
    const std::string shot = kBuild + "/tests/e2e/items/equipquest.png";
    std::filesystem::remove(shot);
    const std::string quest = "QuestPanel/Containers/0/Grid/3/";
    const std::string script = WriteScript("equipquest",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu66\n"
                                           "expect-shown QuestPanel/Tabs/0/Light\n"
                                           "expect-text " +
                                               quest +
                                               "Name Sharp blades  (0/2)\n"
                                               "tap " +
                                               quest +
                                               "Goto\n"
                                               "expect-shown Equipment/Pages/Page1/Armed\n"
                                               "expect-text Equipment/Pages/Page1/Armed/PreLevel 0\n"
                                               "expect-gone OtherEquip\n"
                                               "expect-shown Equipment/Heads/Head7005/Selected\n"
                                               "expect-gone Equipment/Heads/Head7001/Selected\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipquest");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("EquipmentView: turned to tab 1"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
