// The mould window's step column over a hand-made template and the two-step legend hero
// of the kit: one cell per step, stacked 80 apart from 148; bound to a hero it fills the
// cells by hero id x 100 + step; a step change scrolls the column and flies the light to
// the step's cell, which flashes on arrival; the unseal (refine step 1, quench 0) plays
// the column's transform and a later refine step hides the column.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeqview/LegendEqLeftView.h"
#include "items/legendeqview/LegendEqSkillCell.h"
#include "proto/HeroConfig.h"
#include "tests/items/legendeq/LegendEqTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// Builds by hand the object tree that the step column looks up by name, then plays the hero's
// side: a test binds the hero, changes its fields and raises its event, and reads the result off
// the tree. The fields have to be set before the dispatch, because the event tells the view when
// to look and the hero tells it what changed. SetUp runs one frame, so each test begins with a
// started view and no hero bound. Time comes from a virtual clock that moves with the frames,
// which lets a test reach the end of a flight without waiting.
class LegendEqLeftViewTest : public Testing::LegendEqFixture {
protected:
    void SetUp() override {
        LegendEqFixture::SetUp();
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        Core::PB::HeroConfig row;
        row.id(Testing::kHero);
        hero = std::make_unique<Hero::HeroVO>(row);
        GameObject* root = GameObject::Create("leftView");
        root->AddComponent<Engine::UIPanel>();
        // Binding moves the column here, so these numbers return in the tests: x -300 as the
        // column's place, y 20 as part of the light's target.
        GameObject::Create("fromPosition", root)->SetLocalPosition({-300.f, 20.f, 0.f});
        GameObject* column = GameObject::Create("left_parent", root);
        GameObject::Create("cellList", column)->AddComponent<Engine::UIPanel>();
        GameObject* prefab = GameObject::Create("cellTemplate", root);
        GameObject::Create("name", prefab)->AddComponent<Engine::UILabel>();
        GameObject::Create("level", prefab)->AddComponent<Engine::UILabel>();
        GameObject::Create("particleSystem", prefab);
        prefab->AddComponent<LegendEqSkillCell>();
        prefab->SetActive(false);
        GameObject::Create("flyEffect", root);
        GameObject::Create("tweenEffect", root);
        GameObject::Create("tweenTransform", root)->AddComponent<Engine::TweenScale>();
        // The view joins after its children are in place, and the frame below makes its cells: the
        // first test counts two before any hero is bound.
        view = root->AddComponent<LegendEqLeftView>();
        scene.RunFrame();
    }
    void TearDown() override {
        // The clock source is shared by the whole process, so without this the tests that follow
        // would run on virtual time.
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
        LegendEqFixture::TearDown();
    }
    GameObject* Part(const char* path) const { return view->GetGameObject()->FindChild(path); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    std::unique_ptr<Hero::HeroVO> hero;
    LegendEqLeftView* view = nullptr;
};

TEST_F(LegendEqLeftViewTest, OneCellPerStepFilledFromTheHerosSteps) {
    ASSERT_EQ(view->cells().size(), 2u);
    // The second cell sits one step below the first: 148 - 80 = 68.
    EXPECT_FLOAT_EQ(view->cells()[1]->GetGameObject()->LocalPosition().y, 68.f);
    view->setheroData(hero.get(), {});
    EXPECT_EQ(view->cells()[0]->keyId(), Testing::kHero * 100 + 1);
    EXPECT_EQ(view->cells()[1]->vo().stepLv, 2);
    EXPECT_EQ(view->cells()[1]->vo().description, "step 2");
    EXPECT_FLOAT_EQ(Part("left_parent")->LocalPosition().x, -300.f);
    EXPECT_FLOAT_EQ(Part("tweenEffect")->LocalPosition().x, -40.f);
    EXPECT_FALSE(Part("tweenEffect")->ActiveSelf());
}

TEST_F(LegendEqLeftViewTest, ATakenStepFliesTheLightToItsCellWhichFlashesOnArrival) {
    GameObject* particles = view->cells()[1]->GetGameObject()->FindChild("particleSystem");
    view->setheroData(hero.get(), {});
    hero->legendStep = 2;
    // The argument is 0, yet the light goes to step 2, so the target comes from the hero's field
    // set above.
    hero->legendEqChange.Dispatch(0);
    auto* panel = Part("left_parent/cellList")->GetComponent<Engine::UIPanel>();
    EXPECT_FLOAT_EQ(panel->clipOffset().y, 0.f) << "the first row in view: step 2 needs no scroll";
    GameObject* fly = Part("flyEffect");
    ASSERT_TRUE(fly->ActiveSelf());
    auto* move = fly->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(move, nullptr);
    // The sum is 98: 20 for the column, 68 for the second cell and 10 on top.
    EXPECT_FLOAT_EQ(move->to.y, 20.f + 68.f + 10.f) << "to the step's own cell, from the column's place";
    EXPECT_EQ(move->method, Engine::Ease::QuartIn);
    EXPECT_FALSE(particles->ActiveSelf());
    // Enough frames to outlast the flight; the cell must stay dark until then, which the check
    // before this line holds.
    scene.RunFrames(*clock, 70);
    EXPECT_TRUE(particles->ActiveSelf()) << "the step's cell flashes";
    EXPECT_FALSE(fly->ActiveSelf());
}

TEST_F(LegendEqLeftViewTest, TheUnsealPlaysTheTransformAndALaterRefineStepHidesTheColumn) {
    view->setheroData(hero.get(), {});
    hero->legendRefineStep = 1;
    hero->legendEqRefineChange.Dispatch();
    EXPECT_TRUE(Part("left_parent")->ActiveSelf());
    EXPECT_TRUE(Part("tweenEffect")->ActiveSelf());
    // The refine step is still 1 here; the quench leaving 0 is enough to hide the column.
    hero->legendQuench = 1;
    hero->legendEqRefineChange.Dispatch();
    EXPECT_FALSE(Part("left_parent")->ActiveSelf());
    view->setClose();
    // Goes back to the state before the unseal, so a column that stays hidden shows that the event
    // no longer reaches the view.
    hero->legendRefineStep = 0;
    hero->legendEqRefineChange.Dispatch();
    EXPECT_FALSE(Part("left_parent")->ActiveSelf()) << "a closed view follows no hero";
}

} // namespace
} // namespace Vek::Module::LegendEquip
