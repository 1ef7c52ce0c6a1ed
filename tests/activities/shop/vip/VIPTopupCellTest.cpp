// The top-up cell: its item, price, description and card texts, the select border
// that follows its toggle, and which clicks start a top-up.

#include "VipTestKit.h"

#include "activities/shop/vip/VIPTopupCell.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "loginview/ViewToggle.h"

#include <tuple>

namespace Vek::Module::Vip::Testing {
namespace {

// Works mostly on a cell that sits on no game object: the test hands it the service, gives it a
// row through Show and reads the texts back from Describe. The border test builds a small scene of
// its own, since toggles need real objects.
class VIPTopupCellTest : public VipFixture {
protected:
    void SetUp() override {
        VipFixture::SetUp();
        cell.service = &service;
        AddTopup(Topup(kUnused, 1, 9, VIPModel::UNUSE_TOPUP));
        itemNames[kUnused] = "Spare";
        // The limit in days that a month card may reach; the refusal test below runs into it.
        SetConst(416, {90});
    }
    // Loads the row of one product into the cell. The texts are worked out again on every
    // Describe, so a test may change the model or the flag after Show and call Describe once more.
    void Show(int itemId) {
        cell.Conf((*service.topupConfigSet)[itemId]);
        cell.Describe();
    }

    static constexpr int kUnused = 905;
    VIPTopupCell cell;
};

// Seconds are rounded up to begun days and one is taken off. 86401 seconds have begun two days and
// give 1, 86400 give 0, and an expired card gives -1, so callers must expect a negative number.
TEST(MonthCardDaysLeft, CountsTheBegunDaysLessOne) {
    EXPECT_EQ(MonthCardDaysLeft(86401), 1);
    EXPECT_EQ(MonthCardDaysLeft(86400), 0);
    EXPECT_EQ(MonthCardDaysLeft(0), -1);
}

TEST_F(VIPTopupCellTest, PricesAndCardTexts) {
    Show(kUnused);
    // The row has a price of 1, but its kind is UNUSE_TOPUP, and that leaves the price text empty.
    EXPECT_EQ(cell.Describe().price, "");
    Show(kNormal);
    // The text port answers "T", the id and a colon, so 68T442: is the price followed by text 442.
    // Describe may wrap it in more text, hence the search; pricestr gives it bare.
    EXPECT_NE(cell.Describe().price.find("68T442:"), std::string::npos);
    EXPECT_EQ(cell.pricestr(), "68T442:");
    Show(kMonthCard);
    service.Model().vipMonthEnd = 86401;
    EXPECT_EQ(cell.Describe().description, "T347:1");
    Show(kForeverCard);
    service.Model().topupStatus = VIPModel::kForeverCardBit;
    EXPECT_NE(cell.Describe().description.find("T447:"), std::string::npos);
    // The flag takes precedence over ownership: the forever bit is still set, yet text 446
    // replaces the owned text 447.
    serverFlag1 = true;
    EXPECT_EQ(cell.Describe().name, "T445:");
    EXPECT_EQ(cell.Describe().description, "T446:");
}

TEST_F(VIPTopupCellTest, DescriptionsAreTheItemsOwnUntilACardSaysOtherwise) {
    struct Case {
        const char* what;
        int itemId;
        std::uint32_t monthEnd, status;
        bool flag1;
        std::string name, description;
    };
    const Case cases[] = {
        {"a normal product", kNormal, 0, 0, false, "Gold*68", "About 904"},
        {"a first-purchase pack", kPack, 0, 0, false, "Pack(first)", "About 903"},
        {"a month card not held", kMonthCard, 0, 0, false, "Month card", "About 901"},
        {"a month card not held, flag 1", kMonthCard, 0, 0, true, "T443:", "T444:"},
        {"a month card held", kMonthCard, 86401, 0, false, "Month card", "T347:1"},
        {"a forever card not owned", kForeverCard, 0, 0, false, "Forever card", "About 902"},
    };
    // Every case sets all three inputs before Show, so nothing carries over from the case before.
    for (const Case& c : cases) {
        service.Model().vipMonthEnd = c.monthEnd;
        service.Model().topupStatus = c.status;
        serverFlag1 = c.flag1;
        Show(c.itemId);
        const VIPTopupCell::Texts texts = cell.Describe();
        EXPECT_EQ(texts.name, c.name) << c.what;
        EXPECT_EQ(texts.description, c.description) << c.what;
        ASSERT_TRUE(cell.item()) << c.what;
        EXPECT_EQ(cell.item()->Key(), static_cast<std::uint32_t>(c.itemId)) << c.what;
    }
    // A card item that is neither card describes nothing.
    AddTopup(Topup(906, 50, 8, VIPModel::SPECIAL_TOPUP));
    // Without a name here the item port would return null. With one, the item has a description,
    // "About 906", so the empty result comes from the cell: 906 is of the card kind but matches
    // neither card id in rows 414 and 415.
    itemNames[906] = "Other card";
    Show(906);
    EXPECT_EQ(cell.Describe().description, "");
}

TEST_F(VIPTopupCellTest, TheSelectBorderFollowsTheToggle) {
    Engine::Scene scene;
    Engine::GameObject* root = Engine::GameObject::Create("TopupCell");
    auto* toggle = root->AddComponent<Core::ViewToggle>();
    Engine::GameObject* border = Engine::GameObject::Create("selectBorder", root);
    border->SetActive(false);
    root->AddComponent<VIPTopupCell>();
    // The copy takes the toggle, the hidden border and the cell along, and it is made before the
    // first toggle is switched on, so the original's selection is not copied.
    Engine::GameObject* other = Engine::Object::Instantiate(*root);
    auto* otherToggle = other->GetComponent<Core::ViewToggle>();
    toggle->value(true);
    EXPECT_TRUE(border->ActiveSelf());
    otherToggle->value(true);
    EXPECT_FALSE(border->ActiveSelf()) << "the cells select as one group";
    EXPECT_TRUE(other->FindChild("selectBorder")->ActiveSelf());
}

TEST_F(VIPTopupCellTest, ClicksHalfASecondApartStartOneTopup) {
    Show(kNormal);
    cell.OnClick(10.0);
    // 0.4 seconds after the first click, so it is ignored. The click at 11.0 comes more than half
    // a second after both earlier ones and opens a second confirmation.
    cell.OnClick(10.4);
    EXPECT_EQ(confirms.size(), 1u);
    cell.OnClick(11.0);
    EXPECT_EQ(confirms.size(), 2u);
}

TEST_F(VIPTopupCellTest, OwnedCardsAreRefusedWithTheirMessages) {
    service.Model().topupStatus = VIPModel::kForeverCardBit;
    Show(kForeverCard);
    cell.OnClick(1.0);
    // 89 days and a second left: the begun days reach the limit of 90.
    service.Model().vipMonthEnd = 89 * 86400 + 1;
    // Clicks in this test are a second apart, so the half-second pause between clicks cannot be
    // what stops them.
    Show(kMonthCard);
    cell.OnClick(2.0);
    // Message 43 answers the owned forever card, message 42 the full month card, in the order of
    // the clicks.
    EXPECT_EQ(messages, (std::vector<int>{43, 42}));
    EXPECT_TRUE(confirms.empty());
    // Exactly 88 days have 88 begun days, which is below 90, so the purchase goes on to its
    // confirmation.
    service.Model().vipMonthEnd = 88 * 86400;
    cell.OnClick(3.0);
    EXPECT_EQ(confirms.size(), 1u);
}

TEST_F(VIPTopupCellTest, TheWebPaymentEntryGoesToThePlatformInsteadOfATopup) {
    AddTopup(Topup(VIPModel::VORN_BEW_YAP, 10, 11, VIPModel::NORMAL_TOPUP));
    itemNames[VIPModel::VORN_BEW_YAP] = "Web payment";
    channel = "500034";
    std::vector<std::tuple<std::string, std::string, int>> webPays;
    service.ports.vornYapWithBew = [&webPays](std::string server, std::string channelId, int level) {
        webPays.emplace_back(server, channelId, level);
    };
    Show(VIPModel::VORN_BEW_YAP);
    cell.OnClick(1.0);
    // The arguments come from the fixture: server id 7 turned into text, the channel set above and
    // the account's level 12.
    EXPECT_EQ(webPays, (std::vector<std::tuple<std::string, std::string, int>>{{"7", "500034", 12}}));
    EXPECT_TRUE(confirms.empty()) << "no top-up of its own";
}

} // namespace
} // namespace Vek::Module::Vip::Testing
