// The nation-war tasks: the quest word, the full list, changes and additions, claims,
// sorting, the city marks, the decree scroll and the step-dependent answers of a task.

#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "proto/S_NationWar_QuestBrief_0x80A.h"
#include "proto/S_NationWar_QuestChange_0x808.h"
#include "proto/S_NationWar_QuestTake_0x820.h"
#include "proto/S_NationWar_Quests_0x805.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;
using TaskState = NWTaskVO::NationWarState;

// Packs a quest word as the model decodes it: the id in bits 0 to 7, the status in 8 and 9, the
// step in 10 to 13 and the progress from 14 up. Word(7, 1, 2, 300) is 7 + 256 + 2048 + 4915200 =
// 0x4B0907. Nothing is masked, so an id above 255, a status above 3 or a step above 15 would spill
// into the next field.
constexpr std::uint32_t Word(std::uint32_t id, std::uint32_t status, std::uint32_t step,
                             std::uint32_t progress) {
    return id | (status << 8) | (step << 10) | (progress << 14);
}

// The type decides the list a task lands in: 1 is nationlList, 2 is myselfList and 3 is evtList.
// Entries of nationId, describes and rewards are picked by the task's step.
PB::NationWarTaskConfig TaskRow(std::int32_t id, std::int32_t type, std::vector<std::int32_t> nationId = {},
                                std::vector<std::string> describes = {},
                                std::vector<std::string> rewards = {}) {
    PB::NationWarTaskConfig row;
    row.id(id);
    row.questType(type);
    row.names = {"First", "Second", "Third"};
    row.nationId = std::move(nationId);
    row.describes = std::move(describes);
    row.itemStrings = std::move(rewards);
    return row;
}

// A model with a map that records its city marks and decrees.
struct TaskFixture : ::testing::Test {
    // A deque, because adding at its end leaves references to earlier rows valid, while a vector
    // could move them. It is declared before the model and so outlives it.
    std::deque<PB::NationWarTaskConfig> rows;
    NWTaskModel model;
    bool worldOpen = true, warOver = false;
    std::vector<std::pair<std::int32_t, bool>> marks;
    std::vector<std::vector<std::int32_t>> decrees;
    std::vector<std::string> stages;
    std::vector<int> messages;
    std::vector<bool> redPoints;

    // The ports and the red point listener are in place before Initialize, so nothing the model
    // raises from then on is missed. They capture this and write into the fixture's records.
    TaskFixture() {
        model.ports.worldOpen = [this] { return worldOpen; };
        model.ports.warOver = [this] { return warOver; };
        model.ports.showTaskOnCity = [this](std::int32_t city, bool show) { marks.emplace_back(city, show); };
        model.ports.openDecree = [this](const std::vector<TaskPtr>& quests, const std::string& stage) {
            std::vector<std::int32_t> ids;
            for (const TaskPtr& task : quests) ids.push_back(task->id());
            decrees.push_back(ids);
            stages.push_back(stage);
        };
        model.ports.sysmsg = [this](int id) { messages.push_back(id); };
        model.judgeRedpoint.AddListener([this](bool shown) { redPoints.push_back(shown); });
        model.Initialize();
        // National task n has city 100 + n, which is how a mark for city 101 is known to belong to
        // task 1.
        for (std::int32_t id = 1; id <= 6; ++id) Add(TaskRow(id, 1, {100 + id}));
        Add(TaskRow(7, 2, {5, 8}, {"Win {0} battles"}, {"1001x5"}));
        Add(TaskRow(8, 3, {}, {}, {"1002x1"}));
    }

    void Add(PB::NationWarTaskConfig row) { model.AddConifg(rows.emplace_back(std::move(row))); }

    void List(std::vector<std::uint32_t> words) {
        PB::S_NationWar_Quests_0x805 message;
        message.quests = std::move(words);
        model.OnNationWarInfo(message);
    }
    void Change(std::uint32_t word) {
        PB::S_NationWar_QuestChange_0x808 message;
        message.quest = word;
        model.OnNationWarTaskChange(message);
    }
    static std::vector<std::int32_t> Ids(const std::vector<TaskPtr>& list) {
        std::vector<std::int32_t> ids;
        for (const TaskPtr& task : list) ids.push_back(task->id());
        return ids;
    }
};

TEST(NWTaskQuestWord, DecodesIdStatusStepAndProgress) {
    struct Case {
        std::uint32_t word;
        QuestWord expected;
        TaskState state;
    };
    // The second word is 5 + (3 << 8) + (3 << 14) = 0xC305. Its step bits are 0, so a progress of
    // 3 must not leak into the step.
    for (const Case& c : {Case{0x004B0907u, {7, 1, 2, 300}, TaskState::running},
                          Case{0x0000C305u, {5, 3, 0, 3}, TaskState::receive}}) {
        const QuestWord word = QuestWord::Decode(c.word);
        EXPECT_EQ(word.id, c.expected.id) << std::hex << c.word;
        EXPECT_EQ(word.status, c.expected.status);
        EXPECT_EQ(word.step, c.expected.step);
        EXPECT_EQ(word.progress, c.expected.progress);
        const PB::NationWarTaskConfig row = TaskRow(c.expected.id, 2);
        NWTaskVO task(row, 0);
        task.ParseTaskVO(word);
        EXPECT_EQ(task.state, c.state);
    }
}

TEST_F(TaskFixture, AnUnknownIdInTheListIsSkippedWithoutTakingANumber) {
    List({Word(1, 0, 0, 0), Word(99, 0, 0, 0), Word(7, 1, 1, 3)});
    ASSERT_EQ(model.nationlList().size(), 1u);
    ASSERT_EQ(model.myselfList().size(), 1u);
    EXPECT_EQ(model.nationlList()[0]->taskIndex, 0);
    // Word 99 has no row and uses up no number: task 7 is third in the message but gets index 1.
    EXPECT_EQ(model.myselfList()[0]->taskIndex, 1);
    // initStep keeps the step the task had when it first arrived.
    EXPECT_EQ(model.myselfList()[0]->initStep, 1);
    // Status 1, named running, is the claimable state, and task 7 has it; that is what lights the
    // red point.
    EXPECT_EQ(redPoints.back(), true);
}

TEST_F(TaskFixture, AChangeUpdatesAKnownTaskAndAddsANewOneWithTheNextNumber) {
    List({Word(1, 0, 0, 0), Word(2, 0, 0, 0)});
    int changes = 0;
    model.nationlList()[1]->Change.AddListener([&changes] { ++changes; });
    std::vector<std::int32_t> types;
    model.NationStateChange.AddListener([&types](std::int32_t type) { types.push_back(type); });
    // The held pointer shows that a change updates the task object in place: its new state is read
    // through this pointer below. Task 1 sits at index 1 because the later task 2 stands before
    // it.
    const TaskPtr first = model.nationlList()[1];
    ASSERT_EQ(first->id(), 1);

    marks.clear();
    // The status goes from 0 to 1, and with that the mark on the task's city is taken off.
    Change(Word(1, 1, 0, 0));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(first->state, TaskState::running);
    EXPECT_EQ(marks, (std::vector<std::pair<std::int32_t, bool>>{{101, false}}));

    // Task 8 is in no list yet, so the change adds it; its initStep comes from the step 0 in the
    // word.
    Change(Word(8, 0, 0, 60));
    ASSERT_EQ(model.evtList().size(), 1u);
    EXPECT_EQ(model.evtList()[0]->taskIndex, 3);
    EXPECT_EQ(model.evtList()[0]->initStep, 0);
    // An update and an addition both report the type of the task, here national and then event.
    EXPECT_EQ(types, (std::vector<std::int32_t>{1, 3}));

    Change(Word(99, 0, 0, 0));
    EXPECT_EQ(types.size(), 2u);
}

TEST_F(TaskFixture, ClaimResultsZeroAndThree) {
    // Tasks 1 and 7 are claimable with status 1; task 8, with status 0, is not.
    List({Word(1, 1, 0, 0), Word(7, 1, 2, 8), Word(8, 0, 0, 0)});
    int results = 0;
    model.NationWarTaskBackResult.AddListener([&results] { ++results; });

    PB::S_NationWar_QuestTake_0x820 taken;
    taken.result = NWTaskModel::kTakeAlready;
    // The word says claimed, but with this result it must not be applied: the task stays running
    // and only message 524 goes out.
    taken.quest = {Word(1, 3, 0, 0)};
    model.OnNationWarQuestTake(taken);
    EXPECT_EQ(messages, std::vector<int>{524});
    EXPECT_EQ(model.nationlList()[0]->state, TaskState::running);
    EXPECT_EQ(results, 0);

    PB::S_NationWar_QuestTake_0x820 done;
    done.result = NWTaskModel::kTakeDone;
    done.quest = {Word(1, 3, 0, 0), Word(99, 3, 0, 0), Word(7, 3, 2, 8)};
    marks.clear();
    model.OnNationWarQuestTake(done);
    // The result is raised once for the message, not once for each claimed task.
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Ids(model.receivedVos()), (std::vector<std::int32_t>{1, 7}));
    EXPECT_EQ(model.receivedVos()[0]->state, TaskState::receive);
    EXPECT_EQ(marks.back(), std::make_pair(101, false));
    // Task 8 is still there, but with status 0 it does not count as something to claim.
    EXPECT_FALSE(model.isExist());

    // Deleting works only on a claimed task: 7 has status 3 and goes, 8 has status 0 and stays.
    model.DeleTaskVO(7);
    model.DeleTaskVO(8);
    EXPECT_TRUE(model.myselfList().empty());
    EXPECT_EQ(model.evtList().size(), 1u) << "an unclaimed task stays";
}

TEST_F(TaskFixture, RankSortPutsClaimableFirstAndOrdersIdsByList) {
    Add(TaskRow(9, 3));
    List({Word(1, 2, 0, 0), Word(2, 1, 0, 0), Word(3, 0, 0, 0), Word(4, 1, 0, 0), Word(5, 3, 0, 0),
          Word(8, 0, 0, 0), Word(9, 0, 0, 0)});
    model.RankSort();
    // The statuses rank 1, 0, 2, 3. Tasks 4 and 2 share status 1 and stand with the higher id
    // first, while the event list below runs with the lower id first.
    EXPECT_EQ(Ids(model.nationlList()), (std::vector<std::int32_t>{4, 2, 3, 1, 5}));
    EXPECT_EQ(Ids(model.evtList()), (std::vector<std::int32_t>{8, 9}));
}

TEST_F(TaskFixture, ShowCityMarksFourCitiesAndResortsOnlyUpToFourTasks) {
    struct Case {
        std::vector<std::uint32_t> words;
        std::vector<std::int32_t> order;
    };
    // Lists come out newest first. The second message ends in 4, 3, which reversal alone would
    // turn into 3, 4, 2, 1; the expected order therefore needs the sort by id. Five tasks are past
    // the limit for sorting, and for them 5 to 1 is simply the reversed message.
    for (const Case& c :
         {Case{{Word(1, 0, 0, 0), Word(2, 0, 0, 0), Word(3, 0, 0, 0), Word(4, 0, 0, 0), Word(5, 0, 0, 0)},
               {5, 4, 3, 2, 1}},
          Case{{Word(1, 0, 0, 0), Word(2, 0, 0, 0), Word(4, 0, 0, 0), Word(3, 0, 0, 0)}, {4, 3, 2, 1}}}) {
        // The request is spent by the next list, after which isNationWarOpen reads false, so each
        // round has to ask again.
        model.ShowNationWarTask();
        marks.clear();
        List(c.words);
        // Both rounds mark four cities, although the first has five tasks.
        EXPECT_EQ(marks.size(), 4u);
        EXPECT_FALSE(model.isNationWarOpen());
        EXPECT_EQ(Ids(model.nationlList()), c.order);
    }
}

TEST_F(TaskFixture, TheDecreeOpensOncePerBriefWithAtMostThreeUnfinishedNewestTasks) {
    List({Word(1, 0, 0, 0), Word(2, 0, 0, 0), Word(3, 1, 0, 0), Word(4, 0, 0, 0), Word(5, 0, 0, 0)});
    PB::S_NationWar_QuestBrief_0x80A brief;
    brief.stage = 2;
    // With the world closed the brief opens nothing but is not lost: the first list after the
    // world opens delivers its decree.
    worldOpen = false;
    model.OnQuestBrief(brief);
    EXPECT_TRUE(decrees.empty()) << "no map, no decree";
    worldOpen = true;
    List({Word(1, 0, 0, 0), Word(2, 0, 0, 0), Word(3, 1, 0, 0), Word(4, 0, 0, 0), Word(5, 0, 0, 0)});
    ASSERT_EQ(decrees.size(), 1u) << "the brief's decree waits for the next list";
    // From 5, 4, 3, 2, 1, task 3 is left out for its status 1, and the limit of three then cuts
    // off task 1.
    EXPECT_EQ(decrees[0], (std::vector<std::int32_t>{5, 4, 2}));
    EXPECT_EQ(stages[0], "2");
    List({Word(1, 0, 0, 0)});
    EXPECT_EQ(decrees.size(), 1u);
}

TEST(NWTaskVOSteps, DescriptionCityAndShownRewardsByStep) {
    const PB::NationWarTaskConfig row = TaskRow(7, 2, {10, 20}, {"Take {0}", "Hold {0} for the union"},
                                                {"1001x5,1002x10", "1003x1", "1004x2"});
    struct Case {
        std::int32_t step;
        std::string describes;
        std::int32_t cityid;
        std::int32_t firstShown;
    };
    // The shown rewards lag one step behind: step 1 still shows list 0, step 2 shows list 1, and
    // steps beyond the lists show the last. A step without a target takes the first city but puts
    // 0 into the first description.
    for (const Case& c :
         {Case{0, "Take 10", 10, 1001}, Case{1, "Hold 20 for the union", 20, 1001},
          Case{2, "Take 0", 10, 1003}, Case{3, "Take 0", 10, 1004}, Case{9, "Take 0", 10, 1004}}) {
        NWTaskVO task(row, 0);
        task.step = c.step;
        EXPECT_EQ(task.describes(), c.describes) << c.step;
        EXPECT_EQ(task.cityid(), c.cityid) << c.step;
        ASSERT_NE(task.shwoItems(), nullptr);
        EXPECT_EQ(task.shwoItems()->front().id, c.firstShown) << c.step;
    }
    NWTaskVO task(row, 0);
    ASSERT_EQ(task.ItemList().size(), 3u);
    // A comma parts the items of one step, and x parts an item's id from its count.
    EXPECT_EQ(task.ItemList()[0][1].num, 10);
    task.step = 5;
    ASSERT_NE(task.items(), nullptr);
    EXPECT_EQ(task.items()->front().id, 1004) << "past the lists: the last one";
    EXPECT_EQ(task.shwoItems()->front().id, 1004) << "what items answered last";
    // From initStep 1 the items of lists 1 and 2 are collected; list 0 was passed before the task
    // arrived, and a step of 5 adds nothing beyond the last list.
    task.initStep = 1;
    std::vector<std::int32_t> done;
    for (const auto& item : task.allStepItems()) done.push_back(item.id);
    EXPECT_EQ(done, (std::vector<std::int32_t>{1003, 1004}));
}

TEST(NWTaskVOSteps, ARowWithoutTargetsDescriptionsOrRewardsAnswersNothing) {
    PB::NationWarTaskConfig bare;
    bare.id(3);
    bare.questType(1);
    // Neither string is a full id and count, so the row ends up without any reward list.
    bare.itemStrings = {"bad", "12x"};
    NWTaskVO task(bare, 0);
    task.step = 2;
    EXPECT_EQ(task.cityid(), 0);
    EXPECT_EQ(task.describes(), "");
    EXPECT_EQ(task.name(), "None");
    EXPECT_EQ(task.items(), nullptr);
    EXPECT_EQ(task.shwoItems(), nullptr);
    EXPECT_TRUE(task.allStepItems().empty());
    // The icon follows the quest type 1, not the id 3.
    EXPECT_EQ(task.iconAssets(), "Quest_Icon_1");
}

TEST(NWTaskVOSteps, TheThousandPeopleWarShowsItsOwnRewardsAndTheCountdownRunsInRealTime) {
    auto clock = Engine::Time::UseVirtualClock();
    PB::NationWarTaskConfig row = TaskRow(2, 1, {3}, {}, {"1001x1"});
    row.thpItemStrs = {"2001x4"};
    // The second argument selects thpItemStrs over itemStrings, so 2001 is answered and not 1001.
    NWTaskVO task(row, NWTaskVO::kThousandPeopleWar);
    EXPECT_EQ(task.items()->front().id, 2001);
    // For this task the progress is a number of seconds left: 3725 - 2.5 = 3722.5 is answered as
    // 3723, and past the end the answer stays at 0.
    task.progress(3725);
    clock->Advance(2.5);
    EXPECT_EQ(task.tiredCD(), 3723);
    clock->Advance(4000);
    EXPECT_EQ(task.tiredCD(), 0);
}

} // namespace
} // namespace Vek::Module::NationWar
