// The daily board: the daily-info words and the VIP totals, the row texts, the scripts'
// values for the battlefield, schedule changes re-sorting only for ranked rows, the quiz
// status, and the red point of menu 88.

#include "activities/daily/AnswerInfoData.h"
#include "activities/daily/AnswerManager.h"
#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyPorts.h"
#include "activities/schedule/ActControlSignal.h"
#include "core/TimeSignal.h"
#include "proto/S_Player_DailyInfo_0x26.h"
#include "proto/S_Quiz_Status_0x9C8.h"
#include "startup/AppSignals.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

// Each test runs a real board and quiz manager joined to each other, with the ports replaced by
// lambdas over the fixture's own members. A test therefore changes vip, unlocked or trialResets
// and the board reads the new value when it next asks, while packets reach both managers through
// the shared packet manager.
class DailyModelTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    DailyModelTest() {
        // The ports are shared by the whole process, so they are saved before the first change;
        // the lambdas below capture this fixture and must not outlive it.
        saved = DailyPorts::Current();
        DailyPorts& ports = DailyPorts::Current();
        ports.vipCounts = [this] { return vip; };
        ports.isMenuUnlocked = [this](int menu) { return unlocked.count(menu) > 0; };
        ports.markMenu = [this](int menu, bool on) { marks.emplace_back(menu, on); };
        ports.trialResetCount = [this] { return trialResets; };
        board.packetManager = &pm;
        quiz.pm = &pm;
        board.answerManager = &quiz;
        quiz.dailyModel = &board;
        board.luaDailySignal = std::make_shared<Core::LuaDailySignal>();
        board.dailyConfigSet = std::make_shared<DailyConfigSet>();
        // Id 8 is left out, which later makes it an id without an entry. Menu ids are 100 plus the
        // row id, so row 2 belongs to menu 102 and row 7 to menu 107.
        for (const int id : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}) Row(id, 100 + id);
        board.Ctor();
        board.Initialize();
        quiz.Initialize();
        // Attached after the set-up calls, so whatever Ctor and Initialize raise stays out of the
        // counts.
        board.DailyActOpen.AddListener([this] { ++opens; });
        board.DailyActUpdate.AddListener([this] { ++updates; });
    }
    ~DailyModelTest() override {
        quiz.Cleanup();
        board.Cleanup();
        // Comes last, so both managers still have working ports while they clean up and the next
        // test finds none that point into this destroyed fixture.
        DailyPorts::Current() = saved;
    }
    // Adding an id a second time replaces its row in the set, which is how tests give rows 6 and
    // 11 other texts or flags. The entries take up their rows with the daily info message, so a
    // changed row needs a DailyInfo call after it.
    void Row(int id, int menu, std::string describe = "left {0}/{1}|done|locked", int isrank = 0) {
        DailyConfig row;
        row.id(id);
        row.opid(menu);
        row.rank(id);
        row.describe(std::move(describe));
        row.isrank(isrank);
        board.dailyConfigSet->Add(id, std::move(row));
    }
    void DailyInfo(std::vector<std::uint32_t> words) {
        Core::PB::S_Player_DailyInfo_0x26 info;
        info.dailyProg = std::move(words);
        Deliver(std::move(info));
    }
    void Quiz(std::uint32_t status) {
        Core::PB::S_Quiz_Status_0x9C8 message;
        message.status = status;
        Deliver(std::move(message));
    }
    // Dereferences without a check, so the state must have an entry on the board.
    DailyVO& Entry(DailyState state) { return *board.GetDailyVO(state); }

    DailyPorts saved;
    DailyModel board;
    AnswerManager quiz;
    // Totals of the day: the board shows these less what the message reports as used.
    std::optional<DailyVipCounts> vip = DailyVipCounts{.cartSendCount = 3, .cartRobCount = 5};
    std::set<int> unlocked;
    int trialResets = 0, opens = 0, updates = 0;
    std::vector<std::pair<int, bool>> marks;
};

TEST_F(DailyModelTest, TheDailyInfoWordsGiveCartGemAndTrialCountsAndAShortMessageReadsOnlyItsWords) {
    // 0x0B is 1011 in binary: its low bits hold 3 carts sent and bit 3 holds 1 robbery, so 3 - 3 =
    // 0 and 5 - 1 = 4 remain. The gem word 0x35 splits into its hex digits, 5 for the value and 3
    // for the total. The low two bits of 0x06 give 2.
    DailyInfo({0x0B, 0x35, 0x06});
    EXPECT_EQ(Entry(DailyState::carry).value1, 0) << "three carts sent of three";
    EXPECT_EQ(Entry(DailyState::carry).value2, 4) << "one robbery of five";
    EXPECT_EQ(Entry(DailyState::gem).value1, 5);
    EXPECT_EQ(Entry(DailyState::gem).value1Total, 3);
    EXPECT_EQ(Entry(DailyState::field).value1, 2) << "bits 0 and 1 of word 2";
    ASSERT_NE(Entry(DailyState::gem).config, nullptr) << "the message binds the rows";

    // 0x09 differs from 0x0B only in the carts sent: 1 sent leaves 3 - 1 = 2.
    DailyInfo({0x09});
    EXPECT_EQ(Entry(DailyState::carry).value1, 2);
    EXPECT_EQ(Entry(DailyState::gem).value1, 5) << "a missing word leaves its counts";
    // With no words at all the earlier counts stand, so other tests can send an empty message just
    // to bind the rows.
    DailyInfo({});
    EXPECT_EQ(Entry(DailyState::carry).value1, 2);
}

TEST_F(DailyModelTest, EmptyPiecesOfTheTextsAreDroppedAndMissingOnesReadNoConfig) {
    EXPECT_EQ(SplitDescribe("go {0}||finished"), (std::vector<std::string>{"go {0}", "finished"}));
    // The empty middle piece is dropped, so the finished text moves up to index 1 and nothing is
    // left at index 2 for the unopened text.
    Row(6, 106, "go||finished");
    DailyInfo({});
    DailyVO& arena = Entry(DailyState::arena);
    arena.UpDate();
    EXPECT_EQ(arena.GetFinishDescribe(), "finished");
    EXPECT_EQ(arena.GetUnOpenedDiscribe(), "no Config");
    EXPECT_EQ(Entry(DailyState::NanbanPanel).GetDescribe(), "no Config") << "before the first refresh";
}

TEST_F(DailyModelTest, TheScriptsValuesDriveTheBattlefieldAndIgnoreUnknownIds) {
    DailyVO& field = Entry(DailyState::battlefield);
    ASSERT_FALSE(field.isShow()) << "hidden until the scripts say otherwise";
    // Set by hand so that the effect of the -1 below can be seen.
    field.isMark = true;
    // The first value is the mark and the rest become valueList. This call goes through the signal
    // the board listens to; the later ones call the handler directly.
    board.luaDailySignal->Dispatch(12, {-1, 2});
    EXPECT_TRUE(field.isMark) << "a negative first value leaves the mark";
    EXPECT_EQ(field.valueList, std::vector<int>{2});
    EXPECT_TRUE(field.isShow());
    EXPECT_TRUE(board.BFildIsTurn());
    EXPECT_TRUE(board.BFildIsCanEnter());

    // Value 3 keeps the card shown but ends both the turn and the entry, whereas 2 allowed both.
    board.OnLusDailySingal(12, {1, 3});
    EXPECT_TRUE(field.isMark);
    EXPECT_FALSE(board.BFildIsTurn());
    EXPECT_FALSE(board.BFildIsCanEnter());

    const int before = opens;
    board.OnLusDailySingal(12, {0});
    EXPECT_FALSE(field.isMark);
    EXPECT_EQ(field.valueList, std::vector<int>{3}) << "one value only changes the mark";
    EXPECT_TRUE(field.isShow());
    EXPECT_EQ(opens, before + 1);

    // Covers an id below the range, the hole at 8, the first id past 16, a negative one and a
    // distant one.
    for (const int id : {0, 8, 17, -3, 1000}) board.OnLusDailySingal(id, {1, 1});
    EXPECT_EQ(opens, before + 1) << "ids without an entry are ignored";
}

TEST_F(DailyModelTest, AScheduleChangeReSortsOnlyForARankedRow) {
    // Activities 5 and 6 lead to daily rows 11 and 7; an activity outside the map, such as 99,
    // leads to none.
    std::map<int, int> dailyIds{{5, 11}, {6, 7}};
    DailyPorts::Current().actDailyId = [&dailyIds](int act) -> std::optional<int> {
        const auto found = dailyIds.find(act);
        if (found == dailyIds.end()) return std::nullopt;
        return found->second;
    };
    // The last argument sets isrank, which chooses the signal for a schedule change: 1 raises
    // DailyActOpen, 0 raises DailyActUpdate.
    Row(11, 96, "siege", 1);
    DailyInfo({});
    Module::Activity::ActControlSignal::actStateChangeSignal.Dispatch(5, 96, true);
    EXPECT_EQ(Entry(DailyState::SiegePanel).actstate, ActivityState::openAct);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(updates, 0);

    board.OpenActivity(6, 107, true);
    EXPECT_EQ(Entry(DailyState::deposer).actstate, ActivityState::openAct);
    EXPECT_EQ(updates, 1) << "the snatch row is not ranked";
    EXPECT_EQ(opens, 1);

    // This asks to close, yet the siege entry stays open: menu 96 alone does not find the entry
    // when the activity has no daily row.
    board.OpenActivity(99, 96, false);
    EXPECT_EQ(Entry(DailyState::SiegePanel).actstate, ActivityState::openAct) << "no schedule row";
    EXPECT_EQ(updates + opens, 2);
}

TEST_F(DailyModelTest, QuizStatusTwoThenZeroShowsTheRunningQuizThenHidesItStillRunning) {
    unlocked.insert(751);
    Quiz(2);
    DailyVO& entry = Entry(DailyState::AnswerPanel);
    EXPECT_TRUE(entry.isShow());
    EXPECT_EQ(entry.actstate, ActivityState::openAct);
    // The order of the three statuses matters: openAct here is left over from status 2, and only
    // the locked menu in the last step turns it into closeAct.
    Quiz(0);
    EXPECT_FALSE(entry.isShow());
    EXPECT_EQ(entry.actstate, ActivityState::openAct) << "status 0 only hides the card";
    unlocked.clear();
    Quiz(1);
    EXPECT_FALSE(entry.isShow()) << "menu 751 locked";
    EXPECT_EQ(entry.actstate, ActivityState::closeAct);
}

TEST_F(DailyModelTest, TheRedPointOfMenu88FollowsTheEntriesMarks) {
    DailyInfo({});
    // Two resets alone raise no mark; row 2's menu, 102, has to be unlocked as well.
    trialResets = 2;
    board.UpDateMenuRedDot();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back(), std::make_pair(88, false)) << "the trial's menu is locked";
    unlocked.insert(102);
    board.UpDateMenuRedDot();
    EXPECT_EQ(marks.back(), std::make_pair(88, true));
    EXPECT_EQ(Entry(DailyState::field).value1, 2);
    // With no resets left the trial gives no reason for a mark, so the true that follows rests on
    // entry 5, whose mark came from the scripts and survives the refresh.
    trialResets = 0;
    board.OnLusDailySingal(5, {1});
    board.UpDateMenuRedDot();
    EXPECT_EQ(marks.back(), std::make_pair(88, true)) << "the defence keeps the scripts' mark";
}

TEST_F(DailyModelTest, TheGameResetRefreshesTheCardsUntilCleanUp) {
    Core::TimeSignal::gameResetSignal.Dispatch();
    EXPECT_EQ(updates, 1);
    board.Cleanup();
    Core::TimeSignal::gameResetSignal.Dispatch();
    EXPECT_EQ(updates, 1) << "a cleaned-up board no longer follows the reset";
    // Gives the destructor's Cleanup a board that is initialized again.
    board.Initialize();
}

TEST_F(DailyModelTest, TheNationWarCardsFollowTheStatusCallbacks) {
    // State 2 counts as open and 3 does not, for the fellow card's value and its mark alike.
    int warState = 2;
    bool unionShown = true;
    DailyPorts::Current().nationWarState = [&warState] { return warState; };
    DailyPorts::Current().unionIsShow = [&unionShown] { return unionShown; };
    int fellowChanges = 0, unionChanges = 0;
    // dailyActChange belongs to a single entry while opens counts a signal of the whole board, so
    // the test can tell a change of one card from a re-sort.
    Entry(DailyState::fellow).dailyActChange.AddListener([&fellowChanges] { ++fellowChanges; });
    Entry(DailyState::unionNW).dailyActChange.AddListener([&unionChanges] { ++unionChanges; });

    board.NationWarStateChange();
    EXPECT_EQ(Entry(DailyState::fellow).value1, 1) << "the war is open";
    EXPECT_TRUE(Entry(DailyState::fellow).isMark);
    EXPECT_EQ(fellowChanges, 1);
    EXPECT_EQ(opens, 1) << "the board re-sorts";
    warState = 3;
    board.NationWarStateChange();
    EXPECT_EQ(Entry(DailyState::fellow).value1, 0);
    EXPECT_FALSE(Entry(DailyState::fellow).isMark);

    board.UnionStateChange();
    EXPECT_TRUE(Entry(DailyState::unionNW).isShow());
    unionShown = false;
    board.UnionStateChange();
    EXPECT_FALSE(Entry(DailyState::unionNW).isShow());
    EXPECT_EQ(unionChanges, 2);
    EXPECT_EQ(opens, 2) << "the union card does not re-sort";
}

} // namespace

namespace {

TEST(Answer3DInfoTest, ACloneKeepsThePlacementButNotTheIdleRotation) {
    // The fields have values other than their defaults, so one that clone failed to carry over
    // would show; idleRot is filled for the opposite reason, to prove that it comes back as zeros.
    Answer3DInfo figure{.index = 4,
                        .pos = {1.f, 2.f, 3.f},
                        .rot = {0.f, 90.f, 0.f},
                        .idleRot = {5.f, 6.f, 7.f},
                        .idleAsstes = "idle_a",
                        .asstesname = "figure_a",
                        .timer = 1.5f,
                        .depth = 3};
    const Answer3DInfo copy = figure.clone();
    EXPECT_EQ(copy.index, 4);
    EXPECT_EQ(copy.pos, figure.pos);
    EXPECT_EQ(copy.rot, figure.rot);
    EXPECT_EQ(copy.idleRot, (std::array<float, 3>{0.f, 0.f, 0.f}));
    EXPECT_EQ(copy.idleAsstes, "idle_a");
    EXPECT_EQ(copy.asstesname, "figure_a");
    EXPECT_FLOAT_EQ(copy.timer, 1.5f);
    EXPECT_EQ(copy.depth, 3);
}

} // namespace
