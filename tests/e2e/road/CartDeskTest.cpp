// The development game server's escort carts: a cart set out once a day's carts allow
// and finished when it has arrived; robs refused by count, cooldown and the cart's
// robbed state; a won rob battle robs the cart and records the fight.

#include "tools/devserver/game/CartDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Cart_Reports_0x1A9.h"
#include "proto/C_Cart_Rob_0x1A5.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Cart_Finish_0x1A4.h"
#include "proto/S_Cart_Reports_0x1A9.h"
#include "proto/S_Cart_Rob_0x1A5.h"
#include "proto/S_Cart_Start_0x1A2.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Runs a CartDesk on a clock the tests move by hand, so cart runs and cooldowns pass without
// waiting. A rob takes two calls: Rob answers with a result and, when accepted, a battle request
// from which the test takes the number, and End reports that battle won or lost, which settles the
// robbed count and the report. Google Test builds a new fixture for each test, so counters and
// time start over.
class CartDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads now at each call, so adding to now moves the desk's time at once.
        desk.SetClock([this] { return now; });
    }
    template <class M>
    static M As(const Reply& reply) {
        const auto message = PB::DecodeAs<M>(reply.body);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a body that does not
        // decode is recorded as a failure and a default M is returned.
        EXPECT_TRUE(message);
        return message ? std::move(*message) : M{};
    }
    std::vector<Reply> Rob(std::uint32_t id, bool npc) {
        PB::C_Cart_Rob_0x1A5 request;
        request.id = id;
        request.isNPC = npc;
        request.cartType = 0;
        return desk.Rob(kUser, lord, PB::Encode(request));
    }
    std::vector<Reply> End(std::uint32_t battleNum, bool won) {
        PB::C_Battle_End_0x211 end;
        end.battleNum = battleNum;
        end.result = won ? 13 : 0;
        return desk.BattleEnded(kUser, PB::Encode(end));
    }

    static constexpr const char* kUser = "demo";
    std::uint32_t now = 1'000'000;
    RoleBook roles;
    Role lord = *roles.Find(RoleBook::kDemoUser);
    BattleDesk battles;
    // Declared after battles because members are built in order and the desk's constructor is
    // given it.
    CartDesk desk{battles};
};

TEST_F(CartDeskTest, ACartRunsItsTimeAndIsFinishedOnceArrived) {
    ASSERT_EQ(As<PB::S_Cart_Start_0x1A2>(desk.Start(kUser, lord, {})[0]).result, 0u);
    EXPECT_EQ(As<PB::S_Cart_Start_0x1A2>(desk.Start(kUser, lord, {})[0]).result, CartDesk::kRefused)
        << "one cart at a time";
    now += 100;
    // Before arrival the result is the seconds left, so 100 seconds in it is kRunSeconds - 100; 0
    // means finished.
    EXPECT_EQ(As<PB::S_Cart_Finish_0x1A4>(desk.Finish(kUser, lord, {})[0]).result,
              CartDesk::kRunSeconds - 100);
    now += CartDesk::kRunSeconds;
    const auto finished = As<PB::S_Cart_Finish_0x1A4>(desk.Finish(kUser, lord, {})[0]);
    EXPECT_EQ(finished.result, 0u);
    EXPECT_FALSE(finished.items.empty());
    EXPECT_EQ(As<PB::S_Cart_Finish_0x1A4>(desk.Finish(kUser, lord, {})[0]).result, CartDesk::kRefused);
}

TEST_F(CartDeskTest, RobsAreRefusedByCooldownAndByTheCartsRobbedState) {
    const std::uint32_t npc = 80 + 2; // the third road cart is an NPC's
    std::vector<Reply> robbed = Rob(npc, true);
    ASSERT_EQ(robbed.size(), 2u);
    EXPECT_EQ(As<PB::S_Cart_Rob_0x1A5>(robbed[0]).result, 0u);
    const auto battle = As<PB::S_Battle_Request_0x210>(robbed[1]);
    EXPECT_EQ(battle.battleSys, CartDesk::kNpcBattle);
    // The cooldown belongs to the user, not the cart: a different cart is refused too, even before
    // the first battle has ended.
    EXPECT_EQ(As<PB::S_Cart_Rob_0x1A5>(Rob(CartDesk::kFirstRoadId, false)[0]).result, CartDesk::kCoolingDown);
    ASSERT_EQ(End(battle.battleNum, true).size(), 1u) << "the new-report notice";
    EXPECT_EQ(desk.TimesRobbed(kUser, npc), 1u);
    now += CartDesk::kRobCooldown;
    EXPECT_EQ(As<PB::S_Cart_Rob_0x1A5>(Rob(npc, true)[0]).result, CartDesk::kCannotRob) << "an NPC cart once";
    EXPECT_EQ(As<PB::S_Cart_Rob_0x1A5>(Rob(CartDesk::kFirstRoadId, true)[0]).result, CartDesk::kCannotRob)
        << "a player's cart is no NPC cart";
    const auto player = Rob(CartDesk::kFirstRoadId, false);
    ASSERT_EQ(player.size(), 2u);
    EXPECT_EQ(As<PB::S_Battle_Request_0x210>(player[1]).battleSys, CartDesk::kPlayerBattle);
    End(As<PB::S_Battle_Request_0x210>(player[1]).battleNum, false);
    EXPECT_EQ(desk.TimesRobbed(kUser, CartDesk::kFirstRoadId), 0u) << "a lost rob robs nothing";
    // Five robs were tried and two accepted; refusals cost nothing, but the lost battle still used
    // up a rob.
    EXPECT_EQ(desk.RobsLeft(kUser), CartDesk::kRobs - 2);

    PB::C_Cart_Reports_0x1A9 after;
    after.lastReplay = 1;
    const auto reports = As<PB::S_Cart_Reports_0x1A9>(desk.Reports(kUser, lord, PB::Encode(after))[0]);
    ASSERT_EQ(reports.reports.size(), 1u) << "the reports after the first";
    EXPECT_EQ(reports.reports[0].params2(), 2u);
}

TEST_F(CartDeskTest, TheDayUpdateCarriesTheCounterWord) {
    std::vector<std::uint64_t> data(3, 0);
    desk.FillDailyData(kUser, data);
    ASSERT_EQ(data.size(), CartDesk::kDailyEntry + 1);
    // Three counters share one word, four bits apart from bit 0: 3 carts, 4 robs and 2 refreshes,
    // for example, would give 3 + 64 + 512 = 579.
    EXPECT_EQ(data[CartDesk::kDailyEntry],
              CartDesk::kCarts | CartDesk::kRobs << 4 | CartDesk::kFreeRefreshes << 8);
}

} // namespace
} // namespace Vek::DevServer
