// The top-up cell: its price and card texts, and which clicks start a top-up.

#include "VipTestKit.h"

#include "activities/shop/vip/VIPTopupCell.h"

namespace Vek::Module::Vip::Testing {
namespace {

class VIPTopupCellTest : public VipFixture {
protected:
    void SetUp() override {
        VipFixture::SetUp();
        cell.service = &service;
        AddTopup(Topup(kUnused, 1, 9, VIPModel::UNUSE_TOPUP));
        itemNames[kUnused] = "Spare";
        SetConst(416, {90});
    }
    void Show(int itemId) { cell.Conf((*service.topupConfigSet)[itemId]); }

    static constexpr int kUnused = 905;
    VIPTopupCell cell;
};

TEST(MonthCardDaysLeft, CountsTheBegunDaysLessOne) {
    EXPECT_EQ(MonthCardDaysLeft(86401), 1);
    EXPECT_EQ(MonthCardDaysLeft(86400), 0);
    EXPECT_EQ(MonthCardDaysLeft(0), -1);
}

TEST_F(VIPTopupCellTest, PricesAndCardTexts) {
    Show(kUnused);
    EXPECT_EQ(cell.Describe().price, "");
    Show(kNormal);
    EXPECT_NE(cell.Describe().price.find("68T442:"), std::string::npos);
    EXPECT_EQ(cell.pricestr(), "68T442:");
    Show(kMonthCard);
    service.Model().vipMonthEnd = 86401;
    EXPECT_EQ(cell.Describe().description, "T347:1");
    Show(kForeverCard);
    EXPECT_EQ(cell.Describe().description, "");
    service.Model().topupStatus = VIPModel::kForeverCardBit;
    EXPECT_NE(cell.Describe().description.find("T447:"), std::string::npos);
    serverFlag1 = true;
    EXPECT_EQ(cell.Describe().name, "T445:");
    EXPECT_EQ(cell.Describe().description, "T446:");
}

TEST_F(VIPTopupCellTest, ClicksHalfASecondApartStartOneTopup) {
    Show(kNormal);
    cell.OnClick(10.0);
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
    Show(kMonthCard);
    cell.OnClick(2.0);
    EXPECT_EQ(messages, (std::vector<int>{43, 42}));
    EXPECT_TRUE(confirms.empty());
    service.Model().vipMonthEnd = 88 * 86400;
    cell.OnClick(3.0);
    EXPECT_EQ(confirms.size(), 1u);
}

} // namespace
} // namespace Vek::Module::Vip::Testing
