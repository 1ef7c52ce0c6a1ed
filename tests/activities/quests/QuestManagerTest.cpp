/*
 * Drives the quest manager with config rows and packets and checks the lists, marks and rewards
 * that result. Rows go in before the quest words that name them, since a word without a row is
 * skipped; Ids and StateOf then read the lists back by quest type. Red points, reward windows and
 * delayed calls are recorded by the fixture, so a test can compare them or run the callbacks
 * itself. The closing tests turn to the links between rows and to the menus a quest opens.
 */
#include "QuestTestKit.h"

#include "activities/quests/QuestOperater.h"
#include "activities/schedule/ActControlSignal.h"
#include "proto/S_Player_ActCtr_0x27.h"
#include "proto/S_Quest_BatchSubmit_0x1C3.h"
#include "proto/S_Quest_Complete_0x1C2.h"
#include "proto/S_Quest_Update_0x1C1.h"
#include "startup/AppSignals.h"

namespace Vek::Module::Activity::Testing {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// A missing result also becomes an empty list, so this cannot tell nullopt from no items; the
// empty reward text is therefore checked with has_value.
Pairs Flat(const std::optional<std::vector<Inventory::ItemNum>>& items) {
    Pairs out;
    if (items)
        for (const auto& item : *items) out.emplace_back(item.id, item.num);
    return out;
}

// Entries are separated by #, each with its lowest level before the $, and items by | as id,count.
// Of the entries reached the last one wins: level 29 still takes the entry from 1, level 30 the
// one from 30. Text without a $ has no level limit, and at level 5 an entry from 10 gives nothing.
TEST(QuestRewardTest, TheRewardTextChoosesItsEntryByLordLevel) {
    const struct {
        const char* text;
        int level;
        Pairs expected;
    } cases[] = {
        {"1$101,5|102,1#30$101,10", 29, {{101, 5}, {102, 1}}},
        {"1$101,5|102,1#30$101,10", 30, {{101, 10}}},
        {"1$101,5|102,1#30$101,10", 90, {{101, 10}}},
        {"101,2", 1, {{101, 2}}},
        {"10$101,2", 5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Flat(RewardItems(c.text, c.level)), c.expected) << c.text << " at " << c.level;
    EXPECT_FALSE(RewardItems("", 10).has_value());
}

class QuestManagerTest : public QuestFixture {};

// Quest 30 leads through its state 1 despite the highest sortId; 10 and 20 tie on state and on
// sortId 5, so the id decides.
TEST_F(QuestManagerTest, ListsAreSortedByStateThenSortIdThenId) {
    Row({.id = 20, .type = 0, .sortId = 5});
    Row({.id = 30, .type = 0, .sortId = 9});
    Row({.id = 10, .type = 0, .sortId = 5});
    List({Word(20, 0), Word(30, 1), Word(10, 0), Word(77, 1)});
    EXPECT_EQ(Ids(0), (std::vector<int>{30, 10, 20})) << "the quest without a row is skipped";
}

// A word that is just 9999, with nothing in its upper bits, takes its state from the account:
// Running for a guest, Complete once bound. A word that already carries state 1 stays Complete
// even for a guest.
TEST_F(QuestManagerTest, TheBindAccountQuestFollowsTheAccountOnlyForItsBareWord) {
    Row({.id = 9999, .type = 0});
    const struct {
        std::uint64_t word;
        bool guest;
        QuestState expected;
    } cases[] = {
        {9999, false, QuestState::Complete},
        {9999, true, QuestState::Running},
        {Word(9999, 1), true, QuestState::Complete},
    };
    for (const auto& c : cases) {
        guest = c.guest;
        List({c.word});
        EXPECT_EQ(StateOf(0, 9999), c.expected) << c.word << (c.guest ? " guest" : " bound");
    }
    guest = false;
    // The shifted zero adds nothing, so this is the bare word again. The quest starts Complete,
    // and the signal must bring it back to Running without a new list.
    List({9999 | (std::uint64_t(0) << 32)});
    guest = true;
    quests.guestChangeSignal->Dispatch();
    EXPECT_EQ(StateOf(0, 9999), QuestState::Running);
}

TEST_F(QuestManagerTest, ActivityQuestsTakeTheScheduleState) {
    Row({.id = 240, .type = 1, .target = kTargetAct5Open});
    Row({.id = 241, .type = 1, .target = kTargetAct6Open});
    ActControlConfig act;
    act.actId(5);
    schedule.actControlConfigSet->Add(5, std::move(act));
    schedule.now = [] { return Core::DateTime{std::chrono::minutes{1210}}; };
    schedule.timeManager = &time;
    schedule.packetManager = &pm;
    schedule.Initialize();
    Core::PB::S_Player_ActCtr_0x27 message;
    message.id = {5};
    message.time = {0x1E4B0u};
    Deliver(std::move(message));
    // The schedule opens the activity on a counter tick, so the tick has to follow the message and
    // precede the list, whose state 0 for quest 240 is then overruled.
    time.OnCounter.Dispatch(1); // activity 5 opens
    List({Word(240, 0), Word(241, 1)});
    EXPECT_EQ(StateOf(1, 240), QuestState::Complete) << "activity 5 is open";
    EXPECT_EQ(StateOf(1, 241), QuestState::Complete) << "no entry for activity 6: the word holds";

    int resets = 0;
    const int id = QuestManager::QuestReset.AddListener([&] { ++resets; });
    // Activity 6 closes, so only quest 241 changes; quest 240 follows activity 5 and keeps its
    // state.
    ActControlSignal::actStateChangeSignal.Dispatch(6, 0, false);
    EXPECT_EQ(StateOf(1, 241), QuestState::Running);
    EXPECT_EQ(StateOf(1, 240), QuestState::Complete);
    EXPECT_EQ(resets, 1);
    // QuestReset is static and the listener refers to a local counter, so it must be removed
    // before the test ends.
    QuestManager::QuestReset.RemoveListener(id);
    schedule.Cleanup();
}

// The result has one bit per quest type: types 0 and 2 give 0b101. Type 1 is missing because its
// quest is locked, and type 3 is not counted.
TEST_F(QuestManagerTest, TheRedPointCountsUnlockedClaimableQuestsOfTheFirstThreeTypesAndChangesOnce) {
    Row({.id = 1, .type = 0});
    Row({.id = 2, .type = 2});
    Row({.id = 3, .type = 1, .level = 60});
    Row({.id = 4, .type = 3});
    List({Word(1, 1), Word(2, 1), Word(3, 1), Word(4, 1)});
    EXPECT_EQ(quests.checkRadPoint(), 0b101u) << "the level-60 quest is locked";
    EXPECT_EQ(marks, (std::vector<std::pair<int, bool>>{{66, true}}));
    EXPECT_TRUE(quests.hasSealAnimation());
    // Removing quest 1 alone leaves type 2 claimable, so menu 66 is not marked again; only the
    // second removal turns it off, which makes two marks in all.
    quests.removeVO(1);
    quests.removeVO(2);
    EXPECT_EQ(marks.back(), (std::pair<int, bool>{66, false}));
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(QuestManagerTest, UpdatesChangeKnownQuestsOnly) {
    Row({.id = 1, .type = 0, .num = 5});
    List({Word(1, 0, 2)});
    int changes = 0;
    quests.QuestVOs()[0][0]->Change.AddListener([&] { ++changes; });
    Core::PB::S_Quest_Update_0x1C1 update;
    // The third argument of Word is the progress, which goes from 2 to 4 with the state unchanged.
    update.quest = Word(1, 0, 4);
    Deliver(std::move(update));
    EXPECT_EQ(quests.QuestVOs()[0][0]->progress1(), 4);
    Core::PB::S_Quest_Update_0x1C1 unknown;
    // Id 8 is not in the lists: the update neither adds it nor raises Change on quest 1.
    unknown.quest = Word(8, 1);
    Deliver(std::move(unknown));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Ids(0), std::vector<int>{1});
}

TEST_F(QuestManagerTest, AnAcceptedClaimAddsTheNewQuestsAndKeepsTheClaimedOne) {
    Row({.id = 1, .type = 0});
    Row({.id = 2, .type = 0});
    List({Word(1, 1)});
    std::vector<int> completed;
    const int id = QuestManager::QuestComplete.AddListener([&](int quest) { completed.push_back(quest); });
    // A nonzero result refuses the claim, so no completion is raised even though the quest is
    // listed.
    Core::PB::S_Quest_Complete_0x1C2 refused;
    refused.result = 3;
    refused.questId = 1;
    Deliver(std::move(refused));
    EXPECT_TRUE(completed.empty());
    Core::PB::S_Quest_Complete_0x1C2 reply;
    reply.questId = 1;
    reply.newQuestId = {Word(2, 0)};
    Deliver(std::move(reply));
    EXPECT_EQ(completed, std::vector<int>{1});
    EXPECT_EQ(Ids(0), (std::vector<int>{1, 2}));
    QuestManager::QuestComplete.RemoveListener(id);
}

// The rewards of both quests go into a single window, and the claimed quests stay listed while it
// is open. Closing it queues a call with a delay of 0.1, and after that call both are gone and
// only the new quest 3 remains.
TEST_F(QuestManagerTest, ABatchClaimShowsAllRewardsThenRemovesTheQuestsAfterTheWindow) {
    Row({.id = 1, .type = 0, .reward = "101,2"});
    Row({.id = 2, .type = 2, .reward = "1$102,1#20$103,4"});
    Row({.id = 3, .type = 0});
    List({Word(1, 1), Word(2, 1)});
    Core::PB::S_Quest_BatchSubmit_0x1C3 reply;
    reply.questId = {1, 2};
    reply.newQuestId = {Word(3, 0)};
    Deliver(std::move(reply));
    ASSERT_EQ(shownRewards.size(), 1u);
    EXPECT_EQ(Flat(shownRewards[0]), (Pairs{{101, 2}, {103, 4}}));
    EXPECT_EQ(Ids(0), (std::vector<int>{1, 3}));
    ASSERT_TRUE(rewardClosed);
    rewardClosed();
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_FLOAT_EQ(delayed[0].first, 0.1f);
    delayed[0].second();
    EXPECT_EQ(Ids(0), std::vector<int>{3});
    EXPECT_TRUE(Ids(2).empty());
}

// The chapter sits in the middle digits of the id: 10301 belongs to chapter 3 and 10401 to chapter
// 4. A claimable quest gives 16, which is 1 << 4, the bit of type 4.
TEST_F(QuestManagerTest, TheDungeonMarkReadsTheChapterOfTypeFourQuests) {
    Row({.id = 10301, .type = 4});
    Row({.id = 10401, .type = 4, .level = 80});
    List({Word(10301, 1), Word(10401, 1)});
    EXPECT_EQ(quests.CheckTrialDupRed(3), 16u);
    EXPECT_EQ(quests.CheckTrialDupRed(4), 0u) << "locked";
    EXPECT_EQ(quests.CheckTrialDupRed(5), 0u);
}

// A negative argument links to the row with that number, so "-205" leads to row 205. The walk
// moves on only when the next row's level is reached: at 19 row 205 (level 20) is out of reach, at
// 22 the walk stops before row 206 (level 25).
TEST_F(QuestManagerTest, ChainsMoveAlongReachedRowsAndStopAtMissingRowsAndCycles) {
    Row({.id = 200, .type = 1, .args = {"-205"}});
    Row({.id = 205, .type = 1, .level = 20, .args = {"-206"}});
    Row({.id = 206, .type = 1, .level = 25, .args = {"-300"}});
    Row({.id = 400, .type = 1, .args = {"-401"}});
    Row({.id = 401, .type = 1, .args = {"-400"}});
    EXPECT_EQ(configs.ReCheckConfig(200, 19)->id(), 200);
    EXPECT_EQ(configs.ReCheckConfig(200, 22)->id(), 205);
    EXPECT_EQ(configs.ReCheckConfig(200, 30)->id(), 206) << "row 300 is missing: the walk stays";
    EXPECT_NE(configs.ReCheckConfig(400, 30), nullptr) << "a cycle ends";
    EXPECT_EQ(configs.ReCheckConfig(999, 30), nullptr);
    // The lowest 32-bit int has no positive counterpart, so turning this link into an id must
    // neither overflow nor hit a row.
    Row({.id = 500, .type = 1, .args = {"-2147483648"}});
    EXPECT_EQ(configs.ReCheckConfig(500, 30)->id(), 500) << "a link past every id names no row";
}

} // namespace
} // namespace Vek::Module::Activity::Testing

namespace Vek::Module::Activity::Testing {
namespace {

// Openings are recorded as the menu plus either the number of parameters or the method with its
// last argument. Menu 35 with a page but no hero calls SelectPageAndHero with 0 at the end, while
// 35 alone opens plainly with no parameters.
TEST_F(QuestManagerTest, GotoReadsOnlyTheArgumentsItHas) {
    std::vector<std::pair<int, std::string>> opened;
    QuestPorts& ports = QuestPorts::Current();
    ports.checkMenuOpen = [](int) { return true; };
    ports.isFullScreen = [](int) { return true; };
    ports.openMenu = [&](int menu, std::vector<std::any> parameters) {
        opened.emplace_back(menu, std::to_string(parameters.size()));
    };
    ports.openMenuWith = [&](int menu, std::string method, std::vector<std::any> arguments) {
        // The cast throws unless the last argument is an int, so the ports must be handed a number
        // here and not the argument text.
        opened.emplace_back(menu, method + " " + std::to_string(std::any_cast<int>(arguments.back())));
    };
    QuestOperater::Goto({}, false);
    QuestOperater::Goto({"35", "2"}, false);
    QuestOperater::Goto({"35"}, false);
    QuestOperater::Goto({"33", "a", "b"}, false);
    EXPECT_EQ(opened,
              (std::vector<std::pair<int, std::string>>{{35, "SelectPageAndHero 0"}, {35, "0"}, {33, "2"}}))
        << "no arguments opens nothing; a missing hero position reads 0";
    // Target 10 leads to menu 36; the row has no arguments, so the page passed to SetPage falls
    // back to 0.
    Row({.id = 10, .type = 0, .target = 10});
    List({Word(10, 0)});
    opened.clear();
    QuestOperater::Execute(*quests.QuestVOs()[0][0]);
    EXPECT_EQ(opened, (std::vector<std::pair<int, std::string>>{{36, "SetPage 0"}})) << "no page argument";
}

} // namespace
} // namespace Vek::Module::Activity::Testing
