// The player's actions and their replies: food-costing actions without the food open the
// buy-food window, a call answered in the own city opens its battle without a request, a
// call refused for its cool-down stores it, a card goes out only when usable, affordable
// and for the own side, its cool-down runs out, card and purchase replies; the match request
// carries its target only when one is chosen, and the city's fights are read in whole
// groups of three into the own and the other queue.

#include "NationWarTestKit.h"
#include "proto/C_NationWar_Match_0x816.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_BuyFood_0x81C.h"
#include "proto/S_NationWar_Call_0x810.h"
#include "proto/S_NationWar_CityPlayerBattle_0x806.h"
#include "proto/S_NationWar_Match_0x816.h"
#include "proto/S_NationWar_SCardUse_0x824.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Calls the war service's actions and reply handlers directly and checks what they leave behind:
// message ids, opened windows, model values and the packets that reach the sender. Actions that
// ask the player first are confirmed by running lastOk(). Most replies go straight to the
// handlers, while the match replies pass through the packet queue because a completion callback
// depends on it. Outgoing packets wait in that queue until it is updated, so a test has to pump it
// before it looks at the sender.
class NationWarActionsTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The first number of each row is the city's id. City 1 serves below as the own city and
        // city 2 as another one.
        Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
    }
    std::vector<int> Sent() {
        // Without this update a queued packet would not have reached the sender yet, and a check
        // for "nothing sent" would prove little.
        packets.Update();
        return sender.Opcodes();
    }
};

TEST_F(NationWarActionsTest, FoodCostingActionsWithoutTheFoodOpenTheBuyFoodWindow) {
    model->retreatCost = 30;
    model->clearCdCost = 20;
    // 10 food lies below both costs, 30 and 20, so the retreat and the reset must each end at the
    // buy-food window.
    model->selfPlayerVO->food(10);
    service->SendNationWarRetreat(1);
    EXPECT_EQ(messages, (std::vector<int>{507})) << "the retreat asks first";
    ASSERT_TRUE(lastOk);
    // The retreat waits for the player's answer. Running its confirmation lets it reach the food
    // check and add the first of the three 156 entries.
    lastOk();
    service->SendNationWarReviveNow();
    service->SendNationWarResetCondition(false);
    EXPECT_EQ(opened, (std::vector<int>{156, 156, 156}));
    EXPECT_TRUE(Sent().empty());
    // 40 food covers the reset's cost of 20. Message 514 asks, lastOk() confirms, and 0x81A is the
    // one packet of the whole test.
    model->selfPlayerVO->food(40);
    service->SendNationWarResetCondition(true);
    EXPECT_EQ(messages.back(), 514);
    lastOk();
    EXPECT_EQ(Sent(), (std::vector<int>{0x81A}));
}

TEST_F(NationWarActionsTest, ACardIsSentOnlyWhenUsableAffordableAndForTheOwnSide) {
    model->selfPlayerVO->food(50);
    // The siege city decides which side the player is on, and with it which cards fit. As the
    // defender here he may play cards 1 and 4 but not card 3.
    model->siegeModel->ChangeCity(model->GetNationWarCityVO(1)); // the own country defends
    NationWarCardVO card{.config = {.id = 1, .maxUse = 3, .cost = 20}};
    // A 0 in message or menu means that none is expected. With 50 food and 3 uses allowed: 3 used
    // gives 527, 5 seconds of cool-down gives 526, a cost of 60 opens window 156, and card 3 gives
    // 529 for the wrong side. Card 4 passes every check and is sent.
    struct Case {
        int id, used, cost;
        float cooldown;
        int message, menu;
    } const cases[] = {
        {1, 3, 20, 0.f, 527, 0}, {1, 0, 20, 5.f, 526, 0}, {1, 0, 60, 0.f, 0, 156},
        {3, 0, 20, 0.f, 529, 0}, {4, 0, 20, 0.f, 0, 0},
    };
    for (const Case& c : cases) {
        messages.clear();
        opened.clear();
        // The records are emptied for each case, so that a message, window or packet of one card
        // is not counted for the next.
        sender.frames.clear();
        card.config.id = c.id;
        card.config.cost = c.cost;
        card.usedCount = c.used;
        card.cd = c.cooldown;
        service->SendNationWarSCardUse(card);
        EXPECT_EQ(messages, c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.id << c.used;
        EXPECT_EQ(opened, c.menu ? std::vector<int>{c.menu} : std::vector<int>{}) << c.cost;
        // A refusal shows as a message or a window, and a refused card must not produce a packet
        // as well.
        const bool refused = c.message || c.menu;
        EXPECT_EQ(Sent(), refused ? std::vector<int>{} : std::vector<int>{0x824}) << c.id;
    }
}

TEST_F(NationWarActionsTest, ACardsCoolDownRunsOutAndTheCardCanBePlayedAgain) {
    PB::S_NationWar_SCardUse_0x824 reply;
    reply.cardType = 1;
    reply.result = 0;
    reply.count(1);
    reply.cooldown(30);
    // The limit of 3 stays above the 1 use reported by the reply, so the card is later refused for
    // its cool-down and not for being used up.
    model->GetCard(1)->config.maxUse = 3;
    service->OnNationWarSCardUse(reply);
    model->selfPlayerVO->food(500);
    // This refers to the model's own card, so the countdown is visible through it without fetching
    // the card again.
    const NationWarCardVO& card = *model->GetCard(1);
    // 10.5 seconds take only 10 off the cool-down: 30 - 10 = 20. The next 20 seconds bring the
    // total to 30.5, which covers all 30.
    clock->Advance(10.5);
    EXPECT_FLOAT_EQ(card.cd, 20.f) << "the cool-down counts whole seconds";
    service->SendNationWarSCardUse(card);
    EXPECT_EQ(messages, (std::vector<int>{526}));
    clock->Advance(20);
    EXPECT_LE(card.cd, 0.f);
    service->SendNationWarSCardUse(card);
    EXPECT_EQ(Sent(), (std::vector<int>{0x824})) << "the cool-down is over";
}

TEST_F(NationWarActionsTest, AnsweringACallInTheOwnCityOpensItsBattleWithoutARequest) {
    // The second argument is the city of the call. City 1 is the own one, so window 151 opens at
    // once, while city 2 needs request 0x811.
    service->SendNationWarAccCall(0, 1);
    EXPECT_EQ(opened, (std::vector<int>{151}));
    EXPECT_TRUE(Sent().empty());
    service->SendNationWarAccCall(0, 2);
    EXPECT_EQ(Sent(), (std::vector<int>{0x811}));
}

TEST_F(NationWarActionsTest, ACallRefusedForItsCoolDownStoresItAndShowsIt) {
    PB::S_NationWar_Call_0x810 reply;
    // Result 4 is a refusal, yet the reply's cool-down and free count are still taken over, so the
    // player sees how long he has to wait.
    reply.result = 4;
    // The type chooses which cool-down is written: 90 goes to sosCD and callCD stays at 0.
    reply.type = static_cast<std::uint32_t>(CallType::Sos);
    reply.callCD(90);
    reply.freeCallCount(2);
    service->OnNationWarCallReponse(reply);
    EXPECT_EQ(model->selfPlayerVO->sosCD.Seconds(), 90);
    EXPECT_EQ(model->selfPlayerVO->cannSosCount, 2);
    EXPECT_EQ(model->selfPlayerVO->callCD.Seconds(), 0) << "only the Sos cool-down";
    EXPECT_EQ(messages, (std::vector<int>{504}));
}

TEST_F(NationWarActionsTest, CardAndPurchaseRepliesByResult) {
    PB::S_NationWar_SCardUse_0x824 card;
    card.cardType = 1;
    card.result = 5;
    service->OnNationWarSCardUse(card);
    card.result = 0;
    card.count(2);
    card.cooldown(40);
    int uses = 0;
    // The listener is added after the refused reply, so the count of 1 belongs to the accepted
    // one.
    model->OnCardUse.Add([&uses](const NationWarCardVO&) { ++uses; });
    service->OnNationWarSCardUse(card);
    EXPECT_EQ(model->GetCard(1)->usedCount, 2);
    EXPECT_FLOAT_EQ(model->GetCard(1)->cd, 40.f);
    EXPECT_EQ(uses, 1);
    PB::S_NationWar_BuyFood_0x81C food;
    // Result 3 is a failure and shows message 1, but the purchase count of 4 is stored all the
    // same. The 533 before it comes from the card's result 5.
    food.result = 3;
    food.count = 10;
    food.foodBuyCount = 4;
    service->OnNationWarBuyFood(food);
    EXPECT_EQ(model->selfPlayerVO->foodBuyCount, 4) << "a failed purchase still counts";
    EXPECT_EQ(messages, (std::vector<int>{533, 1}));
}

TEST_F(NationWarActionsTest, TheMatchCarriesItsTargetOnlyWhenOneIsChosen) {
    int done = 0;
    // -1 stands for no target and leaves the type field unset in the packet, which differs from
    // sending a type of 0.
    service->SendNationWarMatch(-1, [&done] { ++done; });
    service->SendNationWarMatch(2);
    packets.Update();
    ASSERT_EQ(sender.frames.size(), 1u);
    // The second match stays queued until the first frame is confirmed as sent. The confirmation
    // names the frame by id, opcode and generation, and no server reply is needed for the next one
    // to go out.
    packets.OnSendOK(sender.frames[0].id, sender.frames[0].opcode, sender.frames[0].generation);
    packets.Update();
    ASSERT_EQ(sender.frames.size(), 2u) << "no reply is awaited";
    EXPECT_FALSE(PB::DecodeAs<PB::C_NationWar_Match_0x816>(sender.frames[0].body)->typeSpecified());
    EXPECT_EQ(PB::DecodeAs<PB::C_NationWar_Match_0x816>(sender.frames[1].body)->type(), 2u);
    // Two replies arrive for two requests, but only the first request brought a callback, so it
    // must run once and not again on the second reply.
    for (int reply = 0; reply < 2; ++reply) {
        PB::S_NationWar_Match_0x816 match;
        match.result = 0;
        packets.Handle(
            Core::SocketId::Main,
            Core::NetObject{std::make_shared<PB::S_NationWar_Match_0x816>(std::move(match)), nullptr});
        packets.Update();
    }
    EXPECT_EQ(done, 1) << "the completion runs on the first reply only";
    EXPECT_FLOAT_EQ(model->siegeModel->atkCd(), 12.f) << "an accepted match starts the cool-down";
}

TEST_F(NationWarActionsTest, CityFightsAreReadInGroupsOfThreeIntoTheOwnAndTheOtherQueue) {
    NationWarSiegeModel& siege = *model->siegeModel;
    PB::S_NationWar_CityPlayerBattle_0x806 fights;
    // Own attack won, a defence by an NPC that won, and a broken group.
    fights.battles = {kOwn, 50, 0, 60, 70, 3, 80, 90};
    // Side 0 makes the player the attacker. Each group holds attacker, defender and result, so
    // {kOwn, 50, 0} goes to the own queue and {60, 70, 3} to the other, where 3 becomes result 1
    // with an NPC defender. Eight numbers make two groups, and the left-over 80 and 90 are
    // dropped.
    siege.selfSide = 0;
    service->OnNationWarCityPlayerBattle(fights);
    ASSERT_EQ(siege.pendingSelfBattles.size(), 1u);
    EXPECT_EQ(siege.pendingSelfBattles[0].playerIdDef, 50u);
    ASSERT_EQ(siege.pendingBattles.size(), 1u) << "the broken group is dropped";
    EXPECT_EQ(siege.pendingBattles[0].result, 1);
    EXPECT_TRUE(siege.pendingBattles[0].isDefNPC);
    siege.selfSide = 1;
    // Now the player is the defender, in second place. The own queue grows from 1 to 2, because a
    // new reply adds to the waiting fights and does not replace them.
    fights.battles = {50, kOwn, 1};
    service->OnNationWarCityPlayerBattle(fights);
    EXPECT_EQ(siege.pendingSelfBattles.size(), 2u) << "the own defence";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
