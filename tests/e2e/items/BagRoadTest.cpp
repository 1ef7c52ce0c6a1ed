// The bag in play, run as a player would: the built client against the loopback peers.
// From the home city the HUD's bag button opens the bag on its first tab; on the goods
// tab the player picks the wooden chest and opens one, then picks the bread and sells
// three loaves through the sell panel. The server answers the exchange and the sale
// with its item change messages, and the bag shows the new counts.

#include "proto/C_Item_Assemble_0x39.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_Sell_0x36.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

constexpr std::uint32_t kWoodenChest = 751, kBread = 501, kSwordShard = 1001;

TEST(BagRoadTest, TheBagOpensAChestAndSellsBreadAndShowsTheNewCounts) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/bag.png";
    const std::string sellAll = kBuild + "/tests/e2e/items/bag-sell-all.png";
    for (const std::string& file : {shot, sellAll}) std::filesystem::remove(file);
    // The goods tab lists the experience book, the wine, the bread, the supply choice box
    // and the wooden chest.
    const std::string cell = "ItemPack/Grid/Items/IconContain/Icon";
    const std::string script = WriteScript("bag",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "expect-shown ItemPack/Tabs/Tab0/Selected\n"
                                           "click ItemPack/Tabs/Tab4\n"
                                           "expect-shown ItemPack/Tabs/Tab4/Selected\n"
                                           "expect-gone ItemPack/Tabs/Tab0/Selected\n"
                                           "click " +
                                               cell +
                                               "5\n"
                                               "expect-shown ItemPack/Info/Chest\n"
                                               "click ItemPack/Info/Chest/BtnUse\n"
                                               "wait 1\n"
                                               "expect-shown ItemGetView\n"
                                               "wait 1.5\n"
                                               "click ItemGetView/Confirm\n"
                                               "expect-gone ItemGetView\n"
                                               "click " +
                                               cell +
                                               "2\n"
                                               "click ItemPack/Info/Common/BtnSell\n"
                                               "expect-shown ItemPack/SellPanel\n"
                                               "expect-text ItemPack/SellPanel/Price 10\n"
                                               // Dragged to its end, the bar offers all seven loaves.
                                               "drag ItemPack/SellPanel/CountField/Slide/Grip 216 0\n"
                                               "expect-text ItemPack/SellPanel/CountField/countLabel 7\n"
                                               "expect-text ItemPack/SellPanel/Price 70\n"
                                               "screenshot " +
                                               sellAll +
                                               "\n"
                                               // Back to where three pieces of seven start.
                                               "drag ItemPack/SellPanel/CountField/Slide/Grip -130 0\n"
                                               "expect-text ItemPack/SellPanel/CountField/countLabel 3\n"
                                               "expect-text ItemPack/SellPanel/Price 30\n"
                                               "click ItemPack/SellPanel/BtnUse\n"
                                               "wait 1\n"
                                               "expect-gone ItemPack/SellPanel\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "bag");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint64_t> exchanged;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sold;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x3B) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Exchange_0x3B>(frame.body);
            ASSERT_TRUE(request);
            exchanged.insert(exchanged.end(), request->item.begin(), request->item.end());
        }
        if (frame.opcode == 0x36) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Sell_0x36>(frame.body);
            ASSERT_TRUE(request);
            sold.emplace_back(request->item, request->count());
        }
    }
    // Two wooden chests and no use recipe: one opening of one chest, the count half empty.
    EXPECT_EQ(exchanged, std::vector<std::uint64_t>{kWoodenChest});
    EXPECT_EQ(sold, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kBread, 3}}));
    EXPECT_GT(std::filesystem::file_size(sellAll), 0u);
    // The chest gave two loaves to the five held; three of the seven went for ten silver each.
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(kWoodenChest), 1);
    EXPECT_EQ(book.stacks.at(kBread), 4);
    // The info panels followed the server's change messages.
    EXPECT_NE(run.output.find("ChestInfo: item 751 shows 1 held"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CommonInfo: item 501 shows 7 held"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CommonInfo: item 501 shows 4 held"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The forge's round trip: the assembly window lists the sword shards; one assembly of
// ten makes an iron sword.
TEST(BagRoadTest, TheForgeAssemblesSwordShardsIntoASword) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/forge.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("forge",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "open-menu 75\n"
                                           "wait 0.5\n"
                                           "expect-shown AssembleView/Nonselected\n"
                                           "click AssembleView/Grid/Items/IconContain/Icon0\n"
                                           "expect-shown AssembleView/Group\n"
                                           "expect-shown AssembleView/Group/ShardRequireName\n"
                                           "expect-gone AssembleView/Group/ShardIconBG\n"
                                           "expect-gone AssembleView/Group/ProBar\n"
                                           "click AssembleView/BtnAssemble\n"
                                           "wait 2\n"
                                           "expect-shown ItemGetView\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "forge");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint64_t> assembled;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x39) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Assemble_0x39>(frame.body);
            ASSERT_TRUE(request);
            assembled.insert(assembled.end(), request->item.begin(), request->item.end());
        }
    EXPECT_EQ(assembled, std::vector<std::uint64_t>{kSwordShard}) << "a single assembly sends the id alone";
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(kSwordShard), 15);
    const auto swords = std::count_if(book.separate.begin(), book.separate.end(), [](const auto& entry) {
        // The demo heroes wear swords of their own.
        return entry.second.id == ItemBook::kIronSword && entry.second.position == 0;
    });
    EXPECT_EQ(swords, 1) << "the new sword is in the pack";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The shard panel in play: the Guan Yu shards (19 of 20) show the shard panel, whose
// assembly is refused without a request.
TEST(BagRoadTest, TheShardPanelRefusesAnAssemblyShortOfPieces) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/shard.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("shard",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "click ItemPack/Tabs/Tab2\n"
                                           "click ItemPack/Grid/Items/IconContain/Icon0\n"
                                           "expect-shown ItemPack/Info/HeroShard\n"
                                           "click ItemPack/Info/HeroShard/BtnAssemble\n"
                                           "expect-shown AlertWithButtonView\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "shard");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const ClientFrame& frame : peers.game.Received())
        EXPECT_NE(frame.opcode, 0x39) << "no assembly request";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// A lord avatar from its shards: ten autumn robe shards show the avatar shard panel, whose
// assembly the server answers with the avatar in the lord's avatar pool, and the
// information change shows the new avatar in its window, the hero on its red-hero card.
TEST(BagRoadTest, AvatarShardsAssembleIntoTheAvatarAndItsWindowShowsIt) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.Items().PrepareBook("demo", [](Book& book) { book.stacks[ItemBook::kAutumnRobeShard] = 10; });
    const std::string shot = kBuild + "/tests/e2e/items/avatar-shard.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("avatarshard",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "click Menu34\n"
                    "wait 0.5\n"
                    "click ItemPack/Tabs/Tab2\n"
                    "click ItemPack/Grid/Items/IconContain/Icon0\n"
                    "expect-shown ItemPack/Info/AvatarShard/BtnAssemble\n"
                    "expect-gone ItemPack/Info/AvatarShard/BtnSell\n"
                    "click ItemPack/Info/AvatarShard/BtnAssemble\n"
                    "wait 1\n"
                    "expect-text ItemGetAvatar/Desc Autumn Robe\n"
                    "expect-text ItemGetAvatar/animation/heroName Liang\n"
                    "expect-sprite ItemGetAvatar/animation/heroPicture Hero_FullBody_avatar_101_1\n"
                    "screenshot " +
                        shot +
                        "\n"
                        // A tap turns the card away, and its end closes the window.
                        "click ItemGetAvatar\n"
                        "expect-gone ItemGetAvatar\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "avatarshard");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(ItemBook::kAutumnRobeShard), 0);
    EXPECT_EQ(book.avatars, 1u) << "avatar 1 is bit 0 of the pool";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The agate panel in play: the two newest items of the pack are the expiring agates, so
// the bag opens on one; its use takes it for a wine.
TEST(BagRoadTest, TheAgatePanelShowsTheTimeLeftAndUsesTheAgate) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/agate.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("agate",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "expect-shown ItemPack/Info/Agate/Time\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click ItemPack/Info/Agate/BtnUse\n"
                                               "wait 1\n"
                                               "expect-shown ItemGetView\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "agate");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(std::count_if(book.separate.begin(), book.separate.end(),
                            [](const auto& entry) { return entry.second.id == ItemBook::kAgate; }),
              1);
    EXPECT_EQ(book.stacks.at(ItemBook::kAgateGain), 4) << "three wines and the one the agate made";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The agate's sell button asks first (its quality is above 3); once confirmed the sale
// goes out, the server's change message answers it and takes one of the two agates, and the session plays on
// past the request's time limit.
TEST(BagRoadTest, TheAgatesSellButtonIsAnsweredAndPlayGoesOn) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string script = WriteScript("bag-sell",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "click ItemPack/Info/Agate/BtnSell\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"
                                           "wait 6\n"
                                           "expect-shown ItemPack\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "bag-sell");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x36), 1u);
    ASSERT_FALSE(run.states.empty());
    EXPECT_EQ(run.states.back(), 17) << "no drop to the network error state\n" << run.output;
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(std::count_if(book.separate.begin(), book.separate.end(),
                            [](const auto& entry) { return entry.second.id == ItemBook::kAgate; }),
              1);
}

// The supply choice box in play: its panel's use button opens the magic box window with
// the box's three candidates; the wine is chosen and sent, the server takes the box and
// gives the two wines, and the gained items show.
TEST(BagRoadTest, TheChoiceBoxGivesTheChosenCandidate) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/choicebox.png";
    std::filesystem::remove(shot);
    constexpr std::uint32_t kChoiceBox = 702, kChosenWine = 502;
    const std::string script = WriteScript("choicebox",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "click ItemPack/Tabs/Tab4\n"
                                           "click ItemPack/Grid/Items/IconContain/Icon3\n"
                                           "expect-shown ItemPack/Info/MagicBox\n"
                                           "click ItemPack/Info/MagicBox/BtnUse\n"
                                           "wait 1\n"
                                           "expect-shown MagicBoxView/Clip/Row/Candidate2\n"
                                           "expect-gone MagicBoxView/Sure\n"
                                           "click MagicBoxView/Clip/Row/Candidate1\n"
                                           "expect-shown MagicBoxView/Sure\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click MagicBoxView/Sure\n"
                                               "wait 1.5\n"
                                               "expect-shown ItemGetView\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "choicebox");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> opened;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x55)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Collapse_0x55>(frame.body))
                opened.emplace_back(request->item, request->target);
    EXPECT_EQ(opened,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kChoiceBox | 1u << 16, kChosenWine}}));
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(kChoiceBox), 0);
    EXPECT_EQ(book.stacks.at(kChosenWine), 3 + 2) << "the demo's three wines and the two chosen";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The hero choice box on the goods tab opens the hero select window on its three heroes;
// confirming without a choice keeps the window open, tapping Tor and confirming opens the
// box for Tor's shards, and the server's answer shows them.
TEST(BagRoadTest, TheHeroChoiceBoxGivesTheShardsOfTheHeroTheSelectWindowChose) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/hero-choice-box.png";
    std::filesystem::remove(shot);
    constexpr std::uint32_t kHeroChoiceBox = 701, kTorShard = 18603;
    const std::string heads = "HeroSelectView/scroll/widget/";
    const std::string script = WriteScript("herochoicebox",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "click ItemPack/Tabs/Tab4\n"
                                           "click ItemPack/Grid/Items/IconContain/Icon4\n"
                                           "expect-shown ItemPack/Info/MagicBox\n"
                                           "click ItemPack/Info/MagicBox/BtnUse\n"
                                           "wait 1\n"
                                           "expect-shown " +
                                               heads + "Head101\n" + "expect-shown " + heads + "Head104\n" +
                                               "expect-gone HeroSelectView/number\n"
                                               "click HeroSelectView/confirm\n"
                                               "expect-shown HeroSelectView\n"
                                               "click " +
                                               heads + "Head103\n" + "expect-shown " + heads +
                                               "Head103/select/check\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click HeroSelectView/confirm\n"
                                               "expect-gone HeroSelectView\n"
                                               "wait 1.5\n"
                                               "expect-shown ItemGetView\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "herochoicebox");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> opened;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x55)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Collapse_0x55>(frame.body))
                opened.emplace_back(request->item, request->target);
    EXPECT_EQ(opened,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kHeroChoiceBox | 1u << 16, kTorShard}}));
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(kHeroChoiceBox), 0);
    EXPECT_EQ(book.stacks.at(kTorShard), 10);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
