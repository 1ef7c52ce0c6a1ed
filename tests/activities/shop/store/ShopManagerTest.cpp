// The shop service: rows from the table, the list, purchase, refresh and automatic
// buying messages, the countdowns and the schedule hook.

#include "ShopTestKit.h"

#include "activities/schedule/ActControlSignal.h"
#include "proto/C_Store_AutoBuy_0x174.h"
#include "proto/C_Store_Req_0x170.h"
#include "proto/S_Store_BuyRes_0x171.h"
#include "proto/S_Store_ChangeBuyStateRes_0x175.h"
#include "proto/S_Store_FreshUpdate_0x172.h"
#include "proto/S_Store_List_0x170.h"

namespace Vek::Module::Shop::Testing {
namespace {

using ShopManagerTest = ShopFixture;

TEST_F(ShopManagerTest, RowsReadTheirPriceAndLimits) {
    // The row's limits are "5,10". An index past the last entry takes the last one, which is why
    // 15 also reads 10.
    const ShopVO& limited = *manager.Model().imperialShopDic.at(4);
    EXPECT_EQ(limited.LimitAt(0), 5);
    EXPECT_EQ(limited.LimitAt(1), 10);
    EXPECT_EQ(limited.LimitAt(15), 10);
    // Two price entries: the last wins.
    const ShopVO& twoPrices = *manager.Model().imperialShopDic.at(5);
    // The row's money is "2,100,80|3,50,40", each entry holding the currency, the price and the
    // current price in that order.
    EXPECT_EQ(twoPrices.moneyId, 3);
    EXPECT_EQ(twoPrices.price, 50);
    EXPECT_EQ(twoPrices.currentPrice, 40);
    // No numbers: no limit.
    EXPECT_EQ(manager.Model().mstsShopDic.at(1)->LimitAt(3), 0);
    // Separators alone must still give a list with one zero in it: at(0) would throw on an empty
    // one.
    EXPECT_EQ(ParseMaxNum(",,").at(0), 0);
}

TEST_F(ShopManagerTest, BoughtWordsOfFixedAndRotatingShops) {
    ShopDic& rows = manager.Model().imperialShopDic;
    // 7 is a mark that no reply in this test sends, so a row still holding it was left alone.
    rows.at(4)->hadNum = rows.at(5)->hadNum = 7;
    Core::PB::S_Store_List_0x170 list;
    list.type = 2;
    // In a list the row id is the low byte and the count sits above it, so this is row 4 bought
    // twice. The purchase reply puts the row id above the low byte instead.
    list.buyNum = {(2u << 8) | 4u};
    manager.onStoreReq(list);
    EXPECT_EQ(rows.at(4)->hadNum, 2);
    EXPECT_EQ(rows.at(5)->hadNum, 7);
    // A list with no words at all means nothing was bought, so row 5, which the earlier list did
    // not name and left at 7, now drops to 0.
    list.buyNum.clear();
    manager.onStoreReq(list);
    EXPECT_EQ(rows.at(5)->hadNum, 0);

    Core::PB::S_Store_List_0x170 mysterious;
    mysterious.type = 1;
    mysterious.lists = {1, 2, 3};
    // For a rotating shop the low byte is the bought cell: 0x305 gives 5, and the 3 above it does
    // not enter buyedList.
    mysterious.buyNum = {0x305};
    // Old settings are put in first so that the checks below can see the reply clear them.
    manager.mstsVO().statusDic[0] = 1;
    manager.mstsVO().selectHeroList = {9};
    manager.onStoreReq(mysterious);
    EXPECT_EQ(manager.mstsVO().buyedList, std::vector<int>{5});
    // Without an auto-buy word every switch is off and no hero is chosen.
    EXPECT_EQ(manager.mstsVO().statusDic.at(0), 0);
    EXPECT_TRUE(manager.mstsVO().selectHeroList.empty());
    // The low byte holds one bit per switch, so 0b10 turns on switch 1. Each byte above it is a
    // chosen hero, read from the lowest up: 4, then 12.
    mysterious.autoBuyState((0x0Cull << 16) | (0x04ull << 8) | 0b10ull);
    manager.onStoreReq(mysterious);
    EXPECT_EQ(manager.mstsVO().statusDic.at(1), 1);
    EXPECT_EQ(manager.mstsVO().selectHeroList, (std::vector<std::uint32_t>{4, 12}));
}

// One tick of delta seconds on a record that has next seconds left and freeBefore refreshes saved;
// keep is the expected return value. The limit is 5 in every case.
struct CountdownCase {
    const char* name;
    std::uint32_t next, delta, interval, freeBefore;
    std::uint32_t freeAfter, nextAfter;
    bool keep;
};

TEST(ShopCountdown, EarnsFreeRefreshesWithoutWrapping) {
    // Once the tick reaches zero, the time left is the periods earned times the interval, less the
    // overrun. For 10 and 3700 the overrun is 3690, two periods are earned and 7200 - 3690 leaves
    // 3510; for 1 and 1 it is 3600 - 0. The counts are unsigned, so plainly taking 3700 from 10
    // would wrap to a huge number.
    const CountdownCase cases[] = {
        {"last second", 1, 1, 3600, 0, 1, 3600, true},
        {"two periods at once", 0, 7200, 3600, 0, 2, 0, true},
        {"a tick past a period", 10, 3700, 3600, 0, 2, 3510, true},
        {"no interval", 5, 10, 0, 0, 1, 0, true},
        {"capped at the limit", 0, 7200, 3600, 4, 5, 0, false},
        {"already full", 30, 1, 3600, 5, 5, 30, false},
        {"counting", 30, 1, 3600, 0, 0, 29, true},
    };
    for (const CountdownCase& c : cases) {
        MysteriousShopVO record;
        record.nextFreshTime = c.next;
        record.freeFreshNum = c.freeBefore;
        int ticks = 0;
        record.onDownSecond = [&ticks] { ++ticks; };
        // The return value turns false when the saved refreshes stand at the limit: 4 and two
        // earned periods stop at 5, not 6.
        EXPECT_EQ(record.CountDown(c.delta, 5, c.interval), c.keep) << c.name;
        EXPECT_EQ(record.freeFreshNum, c.freeAfter) << c.name;
        // The time left matters while the countdown goes on, so nextAfter in the two rows that end
        // it is not compared.
        if (c.keep) {
            EXPECT_EQ(record.nextFreshTime, c.nextAfter) << c.name;
        }
        // The callback runs once for each call, whether the tick spans two periods, a part of one,
        // or finds the record already full.
        EXPECT_EQ(ticks, 1) << c.name;
    }
}

TEST(ShopCountdown, TheLimitShopEndsItsPeriodAtZero) {
    LimitShopVo record;
    std::vector<std::uint32_t> shown;
    record.onSecondDown = [&shown](std::uint32_t s) { shown.push_back(s); };
    record.nextFreshTime = 10;
    EXPECT_TRUE(record.CountDown(4));
    // 6 seconds are left and 20 pass: the time stops at 0 instead of wrapping, the listener is
    // still told of that 0, and the return value ends the countdown.
    EXPECT_FALSE(record.CountDown(20));
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{6, 0}));
}

TEST_F(ShopManagerTest, ListsHookOneCountdownPerShop) {
    Core::PB::S_Store_List_0x170 list;
    list.type = 1;
    list.freshNum(0);
    list.nextFreshTime(2);
    manager.onStoreReq(list);
    manager.onStoreReq(list);
    // The second list must not add another counter, or each tick would be counted twice.
    EXPECT_EQ(counters.size(), 1u);
    Tick(3);
    EXPECT_EQ(manager.mstsVO().freeFreshNum, 1u);
    // Two of the three seconds finish the period and earn the refresh; the third comes off the
    // next period of 3600, set as constant 121.
    EXPECT_EQ(manager.mstsVO().nextFreshTime, 3599u);
}

// An open shop window redraws on its own shop's signal, whichever request brought the list.
TEST_F(ShopManagerTest, EveryShopsListRaisesItsUpdateSignal) {
    struct Case {
        std::uint32_t type;
        Engine::Signal<>* signal;
    };
    const Case cases[] = {{1, &ShopSignal::initMstsChange},  {2, &ShopSignal::imperShopUpdate},
                          {3, &ShopSignal::updateGuildShop}, {4, &ShopSignal::limitShopFresh},
                          {5, &ShopSignal::horoscoreChange}, {6, &WTShopEvent::wtShopUpdate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        int raised = 0;
        // The signals are static and outlive the loop, while the listener refers to the local
        // counter, so it is removed again before the round ends.
        const Engine::ListenerId id = c.signal->AddListener([&raised] { ++raised; });
        Core::PB::S_Store_List_0x170 list;
        list.type = c.type;
        list.lists = {1, 2};
        manager.onStoreReq(list);
        c.signal->RemoveListener(id);
        EXPECT_EQ(raised, 1);
    }
    EXPECT_EQ(manager.limitShopVo().shopList, (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(ShopManagerTest, RefreshRefusalsShowTheirMessages) {
    struct Case {
        std::uint32_t type, ret;
        std::vector<int> messages;
        std::size_t relists;
    };
    // Each entry is shop type, refusal, expected messages and expected list requests. The shops
    // differ: refusal 2 is silent for type 5 and refusal 5 for type 4, and refusal 6 makes types 1
    // and 5 ask for their list again but not type 4. An unknown refusal such as 9 does nothing.
    const Case cases[] = {{1, 1, {1}, 0},   {4, 1, {1}, 0}, {5, 1, {1}, 0},   {1, 2, {160}, 0},
                          {4, 2, {160}, 0}, {5, 2, {}, 0},  {1, 3, {271}, 0}, {5, 3, {271}, 0},
                          {1, 5, {7}, 0},   {4, 5, {}, 0},  {5, 5, {7}, 0},   {1, 6, {}, 1},
                          {5, 6, {}, 1},    {4, 6, {}, 0},  {1, 9, {}, 0}};
    manager.mstsVO().buyedList = {3};
    for (const Case& c : cases) {
        messages.clear();
        // Draining comes before clearing: a request still waiting for an earlier reply would
        // otherwise go out later and be counted in this case. The answered index points into the
        // frames, so it goes back to 0 with them.
        Drain();
        sender.frames.clear();
        answered = 0;
        Core::PB::S_Store_FreshUpdate_0x172 reply;
        reply.type = c.type;
        reply.ret(c.ret);
        manager.onStoreFreshUpdate(reply);
        EXPECT_EQ(messages, c.messages) << c.type << "/" << c.ret;
        EXPECT_EQ(Sent<Core::PB::C_Store_Req_0x170>(0x170).size(), c.relists) << c.type << "/" << c.ret;
    }
    // The bought cells outlast every refusal above, including the one that asks for the list
    // again.
    EXPECT_EQ(manager.mstsVO().buyedList, std::vector<int>{3});
    // The mysterious shop's refusal 2 reports the guide step once the guide has reached it.
    guide = 25;
    Core::PB::S_Store_FreshUpdate_0x172 reply;
    reply.type = 1;
    reply.ret(2);
    manager.onStoreFreshUpdate(reply);
    // The table above already sent refusal 2 for type 1 while the guide step was 0; the single
    // entry here shows that it reported nothing then.
    EXPECT_EQ(reported, std::vector<int>{25});
}

TEST_F(ShopManagerTest, AutoBuyTakesSwitchedKindsAndChosenHeroes) {
    // Just switch 0 is on, so row 2, whose kind 2 belongs to another switch, is left out although
    // it is in the list.
    manager.mstsVO().statusDic = {{0, 1}};
    manager.mstsVO().selectHeroList = {101};
    kinds[17101] = 31; // the hero card of hero 101
    // None of currency 2 is held and the cells are still sent, because isStarAutoRefresh has not
    // been turned on here; the next test shows the check that comes with it.
    manager.buyAutoGoods({1, 2, 3, 99}, 1);
    const auto sent = Sent<Core::PB::C_Store_AutoBuy_0x174>(0x174);
    ASSERT_EQ(sent.size(), 1u);
    // Cell 0 (kind 1, switch 0 on) and cell 2 (the chosen hero's card); row 99 is unknown.
    EXPECT_EQ(sent[0].lists, (std::vector<std::uint32_t>{(1u << 8) | 0u, (3u << 8) | 2u}));
    // The limit shop has no switches: its list is empty but still sent.
    manager.buyAutoGoods({1}, 4);
    EXPECT_TRUE(Sent<Core::PB::C_Store_AutoBuy_0x174>(0x174).back().lists.empty());
}

TEST_F(ShopManagerTest, AnUnaffordableCellStopsTheAutomaticRefresh) {
    manager.mstsVO().statusDic = {{0, 1}};
    manager.mstsVO().isStarAutoRefresh = true;
    // 99 would cover the row's current price of 80 but not its price of 100, so the check goes by
    // the first of the two.
    held[2] = 99; // price 100
    manager.buyAutoGoods({1}, 1);
    EXPECT_TRUE(Sent<Core::PB::C_Store_AutoBuy_0x174>(0x174).empty());
    EXPECT_TRUE(manager.mstsVO().jumpAutoRefreshStatue);
    // Nothing more is bought automatically until the flag is cleared.
    manager.mstsVO().isStarAutoRefresh = false;
    manager.buyAutoGoods({1}, 1);
    EXPECT_TRUE(Sent<Core::PB::C_Store_AutoBuy_0x174>(0x174).empty());
}

TEST_F(ShopManagerTest, AFixedPurchaseOfAnUnknownRowKeepsTheCountsAndShowsTheRewards) {
    manager.Model().imperialShopDic.at(4)->hadNum = 1;
    Core::PB::S_Store_BuyRes_0x171 reply;
    reply.type = 2;
    // Here the row id is above the low byte. Row 77 is not in the table, so no count can change,
    // but the goods have been granted and are still shown.
    reply.id = (77u << 8) | 1u;
    reply.num(3);
    reply.items = {0x10002};
    manager.onStoreBuyRes(reply);
    EXPECT_EQ(manager.Model().imperialShopDic.at(4)->hadNum, 1);
    EXPECT_EQ(rewards.size(), 1u);
    reply.id = (4u << 8) | 1u;
    manager.onStoreBuyRes(reply);
    // The reply's number replaces the count: adding 3 to the earlier 1 would give 4.
    EXPECT_EQ(manager.Model().imperialShopDic.at(4)->hadNum, 3);
}

TEST_F(ShopManagerTest, AnAcceptedAutoBuyStateIsApplied) {
    int raised = 0;
    const int id = ShopSignal::freshCheckBox.AddListener([&raised](int) { ++raised; });
    // Asks for state 1 in shop type 4. The reply below is given just a type and a result, so the
    // wanted state has to be remembered from this request.
    manager.sendStoreChangeBuyState(1, 4);
    Core::PB::S_Store_ChangeBuyStateRes_0x175 reply;
    reply.type = 4;
    reply.result = 1;
    manager.onChangeBuyState(reply);
    // A result other than 0 leaves the state as it was, but the remembered value stays, since the
    // accepted reply that follows applies it without a new request.
    EXPECT_EQ(manager.limitShopVo().autoBuyState, 0);
    reply.result = 0;
    manager.onChangeBuyState(reply);
    EXPECT_EQ(manager.limitShopVo().autoBuyState, 1);
    EXPECT_EQ(raised, 1);
    ShopSignal::freshCheckBox.RemoveListener(id);
}

TEST_F(ShopManagerTest, TheScheduleHookAsksFiveListsOnOpenAndClose) {
    // Activity 12 is not the shops' activity and asks for nothing. Number 85, sent through the
    // signal below, asks for the lists of types 1, 2, 3, 5 and 6 but not the limit shop's type 4.
    manager.OpenActivity(3, 12, true);
    EXPECT_TRUE(Sent<Core::PB::C_Store_Req_0x170>(0x170).empty());
    for (const bool open : {true, false}) {
        Drain();
        sender.frames.clear();
        answered = 0;
        Activity::ActControlSignal::actStateChangeSignal.Dispatch(3, 85, open);
        std::vector<std::uint32_t> types;
        for (const auto& request : Sent<Core::PB::C_Store_Req_0x170>(0x170)) types.push_back(request.type);
        EXPECT_EQ(types, (std::vector<std::uint32_t>{1, 2, 3, 5, 6}));
    }
}

TEST_F(ShopManagerTest, ShortDayListsChangeNothing) {
    int raised = 0;
    const int id = ShopSignal::shopPassDay.AddListener([&raised] { ++raised; });
    // The counter is read from index 9, so nine entries are one too few and the whole list is
    // ignored.
    manager.HandlePassday(std::vector<std::uint64_t>(9, 4));
    EXPECT_EQ(raised, 0);
    std::vector<std::uint64_t> day(10, 0);
    // The low 32 bits hold 3 and a further bit is set above them. Both shops' refresh counts must
    // come out as 3, so the upper half is cut off.
    day[9] = 0x100000003ull;
    manager.HandlePassday(day);
    EXPECT_EQ(manager.mstsVO().goldFreshNum, 3u);
    EXPECT_EQ(manager.limitShopVo().alreadyFreshNum, 3);
    EXPECT_EQ(raised, 1);
    ShopSignal::shopPassDay.RemoveListener(id);
}

} // namespace
} // namespace Vek::Module::Shop::Testing
