// The escort-cart service against its server messages, signals and the once-a-second
// update.

#include "CartTestKit.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "player/account/UserSignals.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Cart_Finish_0x1A4.h"
#include "proto/S_Cart_Info_0x1A0.h"
#include "proto/S_Cart_Panel_0x1A1.h"
#include "proto/S_Cart_Refresh_0x1A3.h"
#include "proto/S_Cart_Reports_0x1A9.h"
#include "proto/S_Cart_Rob_0x1A5.h"
#include "proto/S_Cart_Start_0x1A2.h"
#include "startup/AppSignals.h"

namespace Vek::Module::Cart::Testing {
namespace {

using CartServiceTest = CartFixture;

// count is a packed counter word and cartType a packed cart word, so a small number fills just the
// lowest field: Info(1, 2) is one cart left and colour 2. timeEnd is optional in the message; -1
// leaves it unset, which is not the same as sending 0.
PB::S_Cart_Info_0x1A0 Info(std::uint32_t count, std::uint32_t cartType, int timeEnd = -1) {
    PB::S_Cart_Info_0x1A0 info;
    info.count = count;
    info.cartType = cartType;
    if (timeEnd >= 0) info.timeEnd(static_cast<std::uint32_t>(timeEnd));
    return info;
}

// Each pair is a player id and a packed cart word. The carts get 600 seconds to run, so a test
// that needs an ended one overwrites timeEnd, and a battle point of 1000 + id, so cart 8 is known
// by 1008.
PB::S_Cart_Panel_0x1A1 List(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> carts) {
    PB::S_Cart_Panel_0x1A1 list;
    for (const auto& [id, word] : carts) {
        PB::CartPlayer& cart = list.players.emplace_back();
        cart.id = id;
        cart.name(std::string("S2%Rider") + std::to_string(id));
        cart.cartType = word;
        cart.timeEnd(600);
        cart.battlePoint = 1000 + id;
    }
    return list;
}

// The function has the name of the namespace. Battle::BattleVO still works after it, because a
// name before :: is looked up among namespaces and types, not functions.
Battle::BattleVO Battle(int type, bool won) {
    Battle::BattleVO battle;
    battle.battleType = type;
    battle.resultVO.isWin = won;
    return battle;
}

TEST_F(CartServiceTest, TheConstantsFillTheModelOnceWithTheExtraItemOfTheLordsStep) {
    // Set after SetUp has initialized the service; initConfig is what picks it up, and the 4 comes
    // out as vipType 2.
    vipFirstQuality = 4;
    service.initConfig();
    const CartModel& model = service.Model();
    EXPECT_EQ(model.cartAdd, 50);
    EXPECT_EQ(model.cartRobScale, 10);
    EXPECT_EQ(model.cartText, "Escort a cart");
    EXPECT_EQ(model.rewardLevels, (std::vector<int>{1, 30, 60}));
    // The value without a count is skipped.
    ASSERT_EQ(model.items[4].size(), 3u);
    EXPECT_EQ(model.items[4][1].num, 1000);
    // Lord level 35 reaches step 0 (20) but not step 1 (40).
    ASSERT_TRUE(model.excessItem);
    // The item row holds pairs of id and count: 601 once for step 0, 602 twice for step 1.
    EXPECT_EQ(model.excessItem->id, 601);
    EXPECT_EQ(model.vipType, 2);
    EXPECT_TRUE(service.isInitConfig());
}

TEST_F(CartServiceTest, NoExtraItemBelowItsLevel) {
    user->Account.level = 19;
    service.initConfig();
    EXPECT_FALSE(service.Model().excessItem);
}

TEST_F(CartServiceTest, InfoTakesCountersColourAndTheOwnRunningCart) {
    int changes = 0;
    service.Model().MyCartChange.AddListener([&] { ++changes; });
    // The counter word is 2 + 48 + 256 = 306: two carts, three robberies and one free refresh. The
    // cart word is 4 + 8 + 32 = 44: colour 4, the bonus and level 2.
    PB::S_Cart_Info_0x1A0 info = Info(2 | 3u << 4 | 1u << 8, 4 | 1u << 3 | 2u << 4, 300);
    info.hasNewReplay = true;
    info.battleCD = 40;
    service.cartInfo(info);
    const CartModel& model = service.Model();
    EXPECT_EQ(model.leftCart, 2u);
    EXPECT_EQ(model.leftRob, 3u);
    EXPECT_EQ(model.freeRefreshNum, 1u);
    EXPECT_EQ(model.currentType, 4u);
    ASSERT_TRUE(model.MyCart);
    EXPECT_TRUE(model.MyCart->isAddition);
    EXPECT_EQ(model.MyCart->cartLevel, 2);
    EXPECT_EQ(model.MyCart->timeEnd, 300);
    EXPECT_EQ(model.MyCart->playerId, kOwn);
    EXPECT_TRUE(model.hasNewReport);
    EXPECT_EQ(model.pkCDTime, 40);
    EXPECT_EQ(changes, 1);
}

TEST_F(CartServiceTest, TheListPutsTheRunningOwnCartFirstAndDropsEndedCarts) {
    // The own cart has to be known and running before the list arrives, or the list has nothing to
    // put in front.
    service.cartInfo(Info(1, 2, 100));
    PB::S_Cart_Panel_0x1A1 list = List({{7, 1 | 1u << 14}, {8, 3 | 2u << 11}, {9, 0}});
    list.players[2].timeEnd(0);
    std::size_t heard = 0;
    service.Model().CartsChange.AddListener([&](const std::vector<CartPtr>& carts) { heard = carts.size(); });
    service.cartList(list);
    const auto& carts = service.Model().CartPlayers;
    ASSERT_EQ(carts.size(), 3u);
    EXPECT_EQ(carts[0], service.Model().MyCart);
    EXPECT_TRUE(carts[1]->isNpc);
    EXPECT_EQ(carts[2]->faction, 2u);
    EXPECT_EQ(carts[2]->pow, 1008u);
    EXPECT_EQ(carts[2]->name, carts[2]->rname);
    EXPECT_NE(carts[2]->name.find("Rider8"), std::string::npos) << carts[2]->name;
    EXPECT_EQ(heard, 3u);
}

TEST_F(CartServiceTest, ACartThatEndsIsAskedOffTheMapUntilItIsMarkedRemoved) {
    service.cartInfo(Info(1, 0, 100));
    PB::S_Cart_Panel_0x1A1 list = List({{7, 1}});
    list.players[0].timeEnd(1);
    service.cartList(list);
    std::vector<std::uint32_t> removed;
    service.Model().RemoveCart.AddListener([&](std::uint32_t id) { removed.push_back(id); });
    // The first update takes both cart 7 and the cooldown from 1 to 0. The second leaves the
    // cooldown at 0 and asks for cart 7 again, as isRmove is not set yet.
    service.Model().pkCDTime = 1;
    service.update();
    service.update();
    EXPECT_EQ(removed, (std::vector<std::uint32_t>{7, 7}));
    EXPECT_EQ(service.Model().pkCDTime, 0);
    // back() is cart 7, since the own cart leads the list; setting the flag is what stops the
    // repeats.
    service.Model().CartPlayers.back()->isRmove = true;
    service.update();
    EXPECT_EQ(removed.size(), 2u);
    // The own cart is never asked off.
    EXPECT_EQ(service.Model().MyCart->timeEnd, 97);
}

TEST_F(CartServiceTest, StartingMakesTheOwnCartAndResetsTheOfferedColour) {
    vipFirstQuality = 3;
    service.initConfig();
    service.Model().currentType = 4;
    const CartPtr rival = std::make_shared<CartVO>();
    service.Model().CartPlayers.push_back(rival);
    PB::S_Cart_Start_0x1A2 start;
    start.result = 0;
    start.cartType(4);
    start.timeEnd(1800);
    start.count(1);
    service.cartStart(start);
    const CartModel& model = service.Model();
    ASSERT_TRUE(model.MyCart);
    EXPECT_EQ(model.MyCart->cartType, 4u);
    EXPECT_EQ(model.MyCart->timeEnd, 1800);
    EXPECT_EQ(model.leftCart, 1u);
    // The offer goes back from the 4 set by hand to 1, while the cart that started keeps its
    // colour 4.
    EXPECT_EQ(model.currentType, 1u);
    // The own cart leads the road list, so the scene's first ten carts include it.
    EXPECT_EQ(model.CartPlayers, (std::vector<CartPtr>{model.MyCart, rival}));
    // A refused start has to leave the list at two carts and not put the own cart in again.
    PB::S_Cart_Start_0x1A2 refused;
    refused.result = 3;
    service.cartStart(refused);
    EXPECT_EQ(model.CartPlayers.size(), 2u);
}

TEST_F(CartServiceTest, AFailedRefreshShowsNotEnough) {
    PB::S_Cart_Refresh_0x1A3 refused;
    refused.result = 1;
    service.cartRefresh(refused);
    EXPECT_EQ(messages, (std::vector<int>{1}));
    PB::S_Cart_Refresh_0x1A3 done;
    done.result = 0;
    done.newType(3);
    done.refreshCount(2);
    service.cartRefresh(done);
    EXPECT_EQ(service.Model().currentType, 3u);
    EXPECT_EQ(service.Model().freeRefreshNum, 2u);
}

TEST_F(CartServiceTest, AFinishOfResult125KeepsTheCartRunning) {
    service.cartInfo(Info(1, 2, 10));
    PB::S_Cart_Finish_0x1A4 early;
    // Besides being a code, result can be a time: 125 is taken as the seconds still to run and
    // replaces the 10 known so far.
    early.result = 125;
    service.cartFinish(early);
    EXPECT_EQ(service.Model().MyCart->timeEnd, 125);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(CartServiceTest, AFinishOfResult0EndsTheCartWithItsReward) {
    service.cartInfo(Info(1, 2, 5));
    service.cartList(List({{7, 1}}));
    int removedMine = 0;
    service.Model().RemoveMyCart.AddListener([&] { ++removedMine; });
    PB::S_Cart_Finish_0x1A4 done;
    done.result = 0;
    // A reward word holds the item id in the low bits and the count from bit 16, here 300 of item
    // 501; it reaches the openReward port still packed.
    done.items = {501 | 300ull << 16};
    done.newRefreshCount(3);
    service.cartFinish(done);
    const CartModel& model = service.Model();
    EXPECT_EQ(model.MyCart->timeEnd, 0);
    ASSERT_EQ(model.CartPlayers.size(), 1u);
    EXPECT_EQ(model.CartPlayers[0]->playerId, 7u);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].items, done.items);
    EXPECT_EQ(rewards[0].info.rfind("[d7bd70]", 0), 0u);
    EXPECT_EQ(removedMine, 1);
    EXPECT_EQ(model.freeRefreshNum, 3u);
    // Results 2 and 1: "not enough" once, then nothing.
    done.result = 2;
    service.cartFinish(done);
    done.result = 1;
    service.cartFinish(done);
    EXPECT_EQ(messages, (std::vector<int>{1}));
}

TEST_F(CartServiceTest, AFinishWithoutAnOwnCartIsIgnored) {
    // No cartInfo came before, so there is no own cart, and even a success has to return before
    // using it.
    PB::S_Cart_Finish_0x1A4 done;
    done.result = 0;
    service.cartFinish(done);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(CartServiceTest, AWonRobBattleShowsTheLootOnceAndMarksTheTarget) {
    service.cartList(List({{7, 1 | 1u << 14}}));
    std::vector<std::uint32_t> npcsRemoved;
    service.Model().RemoveNpc.AddListener([&](std::uint32_t id) { npcsRemoved.push_back(id); });
    PB::S_Cart_Rob_0x1A5 rob;
    rob.result = 0;
    rob.id = 7;
    rob.isNPC = true;
    rob.robCount(4);
    rob.items = {501 | 9ull << 16};
    rob.battleCD(30);
    // The reply updates the counters and the cooldown at once but keeps the loot back: the target
    // stays pending until the battle exits.
    service.cartRob(rob);
    EXPECT_EQ(service.Model().leftRob, 4u);
    EXPECT_EQ(service.Model().pkCDTime, 30);
    ASSERT_TRUE(service.PendingTarget());
    Battle::BattleVO won = Battle(CartService::kCartPvE, true);
    // The exit pays out and clears the pending target, which is why the second dispatch finds
    // nothing to do and robbedNum stays at 1.
    service.battleExitSignal->Dispatch(won);
    // A replay of the fight exits the same way: nothing repeats.
    service.battleExitSignal->Dispatch(won);
    const CartPtr target = service.Model().findVO(7, true);
    EXPECT_TRUE(target->isRobed);
    EXPECT_EQ(target->robbedNum, 1u);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].items, rob.items);
    EXPECT_EQ(npcsRemoved, (std::vector<std::uint32_t>{7}));
    EXPECT_FALSE(service.PendingTarget());
}

TEST_F(CartServiceTest, ALostOrForeignBattleOrAFailedRobGivesNothing) {
    service.cartList(List({{8, 2}}));
    PB::S_Cart_Rob_0x1A5 rob;
    rob.result = 0;
    rob.id = 8;
    rob.isNPC = false;
    service.cartRob(rob);
    // Type 22 is neither of the two cart modes, so battleEnd leaves the target alone. The lost
    // cart battle below clears it, and the win after that comes too late to pay.
    Battle::BattleVO other = Battle(22, true);
    service.battleEnd(other);
    EXPECT_TRUE(service.PendingTarget()) << "another mode's battle leaves the target";
    Battle::BattleVO lost = Battle(CartService::kCartPvP, false);
    service.battleEnd(lost);
    EXPECT_FALSE(service.PendingTarget());
    Battle::BattleVO won = Battle(CartService::kCartPvP, true);
    service.battleEnd(won);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(service.Model().findVO(8, false)->robbedNum, 0u);

    service.cartRob(rob);
    // The accepted rob has set a target again; the failed reply has to drop it, or the win below
    // would pay for it.
    rob.result = 5;
    service.cartRob(rob);
    service.battleEnd(won);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(CartServiceTest, ReportsComeNewestFirstAndRememberTheLastId) {
    PB::S_Cart_Reports_0x1A9 reports;
    // The reports arrive oldest first, so the model has to turn them round; params2 becomes the
    // replay id.
    for (const std::uint64_t id : {11u, 12u, 13u}) {
        PB::CommonPlayerInfo& entry = reports.reports.emplace_back();
        entry.userId = static_cast<std::uint32_t>(id);
        entry.name(std::string("p"));
        entry.params2(id);
        // params1 = info >> 20: kind 1, lost (bits 4-6), 5 minutes old.
        entry.info = (1ull | 1ull << 4 | 5ull << 15) << 20;
    }
    service.cartReports(reports);
    const auto& list = service.Model().CartReportVOs;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].replayId, 13u);
    EXPECT_EQ(list[2].replayId, 11u);
    EXPECT_EQ(list[0].minutes, 5);
    EXPECT_FALSE(list[0].isWin);
    EXPECT_EQ(service.Model().lastReportId, 13u);
    // An empty message leaves the id at 13 and does not set it back to 0.
    service.cartReports(PB::S_Cart_Reports_0x1A9{});
    EXPECT_EQ(service.Model().lastReportId, 13u);
}

TEST_F(CartServiceTest, SameDayDataKeepsTheRunningCartADayChangeReplacesIt) {
    service.cartInfo(Info(1, 2, 600));
    const CartPtr running = service.Model().MyCart;
    std::vector<std::uint64_t> data(7, 0);
    // The seventh word carries the counters: 2 + 64 + 256 = 322 is two carts, four robberies and
    // one free refresh.
    data[6] = 2 | 4u << 4 | 1u << 8;
    service.vipDataChange->Dispatch(data);
    EXPECT_EQ(service.Model().MyCart, running);
    EXPECT_EQ(service.Model().leftRob, 4u);
    // A day change drops the running cart even when its list is too short for the counters: index
    // 6 needs seven words, and these are three.
    service.passDaySignal->Dispatch(std::vector<std::uint64_t>(3, 0));
    EXPECT_NE(service.Model().MyCart, running);
    EXPECT_FALSE(service.Model().MyCart->IsRun());
    // Fewer than seven words leave the counters.
    EXPECT_EQ(service.Model().leftRob, 4u);
}

TEST_F(CartServiceTest, TheBonusActivityMarksTheModelAndTheOwnCart) {
    service.cartInfo(Info(1, 2, 600));
    // The first number picks the activity: 3 is ignored, 2 is the cart bonus. The own cart's word,
    // 2, has no bonus bit, so its isAddition comes from the signal.
    acts.Dispatch(3, 0, true);
    EXPECT_FALSE(service.Model().isAddition);
    acts.Dispatch(2, 0, true);
    EXPECT_TRUE(service.Model().isAddition);
    EXPECT_TRUE(service.Model().MyCart->isAddition);
}

TEST_F(CartServiceTest, RobSendsTheTargetAndRecoveryWaitsForNothing) {
    CartVO target;
    target.playerId = 9;
    target.isNpc = true;
    target.cartType = 3;
    service.SendRob(target);
    EXPECT_EQ(Sent(), (std::vector<int>{0x1A5}));
    EXPECT_FALSE(service.Sync());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CartServiceTest, CleanupLeavesTheMessagesAndForgetsTheReportId) {
    service.Model().lastReportId = 5;
    service.Cleanup();
    EXPECT_EQ(service.Status(), Core::InitState::None);
    EXPECT_EQ(service.Model().lastReportId, 0u);
    // Called directly, cartInfo still works and sets leftCart to 1; the day change with words of
    // 0xF would make it 15 if its listener were still there.
    service.cartInfo(Info(1, 2));
    service.passDaySignal->Dispatch(std::vector<std::uint64_t>(7, 0xF));
    EXPECT_EQ(service.Model().leftCart, 1u) << "no listener after Cleanup";
    // TearDown calls Cleanup again, so the service is initialized once more to pair with it.
    service.Initialize();
}

} // namespace
} // namespace Vek::Module::Cart::Testing
