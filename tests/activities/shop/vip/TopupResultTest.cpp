// Applying a top-up result, the account copies and the month-card countdown.

#include "VipTestKit.h"

#include "proto/S_Player_TakeVipGift_0x2A.h"
#include "proto/S_SuperVip_Award_0x1040.h"
#include "proto/S_SuperVip_Info_0x1039.h"

namespace Vek::Module::Vip::Testing {
namespace {

// Runs a service that has been initialised and feeds it results by dispatching on resultSignal,
// the signal VipFixture::SetUp puts behind VipSignal. That is why the base SetUp runs first and
// Initialize second. updateArgs collects the argument of topupUpdateSignal: false when a result
// was applied directly, true when the values were taken over from the account afterwards.
class TopupResultTest : public VipFixture {
protected:
    void SetUp() override {
        VipFixture::SetUp();
        service.Initialize();
        updates = VipSignal::topupUpdateSignal.AddListener(
            [this](bool fromAccount) { updateArgs.push_back(fromAccount); });
    }
    // The listener captures this fixture while the signal is reached through VipSignal, so it is
    // removed before the fixture goes away; otherwise a later dispatch would call into a destroyed
    // test.
    void TearDown() override {
        VipSignal::topupUpdateSignal.RemoveListener(updates);
        service.Cleanup();
    }
    // A result in the form the service accepts: an order id, prc 0 and a config row. Tests spoil
    // one of the three to get a refusal. Dispatch takes a pointer, so the caller keeps the
    // returned value in a local.
    Core::TopupData Paid(int itemId, int mtype, int idx = 0) {
        Core::TopupData td;
        td.orderId = "o-1";
        td.prc = 0;
        td.config = Core::TopupConfig{.price = 1, .idx = idx, .mtype = mtype, .itemId = itemId};
        return td;
    }
    int updates = -1;
    std::vector<bool> updateArgs;
};

TEST_F(TopupResultTest, ResultsWithoutOrderIdOrSuccessChangeNothing) {
    Core::TopupData noOrder = Paid(kPack, VIPModel::FIRST_TOPUP, 5);
    noOrder.orderId.clear();
    Core::TopupData failed = Paid(kPack, VIPModel::FIRST_TOPUP, 5);
    failed.prc = 1;
    Core::TopupData noRow = Paid(kPack, VIPModel::FIRST_TOPUP, 5);
    noRow.config.reset();
    // The null pointer needs its cast because the braced list must deduce one element type, and a
    // bare nullptr has a type of its own.
    for (Core::TopupData* td : {&noOrder, &failed, &noRow, static_cast<Core::TopupData*>(nullptr)})
        resultSignal.Dispatch(td);
    EXPECT_EQ(service.Model().topupStatus, 0u);
    EXPECT_TRUE(updateArgs.empty());
    EXPECT_TRUE(delayed.empty());
}

TEST_F(TopupResultTest, CardsAndFirstPurchaseSetTheirState) {
    Core::TopupData month = Paid(kMonthCard, VIPModel::SPECIAL_TOPUP);
    resultSignal.Dispatch(&month);
    // 30 days of 86400 seconds make 2592000, counted from an end of 0. The same result also hooks
    // the countdown, hence the one counter.
    EXPECT_EQ(service.Model().vipMonthEnd, 2592000u);
    EXPECT_EQ(counters.size(), 1u);
    Core::TopupData forever = Paid(kForeverCard, VIPModel::SPECIAL_TOPUP);
    resultSignal.Dispatch(&forever);
    // The forever card was built with idx 0, yet bit 30 is set and bit 0 stays clear: the card's
    // bit does not come from its index.
    EXPECT_EQ(service.Model().topupStatus, 1u << 30);
    Core::TopupData pack = Paid(kPack, VIPModel::FIRST_TOPUP, 37);
    resultSignal.Dispatch(&pack);
    // The index is reduced to a bit of the 32-bit word: 37 - 32 = 5. Bit 30 from the card before
    // is kept.
    EXPECT_EQ(service.Model().topupStatus, (1u << 30) | (1u << 5));
    Core::TopupData normal = Paid(kNormal, VIPModel::NORMAL_TOPUP, 7);
    resultSignal.Dispatch(&normal);
    // A normal product leaves bit 7 clear for its index 7, but it still raises the update and
    // schedules a resynchronisation like the other three results.
    EXPECT_EQ(service.Model().topupStatus, (1u << 30) | (1u << 5));
    EXPECT_EQ(updateArgs, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(delayed.size(), 4u) << "each result schedules its own resynchronisation";
}

TEST_F(TopupResultTest, ServerFlagBitOneLeavesCardResultsToTheServer) {
    // Set after Initialize on purpose of order: the port reads the member when called, so the flag
    // counts at the moment the result arrives.
    serverFlag1 = true;
    Core::TopupData month = Paid(kMonthCard, VIPModel::SPECIAL_TOPUP);
    resultSignal.Dispatch(&month);
    EXPECT_EQ(service.Model().vipMonthEnd, 0u);
    EXPECT_TRUE(updateArgs.empty());
    EXPECT_TRUE(delayed.empty());
    Core::TopupData pack = Paid(kPack, VIPModel::FIRST_TOPUP, 1);
    resultSignal.Dispatch(&pack);
    EXPECT_EQ(service.Model().topupStatus, 2u) << "only cards wait for the server";
}

TEST_F(TopupResultTest, ResynchronisesFromTheAccountFifteenSecondsLater) {
    Core::TopupData pack = Paid(kPack, VIPModel::FIRST_TOPUP, 1);
    resultSignal.Dispatch(&pack);
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_FLOAT_EQ(delayed[0].first, 15.f);
    // 0x22 is bits 1 and 5. The result itself set bit 1 alone, so finding both in the model shows
    // that the account's word was taken over.
    user->Account.topupStatus = 0x22;
    user->Account.vipMonthEnd = 500;
    // Nothing waits in real time; the recorded call is run by hand.
    delayed[0].second();
    EXPECT_EQ(service.Model().topupStatus, 0x22u);
    EXPECT_EQ(service.Model().vipMonthEnd, 500u);
    EXPECT_EQ(updateArgs, (std::vector<bool>{false, true}));
}

TEST_F(TopupResultTest, MonthCardCountsDownOnBothCopiesAndIsHookedOnce) {
    user->Account.vipMonthEnd = 100;
    service.OnUserInfoInit();
    // The second notification finds the countdown already hooked. A second counter would take
    // every elapsed second off twice, and 30 seconds would leave 40 instead of 70.
    service.OnVipMonthCardChange();
    ASSERT_EQ(counters.size(), 1u);
    RunCounters(30);
    EXPECT_EQ(service.Model().vipMonthEnd, 70u);
    EXPECT_EQ(user->Account.vipMonthEnd, 70u);
    // 500 seconds exceed the 70 left, so both copies stop at 0 instead of wrapping round as
    // unsigned values.
    RunCounters(500);
    EXPECT_EQ(service.Model().vipMonthEnd, 0u);
    EXPECT_EQ(user->Account.vipMonthEnd, 0u);
    EXPECT_EQ(counters.size(), 1u) << "stays hooked at 0";
    service.Cleanup();
    EXPECT_TRUE(counters.empty());
    // Cleanup has just unhooked the counter; this restores the initialised state that TearDown
    // expects to end.
    service.Initialize();
}

TEST_F(TopupResultTest, VipGiftAboveTheAccountLevelRaisesNothing) {
    std::vector<int> gifts;
    const int id = VipSignal::getVipGiftResult.AddListener([&gifts](int v) { gifts.push_back(v); });
    // The account is at level 2. The first reply passes, the second names level 3 and is dropped,
    // and the third is dropped for its non-zero result although level 1 would be allowed.
    for (auto [result, vip] : {std::pair{0u, 2u}, {0u, 3u}, {1u, 1u}}) {
        Core::PB::S_Player_TakeVipGift_0x2A reply;
        reply.result = result;
        reply.vip = vip;
        service.OnTakeVipGiftResult(reply);
    }
    VipSignal::getVipGiftResult.RemoveListener(id);
    EXPECT_EQ(gifts, (std::vector<int>{2}));
}

TEST_F(TopupResultTest, FourthBoxSwallowsOneInfoSignalAndTheLastCycleEndsWithoutEffect) {
    std::vector<bool> states;
    const int id = VipSignal::vipPlusRefreshState.AddListener([&states](bool e) { states.push_back(e); });
    std::function<void()> close;
    // Keeps the close callback instead of running it, so the test can deliver info messages while
    // the item window still counts as open.
    service.ports.showItems = [&close](std::vector<std::uint64_t>, std::function<void()> onClose) {
        close = onClose;
    };
    SetConst(1923, {2});
    Core::PB::S_SuperVip_Info_0x1039 info;
    // Award 7 marks boxes 0 to 2 as claimed, which leaves index 3, the fourth box, for the award
    // that follows. Count 1 is below the 2 set in row 1923; the second half uses count 2, which
    // reaches it.
    info.award = 7;
    info.count = 1;
    service.OnVIpPlusInfo(info);
    Core::PB::S_SuperVip_Award_0x1040 award;
    award.index = 3;
    service.OnVIpPlusAward(award);
    service.OnVIpPlusInfo(info); // the new cycle: swallowed
    service.OnVIpPlusInfo(info);
    close();
    EXPECT_EQ(states, (std::vector<bool>{false, false, true}));
    // In the last allowed cycle the effect is dropped at close.
    states.clear();
    info.count = 2;
    info.award = 7;
    service.OnVIpPlusInfo(info);
    service.OnVIpPlusAward(award);
    close();
    VipSignal::vipPlusRefreshState.RemoveListener(id);
    EXPECT_EQ(states, (std::vector<bool>{false, false}));
}

} // namespace
} // namespace Vek::Module::Vip::Testing
