// The red-hero dungeon's result window over a hand-made template: the first round pops
// in while the close button waits, each later round follows when the one before reports
// its end, the list glides so the last round is in view, and a resumed game rebuilds
// every round at once without animation.

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemFactory.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/trialdup/TrialDupModel.h"
#include "pve/trialdup/TrialDupService.h"
#include "pve/trialdup/TrialDupTables.h"
#include "pve/trialdupview/TrialDupWipView.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::TrialDup {
namespace {

using Engine::GameObject;

// Builds the result window from bare objects and steps it by hand, with no real waiting and no
// asset files. SetUp puts its own calls into the process-wide view ports: a delayed call lands in
// a queue, and a texture request is answered on the spot. A test fills the unit with Rounds, shows
// the window with Open and lets time pass with RunDelayed, which is when a round reports its end.
// TearDown gives the ports back, so the fixture's lambdas do not outlive it.
class TrialDupWipViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both port sets are copied before anything below overwrites them; TearDown writes these
        // copies back for the next test.
        savedDungeon = Dungeon::DungeonViewPorts::Current();
        savedDup = TrialDupViewPorts::Current();
        scene.MakeActive();
        // Nothing runs when the view asks for a delay: the call is queued until RunDelayed. The
        // seconds are kept beside it, but RunDelayed ignores them.
        Dungeon::DungeonViewPorts::Current().delay = [this](std::function<void()> call, float seconds) {
            delayed.push_back({std::move(call), seconds});
        };
        TrialDupViewPorts::Current().heroName = [](int) { return std::string("Bronze"); };
        row.bossids = {201};
        // The unit points at the fixture's own row. Members are destroyed in reverse order, so
        // row, declared before unit, outlives it.
        unit.config = &row;
        // Answers inside the request itself with a texture named after the asset asked for, so a
        // test can tell which picture the view chose by reading the texture's name.
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
            done(name,
                 std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(64, 56)));
        };
        window = GameObject::Create("TrialDupWip");
        backImage = GameObject::Create("background", window)->AddComponent<CommonUI::UIImage>();
        Labelled("levelNameLabel", window);
        GameObject* scroll = GameObject::Create("scroll", window);
        auto* panel = scroll->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        // The later numbers rest on this 300 x 200 view: half of it gives the clip offset (150,
        // -100) of a list at its top, and the glide subtracts the 200.
        panel->baseClipRegion = {0.f, 0.f, 300.f, 200.f};
        GameObject::Create("container", scroll);
        GameObject* cell = GameObject::Create("cell", window);
        GameObject* back = GameObject::Create("background", cell);
        auto* face = back->AddComponent<Engine::UISprite>();
        face->width(280);
        // This 100 is the height an empty round keeps in the glide test's sum; a round with icons
        // counts 110 there.
        face->height(100);
        Labelled("titleLabel", cell);
        Labelled("finishLabel", cell);
        GameObject* icon = GameObject::Create("itemIcon", cell);
        auto* iconFace = icon->AddComponent<Engine::UISprite>();
        iconFace->width(50);
        iconFace->height(50);
        icon->SetActive(false);
        cell->AddComponent<TrialDupWipCell>();
        cell->SetActive(false);
        GameObject::Create("closeButton", window);
        view = window->AddComponent<TrialDupWipView>();
        scene.RunFrame();
    }
    void TearDown() override {
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        // The delay port holds a lambda that captured this fixture, so it has to leave the shared
        // ports before the fixture is destroyed.
        Dungeon::DungeonViewPorts::Current() = savedDungeon;
        TrialDupViewPorts::Current() = savedDup;
    }
    static void Labelled(const char* name, GameObject* parent) {
        GameObject::Create(name, parent)->AddComponent<Engine::UILabel>();
    }
    // Replaces the unit's results: each count makes one round of that many items, so {2, 1, 0} is
    // three rounds, the last without a reward.
    void Rounds(std::vector<std::size_t> counts) {
        unit.itemList.clear();
        for (std::size_t n : counts) {
            std::vector<Inventory::ItemPtr> round;
            for (std::size_t i = 0; i < n; ++i) round.push_back(factory.MakeItem(5, 1));
            unit.itemList.push_back(std::move(round));
        }
    }
    void Open() {
        // The parameter carries the unit's address as a TrialDupUintVO*, and std::any gives a
        // value back only under its exact type. The view therefore sees what Rounds last wrote.
        view->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{&unit}));
        view->Show();
    }
    bool CloseShown() const { return window->FindChild("closeButton")->ActiveSelf(); }
    // Runs the delayed calls made so far, oldest first.
    void RunDelayed() {
        // The queue is taken away before it runs. A callback may ask for another delay, and
        // pushing into the vector being walked would invalidate the loop; such a call waits for
        // the next RunDelayed.
        auto calls = std::move(delayed);
        delayed.clear();
        for (auto& call : calls) call.first();
    }

    Dungeon::DungeonViewPorts savedDungeon;
    TrialDupViewPorts savedDup;
    Core::TimeManager time;
    Engine::Scene scene;
    Inventory::ItemFactory factory;
    TrialDupService service;
    TrialDupConfig row;
    TrialDupUintVO unit;
    GameObject* window = nullptr;
    TrialDupWipView* view = nullptr;
    CommonUI::UIImage* backImage = nullptr;
    std::vector<std::pair<std::function<void()>, float>> delayed;
};

TEST_F(TrialDupWipViewTest, TheWindowDrawsItsBackgroundPicture) {
    // No Open is needed here: the picture is already requested and set by the end of SetUp.
    ASSERT_TRUE(backImage->mainTexture);
    EXPECT_EQ(backImage->mainTexture->name, "T_DungeonLevel_Map2");
}

TEST_F(TrialDupWipViewTest, RoundsFollowOneAnotherAndTheCloseButtonWaitsForTheLast) {
    Rounds({2, 1, 0});
    Open();
    ASSERT_EQ(view->Cells().size(), 1u) << "the later rounds wait for the first to end";
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(view->Cells()[0]->isPlayTween);
    EXPECT_EQ(view->Cells()[0]->Icons().size(), 2u);

    RunDelayed(); // the first round's settling steps and its end
    // One batch is enough for all three: the later rounds are not animated, so their ends arrive
    // without a further RunDelayed.
    ASSERT_EQ(view->Cells().size(), 3u);
    EXPECT_FALSE(view->Cells()[1]->isPlayTween) << "only the first round pops in";
    EXPECT_EQ(view->Cells()[1]->Icons().size(), 1u);
    GameObject* last = view->Cells()[2]->GetGameObject();
    EXPECT_TRUE(last->FindChild("finishLabel")->ActiveSelf());
    // The third cell hangs below two slots of 110 plus a gap of 15, which is y = -250.
    EXPECT_FLOAT_EQ(last->LocalPosition().y, -2.f * (110.f + 15.f));
    EXPECT_EQ(view->playindex(), 3);
    EXPECT_TRUE(CloseShown());

    // Two rounds of 110 and an empty one of 100, each with its gap, stand 365 high
    // under a 200-high view.
    auto* glide = window->FindChild("scroll/container")->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(glide, nullptr);
    // The list rises by what does not fit, 165, which brings the last round to the lower edge of
    // the view; the time grows with the three rounds, 0.45 seconds.
    EXPECT_FLOAT_EQ(glide->to.y, 365.f - 200.f);
    EXPECT_FLOAT_EQ(glide->duration, 3 * 0.15f);
}

TEST_F(TrialDupWipViewTest, AResumedGameRebuildsEveryRoundWithoutAnimation) {
    Rounds({2, 1});
    Open();
    ASSERT_EQ(view->Cells().size(), 1u);
    time.gamePauseSignal.Dispatch(true);
    EXPECT_EQ(view->Cells().size(), 1u) << "a pause changes nothing";
    // The rebuild hangs on the false value, which reports the end of the pause. It brings in the
    // second round too, although the first never reported its end.
    time.gamePauseSignal.Dispatch(false);
    ASSERT_EQ(view->Cells().size(), 2u);
    for (const TrialDupWipCell* cell : view->Cells()) EXPECT_FALSE(cell->isPlayTween);
    EXPECT_EQ(window->FindChild("scroll/container")->Children().size(), 2u) << "the earlier cells are gone";
    EXPECT_TRUE(CloseShown());
    // Counted before the queue is run, so the last check can prove that a late call was really
    // waiting and the test did not pass on an empty queue.
    const std::size_t pending = delayed.size();
    RunDelayed(); // the first opening's animation ends late
    EXPECT_EQ(view->Cells().size(), 2u) << "the destroyed cell's end adds nothing";
    EXPECT_GT(pending, 0u);
}

TEST_F(TrialDupWipViewTest, AnotherResultStartsTheListAtItsTop) {
    Rounds({1});
    Open();
    GameObject* scroll = window->FindChild("scroll");
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 150.f) << "the view's top left corner on the panel's origin";
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -100.f);
    // The player dragged the last result's list down.
    scroll->SetLocalPosition({0.f, 150.f, 0.f});
    // Dragging moves the scroll object up by 150 and the clip offset down by the same amount, from
    // -100 to -250. Reopening has to reset both, or the list and its clipped area would no longer
    // match.
    panel->clipOffset({150.f, -250.f});
    Open();
    EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 0.f);
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 150.f);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -100.f);
}

TEST_F(TrialDupWipViewTest, AWindowWithoutItsUnitStaysEmpty) {
    // An int stands where the unit's pointer belongs, so the view finds no unit; it must build no
    // cells and leave the button alone.
    view->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{42}));
    view->Show();
    EXPECT_TRUE(view->Cells().empty());
    EXPECT_TRUE(CloseShown()) << "the close button as the template has it";
}

} // namespace
} // namespace Vek::Module::TrialDup
