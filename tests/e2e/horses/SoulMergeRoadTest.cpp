// Soul shard merging in play: the horse window's soul pack lists the pack's twelve horse
// soul shards first and offers their merge. The merge window counts them, shows the bright
// shards' counter (their branch opens at the demo lord's level 30) but not the dark ones'
// (level 80), and one row per offered branch. The wind soul's branch assembles once; the
// fire soul's (a product of constant 97) opens the count window, which offers the two
// assemblies the seven shards left make. Each assembly is answered by the assembly reply
// and the item change, and the counter follows the pack; the soul pack button's red point,
// shown while the shards make a merge, goes once one shard is left.

#include "proto/C_Item_Assemble_0x39.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

// Plays one client session against peers the test starts itself, then checks it from three sides:
// the assembly requests the game peer received, the demo user's book after the last merge, and the
// client's log and screenshots. The script has to finish first, since its clicks make the merges
// that the later checks read. Souls sit in the book as separate entries, so the helper counts
// entries by item id, while the shards are one stack whose amount is read directly.
std::size_t SoulsOf(const Book& book, std::uint32_t id) {
    return static_cast<std::size_t>(std::count_if(book.separate.begin(), book.separate.end(),
                                                  [id](const auto& entry) { return entry.second.id == id; }));
}

// The plain shards go from 12 to 1: the wind soul takes 5 and leaves 7, then two fire souls at 3
// each take 6. The script's counters, the request words and the final book all rest on this sum,
// so a changed demo stock or recipe must be carried through all of them.
TEST(SoulMergeRoadTest, ShardsMergeOnceAndInACountedBatch) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/soulmerge.png";
    const std::string rowsShot = kBuild + "/tests/e2e/horses/soulmerge-rows.png";
    // Removing a missing file is no error, so a first run passes. Without this, a screenshot left
    // by an earlier run would satisfy the size checks at the end.
    std::filesystem::remove(shot);
    std::filesystem::remove(rowsShot);
    const std::string rows = "HorseSoulMerge/scrollview/SoulMergeItem_";
    // Adjacent literals join before any + applies, so a row's path is the prefix plus a literal
    // that begins with the row number. In the count window the total of 2 is 7 / 3 rounded down;
    // the price starts at 0 and two presses of plus make it 2 * 3 = 6. The row short of shards is
    // clicked first, so a request sent for it would head the recorded list.
    const std::string script = WriteScript("soulmerge",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "expect-shown HorseView/BtnSoulPacket/RedPoint\n"
                                           "click HorseView/BtnSoulPacket\n"
                                           "wait 0.5\n"
                                           "click HorseSoulPacket/Btns/MergeBtn\n"
                                           "wait 0.5\n"
                                           "expect-text HorseSoulMerge/labelShaldNum1 12\n"
                                           "expect-text HorseSoulMerge/labelShaldNum2 0\n"
                                           "expect-gone HorseSoulMerge/labelShaldNum3\n"
                                           "expect-text " +
                                               rows +
                                               "0/labelShaldNeedNum \u00d73\n"
                                               "expect-shown " +
                                               rows +
                                               "2\n"
                                               "expect-gone " +
                                               rows +
                                               "3\n"
                                               "expect-sprite " +
                                               rows +
                                               "0/iconImage Icon_Shard_298\n"
                                               "screenshot " +
                                               rowsShot +
                                               "\n"
                                               "click " +
                                               rows +
                                               "2/BtnMerge\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "wait 0.5\n"
                                               "click " +
                                               rows +
                                               "1/BtnMerge\n"
                                               "wait 1\n"
                                               "click ItemGetView/Confirm\n"
                                               "wait 0.5\n"
                                               "expect-text HorseSoulMerge/labelShaldNum1 7\n"
                                               "click " +
                                               rows +
                                               "0/BtnMerge\n"
                                               "wait 0.5\n"
                                               "expect-text HorseSoulBuy/totalLabel 2\n"
                                               "expect-text HorseSoulBuy/priceLabel 0\n"
                                               "expect-sprite HorseSoulBuy/itemImage Icon_Shard_298\n"
                                               "click HorseSoulBuy/countField/plus\n"
                                               "click HorseSoulBuy/countField/plus\n"
                                               "expect-text HorseSoulBuy/priceLabel 6\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click HorseSoulBuy/BtnBuy\n"
                                               "wait 1\n"
                                               "expect-gone HorseSoulBuy\n"
                                               "click ItemGetView/Confirm\n"
                                               "wait 0.5\n"
                                               "expect-text HorseSoulMerge/labelShaldNum1 1\n"
                                               "expect-shown HorseView/BtnSoulPacket\n"
                                               "expect-gone HorseView/BtnSoulPacket/RedPoint\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "soulmerge");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint64_t> words;
    // Joins the words of the assembly requests in order of arrival, so the comparison below also
    // covers their number and order. A body that does not decode adds nothing and would surface as
    // a missing word.
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x39)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Assemble_0x39>(frame.body))
                words.insert(words.end(), request->item.begin(), request->item.end());
    const std::uint64_t shard = ItemBook::kSoulShard;
    // The branch sits from bit 48 up, one more than its row number, the batch count from bit 16
    // up, and the shard's item id below. A single assembly leaves the count bits zero: row 1 sends
    // branch 2 and the id, while row 0 sends branch 1, count 2 and the id. The id must stay under
    // 65536 for the parts not to overlap.
    EXPECT_EQ(words, (std::vector<std::uint64_t>{2ull << 48 | shard, 1ull << 48 | 2ull << 16 | shard}))
        << "the bright shards' row refused before sending; then once and a batch of two";
    const Book book = peers.game.Items().Of("demo");
    // If the stack were missing, at would throw and fail the test instead of reading as zero.
    EXPECT_EQ(book.stacks.at(ItemBook::kSoulShard), 1);
    EXPECT_EQ(SoulsOf(book, ItemBook::kWindSoul), 3u) << "the two riders' and the merged one";
    EXPECT_EQ(SoulsOf(book, ItemBook::kFireSoul), 3u) << "the rider's and two merged";
    EXPECT_NE(run.output.find("HorseSoulMergepanel: 3 of 4 branches offered"), std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(rowsShot), 0u);
}

} // namespace
} // namespace Vek::DevServer
