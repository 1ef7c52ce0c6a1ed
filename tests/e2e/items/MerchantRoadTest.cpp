// The merchant in play: from the home city the lord touches the merchant and opens gem
// refining; the merchant word of the daily update offers three jewel families, each tile
// showing its essence under the essence's name in the merchant's colour. The ruby tile opens the essence
// panel, whose automatic choice takes the pack's ruby for one essence; the make button sends the refining,
// the server answers with the essence and the item change, and the item-get window shows the ruby essence.
// The jewel craft window's tooltip names the craft tier still to reach, its bar filled as
// far as the collection has come.

#include "engine/render/UIRenderer.h"
#include "proto/C_Item_BuyEssence_0x51.h"
#include "proto/C_Item_DailyTrade_0x54.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/MerchantDesk.h"

#include <array>
#include <cstdlib>

namespace Vek::DevServer {
namespace {

// The part of a bar of colour `bar` drawn over its back of colour `back`: in the picture's
// row where the two show most, the bar's pixels over both; -1 where neither shows.
double BarFill(const Engine::Texture2D& picture, std::array<int, 3> bar, std::array<int, 3> back) {
    const auto near = [](const std::uint8_t* pixel, const std::array<int, 3>& rgb) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(pixel[i] - rgb[static_cast<std::size_t>(i)]) > 3) return false;
        return true;
    };
    int bestBar = 0, bestBoth = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int onBar = 0, onBack = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t* pixel = picture.Rgba().data() + 4 * (y * picture.width() + x);
            onBar += near(pixel, bar);
            onBack += near(pixel, back);
        }
        if (onBack > 0 && onBar + onBack > bestBoth) {
            bestBar = onBar;
            bestBoth = onBar + onBack;
        }
    }
    return bestBoth > 0 ? static_cast<double>(bestBar) / bestBoth : -1.0;
}

TEST(MerchantRoadTest, TheMerchantRefinesThePacksRubyIntoOneEssence) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/merchant.png";
    const std::string windowShot = kBuild + "/tests/e2e/items/merchant-window.png";
    for (const std::string& file : {shot, windowShot}) std::filesystem::remove(file);
    const std::string script = WriteScript("merchant-essence",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/AnimContainer/Merchant/Horse\n"
                                           "click ImperialCity/OptionView/Cells/390\n"
                                           "wait 1\n"
                                           "expect-shown GemRefine\n"
                                           "expect-text GemRefine/Tiles/Tile0/Name [ffe11a]Ruby essence[-]\n"
                                           "expect-shown GemRefine/Tiles/Tile0/essence_511/Stone\n"
                                           "expect-shown GemRefine/Make/MakeCaption\n"
                                           "screenshot " +
                                               windowShot +
                                               "\n"
                                               "click GemRefine/Tiles/Tile0/Button\n"
                                               "wait 1\n"
                                               "expect-shown GemRefinePanel\n"
                                               "expect-text GemRefinePanel/MakeCount 1\n"
                                               "expect-shown GemRefinePanel/effectContainer/essence_511\n"
                                               "expect-gone GemRefine/Tiles\n"
                                               "wait 0.5\n"
                                               "click GemRefinePanel/BtnMake\n"
                                               "wait 1.5\n"
                                               "expect-shown ItemGetView\n"
                                               "expect-gone GemRefinePanel\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "merchant-essence");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::pair<std::uint32_t, std::size_t>> refined;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x51) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_BuyEssence_0x51>(frame.body);
            ASSERT_TRUE(request);
            refined.emplace_back(request->count, request->gemIds.size());
        }
    EXPECT_EQ(refined, (std::vector<std::pair<std::uint32_t, std::size_t>>{{1, 1}}))
        << "one essence of one ruby";
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(MerchantDesk::kRubyEssence), 1);
    const auto rubies = std::count_if(book.separate.begin(), book.separate.end(), [](const auto& entry) {
        return entry.second.id == ItemBook::kGreatRuby;
    });
    EXPECT_EQ(rubies, 0) << "the pack's ruby was refined";
    EXPECT_NE(run.output.find("GemRefineView: 3 offers"), std::string::npos) << run.output;
    for (const std::string& file : {shot, windowShot})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

// The jewel craft window from the sword's ruby: its detail's refine button opens it with
// the ruby at craft level 1 on the left and as craft level 2 draws it on the right; its
// tooltip shows the first craft tier the collection has not reached, named in the
// tier's colour over the tier's bar, with the crafted jewels owned of those it asks and
// the count and craft level it asks them at.
TEST(MerchantRoadTest, TheCraftTooltipShowsTheUnreachedTierInItsColourAndBar) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/jewel-craft-tips.png";
    std::filesystem::remove(shot);
    const std::string equipment = "EquipmentWrapper/Equipment/";
    const std::string script =
        WriteScript("jewel-craft-tips",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu36\n"
                    "click " +
                        equipment +
                        "Heads/Head7001\n"
                        "wait 0.5\n"
                        "click " +
                        equipment +
                        "Pages/Page0/Sockets/Socket1\n"
                        "wait 0.5\n"
                        "click JewelDetail/BtnRefine\n"
                        "wait 1\n"
                        "expect-shown GemRefineEssence/LeftIcon/Dot0\n"
                        "expect-gone GemRefineEssence/LeftIcon/Dot1\n"
                        "expect-shown GemRefineEssence/RightIcon/Dot1\n"
                        "click GemRefineEssence/BtnTips\n"
                        "expect-text GemRefineEssence/Tips/Name Apprentice\n"
                        "expect-sprite GemRefineEssence/Tips/Slider/Bar bar_blue\n"
                        "expect-text GemRefineEssence/Tips/Exp 1/2\n"
                        "expect-text GemRefineEssence/Tips/Des1 需拥有2颗已强化的宝石\n"
                        "expect-text GemRefineEssence/Tips/Des2 强化1级以上\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "jewel-craft-tips");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::shared_ptr<Engine::Texture2D> picture = Engine::ReadPng(shot);
    ASSERT_NE(picture, nullptr);
    // One crafted jewel of the two the tier asks: the green bar covers half its dark back.
    EXPECT_NEAR(BarFill(*picture, {0x47, 0xaf, 0x2f}, {0x3a, 0x30, 0x25}), 0.5, 0.05);
}

// The daily trade from the merchant's menu: the day's quest (1, from the merchant word
// sent at login) names its three goods, the two the pack holds enough of lit and in the
// held colour, the sword shards (two of five held) in the short colour; none is handed in
// yet, so the box stays closed.
TEST(MerchantRoadTest, TheDailyTradeShowsTheQuestsThreeGoodsWithTheBoxClosed) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.Items().PrepareBook("demo", [](Book& book) { book.stacks[1001] = 2; });
    const std::string shot = kBuild + "/tests/e2e/items/silkroad.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("merchant-trade",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/AnimContainer/Merchant/Horse\n"
                                           "click ImperialCity/OptionView/Cells/392\n"
                                           "wait 1\n"
                                           "expect-text SilkRoad/Steps/Step0/Name [11d311]Bread x2[-]\n"
                                           "expect-text SilkRoad/Steps/Step1/Name [11d311]Wine x1[-]\n"
                                           "expect-text SilkRoad/Steps/Step2/Name [ffe11a]Sword shard x5[-]\n"
                                           "expect-shown SilkRoad/Steps/Step1/Effect\n"
                                           "expect-gone SilkRoad/Steps/Step2/Effect\n"
                                           "expect-shown SilkRoad/Box/Close\n"
                                           "expect-gone SilkRoad/Box/Open\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "merchant-trade");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("SilkRoad QuestId = 1"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Handing in the trade's first goods: the bread tile opens the needed-item window, which
// offers its pay button, as the pack holds the two breads asked for (and hides the way to
// their sources); paying sends the first step, the server takes the bread and the window
// closes; a second touch on the paid tile tells the player it is handed in.
TEST(MerchantRoadTest, TheBreadTilePaysTheTradesFirstStepFromTheNeededItemWindow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/silkroad-pay.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("merchant-trade-pay",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/AnimContainer/Merchant/Horse\n"
                                           "click ImperialCity/OptionView/Cells/392\n"
                                           "wait 1\n"
                                           "click SilkRoad/Steps/Step0/Button\n"
                                           "wait 1\n"
                                           "expect-shown ItemDetailPanel\n"
                                           "expect-shown ItemDetailPanel/BtnPay\n"
                                           "expect-gone ItemDetailPanel/BtnSource\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click ItemDetailPanel/BtnPay\n"
                                               "wait 1.5\n"
                                               "expect-gone ItemDetailPanel\n"
                                               "expect-shown SilkRoad\n"
                                               "expect-text SilkRoad/Steps/Step0/Name [11d311]已交付[-]\n"
                                               "click SilkRoad/Steps/Step0/Button\n"
                                               "wait 0.5\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "merchant-trade-pay");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> steps;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x54) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_DailyTrade_0x54>(frame.body);
            ASSERT_TRUE(request);
            steps.push_back(request->stepid);
        }
    EXPECT_EQ(steps, (std::vector<std::uint32_t>{1})) << "one payment, of the first step";
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(501), 3) << "two of the five breads handed in";
    EXPECT_NE(run.output.find("SilkRoadItem: step 1 done, its particles play"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("not find SystemMessage"), std::string::npos)
        << "a second touch on the paid tile says it is handed in\n"
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer

namespace Vek::DevServer {
namespace {

// The whole daily trade: the three goods handed in tile by tile; the last reply brings the
// trade's reward, the box opens on its own and the reward list shows the experience books;
// confirming the list leaves the box open, and a touch on it then says the reward is taken.
TEST(MerchantRoadTest, TheThirdHandInOpensTheBoxAndItsRewardListShowsTheReward) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/silkroad-reward.png";
    std::filesystem::remove(shot);
    std::string payAll;
    for (const char* step : {"Step0", "Step1", "Step2"})
        payAll += std::string("click SilkRoad/Steps/") + step +
                  "/Button\n"
                  "wait 1\n"
                  "click ItemDetailPanel/BtnPay\n"
                  "wait 1.5\n";
    const std::string script =
        WriteScript("merchant-trade-reward",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/AnimContainer/Merchant/Horse\n"
                    "click ImperialCity/OptionView/Cells/392\n"
                    "wait 1\n" +
                        payAll +
                        "expect-text SilkRoad/Steps/Step2/Name [11d311]已交付[-]\n"
                        "expect-shown TrialRewardList/btnConfirm\n"
                        "expect-text TrialRewardList/itemList/name Small experience book\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click TrialRewardList/btnConfirm\n"
                        "wait 0.5\n"
                        "expect-gone TrialRewardList\n"
                        "expect-shown SilkRoad/Box/Open\n"
                        "click SilkRoad/Box\n"
                        "expect-text AlertPanelView/Tween/Label Today's trade reward is "
                        "taken; the merchant trades again tomorrow.\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "merchant-trade-reward");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> steps;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x54) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Item_DailyTrade_0x54>(frame.body);
            ASSERT_TRUE(request);
            steps.push_back(request->stepid);
        }
    EXPECT_EQ(steps, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(601), 5) << "the three books of the trade's reward";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
