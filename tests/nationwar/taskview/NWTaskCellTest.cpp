// The task window's pieces: a cell's name line (personal target, countdown, time over),
// its buttons by state, its removal slides, and the tab strip with the event tab switched off by constant
// 348.

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "nationwar/taskview/NWTabelBtn.h"
#include "nationwar/taskview/NWTabelList.h"
#include "nationwar/taskview/NWTaskCell.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <deque>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;
using TaskState = NWTaskVO::NationWarState;

// Builds cells and tasks by hand. Task makes a row and feeds it a quest word, UpdataCell puts the
// task on a cell, and the tests read the name label and the active flags back. The virtual clock
// drives the slides through RunFrames, while the countdown is stepped by calling UpdataTimer
// directly.
class NWTaskCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("534;Over\n"));
    }
    // The ports are shared by the whole process, so a constant set in one test would otherwise
    // reach the next.
    void TearDown() override { TaskViewPorts::Current() = {}; }

    // The children exist before the component is added. There is no "item" child, so a cell must
    // also cope without reward icons.
    NWTaskCell* MakeCell(GameObject* list = nullptr) {
        GameObject* root = GameObject::Create("cell", list);
        for (const char* name : {"nameLabel", "describeLabel"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        for (const char* name : {"blueBtn", "redBtn", "failBtn"}) GameObject::Create(name, root);
        return root->AddComponent<NWTaskCell>();
    }
    TaskPtr Task(std::int32_t type, std::vector<std::int32_t> nationId, std::vector<std::int32_t> condition,
                 QuestWord word) {
        PB::NationWarTaskConfig& row = rows.emplace_back();
        row.id(word.id);
        row.questType(type);
        row.names = {"Raid"};
        row.nationId = std::move(nationId);
        row.condition = std::move(condition);
        // A reward is needed, because a cell given a task without one leaves its name and buttons
        // unset.
        row.itemStrings = {"23x1"};
        auto task = std::make_shared<NWTaskVO>(row, 0);
        task->ParseTaskVO(word);
        return task;
    }
    static std::string Name(NWTaskCell* cell) {
        return cell->GetGameObject()->FindChild("nameLabel")->GetComponent<Engine::UILabel>()->text();
    }
    static bool Shown(NWTaskCell* cell, std::string_view path) {
        return cell->GetGameObject()->FindChild(path)->ActiveSelf();
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    // A deque keeps earlier rows in place as new ones are added, so the tasks built on them stay
    // valid.
    std::deque<PB::NationWarTaskConfig> rows;
};

TEST_F(NWTaskCellTest, TheNameLineShowsTargetCountdownOrTimeOver) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::vector<std::int32_t> nationId, condition;
        QuestWord word;
        std::string name;
    };
    // Step 1 picks the second target, 8; with a single target there is none at that step and 0 is
    // shown. A second entry in the condition makes a national task timed, and the time then comes
    // from the progress, not from that entry: 3725 s is 01:02:05. Without it, a progress of 50 is
    // not shown at all.
    const Case cases[] = {
        {"personal target", 2, {5, 8}, {}, {1, 0, 1, 3}, "Raid  (3/8)"},
        {"personal past its targets", 2, {5}, {}, {1, 0, 1, 3}, "Raid  (3/0)"},
        {"untimed national", 1, {4}, {1}, {1, 0, 0, 50}, "Raid"},
        {"timed national", 1, {4}, {1, 60}, {1, 0, 0, 3725}, "Raid  (01:02:05)"},
        {"timed national over", 1, {4}, {1, 60}, {1, 0, 0, 0}, "Raid  (Over)"},
        {"event over", 3, {}, {1, 60}, {1, 0, 0, 0}, "Raid"},
    };
    for (const Case& c : cases) {
        NWTaskCell* cell = MakeCell();
        cell->UpdataCell(Task(c.type, c.nationId, c.condition, c.word));
        EXPECT_EQ(Name(cell), c.name) << c.what;
    }
}

TEST_F(NWTaskCellTest, TheCountdownTicksDownToThePlainName) {
    NWTaskCell* cell = MakeCell();
    cell->UpdataCell(Task(1, {4}, {1, 60}, {1, 0, 0, 2}));
    EXPECT_EQ(cell->time_num(), 2);
    cell->UpdataTimer();
    EXPECT_EQ(Name(cell), "Raid  (00:00:01)");
    // Reaching 0 by ticking leaves the plain name, whereas a cell filled with 0 seconds shows
    // "Over".
    cell->UpdataTimer();
    EXPECT_EQ(Name(cell), "Raid");
    EXPECT_EQ(cell->time_num(), 0);
}

TEST_F(NWTaskCellTest, ButtonsFollowTheStateAndTheTaskChanges) {
    struct Case {
        std::int32_t type, status;
        bool blue, red, fail;
    };
    // Status 1 shows the claim button, and 2 shows the failed one. Status 0 shows the red button
    // for a national task but no button for a personal one.
    const Case cases[] = {{1, 1, true, false, false},
                          {1, 0, false, true, false},
                          {2, 0, false, false, false},
                          {1, 2, false, false, true},
                          {1, 3, false, false, false}};
    for (const Case& c : cases) {
        NWTaskCell* cell = MakeCell();
        cell->UpdataCell(Task(c.type, {4}, {1}, {1, c.status, 0, 0}));
        EXPECT_EQ(Shown(cell, "blueBtn"), c.blue) << c.type << "/" << c.status;
        EXPECT_EQ(Shown(cell, "redBtn"), c.red) << c.type << "/" << c.status;
        EXPECT_EQ(Shown(cell, "failBtn"), c.fail) << c.type << "/" << c.status;
    }
    NWTaskCell* cell = MakeCell();
    const TaskPtr task = Task(1, {4}, {1}, {1, 1, 0, 0});
    cell->UpdataCell(task);
    task->ParseTaskVO({1, 3, 0, 0});
    // The test raises Change itself after parsing; the cell redraws in answer to that event.
    task->Change.Dispatch();
    EXPECT_FALSE(Shown(cell, "blueBtn")) << "a claimed task hides its claim button";
}

TEST_F(NWTaskCellTest, ATakenCellSlidesOffAndTheOneBelowMovesUpAfterItsDelay) {
    NWTaskCell* taken = MakeCell();
    NWTaskCell* below = MakeCell();
    // The cells stand 204 - 82 = 122 apart, which is the distance the lower one has to move up.
    taken->GetGameObject()->SetLocalPosition({-299.f, 204.f, 0.f});
    below->GetGameObject()->SetLocalPosition({-299.f, 82.f, 0.f});
    scene->RunFrames(*clock, 1, 0.1);
    taken->PlayHideAnimation();
    below->PlayMoveUpAnimation();
    // Two frames make 0.2 s, still inside the 0.25 s delay; the six frames below bring the total
    // to 0.8 s, by when both slides are over.
    scene->RunFrames(*clock, 2, 0.1);
    EXPECT_LT(taken->GetGameObject()->LocalPosition().x, -299.f) << "the slide starts at once";
    EXPECT_FLOAT_EQ(below->GetGameObject()->LocalPosition().y, 82.f) << "the move up waits 0.25 s";
    scene->RunFrames(*clock, 6, 0.1);
    EXPECT_FLOAT_EQ(taken->GetGameObject()->LocalPosition().x, NWTaskCell::kHiddenX);
    EXPECT_FLOAT_EQ(taken->GetGameObject()->LocalPosition().y, 204.f);
    EXPECT_FLOAT_EQ(below->GetGameObject()->LocalPosition().y, 204.f);

    // A second move up would end above 204. Hiding the cell must cancel it, so after another 0.8 s
    // the cell still stands where it was.
    below->PlayMoveUpAnimation();
    below->GetGameObject()->SetActive(false);
    below->GetGameObject()->SetActive(true);
    scene->RunFrames(*clock, 8, 0.1);
    EXPECT_FLOAT_EQ(below->GetGameObject()->LocalPosition().y, 204.f) << "a re-shown cell drops its slide";
}

TEST_F(NWTaskCellTest, ATaskWithoutRewardsKeepsItsButtonsHiddenAndItsNameUnset) {
    NWTaskCell* cell = MakeCell();
    // The row is made by hand because Task gives each row a reward. Status 1 would otherwise show
    // the blue button.
    PB::NationWarTaskConfig& row = rows.emplace_back();
    row.id(4);
    row.questType(1);
    row.names = {"Bare"};
    auto task = std::make_shared<NWTaskVO>(row, 0);
    task->ParseTaskVO({4, 1, 0, 0});
    cell->UpdataCell(task);
    EXPECT_FALSE(Shown(cell, "blueBtn"));
    EXPECT_EQ(Name(cell), "");
}

// The cell's reward icons are as many as its template holds: two rewards show on the first
// two of four icons and the others hide.
TEST_F(NWTaskCellTest, TwoRewardsShowOnTheFirstTwoOfFourIcons) {
    NWTaskCell* cell = MakeCell();
    // The icons are created after the cell component, so the cell cannot have collected them when
    // it was added.
    GameObject* rewards = GameObject::Create("item", cell->GetGameObject());
    for (int i = 0; i < 4; ++i) GameObject::Create("icon" + std::to_string(i), rewards);
    PB::NationWarTaskConfig& row = rows.emplace_back();
    row.id(5);
    row.questType(2);
    row.names = {"Loot"};
    row.itemStrings = {"23x1,24x2"};
    auto task = std::make_shared<NWTaskVO>(row, 0);
    task->ParseTaskVO({5, 0, 0, 0});
    cell->UpdataCell(task);
    const bool expected[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Shown(cell, "item/icon" + std::to_string(i)), expected[i]) << "icon" << i;
}

// The task window fills its lists whether it shows or not: a cell filled in a hidden list
// never wakes, and the next filling destroys it unwoken.
TEST_F(NWTaskCellTest, ACellFilledInAHiddenListLeavesNoListenerBehindWhenDestroyed) {
    // Listeners are counted against this starting number, so any others on the clock do not
    // matter.
    auto* time = GameObject::Create("clock")->AddComponent<Core::TimeManager>();
    const std::size_t ticking = time->OnSecond.ListenerCount();
    GameObject* hidden = GameObject::Create("list");
    // The list is hidden before the cell is made, so the cell never wakes; dropping its listeners
    // must not depend on having woken.
    hidden->SetActive(false);
    const TaskPtr task = Task(1, {4}, {1, 60}, {1, 0, 0, 3725});
    MakeCell(hidden)->UpdataCell(task);
    ASSERT_EQ(time->OnSecond.ListenerCount(), ticking + 1) << "the countdown follows the clock";
    ASSERT_EQ(task->Change.ListenerCount(), 1u);
    Engine::Object::DestroyImmediate(hidden);
    EXPECT_EQ(time->OnSecond.ListenerCount(), ticking);
    EXPECT_EQ(task->Change.ListenerCount(), 0u);
    // Both events are raised once more after the destruction, because a listener left behind would
    // now be called on a destroyed cell.
    time->OnSecond.Dispatch();
    task->Change.Dispatch();
}

TEST_F(NWTaskCellTest, ConstantThreeFortyEightOfNineNineNineNineHidesTheEventTab) {
    for (const std::optional<int> value :
         {std::optional<int>(9999), std::optional<int>(30), std::optional<int>()}) {
        // The port answers for id 348 only. An empty value stands for a missing constant, and like
        // 30 it leaves the event tab visible.
        TaskViewPorts::Current().constant = [value](int id) { return id == 348 ? value : std::nullopt; };
        GameObject* root = GameObject::Create("tabs");
        for (const char* name : {"nationBtn", "myselfBtn", "evtBtn"}) {
            GameObject* tab = GameObject::Create(name, root);
            for (const char* part : {"lightBtn", "darkBtn", "redPoint"}) GameObject::Create(part, tab);
            tab->AddComponent<NWTabelBtn>();
        }
        auto* list = root->AddComponent<NWTabelList>();
        std::vector<std::int32_t> clicks;
        list->TabelClick = [&clicks](std::int32_t tab) { clicks.push_back(tab); };
        // The tabs and their buttons must exist before Hook, which connects the clicks and hides
        // the event tab.
        list->Hook();
        const bool hidden = value == 9999;
        EXPECT_EQ(root->FindChild("evtBtn")->ActiveSelf(), !hidden);
        // A click on the hidden event tab must report nothing, so only tab 2 appears in the
        // clicks.
        list->Tab(3)->OnClickTabel();
        list->Tab(2)->OnClickTabel();
        EXPECT_EQ(clicks, hidden ? std::vector<std::int32_t>{2} : (std::vector<std::int32_t>{3, 2}));
        EXPECT_TRUE(list->Tab(2)->isSelect());
        EXPECT_FALSE(root->FindChild("nationBtn/lightBtn")->ActiveSelf());
        // There is no tab 4: the call has to be ignored and must not disturb the one for tab 1.
        list->SetRedPoint(4, true);
        list->SetRedPoint(1, true);
        EXPECT_TRUE(root->FindChild("nationBtn/redPoint")->ActiveSelf());
    }
}

} // namespace
} // namespace Vek::Module::NationWar
