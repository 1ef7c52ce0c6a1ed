// A sweep battle cell's pop-in over a hand-made cell: the background swells and settles,
// each icon falls from double size to just under its size and then settles, the icons
// one tenth of a second apart, and the cell reports its end when the last icon settled
// (or the background, without icons).

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "heroes/core/HeroInfo.h"
#include "items/legendeqview/BossWipeView.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "tests/items/legendeq/LegendEqTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// The delay port is replaced by one that stores the call and its time, so no clock runs: a test
// reads the planned times and fires a chosen call itself.
class BossWipeCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ports are shared by the whole process. The replacement captures this fixture, so the
        // saved set has to come back in TearDown, before the fixture is destroyed.
        saved = Dungeon::DungeonViewPorts::Current();
        scene.MakeActive();
        Dungeon::DungeonViewPorts::Current().delay = [this](std::function<void()> call, float seconds) {
            delayed.push_back({std::move(call), seconds});
        };
        GameObject* root = GameObject::Create("battle0");
        background = GameObject::Create("background", root);
        auto* back = background->AddComponent<Engine::UISprite>();
        back->width(300);
        back->height(100);
        GameObject::Create("titleLabel", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("finishLabel", root)->AddComponent<Engine::UILabel>();
        // The inactive icon is the pattern for the item icons; the cell's own icons appear under
        // the root as item0, item1 and so on.
        GameObject* icon = GameObject::Create("itemIcon", root);
        auto* face = icon->AddComponent<Engine::UISprite>();
        face->width(60);
        face->height(60);
        icon->SetActive(false);
        // The cell is added last, when the children it looks up by name already exist.
        cell = root->AddComponent<BossWipeResultCell>();
    }
    void TearDown() override { Dungeon::DungeonViewPorts::Current() = saved; }

    std::vector<float> Times() const {
        std::vector<float> times;
        for (const auto& entry : delayed) times.push_back(entry.second);
        return times;
    }
    // Gives 0 for an object without a scale tween, a value that none of the expected targets has.
    static float ScaleTarget(GameObject* object) {
        auto* tween = object->GetComponent<Engine::TweenScale>();
        return tween ? tween->to.x : 0.f;
    }

    Dungeon::DungeonViewPorts saved;
    Engine::Scene scene;
    std::vector<std::pair<std::function<void()>, float>> delayed;
    GameObject* background = nullptr;
    BossWipeResultCell* cell = nullptr;
};

TEST_F(BossWipeCellTest, IconsFallThenSettleOneAfterTheOther) {
    cell->isPlayTween = true;
    // Null entries are enough here, as the timing depends on how many items there are and not on
    // what they hold.
    cell->UpdateView({nullptr, nullptr});
    cell->PlayTweens();
    const std::vector<float> times = Times();
    ASSERT_EQ(times.size(), 4u);
    // The background swells for 0.05 s. Icon 0 starts falling at 0.1 and icon 1 at 0.2, and a fall
    // takes 0.05 s, so they settle at 0.15 and 0.25. The last settling takes another 0.05 s, which
    // puts the end at 0.3.
    EXPECT_FLOAT_EQ(times[0], 0.05f) << "the background settles as its swell ends";
    EXPECT_FLOAT_EQ(times[1], 0.15f);
    EXPECT_FLOAT_EQ(times[2], 0.25f);
    EXPECT_FLOAT_EQ(times[3], 0.3f) << "the end comes with the last icon's settling";
    EXPECT_FLOAT_EQ(ScaleTarget(background), 1.1f);
    GameObject* second = cell->GetGameObject()->FindChild("item1");
    ASSERT_NE(second, nullptr);
    auto* fall = second->GetComponent<Engine::TweenScale>();
    ASSERT_NE(fall, nullptr);
    EXPECT_FLOAT_EQ(fall->to.x, 0.9f);
    EXPECT_FLOAT_EQ(fall->from.x, 2.f);
    EXPECT_FLOAT_EQ(fall->delay, 0.2f);

    // Entry 0 is the background's settling and entry 2 the second icon's; entry 1 belongs to the
    // first icon and entry 3 is the cell's end.
    delayed[0].first();
    delayed[2].first();
    EXPECT_FLOAT_EQ(ScaleTarget(background), 1.f);
    // The same tween component is used again for the settling, so the pointer taken during the
    // fall shows the new target. Its delay has to be set back as well, or the 0.2 s of the fall
    // would be waited a second time.
    EXPECT_FLOAT_EQ(fall->to.x, 1.f);
    EXPECT_FLOAT_EQ(fall->delay, 0.f) << "the settling starts at once, not after the fall's delay";
}

TEST_F(BossWipeCellTest, ACellWithoutItemsEndsWithItsBackground) {
    cell->isPlayTween = true;
    cell->UpdateView({});
    cell->PlayTweens();
    // The background settles at 0.05 and is done 0.05 s later, and the end is reported then since
    // no icon follows.
    EXPECT_EQ(Times(), (std::vector<float>{0.05f, 0.1f}));
    EXPECT_TRUE(cell->GetGameObject()->FindChild("finishLabel")->ActiveSelf());
    EXPECT_FALSE(cell->GetGameObject()->FindChild("titleLabel")->ActiveSelf());
}

// Neither a tween nor a delayed call is made, even with an item in the cell, so PlayTweens may be
// called without checking isPlayTween first.
TEST_F(BossWipeCellTest, ACellThatDoesNotAnimateWaitsForNothing) {
    cell->isPlayTween = false;
    cell->UpdateView({nullptr});
    cell->PlayTweens();
    EXPECT_TRUE(delayed.empty());
    EXPECT_EQ(background->GetComponent<Engine::TweenScale>(), nullptr);
}

// The sweep window over a hand-made scroll view: a list dragged down on one sweep opens
// the next sweep where the panel started, its cells from the top; a window destroyed while
// shown leaves no listener on the model's cell signal.
class BossWipeViewTest : public Testing::LegendEqFixture {
protected:
    // The window needs a current boss and its hero in the model before it is built. The scroll
    // view is put at kStart before the view component is added, so that is the position the view
    // can take as its start.
    void SetUp() override {
        LegendEqFixture::SetUp();
        scene.MakeActive();
        manager.model().currentBossConfig = manager.Boss(1001);
        manager.model().currentBossHero = std::make_shared<Hero::HeroInfo>();
        GameObject* root = GameObject::Create("BossWipe");
        scroll = GameObject::Create("scrollView", root);
        scroll->SetLocalPosition(kStart);
        panel = scroll->AddComponent<Engine::UIPanel>();
        // The clip region is given as centre and size: 640 by 400 around (320, -200), which puts
        // its upper left corner at the panel's origin.
        panel->baseClipRegion = {320.f, -200.f, 640.f, 400.f};
        dragger = scroll->AddComponent<Engine::UIScrollView>();
        container = GameObject::Create("cellContainer", scroll);
        view = root->AddComponent<BossWipeView>();
    }

    static constexpr Engine::Vector3 kStart{-320.f, 210.f, 0.f};
    Engine::Scene scene;
    GameObject* scroll = nullptr;
    GameObject* container = nullptr;
    Engine::UIPanel* panel = nullptr;
    Engine::UIScrollView* dragger = nullptr;
    BossWipeView* view = nullptr;
};

TEST_F(BossWipeViewTest, EachSweepsListOpensWhereThePanelStarted) {
    // The drag takes the panel from y 210 to 360, and the container is moved by hand to y 90.
    // InitView has to undo three things: the panel's place, its clip offset and the container's
    // place. Resetting the place alone would leave the clip window shifted against the cells.
    dragger->MoveRelative({0.f, 150.f, 0.f});
    container->SetLocalPosition({0.f, 90.f, 0.f});
    view->InitView();
    EXPECT_FLOAT_EQ(scroll->LocalPosition().x, kStart.x);
    EXPECT_FLOAT_EQ(scroll->LocalPosition().y, kStart.y) << "the drag of the last sweep is undone";
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 0.f);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, 0.f);
    EXPECT_FLOAT_EQ(container->LocalPosition().y, 0.f);
}

TEST_F(BossWipeViewTest, AWindowDestroyedWhileShownLeavesNoListenerBehind) {
    Engine::Signal<>& finished = manager.model().BossWipeCellTweenFinishSignal;
    // The count is compared with its value before the showing, so listeners that were there
    // already do not matter.
    const std::size_t before = finished.ListenerCount();
    view->OnDeferShow.Invoke();
    ASSERT_EQ(finished.ListenerCount(), before + 1) << "the shown window hears its cells";
    // The window is destroyed without being hidden first, so the listener must go with the object
    // itself. The model belongs to the manager and outlives the window; a listener left on it
    // would be called with a window that is gone.
    Engine::Object::DestroyImmediate(view->GetGameObject());
    EXPECT_EQ(finished.ListenerCount(), before) << "a later cell's end reaches no destroyed window";
}

} // namespace
} // namespace Vek::Module::LegendEquip
