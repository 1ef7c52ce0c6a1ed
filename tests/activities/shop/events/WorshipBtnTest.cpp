// The draw buttons: layout, free draws left, prices, the empty price list and the throttles.

#include "WorshipTestKit.h"

#include "activities/shop/events/WorshipBtn.h"
#include "proto/S_Worship_Aword_0x901.h"

namespace Vek::Module::Worship::Testing {
namespace {

class WorshipBtnTest : public WorshipFixture {
protected:
    void SetUp() override {
        WorshipFixture::SetUp();
        btn.manager = &manager;
        btn.index = 0;
    }
    WorshipBtn btn;
};

TEST_F(WorshipBtnTest, PricesRiseWithThePaidDrawsAndRepeatTheLast) {
    // All 6 free draws are used and one draw is paid, so pricing starts at the second entry of the
    // list, for the single price and the ten-draw total alike.
    SetCounts({Word(6, 1), 0, 0, 0});
    btn.updateMoney();
    EXPECT_EQ(btn.laveFreeNum, 0);
    EXPECT_EQ(btn.onePrice, 20);
    EXPECT_EQ(btn.tenPrice, 380);
    EXPECT_EQ(btn.pricesShown, std::optional<bool>(true));
    EXPECT_TRUE(btn.oneBtn.shown);
    EXPECT_FALSE(btn.TenBtn.shown) << "ten draws need VIP 8";
}

TEST_F(WorshipBtnTest, FreeDrawsLeftShowTheCountAndLeaveThePrices) {
    SetCounts({Word(4, 0), 0, 0, 0});
    btn.updateMoney();
    EXPECT_TRUE(btn.FreeBtn.shown);
    EXPECT_FALSE(btn.oneBtn.shown);
    EXPECT_EQ(btn.oneLaveNumText, "2");
    // pricesShown has three states: empty means the prices were not touched, as here, while false
    // means they were hidden.
    EXPECT_FALSE(btn.pricesShown.has_value());
    EXPECT_EQ(btn.tenPrice, 0);
}

TEST_F(WorshipBtnTest, AnEmptyPriceListOffersNoPaidDraw) {
    btn.index = 1; // no constant 402 in this table
    // Two used draws exhaust this type's free allowance, so the button has to turn to the price
    // list and finds it empty.
    SetCounts({0, Word(2, 0), 0, 0});
    btn.updateMoney();
    EXPECT_EQ(btn.maxLength, 0);
    EXPECT_FALSE(btn.hasPrice);
    EXPECT_FALSE(btn.oneBtn.shown);
    EXPECT_FALSE(btn.TenBtn.shown);
    EXPECT_EQ(btn.onePrice, 0);
    EXPECT_EQ(btn.pricesShown, std::optional<bool>(false));
}

TEST_F(WorshipBtnTest, SoulBelowItsLevelShowsNoButtons) {
    // Index 3 is the soul type, and the fixture's account is below the level it needs.
    btn.index = 3;
    btn.updateMoney();
    EXPECT_FALSE(btn.FreeBtn.shown || btn.oneBtn.shown || btn.TenBtn.shown || btn.autoBtn.shown);
}

TEST_F(WorshipBtnTest, RequestsAreThrottledToOnePerSecond) {
    // Each request waits for its reply before the next one goes out.
    const auto answer = [this] {
        // Confirms the latest frame as sent, then delivers an empty draw reply; a frame must have
        // gone out before this is called.
        const auto& last = sender.frames.back();
        packets.OnSendOK(last.id, last.opcode, last.generation);
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<Core::PB::S_Worship_Aword_0x901>(), nullptr});
        packets.Update();
    };
    btn.worshipOneRequest(10.0);
    answer();
    btn.worshipOneRequest(10.5);
    btn.worshipTenRequest(10.5);
    // One and ten share the throttle, which counts from the last request sent: 11.1 is 1.1 s after
    // the one at 10.0. The refused calls at 10.5 do not restart it, or this one would be refused
    // too.
    btn.worshipTenRequest(11.1);
    answer();
    EXPECT_EQ(SentDraws(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 1}, {0, 10}}));
}

TEST_F(WorshipBtnTest, SilverWithFreeDrawsAtAutoLevelDrawsAutomatically) {
    user->Account.level = 40;
    btn.worshipOneRequest(1.0);
    // The second number is the kind of draw: 1 for one, 10 for ten and 0 for automatic. Level 40
    // turns the single request into an automatic one.
    EXPECT_EQ(SentDraws(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 0}}));
}

} // namespace
} // namespace Vek::Module::Worship::Testing
