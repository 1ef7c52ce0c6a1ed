// Starting a top-up: the gates, the way of payment, the product id and name, and the order.

#include "VipTestKit.h"

#include "proto/S_Player_ChargeByVoucher_0x1056.h"

namespace Vek::Module::Vip::Testing {
namespace {

class TopupByItemIdTest : public VipFixture {};

TEST_F(TopupByItemIdTest, RefusalsStopSilentlyBeforeAnyConfirmation) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int itemId;
    };
    const Case cases[] = {
        {"real-name gate", [this] { realNameGate = true; }, kNormal},
        {"missing row", [] {}, 12345},
        {"pay limit other than 1020", [this] { payLimit = 1021; }, kNormal},
        {"item table lacks the item", [this] { itemNames.erase(kNormal); }, kNormal},
    };
    // The fixture lives through all cases, so each one first restores the gate, the limit and the
    // item name the one before may have changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        realNameGate = false;
        payLimit = 1020;
        itemNames[kNormal] = "Gold*68";
        c.arrange();
        service.TopupByItemId(c.itemId, nullptr);
        EXPECT_TRUE(confirms.empty());
        EXPECT_TRUE(messages.empty());
    }
    // The pay limit is asked with the price times 100: 68 becomes 6800.
    EXPECT_EQ(payLimitAsked.back(), 6800);
}

// The gate stops the top-up before the pay limit is even asked.
TEST_F(TopupByItemIdTest, RealNameGateOpensThePanel) {
    realNameGate = true;
    service.TopupByItemId(kNormal, nullptr);
    EXPECT_EQ(realNamePanels, 1);
    EXPECT_TRUE(payLimitAsked.empty());
}

TEST_F(TopupByItemIdTest, VouchersAtThePriceTakeTheVoucherRoadOneLessThePlatform) {
    struct Case {
        std::int64_t vouchers;
        int voucherSwitch;
        int expected;
    };
    // Vouchers are used when they cover the price of 68 and constant 2006 is exactly 1. One
    // voucher short falls back to the platform's message 41, and so do 1000 vouchers with the
    // switch at 0 or 2.
    const Case cases[] = {{68, 1, 2549}, {67, 1, 41}, {1000, 0, 41}, {1000, 2, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vouchers);
        // The confirmations pile up in the fixture; without clearing them the size check would
        // fail from the second case on.
        confirms.clear();
        user->Account.voucher = c.vouchers;
        SetConst(2006, {c.voucherSwitch});
        service.TopupByItemId(kNormal, nullptr);
        ASSERT_EQ(confirms.size(), 1u);
        EXPECT_EQ(confirms[0].first, c.expected);
        EXPECT_EQ(confirms[0].second, "68");
    }
}

TEST_F(TopupByItemIdTest, ProductIdFollowsTheChannel) {
    TopupConfig row = Topup(1, 6, 9, 1, "zivo_topup_a.zivo_topup_b");
    row.lenovo("L");
    row.coolpad("C");
    row.changba("B");
    row.xiaomi("X");
    // Four channels read a column of their own and five use the row's product text, one of them
    // with a changed form. A channel not listed falls back to the number 9 from the row.
    const std::pair<const char*, const char*> cases[] = {
        {"500034", "zivo_topup_1a.zivo_topup_1b"},
        {"800003", "zivo_topup_a.zivo_topup_b"},
        {"600034", "zivo_topup_a.zivo_topup_b"},
        {"000023", "zivo_topup_a.zivo_topup_b"},
        {"160153", "zivo_topup_a.zivo_topup_b"},
        {"000994", "L"},
        {"160280", "C"},
        {"000973", "B"},
        {"000066", "X"},
        {"123456", "9"},
    };
    for (const auto& [chan, expected] : cases) {
        channel = chan;
        EXPECT_EQ(service.ProductIdFor(row), expected) << chan;
    }
}

TEST_F(TopupByItemIdTest, ProductNameIsCutAndPrefixedByDeviceAndEdition) {
    // The name ends at whichever of * and ( comes first, so both orders leave "Gold"; a name with
    // neither stays whole.
    EXPECT_EQ(service.ProductNameFor("Gold*68(bonus)"), "T449:Gold");
    EXPECT_EQ(service.ProductNameFor("Gold(68)*x"), "T449:Gold");
    EXPECT_EQ(service.ProductNameFor("Whole name"), "T449:Whole name");
    // Device and edition together choose the prefix, giving four different ones.
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, false, "T448:A"}, {true, true, "T897:A"}, {false, false, "T449:A"}, {false, true, "T898:A"}};
    for (const auto& [isAndroid, isNostalgic, expected] : cases) {
        android = isAndroid;
        nostalgic = isNostalgic;
        EXPECT_EQ(service.ProductNameFor("A"), expected);
    }
}

TEST_F(TopupByItemIdTest, PlatformOrderCarriesTheSixteenTexts) {
    int called = 0;
    service.TopupByItemId(kPack, [&called] { ++called; });
    ASSERT_EQ(confirms.back().first, 41);
    EXPECT_EQ(called, 0) << "nothing runs before the player confirms";
    order.orderId = "stale";
    Ok();
    EXPECT_EQ(called, 1);
    ASSERT_EQ(orders.size(), 1u);
    const std::vector<std::string> expected{"5",  "T449:Pack", "6", "1",   "T349:", "10",    "42",     "Lord",
                                            "12", "500",       "2", "xxx", "7",     "Seven", "normal", ""};
    EXPECT_EQ(orders[0], expected);
    EXPECT_EQ(order.productId, "5");
    EXPECT_EQ(order.productCount, 1);
    ASSERT_TRUE(order.config);
    EXPECT_EQ(order.config->itemId, kPack);
    EXPECT_EQ(order.prc, Core::TopupData::kNoResultCode);
    // A repeated confirmation must not run the callback again.
    Ok();
    EXPECT_EQ(called, 1) << "the callback runs at most once";
}

TEST_F(TopupByItemIdTest, ConfirmationOfAnotherMessageIdDoesNothing) {
    service.TopupByItemId(kNormal, nullptr);
    // The confirmation answers with the id of its message, and one that does not match the message
    // shown must place no order.
    pendingOk(2549);
    EXPECT_TRUE(orders.empty());
}

TEST_F(TopupByItemIdTest, ThrowingCallbackDoesNotStopThePayment) {
    // The exception has to be caught inside the service; otherwise it would leave Ok() and the
    // order would not be placed.
    service.TopupByItemId(kNormal, [] { throw std::runtime_error("feature broke"); });
    Ok();
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(TopupByItemIdTest, VoucherResultsShowTheirMessagesOthersNothing) {
    // Results 0 to 3 map to 2550 plus the result. 4 and 99 lie beyond that range and add no
    // message.
    for (std::uint32_t result : {0u, 1u, 2u, 3u, 4u, 99u}) {
        Core::PB::S_Player_ChargeByVoucher_0x1056 reply;
        reply.result = result;
        service.OnChargeByVoucher(reply);
    }
    EXPECT_EQ(messages, (std::vector<int>{2550, 2551, 2552, 2553}));
}

TEST_F(TopupByItemIdTest, VipPanelOpensOnlyWhileTopupIsOpen) {
    service.OpenVipPanel();
    // The second call adds nothing, so the single 28 comes from the call made while top-up was
    // open.
    openTopup = false;
    service.OpenVipPanel();
    EXPECT_EQ(menus, (std::vector<int>{28}));
}

} // namespace
} // namespace Vek::Module::Vip::Testing
