// The guild-clash service and its models against recorded requests: the red points,
// the resource formulas, the count-downs on a virtual clock, the packed words of the
// deployment list, the cart panel, the replays and the quests, the rob reply's order,
// the rank list and the boss battle's round trip.

#include "GuildPldTestKit.h"
#include "battle/core/record/BattleVO.h"
#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "proto/S_GuildClash_BossInfo_0x4D1.h"
#include "proto/S_GuildClash_CartUpdate_0x4D9.h"
#include "proto/S_GuildClash_CartsPanel_0x4E0.h"
#include "proto/S_GuildClash_Carts_0x4D8.h"
#include "proto/S_GuildClash_Info_0x4DF.h"
#include "proto/S_GuildClash_Quest_0x4EA.h"
#include "proto/S_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_Reports_0x4E8.h"
#include "proto/S_GuildClash_Rob_0x4E1.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildPlunder::Testing {
namespace {

// Fixture that hands server messages straight to the service's handlers and then reads the models,
// the recorded menus and the sent frames. No window is built: opening and closing are only noted
// in lists. The two helpers fill the messages that several tests need.
class GuildPldServiceTest : public GuildPldFixture {
protected:
    // Each call replaces all of these counters at once, so a test must pass again the values it
    // wants to keep. questsTaken is a bit mask with quest 1 in bit 0. The cool-down is sent as 0.
    void Info(std::uint32_t robsLeft, std::uint32_t totalRobbed, std::uint32_t questsTaken,
              bool newReplay = false) {
        PB::S_GuildClash_Info_0x4DF message;
        message.count = robsLeft;
        message.battleCD = 0;
        message.hasNewReplay = newReplay;
        message.totalRobbed = totalRobbed;
        message.questsTaken = questsTaken;
        service.OnInfo(message);
    }
    // The type word carries the qualities of the ten carts, two bits each, with the first cart in
    // the lowest bits.
    void CartsPanel(std::vector<PB::CommonPlayerInfo> carts, std::uint32_t type = 0) {
        PB::S_GuildClash_CartsPanel_0x4E0 message;
        message.carts = std::move(carts);
        message.type = type;
        service.OnCartsPanel(message);
    }
};

// Entering status 1, 2 or 4 lights the point and going to 0 clears it. Statuses 3 and 5, or the
// same status again, leave it as it was. From -1, the value before a first status, 1 does not
// light it, while from 0 it does.
TEST_F(GuildPldServiceTest, PhaseChangesTurnTheRedPointOnOffOrLeaveIt) {
    // (old status, new status, red point before, red point after)
    struct Case {
        int from, to;
        bool before, after;
    } const cases[] = {{0, 1, false, true},  {1, 2, false, true},  {3, 4, false, true},
                       {2, 2, false, false}, {2, 2, true, true},   {1, 0, true, false},
                       {2, 3, true, true},   {4, 5, false, false}, {-1, 1, false, false}};
    for (const Case& c : cases) {
        // Both values are preset on the model, so the call to Status() is the only thing that can
        // change the point in this row.
        service.model().status = c.from;
        service.model().redPoint = c.before;
        Status(c.to);
        EXPECT_EQ(service.model().redPoint, c.after) << c.from << " -> " << c.to;
        EXPECT_EQ(service.model().status, c.to);
    }
}

// Each status looks at one thing only: boss attacks in 1, free boardings in 2, robberies in 4, a
// new replay in 5 and a reachable quest reward in 6. The rows for 0 and 3 have nearly everything
// pending and still expect the point off.
TEST_F(GuildPldServiceTest, TheRedPointFollowsWhatThePhaseLeavesTheMemberToDo) {
    service.readyModel().MaxDeployNum = 2;
    service.readyModel().selfPlayerId = kOwn;
    struct Case {
        int status;
        float attacksLeft;
        int robsLeft;
        bool newReplay;
        int robbed;
        bool on;
    } const cases[] = {
        {1, 2, 0, false, 0, true},    {1, 0, 0, false, 0, false},  {2, 0, 0, false, 0, true},
        {3, 2, 5, true, 1000, false}, {4, 0, 1, false, 0, true},   {5, 0, 0, true, 0, true},
        {6, 0, 0, false, 100, true},  {6, 0, 0, false, 99, false}, {0, 2, 5, true, 1000, false},
    };
    for (const Case& c : cases) {
        // Status and attack count are set before Info(), because handling that message is what
        // recomputes the point.
        service.model().status = c.status;
        service.bossModel().laveBossCount = c.attacksLeft;
        Info(static_cast<std::uint32_t>(c.robsLeft), static_cast<std::uint32_t>(c.robbed), 0, c.newReplay);
        EXPECT_EQ(service.model().redPoint, c.on) << "status " << c.status;
    }
    // A boarded cart for each of the two seats leaves nothing to do in the deployment.
    for (const int cart : {1, 2})
        service.readyModel().allCarts[cart] = GPReadyCartVO{cart, 0, {kOwn, 0, 0}, {{}, {}, {}}};
    service.model().status = 2;
    service.CalRedPoint();
    EXPECT_FALSE(service.model().redPoint);
}

// A quest counts when the robbed total reaches its need and its flag is not taken. The total runs
// against thresholds of 100, 200, 300 and so on.
TEST_F(GuildPldServiceTest, QuestsAreJudgedInTableOrderSkippingTakenOnesAndNeverPastTheTenFlags) {
    // Quest k (index k - 1) needs 100 k.
    Info(0, 250, 0b11);
    EXPECT_FALSE(service.QuestTaskPoint()); // 1 and 2 taken, 3 needs 300
    Info(0, 300, 0b11);
    EXPECT_TRUE(service.QuestTaskPoint());
    // The total is far above each threshold, but all ten flags are taken, so there is nothing left
    // to collect and the search must end at the tenth quest.
    Info(0, 5000, 0b1111111111);
    EXPECT_FALSE(service.QuestTaskPoint());
    // questsTaken 5 marks quests 1 and 3; higher bits than ten are not flags.
    Info(0, 0, 5 | (1u << 12));
    const std::array<int, 10> expected{1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(service.cartModel().GetList, expected);
    // Taken() counts from 0, so 2 asks for quest 3, and 10 is the first index past the flags and
    // answers false.
    EXPECT_TRUE(service.cartModel().Taken(2));
    EXPECT_FALSE(service.cartModel().Taken(10));
}

// The share is the load times the slot's percentage, and the loss is 10 percent of that share per
// robbery. Quality 0 in slot 2 gives 1000 * 20 / 100 = 200, and three robberies take 3 * 20 = 60.
TEST_F(GuildPldServiceTest, CartLoadsAndLossesByQualityAndSlotWithUnknownQualitiesCarryingNothing) {
    // Loads 3000, 2000, 1000 for qualities 2, 1, 0; shares 50, 30, 20; 10 per robbery.
    struct Case {
        int quality, index, robbed, general, lost;
    } const cases[] = {{2, 0, 1, 1500, 150}, {0, 2, 3, 200, 60}, {1, 1, 0, 600, 0},
                       {3, 0, 2, 0, 0},      {-1, 0, 1, 0, 0},   {1, 3, 1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(service.GeneralSource(c.quality, c.index), c.general) << c.quality << "/" << c.index;
        EXPECT_EQ(service.LostSource(c.quality, c.index, c.robbed), c.lost) << c.quality << "/" << c.index;
    }
    EXPECT_EQ(service.CarName(2), "gold");
    EXPECT_EQ(service.CarName(3), "");
    EXPECT_EQ(service.DeployMaxNum(), 2);
    EXPECT_EQ(service.clearGold(), 50);
}

// Time moves only through the variable now, so each value is exact. The floors differ: the stage
// time stays at 1, the robbery cool-down ends at -1 and the step counter at 0.
TEST_F(GuildPldServiceTest, CountDownsStopAtTheirFloors) {
    Status(1, 10);
    EXPECT_EQ(service.model().StageTime(), 10);
    // 10 - 4.5 leaves 5.5 seconds, which is shown as the whole number 5.
    now += 4.5;
    EXPECT_EQ(service.model().StageTime(), 5);
    now += 60;
    EXPECT_EQ(service.model().StageTime(), 1);
    // With an argument BattleCD() starts the cool-down and without one it reads what is left: 3 -
    // 2 = 1, then -1 long after the end.
    service.cartModel().BattleCD(3);
    now += 2;
    EXPECT_EQ(service.cartModel().BattleCD(), 1);
    now += 100;
    EXPECT_EQ(service.cartModel().BattleCD(), -1);
    // The boss animation's step counter stops at 0 and tells the new value.
    std::vector<std::uint32_t> told;
    service.model().onSecond = [&told](std::uint32_t value) { told.push_back(value); };
    service.model().lave_time = 3;
    // Five steps from 3 would give -2, which the unsigned value told to the listener cannot hold,
    // so it is 0. A call at 0 still tells the listener.
    service.model().onTimeDown(5);
    service.model().onTimeDown(0);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{0, 0}));
}

// The list is one flat run of words: a head word per cart, then for each of three slots the player
// id followed by that slot's heroes. The head word says how many heroes follow, so one wrong count
// would shift everything after it.
TEST_F(GuildPldServiceTest, TheDeploymentListDecodesCartsSlotsAndHeroesAndStopsAtItsEnd) {
    PB::S_GuildClash_Carts_0x4D8 message;
    // Cart 3 of quality 1, one hero in slot 0: player 77, hero word 0x50A07 (hero 7, star
    // 10, potential 5), empty slots 1 and 2; then cart 5 with two heroes in slot 2, one of
    // them id 0, cut short after its second slot.
    message.carts = {0x1403, 77, 0x50A07, 0, 0, 5 | (2u << 18), 81, 82};
    service.OnCarts(message);
    const GPReadyCartVO* cart = service.readyModel().GetCurCartVo(3);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->quality, 1);
    EXPECT_EQ(cart->players, (std::vector<std::uint32_t>{77, 0, 0}));
    ASSERT_EQ(cart->heroInfos.size(), 3u);
    ASSERT_EQ(cart->heroInfos[0].size(), 1u);
    // Slots 1 and 2 have a player word of 0 and no hero words, yet each keeps its own empty list,
    // so the hero lists stay in step with the slots.
    EXPECT_TRUE(cart->heroInfos[1].empty() && cart->heroInfos[2].empty());
    // The hero word is read byte by byte from the low end: 0x07 is the id, 0x0A the star level and
    // 0x05 the potential.
    const GPReadyHero& hero = cart->heroInfos[0][0];
    EXPECT_EQ(hero.heroId, 7);
    EXPECT_EQ(hero.starLevel, 10);
    EXPECT_EQ(hero.potential, 5);
    const GPReadyCartVO* cut = service.readyModel().GetCurCartVo(5);
    ASSERT_NE(cut, nullptr);
    // The words end after player 82. The cart is kept with what was read, and the slot that was
    // not reached stays 0.
    EXPECT_EQ(cut->players, (std::vector<std::uint32_t>{81, 82, 0}));
    EXPECT_TRUE(cut->heroInfos[2].empty());
    EXPECT_EQ(service.readyModel().allCarts.size(), 2u);
    EXPECT_EQ(OpenedMenus(), (std::vector<int>{GuildPldWindows::kMainUI, GuildPldWindows::kReady}));
    // The first word has a star level but a hero id of 0, and the second call starts at an index
    // past the end. Neither gives a hero.
    EXPECT_FALSE(service.readyModel().OnParseHeros({0x0A00}, 0));
    EXPECT_FALSE(service.readyModel().OnParseHeros({0x50A07}, 1));
}

// Three carts hold the own player against a limit of 2, so the plain difference would be -1. With
// two of them erased, one boarding is used and one is left.
TEST_F(GuildPldServiceTest, SeatsLeftNeverGoBelowZero) {
    GuildPldReadyModel& ready = service.readyModel();
    ready.MaxDeployNum = 2;
    ready.selfPlayerId = kOwn;
    for (const int cart : {1, 2, 3})
        ready.allCarts[cart] = GPReadyCartVO{cart, 0, {0, kOwn, 0}, {{}, {}, {}}};
    EXPECT_EQ(ready.GetSelfDeployNum(), 0);
    ready.allCarts.erase(1);
    ready.allCarts.erase(2);
    EXPECT_EQ(ready.GetSelfDeployNum(), 1);
}

TEST_F(GuildPldServiceTest, ACrewUpdateFillsItsSlotAndAnEmptiedSlotClosesThePlayerWindow) {
    service.readyModel().allCarts[2] = GPReadyCartVO{2, 1, {0, 0, 0}, {{}, {}, {}}};
    int updates = 0;
    // The signal is shared beyond this test and the callback refers to a local counter, so the
    // listener has to be removed before the test returns.
    const auto hook =
        GuildPldSignal::deployUpdate.AddListener([&updates](const GPReadyCartVO&) { ++updates; });
    PB::S_GuildClash_CartUpdate_0x4D9 message;
    message.cartId = 1026; // cart 2, slot 1
    message.playerId = 88;
    // The word 0 in the middle is no hero and is skipped, which is why two heroes are expected
    // from three words.
    message.heroes = {0x0107, 0, 0x0203};
    service.OnCartUpdate(message);
    const GPReadyCartVO& cart = service.readyModel().allCarts[2];
    EXPECT_EQ(cart.players, (std::vector<std::uint32_t>{0, 88, 0}));
    EXPECT_EQ(cart.heroInfos[1].size(), 2u);
    EXPECT_TRUE(closed.empty());
    // Player id 0 empties the slot. The player window may be showing the member who just left, so
    // it is closed; filling the slot before closed nothing.
    message.playerId = 0;
    message.heroes.clear();
    service.OnCartUpdate(message);
    EXPECT_EQ(closed, (std::vector<int>{GuildPldWindows::kPlayer}));
    // A cart the list lacks and a slot past the three change no slot.
    message.cartId = 9 | (3u << 10);
    message.playerId = 90;
    service.OnCartUpdate(message);
    EXPECT_TRUE(service.readyModel().allCarts[9].players.empty());
    EXPECT_EQ(updates, 3);
    GuildPldSignal::deployUpdate.RemoveListener(hook);
}

// In 0x1B the low bits give 3 robberies, bit 3 the own robbery status and the 1 from bit 4 an NPC.
// 0x2B differs only in having 2 there, which is a player.
TEST_F(GuildPldServiceTest, CartPanelEntriesAndQualitiesDecodeFromTheirWords) {
    CartsPanel(Players({{1, 0x1B}, {2, 0x2B}, {3, 0x10}}), 0);
    const auto& carts = service.cartModel().CartPlayers;
    ASSERT_EQ(carts.size(), 3u);
    EXPECT_TRUE(carts[0].isNpc);
    EXPECT_EQ(carts[0].robbedCount, 3);
    EXPECT_EQ(carts[0].slefRobStatus, 1);
    EXPECT_FALSE(carts[1].isNpc);
    EXPECT_EQ(carts[1].robbedCount, 3);
    EXPECT_TRUE(carts[2].isNpc);
    // There are ten qualities even when the panel lists fewer carts, so an index up to 9 is valid
    // after each panel.
    EXPECT_EQ(service.cartModel().qualities, std::vector<std::uint32_t>(10, 0));
    CartsPanel({}, 0xFFFFF);
    EXPECT_EQ(service.cartModel().qualities, std::vector<std::uint32_t>(10, 3));
    // Read in pairs from the low end, 100111 gives 11, 01 and 10, that is 3, 1 and 2, and the
    // other seven carts are 0.
    CartsPanel({}, 0b100111);
    EXPECT_EQ(service.cartModel().qualities, (std::vector<std::uint32_t>{3, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
}

// Four reports arrive oldest first. Players 10 and 13 have side 0, player 11 has side 1, and
// player 12 has side 2, which has no list and is dropped.
TEST_F(GuildPldServiceTest, ReplaysGoNewestFirstToTheirSideAndUnknownSidesAreDropped) {
    PB::S_GuildClash_Reports_0x4E8 message;
    // side | win << 4 | main general << 7 | quality << 8 | minutes << 10
    const std::uint64_t first = 0 | (1u << 4) | (1u << 7) | (2u << 8) | (35u << 10);
    const std::uint64_t suffered = 1 | (3u << 8) | (2u << 10);
    // The first report's id has bits above the low 32. The replay id keeps only the low part,
    // 0x11.
    message.reports = Players({{10, first, 0x700000011}, {11, suffered, 0x12}, {12, 2, 0x13}, {13, 0, 0x14}});
    message.guildNames = {"Elm", "Ash"};
    service.OnReports(message);
    const auto& robberies = service.cartModel().CartReportVOs[0];
    const auto& suffers = service.cartModel().CartReportVOs[1];
    ASSERT_EQ(robberies.size(), 2u);
    ASSERT_EQ(suffers.size(), 1u);
    EXPECT_EQ(robberies[0].player->playerId, 13u); // the newest first
    const GuildPldCartReplayVO& one = robberies[1];
    EXPECT_EQ(one.isWin, 1);
    EXPECT_EQ(one.isMainGeneral, 1);
    EXPECT_EQ(one.cartQulity, 2);
    EXPECT_EQ(one.minutes, 35);
    EXPECT_EQ(one.replayId, 0x11u);
    // The name follows the side: the first guild name goes with the robberies and the second with
    // the robberies suffered.
    EXPECT_EQ(one.guildName, "Elm");
    EXPECT_EQ(suffers[0].cartQulity, 3);
    EXPECT_EQ(suffers[0].guildName, "Ash");
    // The id of the last report received is remembered, although that report now stands at the
    // front of its list.
    EXPECT_EQ(service.cartModel().lastReportId, 0x14u);
}

// Even a refused robbery brings fresh counters. They are stored first, so the model is up to date
// although the result ends in a message. The reply's id picks the panel entry by player, here the
// second one.
TEST_F(GuildPldServiceTest, TheRobReplyAppliesItsCountersBeforeItsResult) {
    CartsPanel(Players({{1}, {2}}));
    PB::S_GuildClash_Rob_0x4E1 refused;
    refused.result = 1;
    refused.id = 2;
    refused.robCount(4);
    refused.robbedCount(2);
    refused.totalRobbed(700);
    service.OnRob(refused);
    EXPECT_EQ(messages, (std::vector<int>{7}));
    EXPECT_EQ(service.cartModel().laveRobbedCount, 4);
    EXPECT_EQ(service.cartModel().CartPlayers[1].robbedCount, 2);
    EXPECT_EQ(service.cartModel().CartPlayers[1].slefRobStatus, 1);
    EXPECT_EQ(service.cartModel().totalRobSource, 700);
    // A cool-down refusal only sets the cool-down.
    PB::S_GuildClash_Rob_0x4E1 waiting;
    waiting.result = 10;
    waiting.battleCD(30);
    service.OnRob(waiting);
    EXPECT_EQ(service.cartModel().BattleCD(), 30);
    EXPECT_EQ(messages.size(), 1u);
}

// Follows a robbery through request, reply, battle and return. The reply decides the items, the
// battle request closes the clash windows and remembers that a battle was asked for, and the end
// of that battle opens them again.
TEST_F(GuildPldServiceTest, ARobWithoutLootOpensTheCartMapWithNoItemsAfterItsBattle) {
    service.SendRob(2, false);
    // A leftover item from an earlier robbery. The reply without loot has to clear it, or it would
    // be shown as won this time.
    service.cartModel().itemList = {1};
    PB::S_GuildClash_Rob_0x4E1 won;
    won.result = 0;
    service.OnRob(won);
    EXPECT_TRUE(service.cartModel().itemList.empty());
    PB::S_Battle_Request_0x210 request;
    request.battleSys = GuildPldService::kRobBattle;
    service.OnBattleRequest(request);
    EXPECT_EQ(closed, (std::vector<int>{GuildPldWindows::kMainUI, GuildPldWindows::kDeploy,
                                        GuildPldWindows::kPlayer}));
    Battle::BattleVO battle;
    battle.battleType = GuildPldService::kRobBattle;
    // Only menus opened by the end of the battle should count, so the list is emptied just before
    // it.
    opened.clear();
    service.battleEnd(battle);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].menu, GuildPldWindows::kCart);
    EXPECT_EQ(opened[1].method, GuildPldModel::kShowLoot);
    // The pointer form of any_cast gives null for another type, so a changed argument type fails
    // the check below instead of throwing.
    const auto* items = std::any_cast<std::vector<std::pair<int, int>>>(&opened[1].args[0]);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->empty());
    // Watching the rob's replay afterwards, or another rob battle no request led to,
    // opens nothing again.
    opened.clear();
    Battle::BattleVO replay;
    replay.battleType = GuildPldService::kRobBattle;
    replay.isReplay = true;
    service.battleEnd(replay);
    // Neither a replay nor an asked-for battle: the first battle end used up the remembered
    // request, so this one finds none.
    Battle::BattleVO unasked;
    unasked.battleType = GuildPldService::kRobBattle;
    service.battleEnd(unasked);
    EXPECT_TRUE(opened.empty());
}

// The reply is a flat list of player id and value. 999 is not in the guild and its pair is
// dropped, the order of the others is kept, and 502 has no value after it.
TEST_F(GuildPldServiceTest, RankPairsKeepOwnGuildMembersAndAnOddLastWordIsIgnored) {
    // Rank entries are looked up among the guild members the status copied into the model, so
    // joining and the status must come before the reply.
    JoinGuild();
    Status(1);
    service.SendRank(0);
    PB::S_GuildClash_Rank_0x4D5 message;
    message.ranks = {501, 1234, 999, 50, kOwn, 20, 502};
    service.OnRank(message);
    const auto& ranks = service.model().rankVOs;
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].player->playerId, 501u);
    EXPECT_EQ(ranks[0].value, 1234);
    EXPECT_EQ(ranks[1].player->playerId, kOwn);
    EXPECT_EQ(ranks[1].ver, 0u);
    EXPECT_EQ(OpenedMenus().back(), GuildPldWindows::kRank);
    ASSERT_EQ((Requests<PB::C_GuildClash_Rank_0x4D5>(0x4D5).size()), 1u);
}

// Rewarded ids collect in the service until an item window closes, then go out together in one
// signal. A reward without items opens no window, so its id waits for the next one that does.
TEST_F(GuildPldServiceTest, QuestRewardsMarkTheirFlagAndRaiseTheSignalOnceTheItemWindowCloses) {
    std::vector<std::vector<int>> rewarded;
    const auto hook = GuildPldSignal::GetRewardSignal.AddListener(
        [&rewarded](const std::vector<int>& ids) { rewarded.push_back(ids); });
    PB::S_GuildClash_Quest_0x4EA quest;
    quest.result = 0;
    quest.id = 4;
    service.OnQuest(quest); // no items: kept until a reward window closes
    // Quest ids count from 1 and flags from 0, so quest 4 sets entry 3.
    EXPECT_EQ(service.cartModel().GetList[3], 1);
    EXPECT_TRUE(shownItems.empty());
    // Ids 11 and 0 would mean entries 10 and -1, both outside the array. They must leave the flags
    // alone, yet they are still reported to the listeners.
    quest.id = 11; // outside the ten flags
    quest.items = {2 | (std::uint64_t{100} << 16)};
    service.OnQuest(quest);
    quest.id = 0;
    service.OnQuest(quest);
    ASSERT_EQ(shownItems.size(), 2u);
    EXPECT_TRUE(rewarded.empty());
    ASSERT_TRUE(itemWindowClosed);
    itemWindowClosed();
    // Two windows were asked for, but closing one sends all three ids in the order they came and
    // empties the list, so a second close has nothing to repeat.
    EXPECT_EQ(rewarded, (std::vector<std::vector<int>>{{4, 11, 0}}));
    EXPECT_TRUE(service.ids.empty());
    const std::array<int, 10> flags{0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(service.cartModel().GetList, flags);
    // Results 1 to 3 are refusals, each with its own message number.
    for (const auto& [result, message] :
         std::vector<std::pair<std::uint32_t, int>>{{1, 604}, {2, 109}, {3, 447}}) {
        quest.result = result;
        service.OnQuest(quest);
        EXPECT_EQ(messages.back(), message);
    }
    GuildPldSignal::GetRewardSignal.RemoveListener(hook);
}

// Walks a boss attack from the panel data through a refusal and an accepted reply to the battle
// and back. The attack flag must be free again after a refusal and after the battle, or the player
// could not attack a second time.
TEST_F(GuildPldServiceTest, TheBossRoundTripReopensTheBarOnItsBossPanelOnce) {
    Status(1);
    PB::S_GuildClash_BossInfo_0x4D1 info;
    info.count = 2;
    info.percent = 1234;
    info.totalPercent = 5000;
    service.OnBossInfo(info);
    // Percentages arrive as whole hundredths: 1234 is 12.34 and 5000 is 50.
    EXPECT_FLOAT_EQ(service.bossModel().selfPercent, 12.34f);
    EXPECT_FLOAT_EQ(service.bossModel().guildPercent, 50.f);
    EXPECT_EQ(OpenedMenus(), (std::vector<int>{GuildPldWindows::kMainUI, GuildPldWindows::kBoss}));
    EXPECT_FALSE(service.model().isOver);
    service.bossModel().isCanAttack = false;
    service.SendBossAttack();
    EXPECT_EQ(SentCount(0x4D3), 1u);
    int refused = 0;
    // Counts refusals only: the accepted reply further down must leave it at 1.
    const auto hook = GuildPldSignal::BossAttackRefused.AddListener([&refused] { ++refused; });
    PB::S_GuildClash_BossAttack_0x4D3 reply;
    reply.result = 1;
    service.OnBossAttack(reply);
    EXPECT_TRUE(service.bossModel().isCanAttack);
    EXPECT_EQ(messages, (std::vector<int>{631}));
    EXPECT_EQ(refused, 1);
    reply.result = 0;
    reply.count(1);
    reply.percent(1500);
    service.OnBossAttack(reply);
    EXPECT_FLOAT_EQ(service.bossModel().laveBossCount, 1.f);
    EXPECT_FLOAT_EQ(service.bossModel().selfPercent, 15.f);
    EXPECT_EQ(refused, 1);
    GuildPldSignal::BossAttackRefused.RemoveListener(hook);

    PB::S_Battle_Request_0x210 request;
    request.battleSys = GuildPldService::kBossBattle;
    service.OnBattleRequest(request);
    EXPECT_EQ(closed, (std::vector<int>{GuildPldWindows::kMainUI}));
    int ends = 0;
    const auto endHook = GuildPldSignal::BossAttackEndSignal.AddListener([&ends] { ++ends; });
    Battle::BattleVO battle;
    battle.battleType = GuildPldService::kBossBattle;
    opened.clear();
    service.bossModel().isCanAttack = false;
    service.battleEnd(battle);
    // One battle can report its end twice. The first call uses up the request, so the second
    // neither opens the bar again nor raises the end signal.
    service.battleEnd(battle); // the exit signal after the quit callback
    EXPECT_TRUE(service.bossModel().isCanAttack);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].menu, GuildPldWindows::kMainUI);
    // The bar gets the panel to show as its argument, which brings the player back to the boss and
    // not to the bar's default.
    EXPECT_EQ(std::any_cast<int>(opened[0].args[0]), GuildPldModel::kBossPanel);
    EXPECT_EQ(ends, 1);
    // Other battles are not the clash's.
    battle.battleType = 22;
    service.battleEnd(battle);
    EXPECT_EQ(ends, 1);
    GuildPldSignal::BossAttackEndSignal.RemoveListener(endHook);
}

// isOver starts as true, and then a time stamp changes nothing. Once it is false the same message
// closes all ten windows and opens the entry.
TEST_F(GuildPldServiceTest, ATimeStampLeavesTheEventOnlyWhileAClashWindowIsInUse) {
    service.OnTimeStamp(PB::S_Core_TimeStamp_0x11{});
    EXPECT_TRUE(opened.empty());
    service.model().isOver = false;
    service.OnTimeStamp(PB::S_Core_TimeStamp_0x11{});
    EXPECT_EQ(OpenedMenus(), (std::vector<int>{GuildPldWindows::kEntry}));
    EXPECT_EQ(closed.size(), 10u);
}

TEST_F(GuildPldServiceTest, TheStatusRefreshesTheOwnGuildAndLogoutForgetsThePhase) {
    JoinGuild();
    Status(2, 30);
    EXPECT_EQ(service.model().selfGuildName, "Oak");
    EXPECT_EQ(service.model().selfGuildLevel, 4);
    EXPECT_EQ(service.model().selfGuildDic.size(), 3u);
    // Logging out puts the status back to -1, so the first status of the next login is not taken
    // for a change of phase.
    service.Logout();
    EXPECT_EQ(service.model().status, -1);
    EXPECT_FALSE(service.model().redPoint);
    // Without a guild the next status must empty the copied member list, or members of the old
    // guild would still be found in it.
    guild.selfGuild.reset();
    Status(1);
    EXPECT_TRUE(service.model().selfGuildDic.empty());
}

} // namespace
} // namespace Vek::Module::GuildPlunder::Testing
