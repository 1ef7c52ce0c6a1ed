// The tournament service: the packed words of the stage messages, the count-downs, the
// status and back-to-entry rules, the hall of kings, the support limit, the stage-2 rank
// changes and the two resets of the model.

#include "core/TimeManager.h"
#include "core/TimeSignal.h"
#include "net/MainProcessor.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_GlobalPVP_BuyCount_0x708.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_GlobalPVP_BuyCount_0x708.h"
#include "proto/S_GlobalPVP_History_0x706.h"
#include "proto/S_GlobalPVP_NewReport_0x704.h"
#include "proto/S_GlobalPVP_Quit_0x701.h"
#include "proto/S_GlobalPVP_Reports_0x705.h"
#include "proto/S_GlobalPVP_Stage1Info_0x710.h"
#include "proto/S_GlobalPVP_Stage2Group_0x721.h"
#include "proto/S_GlobalPVP_Stage2Info_0x720.h"
#include "proto/S_GlobalPVP_Stage2RankChange_0x722.h"
#include "proto/S_GlobalPVP_Stage3Result_0x733.h"
#include "proto/S_GlobalPVP_Status_0x700.h"
#include "proto/S_GlobalPVP_SupportList_0x702.h"
#include "proto/S_GlobalPVP_SupportRank_0x707.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/model/GlobalPVPWords.h"
#include "tests/net/NetTestKit.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;
using Model = GlobalPVPModel;

// SetUp writes this id into the account, so a player 77 placed in a list is the own player whose
// place the service has to find.
constexpr std::uint32_t kOwn = 77;

// Only the id and a name made from it are set, so id 5 gives "p5"; a test that needs more fields
// fills them in afterwards.
PB::CommonPlayerInfo Player(std::uint32_t id) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("p" + std::to_string(id));
    return info;
}

// Keeps the order of the list, so one comparison checks both which players are there and where
// they stand.
std::vector<std::uint32_t> Ids(const std::vector<PlayerPtr>& players) {
    std::vector<std::uint32_t> ids;
    for (const PlayerPtr& player : players) ids.push_back(player->playerId);
    return ids;
}

// Counts one signal's raises while it lives.
template <class... Args>
struct Raised {
    // Held by reference, so the signal has to outlive this object, whose destructor still calls
    // it.
    Engine::Signal<Args...>& signal;
    int count = 0;
    Engine::ListenerId id;
    // The listener captures this, so the object must stay where it was built: a copy would leave
    // the count in the original and remove the same listener a second time. Members are
    // initialised in declaration order, so count is already 0 when the listener is added.
    explicit Raised(Engine::Signal<Args...>& s)
        : signal(s), id(s.AddListener([this](Args...) { ++count; })) {}
    ~Raised() { signal.RemoveListener(id); }
};

// A service on recorded requests with its home-city, window and constant ports recorded.
class GlobalPVPServiceTest : public ::testing::Test {
protected:
    // The managers, the account and every port are in place before Initialize runs, so whatever
    // the service reads or hooks up from then on is the fixture's own.
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        user->Account.level = 30;
        service.packetManager = &packets;
        service.timeManager = &time;
        service.userData = user;
        GlobalPVPPorts& ports = service.ports;
        // operator[] inserts an empty vector for an unknown id, so a constant missing from the map
        // reaches the service as a list without values instead of failing.
        ports.constant = [this](int id) { return constants[id]; };
        ports.menuOpen = [this](int) { return entryUnlocked; };
        // A menu that no test has written reads as false, that is, not shown.
        ports.menuVisible = [this](int menu) { return visible[menu]; };
        ports.menuModuleExists = [this](int) { return entryModule; };
        ports.removeMenuModule = [this](int menu) { removed.push_back(menu); };
        ports.openMenuCache = [this](int menu, std::vector<std::any> parameters) {
            opened.push_back(menu);
            openedWith = std::move(parameters);
        };
        // The structure, menu and priority must be the same at every call, so they are checked
        // here and only the asset name is kept for the tests.
        ports.setBubble = [this](int structure, int menu, const std::string& asset, int priority) {
            EXPECT_EQ(structure, 9);
            EXPECT_EQ(menu, 230);
            EXPECT_EQ(priority, 0);
            bubble = asset;
        };
        ports.hideStructureMenu = [this](int, bool hide) { hidden = hide; };
        ports.cityRedPoint = [this](int, bool shown) { redPoint = shown; };
        service.Initialize();
    }
    // The service listens to signals that are shared by the whole process, so it has to be taken
    // off them before the next test builds another one. Some tests clean up themselves, so this
    // can be the second call.
    void TearDown() override { service.Cleanup(); }

    template <class M>
    void Deliver(const M& message) {
        // Clone hands over an owned message of the base type; release and the cast pass that
        // ownership to a shared pointer of the real type. Because a copy is delivered, a test can
        // change its message and send it again.
        std::shared_ptr<M> copy(static_cast<M*>(PB::Clone(message).release()));
        packets.Handle(Core::SocketId::Main, Core::NetObject{std::move(copy), nullptr});
    }
    // Counts the requests on the main socket that are not yet settled, those written but still
    // unanswered included.
    std::size_t Pending() { return packets.Processor(Core::SocketId::Main).Pending(); }

    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    Core::TimeManager time;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    // Declared after the managers and the account, so it is destroyed before them. The model
    // reference below binds to a member of the service and therefore has to follow it.
    GlobalPVPService service;
    Model& model = service.model;
    // 538 is the unlock level, 25. The others are support limits: 521 allows 3 in the first round
    // of stage 2, 522 allows 5 in its second round, and 523 allows 2 in stage 3.
    std::map<int, std::vector<int>> constants{{538, {25}}, {521, {3}}, {522, {5}}, {523, {2}}};
    bool entryUnlocked = true, entryModule = true;
    std::map<int, bool> visible;
    std::vector<int> removed, opened;
    std::vector<std::any> openedWith;
    // The start value differs from the empty name that clears a bubble, so a port that was never
    // called can be told from one that was called with "". The optionals below do the same for the
    // two flags.
    std::string bubble = "unset";
    std::optional<bool> hidden, redPoint;
};

// One packed word carries two numbers, and the service has to put each half into its own field.
// Unequal halves are used throughout, so swapped halves would show.
TEST_F(GlobalPVPServiceTest, StageWordsSplitIntoCountAndTotal) {
    PB::S_GlobalPVP_Stage1Info_0x710 stage1;
    // The first half is the score reached and the second the score needed to move up: 50 of 100.
    stage1.score(GlobalPVPCountWord::Pack(50, 100));
    stage1.challenge(GlobalPVPCountWord::Pack(3, 10));
    stage1.group(2);
    Raised info(GlobalPVPSignal::stage1InfoChangeSignal);
    Deliver(stage1);
    EXPECT_EQ(info.count, 1);
    EXPECT_EQ(model.stage1_score, 50u);
    EXPECT_EQ(model.stage1_UpLevelscore, 100u);
    EXPECT_EQ(model.stage1_leftChallengeCount, 3u);
    EXPECT_EQ(model.stage1_challengeTotalCount, 10u);
    EXPECT_EQ(model.stage1_group, 2u);

    PB::S_GlobalPVP_Stage2Info_0x720 stage2;
    stage2.challenge(GlobalPVPCountWord::Pack(4, 6));
    // The stage field of this message ends up as the round within stage 2, not as the tournament's
    // current stage.
    stage2.stage(2);
    Deliver(stage2);
    EXPECT_EQ(model.stage2_leftChallengeCount, 4u);
    EXPECT_EQ(model.stage2_totalChallengeCount, 6u);
    EXPECT_EQ(model.stage2_round, 2u);
}

// The reply does not name a stage, so the service goes by model.currentStage: stage 1 and stage 2
// each have their own counts and signal, and stage 3 takes nothing from the reply.
TEST_F(GlobalPVPServiceTest, APurchaseReplyWritesTheRunningStagesCountsOnlyWhenAccepted) {
    struct Case {
        std::uint32_t stage, result;
        std::uint32_t stage1Left, stage1Bought, stage2Left, stage2Bought;
        int stage1Signals, stage2Signals;
    } const cases[] = {
        {1, 0, 7, 2, 0, 0, 1, 0},
        {2, 0, 0, 0, 7, 2, 0, 1},
        {3, 0, 0, 0, 0, 0, 0, 0},
        {1, 5, 0, 0, 0, 0, 0, 0}, // refused: nothing changes, nothing is raised
    };
    for (const Case& c : cases) {
        // Clears the counts of the case before; otherwise the 7 and 2 written for stage 1 would
        // still be there when the stage 2 case expects zeros.
        model.Init();
        model.currentStage = c.stage;
        // Created anew for each case, so both counts start at 0 and the listeners are gone before
        // the next one.
        Raised one(GlobalPVPSignal::stage1BuyCountChangeSignal);
        Raised two(GlobalPVPSignal::stage2BuyCountChangeSignal);
        PB::S_GlobalPVP_BuyCount_0x708 reply;
        reply.result = c.result;
        // 7 challenges left of 12; the cases look for the 7 in the left count of the running
        // stage.
        reply.challenge(GlobalPVPCountWord::Pack(7, 12));
        reply.buycount(2);
        Deliver(reply);
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " result " + std::to_string(c.result));
        EXPECT_EQ(model.stage1_leftChallengeCount, c.stage1Left);
        EXPECT_EQ(model.stage1_buyCount, c.stage1Bought);
        EXPECT_EQ(model.stage2_leftChallengeCount, c.stage2Left);
        EXPECT_EQ(model.stage2_buyCount, c.stage2Bought);
        EXPECT_EQ(one.count, c.stage1Signals);
        EXPECT_EQ(two.count, c.stage2Signals);
    }
}

// A refusal comes back under the same opcode as an acceptance, so it has to settle the waiting
// request just as well, although it changes no counts.
TEST_F(GlobalPVPServiceTest, ARefusedPurchaseAnsweredByItsOwnReplyReleasesTheRequest) {
    service.SendGlobalPVPBuyCount(1);
    // Sending only queues the request; Update is what writes it to the recording sender.
    packets.Update();
    ASSERT_EQ(sender.frames.size(), 1u);
    EXPECT_EQ(sender.frames[0].opcode, 0x708);
    // Confirms the write with the frame's own id, opcode and generation. That alone does not
    // finish the request: it stays pending until its reply is handled.
    packets.OnSendOK(sender.frames[0].id, sender.frames[0].opcode, sender.frames[0].generation);
    EXPECT_EQ(Pending(), 1u);
    PB::S_GlobalPVP_BuyCount_0x708 refusal;
    refusal.result = 1;
    Deliver(refusal);
    packets.Update();
    EXPECT_EQ(Pending(), 0u) << "no request left to time out";
}

// A counter has one listener on OnCounter however often its message arrives. Two listeners would
// take the elapsed seconds off twice.
TEST_F(GlobalPVPServiceTest, CountersAreRegisteredOnceAndStopAtZero) {
    PB::S_GlobalPVP_Status_0x700 status;
    status.opentime(5);
    Deliver(status);
    Deliver(status);
    EXPECT_EQ(time.OnCounter.ListenerCount(), 1u);
    // Each dispatch carries the seconds that have passed: 5 - 2 leaves 3.
    time.OnCounter.Dispatch(2);
    EXPECT_EQ(model.leftOpenTime, 3u);
    // More time has passed than is left. The value has to stop at 0, since 3 - 9 on an unsigned
    // number would wrap to a huge one, and reaching 0 takes the listener off in the same tick.
    time.OnCounter.Dispatch(9);
    EXPECT_EQ(model.leftOpenTime, 0u);
    EXPECT_FALSE(service.CounterRegistered(GlobalPVPService::OpenTime));
    EXPECT_EQ(time.OnCounter.ListenerCount(), 0u);

    // A value of 0 still registers; the counter leaves on its next tick.
    PB::S_GlobalPVP_Stage2Info_0x720 stage2;
    stage2.battleCD(0);
    // The second counter of the message is still running when the first one leaves: after one
    // second it stands at 3, so the removal of one listener during a dispatch does not cost the
    // other its tick.
    stage2.leftTime(4);
    Deliver(stage2);
    EXPECT_EQ(time.OnCounter.ListenerCount(), 2u);
    time.OnCounter.Dispatch(1);
    EXPECT_FALSE(service.CounterRegistered(GlobalPVPService::Stage2BattleCD));
    EXPECT_EQ(model.stage2_leftTime, 3u);
    service.Cleanup();
    EXPECT_EQ(time.OnCounter.ListenerCount(), 0u) << "clean-up takes every counter off";
}

// This cool-down hangs on OnSecond, which carries no amount, so each dispatch takes off exactly
// one.
TEST_F(GlobalPVPServiceTest, TheStage1CoolDownTicksEachSecondAndLeavesAtZero) {
    int refreshed = 0;
    // The view's refresh hook; it runs on each of the two ticks that bring the cool-down from 2 to
    // 0.
    model.stage1_UpBattleCDAction = [&refreshed] { ++refreshed; };
    PB::S_GlobalPVP_Stage1Info_0x710 info;
    info.battleCD(2);
    Deliver(info);
    // A repeated message must not add a second hook, or the cool-down would run at double speed.
    Deliver(info);
    EXPECT_EQ(time.OnSecond.ListenerCount(), 1u);
    time.OnSecond.Dispatch();
    time.OnSecond.Dispatch();
    EXPECT_EQ(model.stage1_battleCD, 0u);
    EXPECT_EQ(refreshed, 2);
    // The listener count is read after a further tick with the value already at 0.
    time.OnSecond.Dispatch();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 0u);
    info.battleCD(0);
    Deliver(info);
    EXPECT_FALSE(service.Stage1CDRegistered()) << "no hook for a cool-down of 0";
}

// A new term wins over taking part, and a locked entry shows no bubble whatever the other flags
// say. Hiding depends on the level alone: 24 is below the unlock level of 25 and hides the menu,
// while 25 itself does not.
TEST_F(GlobalPVPServiceTest, StatusMarksTheHomeCityAndHidesItBelowTheUnlockLevel) {
    struct Case {
        bool unlocked, newTerm, participate;
        int level;
        std::string bubble;
        bool hidden;
    } const cases[] = {
        {true, true, true, 30, "T_ImperialCity_BubbleIcon16", false},
        {true, false, true, 30, "T_ImperialCity_BubbleIcon17", false},
        {true, false, false, 24, "", true},
        {false, true, true, 25, "", false},
    };
    for (const Case& c : cases) {
        entryUnlocked = c.unlocked;
        user->Account.level = c.level;
        PB::S_GlobalPVP_Status_0x700 status;
        status.stage(1);
        status.newTerm(c.newTerm);
        status.perticipate(c.participate);
        Raised changed(GlobalPVPSignal::globalPVPStageChangeSignal);
        Deliver(status);
        EXPECT_EQ(bubble, c.bubble);
        // The red point goes with the bubble: shown when an asset name is set, off when the name
        // is empty.
        EXPECT_EQ(redPoint, !c.bubble.empty());
        EXPECT_EQ(hidden, c.hidden);
        // Raised once for each status, also in the later cases, where the stage was 1 before and
        // stays 1.
        EXPECT_EQ(changed.count, 1);
        EXPECT_EQ(model.currentStage, 1u);
    }
    // The lord-level change runs the unlock rule on its own.
    user->Account.level = 10;
    service.accountUserLevelChangeSignal->Dispatch(25, 10);
    EXPECT_EQ(hidden, true);
}

TEST_F(GlobalPVPServiceTest, AConstantWithoutValuesReadsAsZero) {
    // Two ways to be without values: the id is missing, or it is there with an empty list. The
    // port returns an empty vector for both.
    constants.erase(538);
    constants[521] = {};
    user->Account.level = 1;
    Deliver(PB::S_GlobalPVP_Status_0x700{});
    EXPECT_EQ(hidden, false) << "an unlock level of 0 hides nothing";
    // No player is supported yet, so 0 supports already meet the limit of 0.
    model.currentStage = Model::STAGE2;
    EXPECT_TRUE(service.IsSupportFull()) << "a limit of 0 is reached at once";
}

// Going back means three things together: a quit request, the removal of the menu's module and the
// opening of the entry window. It is done only if the module exists and the entry window is not
// already shown.
TEST_F(GlobalPVPServiceTest, BackToEntryReturnsFromAStageWindowOnly) {
    struct Case {
        const char* what;
        bool entryShown, module;
        std::size_t quits;
    } const cases[] = {
        {"stage window shown", false, true, 1},
        {"entry window shown", true, true, 0},
        {"module gone", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        visible[230] = c.entryShown;
        entryModule = c.module;
        removed.clear();
        opened.clear();
        // The sender keeps the frames of all cases, so only the growth since this point belongs to
        // the current one.
        const std::size_t before = sender.frames.size();
        PB::S_GlobalPVP_Status_0x700 status;
        status.change(true);
        Deliver(status);
        packets.Update();
        EXPECT_EQ(sender.frames.size() - before, c.quits);
        if (c.quits) {
            EXPECT_EQ(sender.frames.back().opcode, 0x701);
        }
        EXPECT_EQ(removed, c.quits ? std::vector<int>{230} : std::vector<int>{});
        EXPECT_EQ(opened, c.quits ? std::vector<int>{230} : std::vector<int>{});
        // Acknowledges and answers the quit request so that it is no longer pending. Left open, it
        // would hold back the requests that come after it.
        for (; sender.frames.size() > before && Pending() > 0;) {
            const auto& f = sender.frames.back();
            packets.OnSendOK(f.id, f.opcode, f.generation);
            Deliver(PB::S_GlobalPVP_Quit_0x701{});
        }
    }
    // A pause (not a resume) and a recover follow the same rule, while the service is set up.
    visible[230] = false;
    entryModule = true;
    opened.clear();
    time.gamePauseSignal.Dispatch(false);
    EXPECT_TRUE(opened.empty());
    time.gamePauseSignal.Dispatch(true);
    Core::TimeSignal::gameRecoverSignal.Dispatch();
    EXPECT_EQ(opened.size(), 2u);
    // The recover signal is static and outlives the service, so clean-up has to unhook from it.
    service.Cleanup();
    time.gamePauseSignal.Dispatch(true);
    Core::TimeSignal::gameRecoverSignal.Dispatch();
    EXPECT_EQ(opened.size(), 2u) << "a cleaned-up service follows neither signal";
}

// Nine players make terms of 4, 4 and 1. The last, incomplete term is still listed, with the
// zero-based index 2, but the term and the highest term count whole ones only: 9 / 4 = 2.
TEST_F(GlobalPVPServiceTest, TheHallOfKingsPacksFourPlayersATermAndCountsWholeTerms) {
    PB::S_GlobalPVP_History_0x706 history;
    for (std::uint32_t id = 1; id <= 9; ++id) history.list.push_back(Player(id));
    Deliver(history);
    ASSERT_EQ(model.stage1_kingList.size(), 3u);
    EXPECT_EQ(model.stage1_kingList[0].kinglist.size(), 4u);
    EXPECT_EQ(model.stage1_kingList[1].kinglist.size(), 4u);
    EXPECT_EQ(Ids(model.stage1_kingList[2].kinglist), std::vector<std::uint32_t>{9});
    EXPECT_EQ(model.stage1_kingList[2].index, 2);
    EXPECT_EQ(model.stage1_term, 2u);
    EXPECT_EQ(model.stage1_maxTerm, 2u);
    EXPECT_EQ(opened, std::vector<int>{235});
}

// Stage 1, stage 4 and round 2 of stage 3 count as full with no support given at all. Elsewhere
// the limit itself is already full: in round 1 of stage 2, 2 supports leave room and 3 do not.
TEST_F(GlobalPVPServiceTest, SupportIsFullByStageRoundAndConstant) {
    struct Case {
        std::uint32_t stage, stage2Round, stage3Round;
        std::size_t supported;
        bool full;
    } const cases[] = {
        {1, 1, 0, 0, true},  {2, 1, 0, 2, false}, {2, 1, 0, 3, true}, {2, 2, 0, 4, false}, {2, 2, 0, 5, true},
        {3, 1, 0, 1, false}, {3, 1, 0, 2, true},  {3, 1, 2, 0, true}, {4, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        model.currentStage = c.stage;
        model.stage2_round = c.stage2Round;
        model.stage3_round = c.stage3Round;
        // The same id is repeated, since the rule goes by the number of entries and not by who
        // they are.
        model.supportPlayerIds.assign(c.supported, 1);
        EXPECT_EQ(service.IsSupportFull(), c.full) << "stage " << c.stage << " rounds " << c.stage2Round
                                                   << "/" << c.stage3Round << " with " << c.supported;
    }
}

// Places are zero-based. From 10, 11, 77, 13, 14, 15 the first case swaps places 2 and 5, which
// moves the own player 77 to place 5; the last case swaps them back. Place 6 is just past the end
// of the six players.
TEST_F(GlobalPVPServiceTest, RankChangesSwapTwoPlacesAndAlwaysRecomputeTheOwnPlace) {
    struct Case {
        std::uint32_t group, player1, player2;
        std::vector<std::uint32_t> order;
        std::int32_t ownIndex;
        int raised;
    } const cases[] = {
        {1, 2, 5, {10, 11, 15, 13, 14, 77}, 5, 1},
        {1, 2, 6, {10, 11, 15, 13, 14, 77}, 5, 0}, // outside the list: nothing swapped
        {1, 3, 3, {10, 11, 15, 13, 14, 77}, 5, 0}, // equal places: nothing lost, nothing copied
        {2, 0, 1, {10, 11, 15, 13, 14, 77}, 5, 0}, // another group: untouched
        {1, 5, 2, {10, 11, 77, 13, 14, 15}, 2, 1},
    };
    PB::S_GlobalPVP_Stage2Group_0x721 group;
    group.group = 1;
    group.stage = 1;
    for (std::uint32_t id : {10, 11, 77, 13, 14, 15}) group.players.push_back(Player(id));
    Deliver(group);
    EXPECT_EQ(model.stage2_selfIdxInPlayerList, 2);
    EXPECT_TRUE(model.stage2_isSelfInPlayerList);
    EXPECT_EQ(opened, std::vector<int>{233});
    for (const Case& c : cases) {
        // A value no search can produce. It is overwritten for the group on show even when nothing
        // is swapped, and it survives a change meant for another group.
        model.stage2_selfIdxInPlayerList = -7;
        Raised swapped(GlobalPVPSignal::stage2RankChangeSignal);
        PB::S_GlobalPVP_Stage2RankChange_0x722 change;
        change.group = c.group;
        change.player1 = c.player1;
        change.player2 = c.player2;
        Deliver(change);
        SCOPED_TRACE(std::to_string(c.player1) + "<->" + std::to_string(c.player2));
        // The cases run on one list, in order.
        if (c.group == 1) {
            EXPECT_EQ(Ids(model.stage2_players), c.order);
            EXPECT_EQ(model.stage2_selfIdxInPlayerList, c.ownIndex);
        } else {
            EXPECT_EQ(model.stage2_selfIdxInPlayerList, -7);
        }
        EXPECT_EQ(swapped.count, c.raised);
    }
}

// Bit 21 picks the side, and with it the list the report goes into; bit 20 is the win bit. A new
// report is won when the two bits differ, a listed one when they are equal, so the same record
// gives opposite outcomes in the two messages.
TEST_F(GlobalPVPServiceTest, ReportsReadTheirOutcomeFromTheWinAndSideBits) {
    struct Case {
        std::uint64_t bits;
        int side;
        bool newWin, listWin;
    } const cases[] = {
        {0, 0, false, true},
        {1ull << 20, 0, true, false},
        {1ull << 21, 1, true, false},
        {(1ull << 20) | (1ull << 21), 1, false, true},
    };
    for (const Case& c : cases) {
        const auto Report = [&c] {
            PB::CommonPlayerInfo info = Player(5);
            // The minutes sit above the two flags, from bit 23 up, so a 7 there must come out as 7
            // minutes whatever the flags are.
            info.info = c.bits | (7ull << 23);
            info.params2(321);
            return info;
        };
        PB::S_GlobalPVP_NewReport_0x704 fresh;
        fresh.replay = std::make_unique<PB::CommonPlayerInfo>(Report());
        Deliver(fresh);
        const Battle::CommonReplayVO& report =
            (*model.ContestReportVOs)[static_cast<std::size_t>(c.side)].front();
        EXPECT_EQ(report.isWin, c.newWin) << "new report, bits " << c.bits;
        EXPECT_EQ(report.replayId, 321u);
        EXPECT_EQ(report.minutes, 7);
        PB::S_GlobalPVP_Reports_0x705 list;
        list.replays.push_back(Report());
        Deliver(list);
        EXPECT_EQ((*model.ContestReportVOs)[static_cast<std::size_t>(c.side)].front().isWin, c.listWin)
            << "report list, bits " << c.bits;
    }
    EXPECT_TRUE(model.hasNewReport) << "a side-1 report arrived";
}

TEST_F(GlobalPVPServiceTest, SupportsCountOnTheRankingAndTheFinalResultOpensOnlyForRoundOne) {
    PB::S_GlobalPVP_SupportRank_0x707 rank;
    for (std::uint32_t id : {1, 2, 3}) {
        rank.players.push_back(Player(id));
        // Gives player 1 a count of 10 and players 2 and 3 a count of 30 each. The tie keeps the
        // order of arrival, which is why 2 comes before 3.
        rank.players.back().params2(id == 2 ? 30 : 10 * id);
    }
    Deliver(rank);
    EXPECT_EQ(Ids(model.supportRankPlayers), (std::vector<std::uint32_t>{2, 3, 1})) << "most supports first";
    PB::S_GlobalPVP_SupportList_0x702 supported;
    // The id list replaces the model's supported players, while the target id names the player
    // whose count in the ranking goes up: player 1, last in the ranking, from 10 to 11.
    supported.playerid = {1};
    supported.result(0);
    supported.targetid(1);
    Deliver(supported);
    EXPECT_EQ(model.supportPlayerIds, std::vector<std::uint32_t>{1});
    EXPECT_EQ(model.supportRankPlayers[2]->params2, 11u);
    supported.result(4);
    Deliver(supported);
    EXPECT_EQ(model.supportRankPlayers[2]->params2, 11u) << "a refusal counts nothing";

    // Drops whatever the messages above may have opened, so that the checks below see the final
    // result alone.
    opened.clear();
    PB::S_GlobalPVP_Stage3Result_0x733 result;
    result.stage = 2;
    result.win = false;
    Deliver(result);
    EXPECT_TRUE(opened.empty());
    result.stage = 1;
    Deliver(result);
    ASSERT_EQ(opened, std::vector<int>{242});
    ASSERT_EQ(openedWith.size(), 1u);
    // any_cast throws unless the parameter was stored as exactly an int, so this checks its type
    // as well as its value.
    EXPECT_EQ(std::any_cast<int>(openedWith[0]), 3);
}

TEST_F(GlobalPVPServiceTest, ResetKeepsTheStageAndTheOpenTimeWhileInitClearsEverything) {
    model.currentStage = 2;
    model.isNewSeason = model.isParticipate = true;
    model.leftOpenTime = 40;
    model.stage1_group = 3;
    model.stage2_selectGroup = 4;
    std::vector<PlayerPtr>& vassals = model.stage1_vassalList;
    vassals.push_back(std::make_shared<CommonUI::CommonPlayer>());
    // Keeps hold of the item list from before the reset, to be compared with the one the model has
    // afterwards.
    const auto items = model.stage1_battleItemList;
    model.Reset();
    EXPECT_EQ(model.currentStage, 2u);
    EXPECT_TRUE(model.isNewSeason && model.isParticipate);
    EXPECT_EQ(model.leftOpenTime, 40u);
    EXPECT_EQ(model.stage1_group, Model::STAGE1_GROUP1);
    EXPECT_EQ(model.stage2_selectGroup, Model::STAGE2_GROUP1) << "starts at 1, not 0";
    EXPECT_EQ(model.stage2_group, Model::STAGE2_GROUP0);
    EXPECT_TRUE(model.stage1_vassalList.empty());
    EXPECT_EQ(&vassals, &model.stage1_vassalList) << "emptied in place";
    EXPECT_NE(items, model.stage1_battleItemList) << "a new item list";
    // Init goes further than Reset: the stage, the open time and the two season flags, which have
    // just survived, are cleared too.
    model.Init();
    EXPECT_EQ(model.currentStage, Model::STAGE0);
    EXPECT_EQ(model.leftOpenTime, 0u);
    EXPECT_FALSE(model.isNewSeason || model.isParticipate);
}

} // namespace
} // namespace Vek::Module::NationWar
