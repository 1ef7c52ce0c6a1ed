// The task window over a task model: the tabs' red points follow the running tasks, a tab
// click rebuilds only that tab, the tasks taken from two tabs share one reward window, and
// only when it closes do their cells slide off and the sorted lists come back without
// them.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemGetView.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "nationwar/taskview/NWTabelBtn.h"
#include "nationwar/taskview/NWTabelList.h"
#include "nationwar/taskview/NWTaskCell.h"
#include "nationwar/taskview/NationWarTaskView.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "proto/S_NationWar_QuestTake_0x820.h"
#include "proto/S_NationWar_Quests_0x805.h"

#include <gtest/gtest.h>

#include <deque>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// Packs a task as the server messages carry it, with the id in the low eight bits and the status
// above: id 8 with status 1 gives 0x108. An id above 255 would run into the status.
constexpr std::uint32_t TaskWindowWord(std::uint32_t id, std::uint32_t status) { return id | (status << 8); }

class NationWarTaskViewTest : public ::testing::Test {
protected:
    // The order matters: the model gets its rows first, then the ports, then the task list, and
    // the view is added last, so its first build finds both the tasks and the complete object
    // tree.
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        model.Initialize();
        // The arguments are id, tab and reward, the reward being an item id and a count joined by
        // "x". Tab 1 holds two tasks, so removing one still leaves a cell to check.
        AddRow(1, 1, "1001x2");
        AddRow(2, 1, "1001x1");
        AddRow(7, 2, "1003x4");
        AddRow(8, 3, "1002x1");
        TaskViewPorts& ports = TaskViewPorts::Current();
        ports.model = [this] { return &model; };
        ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // The reward window, made on its first opening and reused after.
        ports.openMenuThen = [this](int menu, std::function<void(UI::Window&)> shown) {
            opened.push_back(menu);
            if (!rewardWindow)
                rewardWindow = GameObject::Create("ItemGetView")->AddComponent<Inventory::ItemGetView>();
            // The callback has to run before itemList is read, because it is what puts the rewards
            // of this opening there.
            shown(*rewardWindow);
            std::vector<int> ids;
            for (const Inventory::ItemNum& item : view->itemList) ids.push_back(item.id);
            rewardWindows.push_back(ids);
        };
        PB::S_NationWar_Quests_0x805 list;
        // Tasks 1 and 8 have status 1 and light the red points of tabs 1 and 3; task 7, with
        // status 0, leaves tab 2 dark.
        list.quests = {TaskWindowWord(1, 1), TaskWindowWord(2, 0), TaskWindowWord(7, 0),
                       TaskWindowWord(8, 1)};
        model.OnNationWarInfo(list);

        root = GameObject::Create("NationWarTask");
        GameObject* tabs = GameObject::Create("tabs", root);
        for (const char* name : {"nationBtn", "myselfBtn", "evtBtn"}) {
            GameObject* tab = GameObject::Create(name, tabs);
            for (const char* part : {"lightBtn", "darkBtn", "redPoint"}) GameObject::Create(part, tab);
            tab->AddComponent<NWTabelBtn>();
        }
        tabs->AddComponent<NWTabelList>();
        for (const char* name : {"list1", "list2", "list3"}) GameObject::Create(name, root);
        GameObject* item = GameObject::Create("item", root);
        for (const char* name : {"nameLabel", "describeLabel"})
            GameObject::Create(name, item)->AddComponent<Engine::UILabel>();
        for (const char* name : {"blueBtn", "redBtn", "failBtn"}) GameObject::Create(name, item);
        item->AddComponent<NWTaskCell>();
        // The item object only serves as the pattern for the cells in the lists, so it stays
        // hidden itself.
        item->SetActive(false);
        view = root->AddComponent<NationWarTaskView>();
        Frames(1);
    }
    // The objects go while the model and the ports still exist. Members are destroyed in reverse
    // order of declaration, the model before the scene, so a view left in the scene would outlive
    // the model it works on. The null checks cover tests that destroyed the root themselves or
    // never opened a reward window.
    void TearDown() override {
        if (root) GameObject::DestroyImmediate(root);
        if (rewardWindow) GameObject::DestroyImmediate(rewardWindow->GetGameObject());
        TaskViewPorts::Current() = {};
    }

    // Stores the row in the fixture first and passes that stored row to the model, not a
    // temporary.
    void AddRow(std::int32_t id, std::int32_t type, const char* reward) {
        PB::NationWarTaskConfig& row = rows.emplace_back();
        row.id(id);
        row.questType(type);
        row.names = {"Task"};
        row.itemStrings = {reward};
        model.AddConifg(row);
    }
    // A coarse step of 0.1 per frame, so a few frames can stop a slide halfway and a few more
    // finish it.
    void Frames(int count) { scene->RunFrames(*clock, count, 0.1); }
    bool RedPoint(const char* tab) const {
        return root->FindChild(std::string("tabs/") + tab + "/redPoint")->ActiveSelf();
    }
    // Gives the ids in child order, so a comparison checks the sorting as well as the content.
    // ActiveSelf looks at the cell's own flag, not its parent's, so the cells of a hidden tab are
    // still listed.
    std::vector<std::int32_t> ShownIds(const char* list) const {
        std::vector<std::int32_t> ids;
        for (GameObject* child : root->FindChild(list)->Children())
            if (auto* cell = child->GetComponent<NWTaskCell>(); cell && child->ActiveSelf())
                ids.push_back(cell->questId());
        return ids;
    }
    // Plays a successful server reply for the given tasks. The tests pass them with status 3,
    // which removes them from their lists and from the red points.
    void Take(std::vector<std::uint32_t> words) {
        PB::S_NationWar_QuestTake_0x820 reply;
        reply.result = NWTaskModel::kTakeDone;
        reply.quest = std::move(words);
        model.OnNationWarQuestTake(reply);
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    // A deque keeps references to its elements valid when more are appended, so a row already
    // handed to the model does not move as the next ones are added.
    std::deque<PB::NationWarTaskConfig> rows;
    NWTaskModel model;
    GameObject* root = nullptr;
    NationWarTaskView* view = nullptr;
    std::vector<int> closed;
    std::vector<int> opened;
    std::vector<std::vector<int>> rewardWindows;
    Inventory::ItemGetView* rewardWindow = nullptr;
    void CloseRewards() { rewardWindow->OnClose(); }
};

TEST_F(NationWarTaskViewTest, RedPointsMarkTheTabsWithRunningTasksAndAClickRebuildsThatTab) {
    EXPECT_TRUE(RedPoint("nationBtn"));
    EXPECT_FALSE(RedPoint("myselfBtn")) << "an unfinished task is no red point";
    EXPECT_TRUE(RedPoint("evtBtn"));
    EXPECT_TRUE(root->FindChild("list1")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("list3")->ActiveSelf());
    EXPECT_EQ(ShownIds("list1"), (std::vector<std::int32_t>{1, 2}));
    // The second cell lies one row of 122 below the first position at 204, so at 82.
    EXPECT_FLOAT_EQ(root->FindChild("list1")->Children()[1]->LocalPosition().y, 204.f - 122.f);

    view->TabelClick(3);
    Frames(1);
    EXPECT_FALSE(root->FindChild("list1")->ActiveSelf());
    EXPECT_EQ(ShownIds("list3"), std::vector<std::int32_t>{8});
    EXPECT_EQ(ShownIds("list1"), (std::vector<std::int32_t>{1, 2})) << "the other tab keeps its cells";

    view->CloseView();
    EXPECT_EQ(closed, std::vector<int>{NationWarTaskView::kMenuId});
}

TEST_F(NationWarTaskViewTest, TasksTakenFromTwoTabsShareOneRewardWindowAndLeaveWhenItCloses) {
    // Both tabs are opened once so that each has built its cells before the tasks are taken; tab 1
    // is the one left showing.
    view->TabelClick(3);
    view->TabelClick(1);
    Frames(1);
    GameObject* takenCell = root->FindChild("list1")->Children()[0];
    // One reply names tasks from two tabs. Their rewards, 1001x2 and 1002x1, must arrive in one
    // list and one opening, not one for each tab.
    Take({TaskWindowWord(1, 3), TaskWindowWord(8, 3)});
    ASSERT_EQ(rewardWindows.size(), 1u);
    EXPECT_EQ(opened, std::vector<int>{Inventory::ItemGetView::kMenuId});
    EXPECT_EQ(rewardWindows[0], (std::vector<int>{1001, 1002}));
    EXPECT_EQ(view->itemGetView.Get(), rewardWindow);
    Frames(3);
    EXPECT_FLOAT_EQ(takenCell->LocalPosition().x, NationWarTaskView::kCellX)
        << "nothing moves before it closes";

    CloseRewards();
    EXPECT_EQ(view->itemGetView.Get(), nullptr);
    // Two frames of 0.1 catch the slide while it is under way. The cell pointer is not used after
    // the next frames, which run until the list has been rebuilt.
    Frames(2);
    EXPECT_LT(takenCell->LocalPosition().x, NationWarTaskView::kCellX) << "the taken cell slides off";
    EXPECT_FALSE(RedPoint("nationBtn"));
    EXPECT_FALSE(RedPoint("evtBtn"));
    Frames(6);
    EXPECT_EQ(ShownIds("list1"), std::vector<std::int32_t>{2}) << "the shown tab is rebuilt without it";
    // Tab 3 was hidden when its task left; opening it again shows the list without the task.
    view->TabelClick(3);
    Frames(1);
    EXPECT_TRUE(ShownIds("list3").empty());
}

TEST_F(NationWarTaskViewTest, AClosedWindowIgnoresTheRewardWindowClosingLater) {
    Take({TaskWindowWord(1, 3)});
    // Must be an ASSERT, since CloseRewards dereferences the pointer and would crash on null.
    ASSERT_NE(rewardWindow, nullptr);
    GameObject::DestroyImmediate(root);
    // Cleared so that TearDown does not destroy the same object a second time.
    root = nullptr;
    CloseRewards();
    Frames(2);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(rewardWindow->OnClose.Empty()) << "the window forgot the task window";
}

TEST_F(NationWarTaskViewTest, ASecondTakeWhileTheRewardsShowTakesTheWindowOverAndItsCloseRunsOnce) {
    Take({TaskWindowWord(1, 3)});
    // The reward window is still open from task 1, and the fixture passes the same object to the
    // second opening. A handler left over from the first would run again on close.
    Take({TaskWindowWord(8, 3)});
    ASSERT_EQ(rewardWindows.size(), 2u);
    EXPECT_EQ(rewardWindows[1], std::vector<int>{1002}) << "the window shows the last take";
    CloseRewards();
    EXPECT_TRUE(rewardWindow->OnClose.Empty()) << "the first showing's close was let go";
    // Long enough for the slide and the rebuild. Task 1 is gone too, although the second take
    // replaced its rewards in the window.
    Frames(8);
    EXPECT_EQ(ShownIds("list1"), std::vector<std::int32_t>{2});
    EXPECT_FALSE(RedPoint("evtBtn"));
}

TEST_F(NationWarTaskViewTest, AFullRebuildScrollsTheTabBackToItsStartAndATaskChangeKeepsThePlace) {
    // A scrolling first tab that shows one cell of two at a time.
    GameObject::DestroyImmediate(root);
    root = nullptr;
    root = GameObject::Create("NationWarTask");
    GameObject::Create("tabs", root)->AddComponent<NWTabelList>();
    GameObject* list = GameObject::Create("list1", root);
    auto* clip = list->AddComponent<Engine::UIPanel>();
    clip->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The visible area is 120 high and centred on the first cell at 204. Two cells 110 high and
    // 122 apart need 232, so there is something to scroll.
    clip->baseClipRegion = {0.f, 204.f, 700.f, 120.f};
    auto* scroll = list->AddComponent<Engine::UIScrollView>();
    scroll->movement = Engine::UIScrollView::Movement::Vertical;
    GameObject* item = GameObject::Create("item", root);
    auto* bg = GameObject::Create("bg", item)->AddComponent<Engine::UISprite>();
    bg->width(640);
    bg->height(110);
    item->AddComponent<NWTaskCell>();
    item->SetActive(false);
    view = root->AddComponent<NationWarTaskView>();
    Frames(1);
    ASSERT_EQ(ShownIds("list1"), (std::vector<std::int32_t>{1, 2}));
    for (GameObject* cell : list->Children())
        EXPECT_EQ(cell->GetComponent<Engine::UIDragScrollView>()->scrollView.Get(), scroll)
            << "a drag on a cell scrolls its tab";
    // Read after the first build, so it is the resting place that a full rebuild has to restore.
    const float start = list->LocalPosition().y;

    scroll->Drag({0.f, 80.f});
    const float scrolled = list->LocalPosition().y;
    // Without this check a drag that moved nothing would let both later comparisons pass.
    ASSERT_NE(scrolled, start);
    view->NationStateChange(1);
    Frames(1);
    EXPECT_FLOAT_EQ(list->LocalPosition().y, scrolled) << "a changed task leaves the list where it was";
    // A click on the tab already showing still does the full rebuild, and that is what takes the
    // scroll back.
    view->TabelClick(1);
    Frames(1);
    EXPECT_FLOAT_EQ(list->LocalPosition().y, start);
}

} // namespace
} // namespace Vek::Module::NationWar
