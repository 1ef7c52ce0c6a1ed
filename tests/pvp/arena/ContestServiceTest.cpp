// The arena service: the info words, the state and its type, the daily and bought
// counts, the challenge and buy replies, the battle exits (once per battle), the
// history padding, the reports by side, the stored rank list and the reward bands.

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Contest_BuyCount_0x412.h"
#include "proto/S_Contest_Challenge_0x411.h"
#include "proto/S_Contest_ChangeOpponent_0x416.h"
#include "proto/S_Contest_History_0x418.h"
#include "proto/S_Contest_Info_0x410.h"
#include "proto/S_Contest_NewReport_0x413.h"
#include "proto/S_Contest_Rank_0x415.h"
#include "proto/S_Contest_Reports_0x414.h"
#include "pvp/arena/ContestService.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// Starts a ContestService with a small constant table and recording ports, hands it replies built
// by hand and checks the model, the messages, the shown items and the list events that follow. A
// request that takes a completion comes before its reply, because the reply runs the completion
// that the request left behind. The fixture stores what the service reports in vectors, so a test
// can also see that nothing more was reported. The last test needs no service and searches reward
// tables directly.
PB::CommonPlayerInfo Record(std::uint32_t id, std::string name, std::uint64_t info = 0,
                            std::uint64_t params2 = 0) {
    PB::CommonPlayerInfo record;
    record.userId = id;
    record.name(std::move(name));
    record.info = info;
    record.params2(params2);
    return record;
}

class ContestServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.constTable = std::make_shared<Core::ConstVarsTable>();
        // Constants by id. 150 to 152 come back in the tests as the free count 5, the purchase
        // limit 20 and the price 30 of type 0; 157 and 159 as the free count 3 and the price 50
        // that hold for the final; 161 as the silver needed to change opponents.
        constexpr std::pair<int, int> kConsts[] = {{150, 5},  {151, 20}, {152, 30}, {157, 3},
                                                   {158, 10}, {159, 50}, {161, 100}};
        for (const auto& entry : kConsts) SetConst(entry.first, entry.second);
        // The ports stand for the message box, the item window and the purse, and are set before
        // Initialize.
        service.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        service.ports.showItems = [this](const std::vector<std::uint64_t>& words) {
            shownItems.push_back(words);
        };
        // Reads the member at each call, so a test can change the silver after SetUp.
        service.ports.silver = [this] { return silver; };
        service.Initialize();
        // Keeps the size, the type and the staggering flag of each announcement, in the order in
        // which they arrive.
        service.ListChange.AddListener([this](PlayerList players, int type, bool action) {
            lists.push_back({players.size(), type, action});
        });
    }
    void TearDown() override { service.Cleanup(); }

    void SetConst(int id, int value) {
        PB::ConstVarsConfig row;
        row.id(id);
        row.value = {value};
        service.constTable->Add(id, std::move(row));
    }
    // Sends one info reply with the given rank word and status, a fixed count of 4 and cool-down
    // of 30, and as many opponents as asked, with ids from 100 upwards.
    void Info(std::uint32_t myRank, std::uint32_t status, std::size_t opponents = 2) {
        PB::S_Contest_Info_0x410 info;
        info.myRank = myRank;
        info.status = status;
        info.count = 4;
        info.battleCD = 30;
        for (std::size_t i = 0; i < opponents; ++i)
            info.players.push_back(Record(100 + static_cast<std::uint32_t>(i), "rival"));
        service.contestInfo(info);
    }
    void Exit(Battle::BattleVO& battle) { service.battleExitSignal->Dispatch(battle); }

    struct ListEvent {
        std::size_t size;
        int type;
        bool action;
    };

    ContestService service;
    std::vector<int> sysmsgs;
    std::vector<std::vector<std::uint64_t>> shownItems;
    std::vector<ListEvent> lists;
    std::int64_t silver = 0;
};

TEST_F(ContestServiceTest, TheInfoWordsGiveRankTeamAndCountsAndAnnounceTheOpponents) {
    // The low 16 bits of the word hold the rank and the bits above them the team, so 0x00020005 is
    // rank 5 in team 2.
    Info(0x00020005, 1, 3);
    ContestModel& m = service.model();
    EXPECT_EQ(m.myRank, 5);
    EXPECT_EQ(m.myTeam, 2);
    EXPECT_EQ(m.myScore, 0) << "an info without a score clears it";
    EXPECT_EQ(m.count, 4);
    EXPECT_EQ(m.battleCD, 30);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size, 3u);
    EXPECT_EQ(lists[0].type, 0);
    EXPECT_FALSE(lists[0].action);
    // Holds back the announcement but not the data: playerInfos goes from three entries to two
    // while no second list event is recorded.
    service.inBattle = true;
    Info(0x00020005, 1);
    EXPECT_EQ(lists.size(), 1u) << "during an arena battle the opponents are kept, not announced";
    EXPECT_EQ(service.playerInfos().size(), 2u);
}

TEST_F(ContestServiceTest, TheStateSelectsTheTypeAndOtherValuesKeepIt) {
    std::vector<int> announced;
    service.model().StateChange.AddListener([&announced](int type) { announced.push_back(type); });
    EXPECT_EQ(service.model().type(), ContestModel::kNoType);
    EXPECT_EQ(service.model().freeBattleNum(), 3) << "before any state the final's values hold";
    EXPECT_EQ(service.model().BuyGold(), 50);
    struct Case {
        int state, type;
    };
    // The order matters, as some states leave the type alone. 0 follows 2 and keeps type 1, while
    // 3 follows 1 and so has to bring in type 1 itself. Moving a row can turn a real check into
    // one that passes by luck.
    for (const Case c :
         {Case{1, 0}, Case{5, 0}, Case{2, 1}, Case{0, 1}, Case{1, 0}, Case{3, 1}, Case{4, 1}}) {
        service.model().state(c.state);
        EXPECT_EQ(service.model().type(), c.type) << "state " << c.state;
    }
    // Repeated values are expected, so a listener cannot take an event as proof that the type has
    // changed.
    EXPECT_EQ(announced, (std::vector<int>{0, 0, 1, 1, 0, 1, 1})) << "every state is announced";
    service.model().state(1);
    EXPECT_EQ(service.model().freeBattleNum(), 5);
    EXPECT_EQ(service.model().battleLimit(), 20);
    EXPECT_EQ(service.model().BuyGold(), 30);
}

TEST_F(ContestServiceTest, TheDailyWordAndTheBoughtCountPackTheirCountsInOppositeOrders) {
    service.model().count = 9;
    service.HandlePassday({1, 2, 3});
    EXPECT_EQ(service.model().count, 9) << "three words carry no arena counts";
    // The arena counts are in the fourth word. Its low half is the bought count and its high half
    // the challenges left, so 0x00040002 gives buyCount 2 and count 4.
    service.HandlePassday({0, 0, 0, 0x00040002});
    EXPECT_EQ(service.model().buyCount, 2);
    EXPECT_EQ(service.model().count, 4);
    PB::S_Contest_BuyCount_0x412 bought;
    bought.result = 0;
    // The same number with the halves swapped in meaning: the low half is now the challenges left,
    // 2, and the high half the bought count, 4.
    bought.newCount(0x00040002);
    service.OnBuyCountReply(bought);
    EXPECT_EQ(service.model().count, 2);
    EXPECT_EQ(service.model().buyCount, 4);
}

TEST_F(ContestServiceTest, BuyingIsRefusedAtTheFreeCountAndAtTheLimit) {
    service.model().state(1);
    // State 1 allows 5 free challenges and 20 purchases. A count of 5 is already full and gives
    // 461; a count of 1 with 20 bought is at the limit and gives 459.
    service.model().count = 5;
    service.RequestBuyCount(nullptr);
    service.model().count = 1;
    service.model().buyCount = 20;
    service.RequestBuyCount(nullptr);
    EXPECT_EQ(sysmsgs, (std::vector<int>{461, 459}));
    int done = 0;
    PB::S_Contest_BuyCount_0x412 refused;
    refused.result = 1;
    // Below the limit again, so the request passes the service's own checks and it is the reply's
    // result 1 that refuses.
    service.model().buyCount = 0;
    service.RequestBuyCount([&done] { ++done; });
    service.OnBuyCountReply(refused);
    EXPECT_EQ(sysmsgs.back(), 350);
    EXPECT_EQ(done, 1) << "the completion runs on a refusal too";
    // A refusal must not take over the reply's count word, which was never set here.
    EXPECT_EQ(service.model().count, 1);
}

TEST_F(ContestServiceTest, ChallengeResultsShowTheirMessagesAndCopyTheCoolDown) {
    struct Case {
        std::uint32_t result;
        int sysmsg;
    };
    // 0 in the second column means that no message is expected.
    for (const Case c : {Case{2, 454}, {3, 451}, {4, 450}, {5, 452}, {7, 455}, {0, 0}, {1, 0}, {6, 0}}) {
        sysmsgs.clear();
        int done = 0;
        // Asked anew for each result, since a reply runs the completion of the request before it.
        service.RequestChallenges(7, [&done] { ++done; });
        PB::S_Contest_Challenge_0x411 reply;
        reply.result = c.result;
        service.OnChallengeReply(reply);
        EXPECT_EQ(sysmsgs, c.sysmsg ? std::vector<int>{c.sysmsg} : std::vector<int>{})
            << "result " << c.result;
        EXPECT_EQ(done, 1);
    }
    // The reply below refuses the challenge, yet its cool-down of 120 must still replace this 5.
    service.model().battleCD = 5;
    PB::S_Contest_Challenge_0x411 reply;
    reply.result = 2;
    reply.battleCD(120);
    service.OnChallengeReply(reply);
    EXPECT_EQ(service.model().battleCD, 120);
}

TEST_F(ContestServiceTest, ChangingOpponentsNeedsTheSilverAndAnOkReply) {
    // One short of the 100 that constant 161 asks for, which gives message 11.
    silver = 99;
    service.RequestChangeOpponent();
    EXPECT_EQ(sysmsgs, (std::vector<int>{11}));
    PB::S_Contest_ChangeOpponent_0x416 reply;
    // Any result but 0 has to leave the opponents alone, even though this reply carries a player;
    // the same reply with result 0 is then taken over.
    reply.result = 1;
    reply.players.push_back(Record(9, "new"));
    service.contestChangeOpponent(reply);
    EXPECT_TRUE(service.playerInfos().empty());
    reply.result = 0;
    service.contestChangeOpponent(reply);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].action) << "new opponents fill their slots one after another";
}

TEST_F(ContestServiceTest, ABattleReportedByItsRecordAndByTheExitSignalIsCountedOnce) {
    service.model().count = 3;
    service.inBattle = true;
    Battle::BattleVO battle;
    battle.battleType = ContestService::kContestPvP2;
    // One battle reaches the service by two ways, its own quit callback and the exit signal. The
    // second report must change nothing: count goes from 3 to 2, not to 1, and one list event is
    // recorded, not two.
    battle.OnBattleQuit = [this](Battle::BattleVO& b) { service.battleEnd(b); };
    battle.OnBattleQuit(battle);
    Exit(battle);
    EXPECT_EQ(service.model().count, 2);
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_FALSE(service.inBattle);
    EXPECT_TRUE(shownItems.empty()) << "the second kind never opens the item window";
}

TEST_F(ContestServiceTest, TheServedBattleEndsWithItsItemsAndALossNeverGoesBelowZero) {
    // The served request is what puts the service into an arena battle.
    PB::S_Battle_Request_0x210 request;
    request.result = 1;
    request.battleSys = ContestService::kContestPvP;
    service.onBattleRequest(request);
    EXPECT_TRUE(service.inBattle);
    Battle::BattleVO won;
    won.battleType = ContestService::kContestPvP;
    won.resultVO.isWin = true;
    // The item port gets these words unchanged.
    won.resultVO.loots = {501 | (2ull << 16)};
    // Starts at zero so that an exit that takes off a challenge without a lower bound would show
    // up as -1.
    service.model().count = 0;
    Exit(won);
    ASSERT_EQ(shownItems.size(), 1u);
    EXPECT_EQ(shownItems[0], won.resultVO.loots);

    // An exit ends the arena battle, so each case has to begin a new one.
    service.onBattleRequest(request);
    Battle::BattleVO lost;
    lost.battleType = ContestService::kContestPvP;
    Exit(lost);
    EXPECT_EQ(service.model().count, 0);
    EXPECT_EQ(shownItems.size(), 1u) << "nothing to show without item words";

    Battle::BattleVO other;
    other.battleType = 3;
    service.onBattleRequest(request);
    Exit(other);
    EXPECT_TRUE(service.inBattle) << "another feature's battle is not the arena's";
}

TEST_F(ContestServiceTest, TheHistoryIsPaddedToThreeChampions) {
    struct Case {
        std::vector<std::uint64_t> ranks;
        std::vector<std::uint64_t> padded;
    };
    // Padding goes on from the last rank: 4 and 7 are followed by 8, an empty history starts at 1,
    // and four champions stay four, as the padding never cuts.
    for (const Case& c : {Case{{}, {1, 2, 3}}, Case{{4, 7}, {4, 7, 8}}, Case{{1, 2, 3, 4}, {1, 2, 3, 4}}}) {
        PB::S_Contest_History_0x418 reply;
        // The rank sits from bit 20 of the info word upwards and comes back as params1.
        for (const std::uint64_t rank : c.ranks) reply.players.push_back(Record(1, "king", rank << 20));
        std::vector<std::uint64_t> got;
        service.RequestHistory({});
        service.OnHistoryReply(reply);
        for (const auto& player : service.history()) got.push_back(player->params1);
        EXPECT_EQ(got, c.padded);
        // A padded champion carries faction 30; a real one keeps the 0 that Record leaves, so with
        // three or more records the last entry has 0.
        EXPECT_EQ(service.history().back()->faction, c.ranks.size() >= 3 ? 0u : 30u);
    }
}

TEST_F(ContestServiceTest, ReportsArriveNewestFirstAndOnlyADefenceRaisesTheRedPoint) {
    int redPoints = 0;
    service.NewReplayChange.AddListener([&redPoints] { ++redPoints; });
    PB::S_Contest_Reports_0x414 reports;
    for (std::uint32_t id : {1u, 2u, 3u}) {
        // Bit 21 of the info word marks a defence. Replay 2 has it and goes to list 1; replays 1
        // and 3 are attacks and go to list 0.
        PB::CommonPlayerInfo record = Record(id, "r", id == 2 ? 1ull << 21 : 0);
        record.params2(id);
        reports.replays.push_back(std::move(record));
    }
    service.contestReports(reports);
    // A reference into the model, so the reports that arrive later are seen through it. It hides
    // the fixture's lists within this test.
    const auto& lists = service.model().ContestReportVOs;
    ASSERT_EQ(lists[0].size(), 2u);
    // The reply gave 1 before 3, and the model holds them the other way round.
    EXPECT_EQ(lists[0][0]->replayId, 3u);
    EXPECT_EQ(lists[1][0]->replayId, 2u);

    PB::S_Contest_NewReport_0x413 attack;
    attack.replay = std::make_unique<PB::CommonPlayerInfo>(Record(4, "a"));
    attack.replay->params2(4);
    service.contestNewReport(attack);
    EXPECT_FALSE(service.model().hasNewReport);
    EXPECT_EQ(lists[0][0]->replayId, 4u);
    // The same report is sent again with just the defence bit added, so the red point can come
    // from nothing else.
    attack.replay->info = 1ull << 21;
    service.contestNewReport(attack);
    EXPECT_TRUE(service.model().hasNewReport);
    EXPECT_EQ(redPoints, 1);
}

TEST_F(ContestServiceTest, ARankReplyOfTheStoredVersionDeliversTheStoredListByTeam) {
    PB::S_Contest_Rank_0x415 reply;
    reply.ver = 7;
    // The team takes the two low bits and the shift binds before the or, so team 1 gives 160 | 1 =
    // 161. A reader that does not mask off the score would match no team.
    for (std::uint64_t team : {0u, 1u, 1u, 2u}) reply.players.push_back(Record(1, "p", 0, team | 40u << 2));
    std::size_t delivered = 0;
    service.RequestRank([&delivered](const PlayerList& players) { delivered = players.size(); }, 1);
    service.OnRankReply(reply);
    EXPECT_EQ(delivered, 2u);
    // Carries the stored version and no players, so the one player delivered for team 2 can come
    // just from the list kept since the first reply.
    PB::S_Contest_Rank_0x415 same;
    same.ver = 7;
    service.RequestRank([&delivered](const PlayerList& players) { delivered = players.size(); }, 2);
    service.OnRankReply(same);
    EXPECT_EQ(delivered, 1u) << "the stored list answers an unchanged version";
    EXPECT_EQ(service.model().lastRankVersion, 7u);
}

TEST_F(ContestServiceTest, OpponentsComeWithTheirHeroesTheRankingAndTheHistoryWithout) {
    // The three replies get equal records with heroes, so any difference below comes from the way
    // each handler builds its players.
    const auto withHeroes = [] {
        PB::CommonPlayerInfo record = Record(1, "p");
        record.heroes = {1u | 1u << 8};
        return record;
    };
    PB::S_Contest_Info_0x410 info;
    info.players.push_back(withHeroes());
    service.contestInfo(info);
    PB::S_Contest_Rank_0x415 rank;
    rank.ver = 1;
    rank.players.push_back(withHeroes());
    service.RequestRank({}, 0);
    service.OnRankReply(rank);
    PB::S_Contest_History_0x418 history;
    history.players.push_back(withHeroes());
    service.RequestHistory({});
    service.OnHistoryReply(history);

    ASSERT_EQ(service.playerInfos().size(), 1u);
    EXPECT_TRUE(service.playerInfos()[0]->heroes.has_value());
    ASSERT_EQ(service.ContestRankVOs().size(), 1u);
    EXPECT_FALSE(service.ContestRankVOs()[0]->heroes.has_value());
    ASSERT_FALSE(service.history().empty());
    EXPECT_FALSE(service.history()[0]->heroes.has_value());
}

TEST_F(ContestServiceTest, CleanupDropsTheModelAndItsValues) {
    service.model().myRank = 9;
    service.inBattle = true;
    service.Cleanup();
    EXPECT_FALSE(service.inBattle);
    EXPECT_EQ(service.model().myRank, 0);
    // Starts the service again so that the Cleanup in TearDown finds a running one.
    service.Initialize();
}

TEST(ContestRewardBands, TheFirstMatchingBandInTableOrderGivesTheReward) {
    ContestRankTable table;
    const auto add = [&table](std::vector<int> ranks, int type) {
        ContestRankConfig row;
        row.ranks = ranks;
        row.type(type);
        // The id joins the type and the first rank, 20004 for the band 4 to 10 of type 2, which
        // keeps the two rank 1 bands of types 2 and 3 apart.
        table.Add(ranks[0] + type * 10000, std::move(row));
    };
    add({1}, 2);
    add({2, 3}, 2);
    add({4, 10}, 2);
    // A second bound of 0 leaves the band open, so rank 500 falls into it.
    add({11, 0}, 2);
    add({1}, 3);
    struct Case {
        int rank;
        int first;
    };
    for (const Case c : {Case{1, 1}, {3, 2}, {10, 4}, {500, 11}}) {
        // Team 0 finds the bands of type 2 and team 1 those of type 3: the type is the team plus
        // 2.
        const ContestRankConfig* band = FindRewardBand(table, 0, c.rank);
        ASSERT_NE(band, nullptr) << c.rank;
        EXPECT_EQ(band->ranks[0], c.first) << "rank " << c.rank;
    }
    EXPECT_EQ(FindRewardBand(table, 1, 2), nullptr) << "team 1 has a band for rank 1 only";
    // The open band is added first although its id 20011 is the higher one, so the order of adding
    // decides. Rank 1 lies below 11 and still matches, because an open band does not test its
    // lower bound; in a table it therefore has to come after the narrower bands.
    ContestRankTable openFirst;
    ContestRankConfig open;
    open.ranks = {11, 0};
    open.type(2);
    openFirst.Add(20011, std::move(open));
    ContestRankConfig single;
    single.ranks = {1};
    single.type(2);
    openFirst.Add(20001, std::move(single));
    EXPECT_EQ(FindRewardBand(openFirst, 0, 1)->ranks[0], 11) << "an open band listed first takes every rank";
}

} // namespace
} // namespace Vek::Module::NationWar
