// The second tournament's service and model: the status and group words, the home-city
// entry, the stage-2 own-place scan, full and updating sub-group lists, the support-list
// rules, the count-downs, the way back to the entry window, the bet limits and the reset.

#include "core/TimeManager.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Globalpvpex_Report_0x742.h"
#include "proto/S_Globalpvpex_Stage2Info_0x745.h"
#include "proto/S_Globalpvpex_Status_0x740.h"
#include "proto/S_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/S_Globalpvpex_SupportList_0x752.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;
using ExModel = GlobalPVPExModel;
// SetUp gives this id to the account, so an entry of 77 in a stage-2 list is the player's own
// place.
constexpr std::uint32_t kOwnExPlayer = 77;

// The score travels in params2, which is where the update test reads it back.
PB::CommonPlayerInfo ExPlayer(std::uint32_t id, std::uint64_t score = 0) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("p" + std::to_string(id));
    info.params2(score);
    return info;
}

// Records are move-only: a list of them is made one by one.
std::vector<PB::CommonPlayerInfo> ExPlayers(
    std::initializer_list<std::pair<std::uint32_t, std::uint64_t>> entries) {
    std::vector<PB::CommonPlayerInfo> players;
    for (const auto& entry : entries) players.push_back(ExPlayer(entry.first, entry.second));
    return players;
}

// A null entry becomes 0, so a hole in the list shows up as a failed comparison and not as a
// crash.
std::vector<std::uint32_t> ExIds(const std::vector<ExModel::PlayerPtr>& players) {
    std::vector<std::uint32_t> ids;
    for (const auto& player : players) ids.push_back(player ? player->playerId : 0);
    return ids;
}

// Runs the real service and model against ports that only record calls or answer from the fields
// below, so a test steers the windows through visible, entryUnlocked and entryModule and reads the
// outcome from the lists.
class GlobalPVPExServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        user->Account.playerId = kOwnExPlayer;
        service.timeManager = &time;
        service.userData = user;
        GlobalPVPExPorts& ports = service.ports;
        // Indexing the map adds an empty list for an unknown id, so a missing constant reads as
        // empty. The visible map works the same way: a menu not set there counts as hidden.
        ports.constant = [this](int id) { return constants[id]; };
        ports.menuOpen = [this](int) { return entryUnlocked; };
        ports.menuVisible = [this](int menu) { return visible[menu]; };
        ports.menuModuleExists = [this](int) { return entryModule; };
        ports.removeMenuModule = [this](int menu) { removed.push_back(menu); };
        ports.openMenuCache = [this](int menu, std::vector<std::any>) { cached.push_back(menu); };
        ports.openMenu = [this](int menu) { opened.push_back(menu); };
        // Checked on each call, so a bubble sent to another structure or menu fails whichever test
        // caused it.
        ports.setBubble = [this](int structure, int menu, const std::string& asset, int) {
            EXPECT_EQ(structure, 9);
            EXPECT_EQ(menu, 360);
            bubble = asset;
        };
        ports.hideStructureMenu = [this](int, bool hide) { hidden = hide; };
        ports.cityRedPoint = [this](int, bool shown) { redPoint = shown; };
        // Comes after the ports are filled, so a port reached from here on is already one of the
        // recorders.
        service.Initialize();
    }
    // Runs while the recorders still exist. Members are destroyed in reverse order, so the maps
    // and lists that the ports use go before the service does.
    void TearDown() override { service.Cleanup(); }
    // A flag left out is not put into the message at all, which is different from sending false:
    // an absent flag leaves the model's value alone.
    void Status(std::uint32_t stage, std::optional<bool> newTerm = {}, std::optional<bool> join = {}) {
        PB::S_Globalpvpex_Status_0x740 message;
        message.stage = stage;
        if (newTerm) message.newTerm(*newTerm);
        if (join) message.perticipate(*join);
        service.OnGlobalPVPExStatus(message);
    }

    // The clock and the account are declared before the service, so they outlive it.
    Core::TimeManager time;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    GlobalPVPExService service;
    // Refers into the service, so it has to be declared after it.
    ExModel& model = service.model;
    // One bet limit per stage, in order: 3 for stage 1 and 1 for stage 2.
    std::map<int, std::vector<int>> constants{{543, {3, 1}}};
    bool entryUnlocked = true, entryModule = true;
    std::map<int, bool> visible;
    std::vector<int> removed, cached, opened;
    // Tells a bubble that was never set from one that was cleared, which is the empty string.
    std::string bubble = "unset";
    // Empty until the port is called, so a comparison with false also proves that the call was
    // made.
    std::optional<bool> hidden, redPoint;
};

TEST_F(GlobalPVPExServiceTest, StatusWordsGiveStageAndRoundAndTheEntryFollowsTheFlags) {
    // The low byte is the stage and the next byte the round: 0x0201 is stage 1, round 2.
    Status(0x0201, true, true);
    EXPECT_EQ(model.stage, 1);
    EXPECT_EQ(model.round, 2);
    EXPECT_TRUE(model.isExOpen);
    EXPECT_EQ(hidden, false);
    EXPECT_EQ(bubble, "T_ImperialCity_BubbleIcon16");
    EXPECT_EQ(redPoint, true);
    // Only the new-term flag is sent. The joined flag stays true from the call before, and that is
    // enough to keep a bubble, now with the other icon.
    Status(0x0002, false);
    EXPECT_EQ(model.stage, 2);
    EXPECT_EQ(model.round, 0);
    EXPECT_TRUE(model.isCanPerticipate) << "an absent flag keeps its value";
    EXPECT_EQ(bubble, "T_ImperialCity_BubbleIcon17");
    Status(0, false, false);
    EXPECT_EQ(hidden, true) << "closed: the structure hides the entry";
    EXPECT_EQ(bubble, "");
    EXPECT_EQ(redPoint, false);
    // The status sent next is the one that opened everything at the start of the test, so only the
    // lock can account for the empty bubble.
    entryUnlocked = false;
    Status(1, true, true);
    EXPECT_EQ(bubble, "") << "a locked menu has no bubble whatever the flags";
    EXPECT_EQ(redPoint, false);

    PB::S_Globalpvpex_Status_0x740 placed;
    placed.stage = 1;
    // Group words are packed with the main group in the low byte and the sub-group above it:
    // 0x0304 is main 4, sub 3.
    placed.groupId(0x0304);
    service.OnGlobalPVPExStatus(placed);
    EXPECT_EQ(model.myMainGroupId, 4);
    EXPECT_EQ(model.mySubGroupId, 3);
    // Checks both directions of the packing: 15 * 256 + 5 is 0x0F05 again.
    const GlobalPVPExGroup final = GlobalPVPExGroup::FromWord(0x0F05);
    EXPECT_EQ(final.main, 5);
    EXPECT_EQ(final.sub, 15);
    EXPECT_EQ(final.Word(), 0x0F05u);
}

TEST_F(GlobalPVPExServiceTest, SubGroupsBelongToRoundsByTheBracket) {
    // The bracket halves each round: 8 sub-groups, then 4, 2 and 1. Both neighbours of the range,
    // 0 and 16, belong to no round and give 0.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {8, 1},  {9, 2}, {12, 2},
                                         {13, 3}, {14, 3}, {15, 4}, {16, 0}};
    for (const auto& [sub, round] : cases)
        EXPECT_EQ(GlobalPVPExService::GetRoundBySubGroupId(sub), round) << sub;
}

TEST_F(GlobalPVPExServiceTest, TheFurthestOwnFinalPlaceCountsOnlyInTheRoundBeingPlayed) {
    struct Case {
        std::vector<std::uint32_t> ids;
        int round;
        int main, sub;
    };
    std::vector<std::uint32_t> twice(15, 1);
    // Sub-group numbers are the index plus one, so the player stands in 2 and in 10. The scan has
    // to settle on 10, which belongs to round 2.
    twice[1] = twice[9] = kOwnExPlayer;
    std::vector<std::uint32_t> fourth(15, 1);
    fourth[3] = kOwnExPlayer;
    // The same list in round 3 gives 0 and 0, because place 10 is no longer being played; this
    // also shows that the result of the row before is cleared. Main group 5 stands for the final.
    const Case cases[] = {{twice, 2, 5, 10}, {twice, 3, 0, 0}, {fourth, 2, 0, 0}, {fourth, 1, 5, 4}};
    for (const Case& c : cases) {
        // Has to be set before the message is handled, since the scan compares the place with the
        // current round.
        model.round = c.round;
        PB::S_Globalpvpex_Stage2Info_0x745 message;
        message.playerIds = c.ids;
        service.OnGlobalPVPExStage2Info(message);
        EXPECT_EQ(model.myMainGroupId, c.main) << c.round;
        EXPECT_EQ(model.mySubGroupId, c.sub) << c.round;
        EXPECT_FALSE(model.isStage2ShowTip);
    }
}

TEST_F(GlobalPVPExServiceTest, AFullListReplacesThePlayersAndAnUpdateOnlyTheKnownOnes) {
    model.stage = ExModel::STAGE1;
    int rebuilt = 0;
    // The signal is static and outlives the test, while the listener holds a reference to a local
    // counter. It must be removed before the test returns.
    const auto id = GlobalPVPExSignal::subGroupChangeSignal.AddListener([&rebuilt] { ++rebuilt; });
    PB::S_Globalpvpex_SubGroupInfo_0x746 full;
    full.groupId = 0x0302;
    full.isInit = true;
    full.players = ExPlayers({{1, 10}, {2, 20}});
    // A countdown sent with the list is what hooks the battle counter checked below.
    full.battleCD(125);
    service.OnGlobalPVPExSubGroupInfo(full);
    EXPECT_EQ(model.currentMainGroupId, 2);
    EXPECT_EQ(model.currentSubGroupId, 3);
    EXPECT_EQ(ExIds(model.currentPlayers), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(opened, std::vector<int>{366});
    EXPECT_TRUE(service.BattleCDCounterHooked());

    PB::S_Globalpvpex_SubGroupInfo_0x746 update;
    update.groupId = 0x0302;
    update.isInit = false;
    // Player 2 is known and goes from 20 to 25. Player 1 is not in the update and stays, and the
    // order of the list does not change.
    update.players = ExPlayers({{2, 25}, {9, 99}});
    service.OnGlobalPVPExSubGroupInfo(update);
    EXPECT_EQ(ExIds(model.currentPlayers), (std::vector<std::uint32_t>{1, 2}))
        << "an unknown player is dropped";
    EXPECT_EQ(model.currentPlayers[1]->params2, 25u);
    EXPECT_FALSE(model.isCurrentInit);
    EXPECT_EQ(opened.size(), 1u) << "an update opens nothing";

    PB::S_Globalpvpex_SubGroupInfo_0x746 invalid;
    // The low byte gives main group 5, but the sub-group byte is 0, so the word names no place.
    invalid.groupId = 0x0005;
    invalid.isInit = true;
    service.OnGlobalPVPExSubGroupInfo(invalid);
    EXPECT_EQ(model.currentPlayers.size(), 2u) << "a word without a sub-group changes nothing";
    EXPECT_EQ(opened.size(), 2u) << "but a full list still opens the window";
    // Three messages arrived, but only two of them count as a change.
    EXPECT_EQ(rebuilt, 2);
    GlobalPVPExSignal::subGroupChangeSignal.RemoveListener(id);

    service.OnGlobalPVPExSubGroupExit();
    EXPECT_EQ(model.currentSubGroupId, 0);
    EXPECT_TRUE(model.currentPlayers.empty());
}

// The rows share one model and build on each other: the 7 taken in the second row is what the
// third one empties, and the 6 set at the start lasts until the fourth. Their order matters.
TEST_F(GlobalPVPExServiceTest, SupportListsFollowTheResultCode) {
    model.myQuizPlayerIds = {5};
    model.myFlowerPlayerIds = {6};
    struct Case {
        std::optional<std::uint32_t> result;
        std::vector<std::uint32_t> quiz, flowers;
        std::vector<std::uint32_t> quizAfter, flowersAfter;
    };
    const Case cases[] = {
        {std::nullopt, {}, {}, {5}, {6}},  // nothing sent: both kept
        {std::nullopt, {7}, {}, {7}, {6}}, // a non-empty list is taken
        {100, {}, {8}, {}, {6}},           // quiz only: emptied, flowers kept
        {101, {9}, {}, {9}, {}},           // both taken as sent
    };
    for (const Case& c : cases) {
        PB::S_Globalpvpex_SupportList_0x752 message;
        if (c.result) message.result(*c.result);
        message.supportList = c.quiz;
        message.flowerList = c.flowers;
        service.OnGlobalPVPExSupportList(message);
        EXPECT_EQ(model.myQuizPlayerIds, c.quizAfter);
        EXPECT_EQ(model.myFlowerPlayerIds, c.flowersAfter);
    }
    EXPECT_EQ(model.supportResult, 101);
}

TEST_F(GlobalPVPExServiceTest, CountDownsStopOnceSpentAndAnAbsentTimeKeepsTheRunningOne) {
    PB::S_Globalpvpex_Stage2Info_0x745 timed;
    timed.leftTime(3);
    service.OnGlobalPVPExStage2Info(timed);
    ASSERT_TRUE(service.Stage2CounterHooked());
    // The dispatched number is the seconds passed: 3 - 2 leaves 1.
    time.OnCounter.Dispatch(2);
    EXPECT_EQ(model.stage2AttackBeginTime, 1u);
    // No left time is set here, which must not be read as 0: the counter stays hooked and the
    // remaining second is kept.
    service.OnGlobalPVPExStage2Info(PB::S_Globalpvpex_Stage2Info_0x745{});
    EXPECT_TRUE(service.Stage2CounterHooked());
    EXPECT_EQ(model.stage2AttackBeginTime, 1u);
    // More seconds than are left end at 0, not below it, and unhook the counter.
    time.OnCounter.Dispatch(5);
    EXPECT_EQ(model.stage2AttackBeginTime, 0u);
    EXPECT_FALSE(service.Stage2CounterHooked());
    // A time of 0 that is really sent does hook the counter, unlike an absent one.
    timed.leftTime(0);
    service.OnGlobalPVPExStage2Info(timed);
    EXPECT_TRUE(service.Stage2CounterHooked());
    time.OnCounter.Dispatch(1);
    EXPECT_FALSE(service.Stage2CounterHooked()) << "a zero countdown goes at the first tick";
}

TEST_F(GlobalPVPExServiceTest, TheWayBackReopensTheEntryOnlyFromInsideTheTournament) {
    service.OnGamePause(false);
    EXPECT_TRUE(cached.empty()) << "resuming does nothing";
    // The entry counts as hidden and its module as present by default, so the way back is open:
    // the old entry is removed and opened again through the cache.
    service.OnGamePause(true);
    EXPECT_EQ(cached, std::vector<int>{360});
    EXPECT_EQ(removed, std::vector<int>{360});
    visible[360] = true;
    service.OnGameRecover();
    EXPECT_EQ(cached.size(), 1u) << "the entry is on screen";
    // Hidden again, so that the missing module is the only thing left to stop the reopening.
    visible[360] = false;
    entryModule = false;
    PB::S_Globalpvpex_Status_0x740 change;
    change.stage = 2;
    // A stage change takes the same way back as a pause or a recovery. The model notes the change
    // even when no window is reopened.
    change.changeStage(true);
    service.OnGlobalPVPExStatus(change);
    EXPECT_EQ(cached.size(), 1u) << "no tournament module on the stack";
    EXPECT_TRUE(model.isStageChange);
}

TEST_F(GlobalPVPExServiceTest, ReportPairsAreNewestFirstAndNeedBothSides) {
    PB::S_Globalpvpex_Report_0x742 message;
    // Attackers and defenders pair up by index, so both lists have to be turned round together: 3
    // against 13 comes first.
    message.attacker = ExPlayers({{1, 0}, {2, 0}, {3, 0}});
    message.defender = ExPlayers({{11, 0}, {12, 0}, {13, 0}});
    visible[366] = true;
    service.OnGlobalPVPExReport(message);
    EXPECT_EQ(ExIds(model.reportAttackers), (std::vector<std::uint32_t>{3, 2, 1}));
    EXPECT_EQ(ExIds(model.reportDefenders), (std::vector<std::uint32_t>{13, 12, 11}));
    EXPECT_EQ(opened, std::vector<int>{365});
    // The message still holds three attackers, but with no defender there is no pair, and the
    // earlier report must not linger either.
    message.defender.clear();
    service.OnGlobalPVPExReport(message);
    EXPECT_TRUE(model.reportAttackers.empty());
    EXPECT_TRUE(model.reportDefenders.empty());
}

TEST_F(GlobalPVPExServiceTest, BetLimitsComeFromTheConstantAndAShortOneMeansNoBet) {
    EXPECT_EQ(service.QuizMaxCount(ExModel::STAGE1), 3);
    EXPECT_EQ(service.QuizMaxCount(ExModel::STAGE2), 1);
    // Stage 2 reads the second entry, which is now missing, so no bet is allowed.
    constants[543] = {3};
    EXPECT_EQ(service.QuizMaxCount(ExModel::STAGE2), 0);
    constants.erase(543);
    EXPECT_EQ(service.QuizMaxCount(ExModel::STAGE1), 0);
    // The empty name between two commas is kept, so "North" stays the fourth group. For other ids
    // the text is empty and gives an empty list, not one empty name.
    service.ports.constantText = [](int id) {
        return id == 541 ? std::string("East,West,,North") : std::string();
    };
    EXPECT_EQ(service.MainGroupNames(), (std::vector<std::string>{"East", "West", "", "North"}));
    EXPECT_TRUE(service.SubGroupNames().empty());
}

TEST_F(GlobalPVPExServiceTest, InitBringsTheModelBackAndOtherBattleTypesChangeNothing) {
    // Each value differs from its starting one, so the checks after the logout can only pass if
    // the model was really reset. -1 means no result yet, since 0 is a value of its own.
    model.battleResult = 1;
    model.supportRankType = 0;
    model.isCurrentInit = false;
    model.stage2PlayerIds = {1};
    service.Logout();
    EXPECT_EQ(model.battleResult, -1);
    EXPECT_EQ(model.supportRankType, -1);
    EXPECT_EQ(model.supportResult, -1);
    EXPECT_TRUE(model.isCurrentInit);
    EXPECT_TRUE(model.stage2PlayerIds.empty());
    EXPECT_EQ(model.stage, 0);
    EXPECT_FALSE(model.isInBattle);

    PB::S_Battle_Request_0x210 other;
    // 25 belongs to another battle type and 30 to this tournament. Both end with the flag false,
    // the second one because no battle is running.
    other.battleSys = 25;
    service.onBattleRequest(other);
    EXPECT_FALSE(model.isInBattle);
    PB::S_Battle_Request_0x210 ours;
    ours.battleSys = 30;
    service.onBattleRequest(ours);
    EXPECT_FALSE(model.isInBattle) << "without a battle no fight holds the windows";
}

} // namespace
} // namespace Vek::Module::NationWar
