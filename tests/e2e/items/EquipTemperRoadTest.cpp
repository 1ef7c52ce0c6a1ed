// Tempering in play: the built client against the loopback peers. From the equipment
// window's temper page of the demo rider's sword (grade 6, two refine attributes, drawn
// over the window) the player opens the tempering window, locks the first attribute (a
// second lock is refused at grade 6), tempers once and takes the new attributes. The
// server keeps the locked attribute, draws the others, takes two loaves and the gold of
// one lock, and the window rebuilds the current rows from the replaced group. The temper
// and the replacement each play their effect once, which ends by itself.

#include "proto/C_Item_RefConfirm_0x3F.h"
#include "proto/C_Item_Refine_0x3E.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/TemperDesk.h"

namespace Vek::DevServer {
namespace {

TEST(EquipTemperRoadTest, TheSwordIsTemperedWithOneLockAndTheNewAttributesReplaceTheOld) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equiptemper.png",
                      page = kBuild + "/tests/e2e/items/equiptemper-page.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(page);
    const std::string script = WriteScript("equiptemper",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/Heads/Head7001\n"
                                           "click Equipment/Slots/Slot0\n"
                                           "click Equipment/Tabs/Tab2\n"
                                           "expect-shown Equipment/Pages/Page2/Rows/Row1\n"
                                           "expect-gone Equipment/Pages/Page2/Rows/Row2\n"
                                           // The page's rows draw over the window, not under it.
                                           "expect-layout Equipment\n"
                                           "screenshot " +
                                               page +
                                               "\n"
                                               "click Equipment/Pages/Page2/BtnTemper\n"
                                               "wait 0.5\n"
                                               "expect-shown EquipTemper/Current/Row1\n"
                                               "expect-shown EquipTemper/NullLabel\n"
                                               "expect-text EquipTemper/LockConsumeLabel 10\n"
                                               "click EquipTemper/Current/Row0/Lock\n"
                                               "click EquipTemper/Current/Row1/Lock\n"
                                               "expect-text EquipTemper/LockConsumeLabel 20\n"
                                               "click EquipTemper/BtnTemper\n"
                                               "expect-shown EquipTemper/TemperEffect\n"
                                               "expect-shown EquipTemper/BtnReplace\n"
                                               "expect-shown EquipTemper/Pending/Row2\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "expect-gone EquipTemper/TemperEffect\n"
                                               "click EquipTemper/BtnReplace\n"
                                               "expect-shown EquipTemper/ReplaceEffect\n"
                                               "wait 4\n"
                                               "expect-gone EquipTemper/ReplaceEffect\n"
                                               "expect-shown EquipTemper/Current/Row2\n"
                                               "expect-text EquipTemper/LockConsumeLabel 10\n"
                                               "expect-shown EquipTemper/NullLabel\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equiptemper");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint32_t> masks, confirms;
    std::uint32_t sword = 0;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x3E) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Refine_0x3E>(frame.body);
            ASSERT_TRUE(request);
            sword = request->uniqueId;
            masks.push_back(request->lockmask());
        }
        if (frame.opcode == 0x3F) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_RefConfirm_0x3F>(frame.body);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->itemid, sword) << "the piece's uid, not its item id";
            confirms.push_back(request->indexSpecified() ? request->index() : 99);
        }
    }
    EXPECT_EQ(masks, std::vector<std::uint32_t>{1}) << "the first row locked, the refused second not";
    EXPECT_EQ(confirms, std::vector<std::uint32_t>{0}) << "one replacement";
    const Book book = peers.game.Items().Of("demo");
    const SeparateItem& piece = book.separate.at(sword);
    ASSERT_EQ(piece.attr.size(), 3u) << "no pending group is left";
    // The locked refine id 1 stays; the third temper draws ids 4 and 1 for the others.
    EXPECT_EQ(piece.attr[1], 0x00040001u);
    EXPECT_EQ(piece.attr[2], 0x0001u);
    EXPECT_EQ(book.stacks.at(TemperDesk::kTemperItem), 5 - TemperDesk::kTemperCount);
    EXPECT_EQ(book.currencies.at(ItemBook::kGold), 1288 - TemperDesk::kLockGold[1]);
    EXPECT_NE(run.output.find("EquipTemperTab: item 2001 of grade 6 shows its tempered attributes"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("EquipTemperedView: temper of item 2001 with lock mask 1"), std::string::npos);
    EXPECT_NE(run.output.find("EquipTemperedView: item 2001 shows 3 current and 0 pending attributes"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(page), 0u);
}

} // namespace
} // namespace Vek::DevServer
