/*
 * Drives the stamina purchase window, menu 49, through its own button handlers and reads the
 * result back from its labels, its price, the recorded system messages and the packets sent.
 * OpenWindow prepares the account, the purchases already made and the price rows, then keeps a
 * pointer to the opened window for the test. The parameterised cases at the buy button share that
 * setup, and the last test feeds the server's answer to the service by hand.
 */
#include "HudTestSupport.h"

#include "engine/ui/UILabel.h"
#include "hud/BuyStaminaPanelView.h"
#include "proto/C_Player_StaminaBuy_0x23.h"
#include "proto/S_Player_StaminaBuy_0x23.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::MainUI::Testing {
namespace {

class BuyStaminaTest : public HudFixture {
protected:
    // Allowance 5, two purchases made, rows 3: 20, 4: 40, 5: 80.
    void OpenWindow(std::vector<std::pair<std::int32_t, std::int32_t>> prices = {{3, 20}, {4, 40}, {5, 80}},
                    std::uint32_t made = 2) {
        Start(DemoBundle(prices));
        user.Account.gold = 1000;
        // Start has to run first because Model() reaches into the HUD wiring it creates; the count
        // goes in before OpenNow so the window opens on it.
        Model().buyStamina_hadBuyCount = made;
        OpenNow(49);
        view = dynamic_cast<BuyStaminaPanelView*>(menus->GetWindow(49));
        ASSERT_NE(view, nullptr);
    }
    std::string Text(Engine::UILabel* label) const { return label ? label->text() : "<none>"; }
    std::vector<std::uint32_t> SentCounts() const {
        std::vector<std::uint32_t> counts;
        for (const auto& m : Sent<Core::PB::C_Player_StaminaBuy_0x23>(0x23)) counts.push_back(m.count);
        return counts;
    }

    BuyStaminaPanelView* view = nullptr;
};

TEST_F(BuyStaminaTest, OpensWithOnePurchaseAndMaxTakesAllThatRemain) {
    OpenWindow();
    EXPECT_EQ(Text(view->LeftCountLabel()), "Purchases today: 2/5");
    EXPECT_EQ(Text(view->BuyCountLabel()), "1");
    EXPECT_EQ(Text(view->UnitCountLabel()), "60");
    EXPECT_EQ(view->CurrentPrice(), 20);

    // Of 5 allowed 2 are made, so Max takes 3: 3 * 60 = 180 units for 20 + 40 + 80 = 140 gold.
    view->OnMaxButtonClick();
    EXPECT_EQ(Text(view->BuyCountLabel()), "3");
    EXPECT_EQ(Text(view->UnitCountLabel()), "180");
    EXPECT_EQ(view->CurrentPrice(), 140);
    view->OnAddButtonClick();
    EXPECT_EQ(Text(view->BuyCountLabel()), "3");

    // Three steps down from 3 go 2, 1, 1: the count stops at one.
    view->OnMinusButtonClick();
    view->OnMinusButtonClick();
    view->OnMinusButtonClick();
    EXPECT_EQ(Text(view->BuyCountLabel()), "1");
    view->OnPlusLongPress();
    EXPECT_EQ(Text(view->BuyCountLabel()), "2");
    EXPECT_EQ(view->CurrentPrice(), 60);
}

TEST_F(BuyStaminaTest, AMissingPriceRowAddsNothing) {
    // With three made, purchases 4 and 5 remain. Row 4 is absent, so the total is 0 + 80, yet both
    // still count.
    OpenWindow({{3, 20}, {5, 80}}, 3);
    view->OnMaxButtonClick();
    EXPECT_EQ(Text(view->BuyCountLabel()), "2");
    EXPECT_EQ(view->CurrentPrice(), 80);
}

struct BuyCase {
    std::uint32_t made;
    std::int64_t gold;
    bool max;
    std::vector<int> messages;
    std::vector<std::uint32_t> sent;
    int priceColorId;
};

class BuyButtonTest : public BuyStaminaTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyButtonTest, RefusesWithTheRightMessageOrSendsTheChosenCount) {
    const BuyCase& c = GetParam();
    OpenWindow({{3, 20}, {4, 40}, {5, 80}}, c.made);
    // OpenWindow put 1000 gold in the account, so the case's amount comes after it, and Max or
    // UpdateView then redraws the price against that amount.
    user.Account.gold = c.gold;
    if (c.max)
        view->OnMaxButtonClick();
    else
        view->UpdateView();
    EXPECT_EQ(view->PriceLabel()->color, Utils::ColorUtil::COLOR_BY_ID()[c.priceColorId]);
    view->OnBuyButtonClick();
    EXPECT_EQ(sysmsgs, c.messages);
    EXPECT_EQ(SentCounts(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuyButtonTest,
    ::testing::Values(BuyCase{5, 1000, true, {94}, {}, 8}, // allowance reached: Max gives 0 at price 0
                      BuyCase{2, 139, true, {1}, {}, 7},   // 140 wanted, 139 held
                      BuyCase{2, 140, true, {}, {3}, 8}, BuyCase{2, 20, false, {}, {1}, 8}));

TEST_F(BuyStaminaTest, TheChoiceSurvivesClosingAndASuccessfulPurchaseRefreshesTheWindow) {
    OpenWindow();
    view->OnAddButtonClick();
    menus->CloseMenu(49);
    Frame(30);
    OpenNow(49);
    EXPECT_EQ(Text(view->BuyCountLabel()), "2");

    // The reply sets only a result, so the two purchases added, 2 + 2 = 4, come from the count
    // chosen in the window, which then falls back to 1.
    Service().onPlayerStaminaBuy([] {
        Core::PB::S_Player_StaminaBuy_0x23 ok;
        ok.result = 0;
        return ok;
    }());
    EXPECT_EQ(Text(view->LeftCountLabel()), "Purchases today: 4/5");
    EXPECT_EQ(Text(view->BuyCountLabel()), "1");
}

} // namespace
} // namespace Vek::Module::MainUI::Testing
