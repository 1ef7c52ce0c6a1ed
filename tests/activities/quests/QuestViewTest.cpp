// The quest window's rows and its single claim: the reward window, the 0.2 s wait,
// the claimed row sliding out with the rows below rising, then the quest's removal; and
// the shipped window's list, which a finger on a row scrolls.

#include "QuestTestKit.h"

#include "activities/quests/QuestInjectables.h"
#include "activities/quests/QuestPanelItem.h"
#include "activities/quests/QuestView.h"
#include "activities/quests/RowViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "proto/S_Quest_Complete_0x1C2.h"
#include "tests/ui/FingerDrag.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/ItemIconTemplates.h"

#include <any>

namespace Vek::Module::Activity::Testing {
namespace {

using Engine::GameObject;

// Builds by hand the smallest object tree the view needs, with child names matching the paths it
// looks up. No "Background" is made here; tests that check it add their own before showing the
// view.
class QuestViewTest : public QuestFixture {
protected:
    QuestViewTest() {
        scene.MakeActive();
        GameObject* root = GameObject::Create("QuestPanel");
        // Gives Containers/0/Grid, Containers/1/Grid and so on. Ensure creates the "Containers"
        // parent on the first pass and finds it on the later ones, so the numbered children share
        // one parent.
        for (int k = 0; k < QuestView::kContainers; ++k)
            GameObject::Create("Grid", GameObject::Create(std::to_string(k), Ensure(root, "Containers")));
        for (int tab = 0; tab < QuestView::kTabs; ++tab)
            GameObject::Create("Point", GameObject::Create(std::to_string(tab), Ensure(root, "Tabs")));
        GameObject::Create("Helper", root);
        GameObject::Create("OneKey", root);
        GameObject* row = GameObject::Create("ItemTemplate", root);
        GameObject::Create("Name", row)->AddComponent<Engine::UILabel>();
        GameObject::Create("Goto", row);
        GameObject::Create("GetReward", row);
        row->AddComponent<QuestPanelItem>();
        // The template itself stays hidden; the rows the view hands out are separate objects.
        row->SetActive(false);
        view = root->AddComponent<QuestView>();
        // The managers are set by hand, and must be there before a test calls resetData or
        // OnDeferShow.
        view->questManager = &quests;
        view->configManager = &configs;
    }
    static GameObject* Ensure(GameObject* root, const char* name) {
        GameObject* found = root->FindChild(name);
        return found ? found : GameObject::Create(name, root);
    }
    // Heights of the visible rows in list order. Inactive rows are skipped, because a container
    // can keep row objects that show no quest at the moment.
    std::vector<float> RowYs(int container) {
        std::vector<float> ys;
        for (QuestPanelItem* row : view->Rows(container))
            if (row->GetGameObject()->ActiveSelf()) ys.push_back(row->GetGameObject()->LocalPosition().y);
        return ys;
    }

    std::vector<int> ShownContainers() {
        std::vector<int> shown;
        for (int k = 0; k < QuestView::kContainers; ++k)
            if (view->GetGameObject()->FindChild("Containers/" + std::to_string(k))->ActiveSelf())
                shown.push_back(k);
        return shown;
    }
    bool Shown(const char* path) { return view->GetGameObject()->FindChild(path)->ActiveSelf(); }

    Engine::Scene scene;
    QuestView* view = nullptr;
};

// Quest type 0 fills container 0 and type 1 fills container 1, so one quest of each type is enough
// to tell the two tabs apart.
TEST_F(QuestViewTest, TheTabControlSwitchesTheContainerShown) {
    GameObject::Create("Background", view->GetGameObject());
    Row({.id = 1, .type = 0});
    Row({.id = 2, .type = 1});
    List({Word(1, 1), Word(2, 1)});
    view->OnDeferShow();
    ASSERT_NE(view->tabList, nullptr);
    EXPECT_EQ(view->tabList->buttonList.size(), 3u);
    EXPECT_EQ(ShownContainers(), std::vector<int>{0});
    EXPECT_TRUE(Shown("Tabs"));
    EXPECT_TRUE(Shown("Background"));

    // The click is sent as a message to the tab object, so the test covers the path from the tab
    // control to curtab and not just a direct setter.
    view->GetGameObject()->FindChild("Tabs/1")->SendMessage("OnClick");
    EXPECT_EQ(view->curtab, 1);
    EXPECT_EQ(ShownContainers(), std::vector<int>{1});
    EXPECT_EQ(view->Rows(1)[0]->questId(), 2);
    EXPECT_FALSE(Shown("Helper"));

    // Shown again the window keeps the chosen tab.
    view->OnDeferShow();
    EXPECT_EQ(ShownContainers(), std::vector<int>{1});
}

// The first parameter picks the mode: 1 leads to container 3, 2 to container 4 and 3 to container
// 5. Quests 10301 and 10401 share type 4, yet mode {2, 3} lists only 10301, so that mode filters
// within the type as well.
TEST_F(QuestViewTest, ModesShowOneContainerAloneWithoutTabs) {
    GameObject::Create("Background", view->GetGameObject());
    Row({.id = 10301, .type = 4});
    Row({.id = 10401, .type = 4});
    Row({.id = 5, .type = 3});
    List({Word(10301, 1), Word(10401, 1), Word(5, 1)});
    const struct {
        std::vector<std::any> parameters;
        int container;
        bool background;
        std::vector<int> ids;
    } cases[] = {{{1}, 3, true, {5}}, {{2, 3}, 4, false, {10301}}, {{3, 3}, 5, false, {}}};
    for (const auto& mode : cases) {
        SCOPED_TRACE(mode.container);
        // The same view is shown again for each mode, so whatever the former mode switched on has
        // to be switched off by the next.
        view->parameters = std::make_shared<std::vector<std::any>>(mode.parameters);
        view->OnDeferShow();
        EXPECT_EQ(ShownContainers(), std::vector<int>{mode.container});
        EXPECT_FALSE(Shown("Tabs"));
        EXPECT_EQ(Shown("Background"), mode.background);
        std::vector<int> ids;
        for (QuestPanelItem* row : view->Rows(mode.container))
            if (row->GetGameObject()->ActiveSelf()) ids.push_back(row->questId());
        EXPECT_EQ(ids, mode.ids);
        EXPECT_EQ(Shown("Helper"), mode.ids.empty()) << "no quest type fills the sixth container";
        EXPECT_FALSE(Shown("OneKey"));
    }
    EXPECT_EQ(view->tabList, nullptr) << "the tabs wait for the tab mode";
    // Without parameters the view falls back to the tab mode, and only now is the tab list built.
    // The container of the last mode must be hidden again too.
    view->parameters.reset();
    view->OnDeferShow();
    ASSERT_NE(view->tabList, nullptr);
    EXPECT_TRUE(Shown("Tabs"));
    EXPECT_EQ(ShownContainers(), std::vector<int>{0});
}

// Each row covers one rule. Quest 1 has a target count of 10 and progress 3, so its name ends in
// (3/10); quest 2 has a count of 0 and shows its bare name. Quest 3 belongs to an activity that is
// not open, and quest 4 asks for level 90 while the user has 30.
TEST_F(QuestViewTest, RowsShowCountersButtonsAndOnlyOpenActivityQuests) {
    Row({.id = 1, .type = 1, .num = 10, .args = {"12"}});
    Row({.id = 2, .type = 0, .num = 0, .args = {"-1"}});
    Row({.id = 3, .type = 1, .target = kTargetAct5Open});
    Row({.id = 4, .type = 1, .level = 90});
    List({Word(1, 0, 3), Word(2, 1), Word(3, 0), Word(4, 1)});
    view->resetData();
    // One height means one visible row in container 1, and 204 is the top position of the list.
    ASSERT_EQ(RowYs(1), std::vector<float>{204.f}) << "the closed activity and the locked quest stay out";
    QuestPanelItem* complete = view->Rows(0)[0];
    QuestPanelItem* running = view->Rows(1)[0];
    EXPECT_EQ(complete->questId(), 2);
    EXPECT_EQ(RowView::Text(complete->GetGameObject(), "Name"), "quest 2");
    EXPECT_TRUE(complete->GetGameObject()->FindChild("GetReward")->ActiveSelf());
    EXPECT_FALSE(complete->GetGameObject()->FindChild("Goto")->ActiveSelf());
    EXPECT_EQ(running->VO->state, QuestState::Running);
    EXPECT_EQ(RowView::Text(running->GetGameObject(), "Name"), "quest 1  (3/10)");
    EXPECT_TRUE(running->GetGameObject()->FindChild("Goto")->ActiveSelf());
    // The red point follows claimable quests that are shown. Quest 4 carries the same state word
    // as quest 2, but it is locked and so must not light the point of tab 1.
    EXPECT_TRUE(view->GetGameObject()->FindChild("Tabs/0/Point")->ActiveSelf());
    EXPECT_FALSE(view->GetGameObject()->FindChild("Tabs/1/Point")->ActiveSelf());
}

// Walks the claim one step at a time: the reply opens the reward window, closing it requests the
// wait, and the end of the wait starts the slide and removes the quest. The claimed quest sits in
// the middle so that there is a row above it and a row below it to compare.
TEST_F(QuestViewTest, AClaimShowsTheRewardsThenSlidesTheRowOutAndRemovesTheQuest) {
    Row({.id = 1, .type = 0, .sortId = 1});
    Row({.id = 2, .type = 0, .sortId = 2, .reward = "101,5"});
    Row({.id = 3, .type = 0, .sortId = 3});
    List({Word(1, 0), Word(2, 0), Word(3, 0)});
    view->resetData();
    Core::PB::S_Quest_Complete_0x1C2 reply;
    reply.questId = 2;
    Deliver(std::move(reply));
    ASSERT_EQ(shownRewards.size(), 1u);
    ASSERT_EQ(shownRewards[0].size(), 1u);
    EXPECT_EQ(shownRewards[0][0].id, 101);
    EXPECT_TRUE(delayed.empty()) << "nothing moves before the reward window closes";
    // Stands for the player closing the window. The callback may only request the wait; the quest
    // list has to be unchanged afterwards.
    rewardClosed();
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_FLOAT_EQ(delayed[0].first, 0.2f);
    EXPECT_EQ(Ids(0), (std::vector<int>{1, 2, 3})) << "the claimed quest stays until the wait ends";
    EXPECT_EQ(StateOf(0, 2), QuestState::Complete);
    // Ends the wait by hand. This one call redraws the rows, starts the tweens and takes the quest
    // out of the manager, so the list is already short while the rows on screen still show three
    // quests.
    delayed[0].second();
    EXPECT_EQ(Ids(0), (std::vector<int>{1, 3}));
    const auto& rows = view->Rows(0);
    // Redrawn before the removal: the row above stays, the claimed row slides, the one below rises.
    ASSERT_EQ(rows[1]->questId(), 2);
    // A row above the claimed one has no gap to fill, so it gets no tween at all.
    EXPECT_EQ(rows[0]->GetGameObject()->GetComponent<Engine::TweenPosition>(), nullptr);
    auto* hidden = rows[1]->GetGameObject()->GetComponent<Engine::TweenPosition>();
    auto* below = rows[2]->GetGameObject()->GetComponent<Engine::TweenPosition>();
    ASSERT_TRUE(hidden);
    // The claimed row leaves to the left at once, with no delay.
    EXPECT_FLOAT_EQ(hidden->to.x, -1200.f);
    EXPECT_FLOAT_EQ(hidden->delay, 0.f);
    ASSERT_TRUE(below);
    // Rows are 122 apart: 204, 82 and -40. The third row therefore rises from -40 to 82, the place
    // the claimed row had, and it waits 0.25 s so that the claimed row moves first.
    EXPECT_FLOAT_EQ(below->to.y, -40.f + 122.f);
    EXPECT_FLOAT_EQ(below->delay, 0.25f);
}

// Reward cells belong to the row object and outlive the quest shown in it, so each redraw has to
// hide the cells the new quest does not use.
TEST_F(QuestViewTest, AReusedRowShowsOnlyItsOwnQuestsRewards) {
    // The cells are added to the template before the first resetData, so that rows made from it
    // have them.
    GameObject* cells = GameObject::Create("Rewards", view->GetGameObject()->FindChild("ItemTemplate"));
    for (int i = 0; i < 2; ++i) GameObject::Create(std::to_string(i), cells);
    Row({.id = 1, .type = 0, .reward = "101,2|102,1"});
    Row({.id = 2, .type = 0, .reward = "103,4"});
    Row({.id = 3, .type = 0});
    const auto shownCells = [this] {
        std::vector<bool> shown;
        for (int i = 0; i < 2; ++i)
            shown.push_back(
                view->Rows(0)[0]->GetGameObject()->FindChild("Rewards/" + std::to_string(i))->ActiveSelf());
        return shown;
    };
    // The number of cells used goes 2, 1, 0 and back to 2. The falling part catches cells left on
    // from the quest before, and the last step catches cells that were hidden and never shown
    // again.
    const struct {
        int quest;
        std::vector<bool> cells;
    } cases[] = {{1, {true, true}}, {2, {true, false}}, {3, {false, false}}, {1, {true, true}}};
    for (const auto& step : cases) {
        SCOPED_TRACE(step.quest);
        // The new list replaces the old one, so the single quest in it takes the first row each
        // time.
        List({Word(step.quest, 0)});
        view->resetData();
        ASSERT_EQ(view->Rows(0)[0]->questId(), step.quest);
        EXPECT_EQ(shownCells(), step.cells);
    }
}

// Quest 77 is neither in the table nor in the list, so the view finds no row for it and must not
// open a reward window.
TEST_F(QuestViewTest, AClaimWithoutARowShowsNothing) {
    Row({.id = 1, .type = 0});
    List({Word(1, 1)});
    view->QuestComplete(77);
    EXPECT_TRUE(shownRewards.empty());
}

// Runs the view on the shipped window's own object tree and not on the hand-made one above,
// because clipping, colliders and drag handling come from that layout.
class ShippedQuestWindowTest : public QuestFixture {
protected:
    ShippedQuestWindowTest() {
        scene.MakeActive();
        // Both registrations come before the window is instantiated, so that the components its
        // templates name can be created.
        RegisterQuestTemplateComponents();
        CommonUI::RegisterItemIconTemplates();
    }
    Engine::Scene scene;
    Vek::Testing::FingerScreen screen;
};

// Eight quests make the list longer than the clipped area. The test checks this before it drags,
// since a list that fits would prove nothing about scrolling.
TEST_F(ShippedQuestWindowTest, AFingerOnARowScrollsAListLongerThanTheWindow) {
    constexpr int kQuests = 8;
    std::vector<std::uint64_t> words;
    for (int id = 1; id <= kQuests; ++id) {
        Row({.id = id, .type = 0, .sortId = id, .args = {"15"}});
        words.push_back(Word(static_cast<std::uint32_t>(id), 0));
    }
    List(words);
    GameObject* window = screen.Hold(Vek::Testing::InstantiateShippedWindow("QuestPanel", false));
    ASSERT_NE(window, nullptr);
    auto* view = window->GetComponent<QuestView>();
    // The managers are set before the window is activated, so nothing that runs on activation
    // meets empty pointers.
    view->questManager = &quests;
    view->configManager = &configs;
    window->SetActive(true);
    view->OnDeferShow();
    const std::vector<QuestPanelItem*>& rows = view->Rows(0);
    ASSERT_EQ(rows.size(), std::size_t{kQuests});
    auto* panel = window->FindChild("Containers/0")->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr) << "the list is clipped to the window";
    // The background of the last row serves as the marker: it is outside the panel before the drag
    // and inside after it.
    GameObject* last = rows.back()->GetGameObject()->FindChild("Bg");
    EXPECT_FALSE(panel->IsVisible(last->Position())) << "the last row lies below the window's edge";

    // A finger pressed on a row's face pulls the list up: the row follows the finger and
    // the last row comes into the window; a finger on a row's button scrolls as well.
    GameObject* face = rows[1]->GetGameObject()->FindChild("Bg");
    const Engine::Vector2 moved = Vek::Testing::FingerScreen::Drag(face, {0.f, -600.f}).lifted;
    EXPECT_LT(moved.y, -400.f) << "the list stops where its last row meets the window's edge";
    EXPECT_TRUE(panel->IsVisible(last->Position()));
    // The first drag left the list near its end, so this one goes the other way, where there is
    // room to move. The finger starts on a button, which must pass the drag on to the list.
    const Engine::Vector2 dragged =
        Vek::Testing::FingerScreen::Drag(rows[5]->GetGameObject()->FindChild("Goto"), {0.f, 200.f}).lifted;
    EXPECT_GT(dragged.y, 100.f);
}

} // namespace
} // namespace Vek::Module::Activity::Testing
