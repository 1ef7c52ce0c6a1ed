// A pack of the timed activities bought with real money as a player would: the activity
// button opens the window, the bag's tab shows its packs, the first pack's buy reserves it,
// the payment message's OK tells the server the payment is under way, the simulated SDK
// pays, and the row shows one purchase fewer left; a group buy of two breads brings the
// good to its second threshold and its lower price; a festival exchange of bread for wine
// is made through its quantity window; an ordered pack's goods are chosen in its choice
// window before the pack is bought; a good of the limit shop is bought and sold out; each
// shop page lays out its own dates without the panel's header over its goods.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// The ordered purchase's and the limit shop's tabs among the demo activities.
const std::string kOrderBuyTab = "16";
const std::string kLimitShopTab = "17";
const std::string kTurntableTab = "13";
const std::string kRefineBoxTab = "14";

class ActivityPurchaseTest : public DemoRoadTest {
protected:
    // Into play, then the HUD's activity button, where `steps` go on; named `name`.
    ClientRun PlayInActivities(const std::string& name, const std::string& steps) {
        return PlayScript(name,
                          "wait-state 17\n"
                          "wait 1\n"
                          "click Menu146\n" +
                              steps);
    }
};

TEST_F(ActivityPurchaseTest, ABagPackIsReservedPaidAndCounted) {
    const std::string shot = FreshShot(kHere + "/timed-activity-purchase.png");
    const std::string window = "OpenActivity/";
    const std::string pack = window + "Factory/cashBagView/scrollView/0/";
    // The bag is the tenth tab; its first pack costs 128 yuan, more than the demo's vouchers.
    const ClientRun run = PlayInActivities(
        "purchase", "click " + window +
                        "Tabs/Grid/9\n"
                        "expect-text " +
                        window +
                        "Tabs/Grid/9/Name Top-up bags\n"
                        "expect-text " +
                        pack +
                        "progressLabel 剩余购买次数：3\n"
                        "click " +
                        pack +
                        "btn\n"
                        "expect-text AlertWithButtonView/Label Pay 128 yuan for this product?\n"
                        "click AlertWithButtonView/Buttons/OkButton\n"
                        "expect-text " +
                        pack +
                        "progressLabel 剩余购买次数：2\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The reservation and the payment under way.
    EXPECT_EQ(peers.game.Count(0x943), 2u) << run.output;
    EXPECT_EQ(peers.game.Count(0x952), 1u) << run.output;
    EXPECT_NE(run.output.find("SimSDK pays for"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivityPurchaseTest, AGroupBuyOfTwoReachesTheNextDiscount) {
    const std::string shot = FreshShot(kHere + "/timed-activity-group-buy.png");
    const std::string window = "OpenActivity/";
    const std::string row = window + "Factory/groupBuyView/listPanel/0/";
    // 28 lords bought the bread (90 % of 100 gold); two more reach the 30 of the second threshold.
    const ClientRun run = PlayInActivities("group-buy", "click " + window +
                                                            "Tabs/Grid/12\n"
                                                            "expect-text " +
                                                            window +
                                                            "Tabs/Grid/12/Name Group buy\n"
                                                            "expect-text " +
                                                            row +
                                                            "discountLabel 9.0\n"
                                                            "expect-text " +
                                                            row +
                                                            "discountPrice 90\n"
                                                            "click " +
                                                            row +
                                                            "buyBtn\n"
                                                            "click GroupBuyChoose/countField/plus\n"
                                                            "expect-text GroupBuyChoose/priceLabel 180\n"
                                                            "click GroupBuyChoose/buyBtn\n"
                                                            "expect-text ItemGetView/Confirm/Label OK\n"
                                                            "click ItemGetView/Confirm\n"
                                                            "expect-text " +
                                                            row +
                                                            "discountLabel 8.0\n"
                                                            "wait 0.5\n"
                                                            "screenshot " +
                                                            shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x953), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x949), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivityPurchaseTest, AFestivalExchangeIsMadeThroughItsQuantityWindow) {
    const std::string shot = FreshShot(kHere + "/timed-activity-festival.png");
    const std::string window = "OpenActivity/";
    const ClientRun run = PlayInActivities("festival", "click " + window +
                                                           "Tabs/Grid/15\n"
                                                           "expect-text " +
                                                           window +
                                                           "Tabs/Grid/15/Name Festival exchange\n"
                                                           "click " +
                                                           window +
                                                           "Factory/festivalView/rowParent/0/btn\n"
                                                           "click FestivalBuyChoose/countField/plus\n"
                                                           "expect-text FestivalBuyChoose/icons/0/itemNum 4\n"
                                                           "click FestivalBuyChoose/buyBtn\n"
                                                           "expect-text ItemGetView/Confirm/Label OK\n"
                                                           "wait 0.5\n"
                                                           "screenshot " +
                                                           shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x949), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivityPurchaseTest, AnOrderedPackIsChosenThenBought) {
    const std::string shot = FreshShot(kHere + "/timed-activity-order-buy.png");
    const std::string choiceShot = FreshShot(kHere + "/timed-activity-order-choice.png");
    const std::string window = "OpenActivity/";
    const std::string tab = window + "Tabs/Grid/" + kOrderBuyTab;
    const std::string row = window + "Factory/orderBuyView/rowParent/0/";
    // The first pack has two slots: bread and iron ore are chosen from its pool of eight; a
    // third good finds no room, and bread taken back out of the chosen row frees its slot.
    const ClientRun run = PlayInActivities(
        "order-buy", "click " + tab +
                         "\n"
                         "expect-text " +
                         tab +
                         "/Name Ordered packs\n"
                         "click " +
                         row +
                         "btn\n"
                         "click OrderBuySelect/poolParent/0\n"
                         "click OrderBuySelect/poolParent/3\n"
                         "click OrderBuySelect/poolParent/5\n"
                         "click OrderBuySelect/chosenParent/0\n"
                         "expect-shown OrderBuySelect/chosenParent/1/emptyImage\n"
                         "expect-gone OrderBuySelect/chosenParent/1/icon\n"
                         "wait 0.3\n"
                         "screenshot " +
                         choiceShot +
                         "\n"
                         "click OrderBuySelect/poolParent/0\n"
                         "click OrderBuySelect/confirmBtn\n"
                         "expect-gone OrderBuySelect\n"
                         "click " +
                         row +
                         "btn\n"
                         "expect-text AlertWithButtonView/Label Pay 128 yuan for this product?\n"
                         "click AlertWithButtonView/Buttons/OkButton\n"
                         "expect-text " +
                         row +
                         "limitLabel 剩余购买次数：1\n"
                         "wait 0.5\n"
                         "screenshot " +
                         shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The choice once; the chosen goods asked on showing and again after the choice.
    EXPECT_EQ(peers.game.Count(0x954), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x955), 2u) << run.output;
    EXPECT_EQ(peers.game.Count(0x943), 2u) << run.output;
    EXPECT_NE(run.output.find("SimSDK pays for"), std::string::npos) << run.output;
    for (const std::string& picture : {shot, choiceShot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
}

TEST_F(ActivityPurchaseTest, ALimitShopGoodIsBoughtAndSoldOut) {
    const std::string shot = FreshShot(kHere + "/timed-activity-limit-shop.png");
    const std::string tab = "OpenActivity/Tabs/Grid/" + kLimitShopTab;
    const std::string goods = "OpenActivity/Factory/limitShopView/goodsParent/";
    // The store deals its five type-4 goods, the first one Silk for 10 gold; the sixth slot
    // stays empty.
    const ClientRun run = PlayInActivities("limit-shop", "click " + tab +
                                                             "\n"
                                                             "expect-text " +
                                                             tab +
                                                             "/Name Limit shop\n"
                                                             "expect-text " +
                                                             goods +
                                                             "0/nameLabel [10AFEA]Silk[-]\n"
                                                             "expect-gone " +
                                                             goods +
                                                             "5\n"
                                                             "click " +
                                                             goods +
                                                             "0\n"
                                                             "expect-text ItemBuy/onePriLabel 10\n"
                                                             "click ItemBuy/btn\n"
                                                             "expect-shown " +
                                                             goods +
                                                             "0/sellUP\n"
                                                             "wait 0.3\n"
                                                             "screenshot " +
                                                             shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x171), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivityPurchaseTest, ATicketSpinsTheTurntableToItsReward) {
    const std::string shot = FreshShot(kHere + "/timed-activity-turntable.png");
    const std::string tab = "OpenActivity/Tabs/Grid/" + kTurntableTab;
    const std::string wheel = "OpenActivity/Factory/turnTableView/";
    const ClientRun run =
        PlayInActivities("turntable", "click " + tab +
                                          "\n"
                                          "expect-shown " +
                                          wheel +
                                          "turnBtn\n"
                                          "click " +
                                          wheel +
                                          "turnBtn\n"
                                          // The wheel turns, then its slot's goods come in the item window.
                                          "expect-shown ItemGetView/Confirm\n"
                                          "wait 0.3\n"
                                          "screenshot " +
                                          shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x950), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivityPurchaseTest, ABoxIsRefinedAndOpenedForItsGoods) {
    const std::string shot = FreshShot(kHere + "/timed-activity-refine-box.png");
    const std::string tab = "OpenActivity/Tabs/Grid/" + kRefineBoxTab;
    const std::string box = "OpenActivity/Factory/refineBoxView/";
    const ClientRun run =
        PlayInActivities("refine-box", "click " + tab +
                                           "\n"
                                           "click " +
                                           box +
                                           "refineBtn\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"
                                           "wait 0.5\n"
                                           "click " +
                                           box +
                                           "box\n"
                                           "expect-shown " +
                                           box +
                                           "tips/openBtn\n"
                                           // The lit goods carry their counts on their own label.
                                           "expect-text " +
                                           box +
                                           "tips/list/0/jwLabel 20\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                           shot +
                                           "\n"
                                           "click " +
                                           box +
                                           "tips/openBtn\n"
                                           // The box is opened before its last refine: the player confirms.
                                           "wait 0.6\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"

                                           "expect-shown TrialRewardList/btnConfirm\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0xA51), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0xA52), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivityPurchaseTest, EachShopPageLaysOutItsOwnDatesClearOfItsGoods) {
    // The pages print their own dates and texts, so the panel's header over them stays empty.
    struct Page {
        std::string tab, name, shot;
    };
    const std::vector<Page> pages = {
        {kTurntableTab, "Turntable", "timed-activity-turntable-page"},
        {kRefineBoxTab, "Refine box", "timed-activity-refine-box-page"},
        {"15", "Festival exchange", "timed-activity-festival-page"},
        {kOrderBuyTab, "Ordered packs", "timed-activity-order-buy-page"},
        {kLimitShopTab, "Limit shop", "timed-activity-limit-shop-page"},
    };
    std::string steps;
    std::vector<std::string> shots;
    for (const Page& page : pages) {
        const std::string tab = "OpenActivity/Tabs/Grid/" + page.tab;
        shots.push_back(FreshShot(kHere + "/" + page.shot + ".png"));
        steps += "click " + tab + "\nexpect-text " + tab + "/Name " + page.name +
                 "\nwait 0.3\nexpect-layout OpenActivity\nscreenshot " + shots.back() + "\n";
    }
    const ClientRun run = PlayInActivities("shop-pages", steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& shot : shots)
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
