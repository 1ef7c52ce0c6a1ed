/*
 * Runs the page carousel on a virtual clock, so that moves can be counted in whole frames. The
 * carousel shifts one parent object, tempAll, under which four pages stand 2 units apart; page n
 * is centred when the parent's x is -2 * (n - 1). Page presses and drag ends both set the page
 * number pos, counted from 1, and raise start, which blocks further presses until the move and its
 * inert frames are over. One fixture sets the parts by hand, while the template tests let the
 * carousel find them by name.
 */
#include "pve/scripted/HeroFightScroll.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIScrollView.h"
#include "pve/scripted/ScriptedInjectables.h"
#include "ui/template/TemplateComponents.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::HeroFight {
namespace {

TEST(HeroFightScrollChoiceTest, TheNearestPageToTheCentreWinsAndTiesGoRight) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        std::optional<std::size_t> chosen;
    };
    // Chosen values are indices from 0, whereas the carousel's pos counts from 1. The centre is x
    // = 0: -0.3 beats 0.5, and -0.5 against 0.5 is a tie that goes to the higher index. An empty
    // list gives no index at all rather than 0.
    const Case cases[] = {
        {"the left page is nearer", {-0.3f, 0.5f}, 0}, {"a tie goes to the right page", {-0.5f, 0.5f}, 1},
        {"only pages on the left", {-2.f, -1.f}, 1},   {"only pages on the right", {1.f, 2.f}, 0},
        {"a page on the centre", {-1.f, 0.f, 1.f}, 1}, {"no page at all", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeroFightScroll::ChoosePage(c.xs), c.chosen);
    }
}

class HeroFightScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* root = Engine::GameObject::Create("HeroFight");
        // The root stays inactive until every part is assigned, so the carousel's activation at
        // the end of SetUp meets filled fields.
        root->SetActive(false);
        Engine::GameObject* all = Engine::GameObject::Create("TempAll", root);
        scroll = root->AddComponent<HeroFightScroll>();
        scroll->tempAll = all;
        for (int i = 0; i < HeroFightScroll::kPages; ++i) {
            Engine::GameObject* page = Engine::GameObject::Create("pageNo" + std::to_string(i + 1), all);
            // Pages stand at 0, 2, 4 and 6, so a turn to the next page is a move of 2 units.
            page->SetLocalPosition({static_cast<float>(i) * 2.f, 0.f, 0.f});
            scroll->objects[static_cast<std::size_t>(i)] = page;
        }
        scroll->leftbutton = Engine::GameObject::Create("Left", root);
        scroll->rightbutton = Engine::GameObject::Create("Right", root);
        root->SetActive(true);
    }
    void Frames(int count) { scene.RunFrames(*clock, count, 1.0 / 60.0); }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    // Belongs to its game object; the fixture only borrows it.
    HeroFightScroll* scroll = nullptr;
};

// The default speed is 20 frames for each unit, so 2 units take 40 frames and the parent has gone
// 1 unit after 20.
TEST_F(HeroFightScrollTest, AMoveOfTwoUnitsTakesFortyFramesAndTenInertOnes) {
    scroll->turnRight();
    EXPECT_EQ(scroll->pos, 2);
    EXPECT_TRUE(scroll->leftbutton->ActiveSelf());
    Frames(20);
    EXPECT_NEAR(scroll->tempAll->Position().x, -1.f, 1e-4) << "half way after 20 frames";
    scroll->turnRight();
    EXPECT_EQ(scroll->pos, 2) << "a press during a move is ignored";
    Frames(20);
    EXPECT_FLOAT_EQ(scroll->tempAll->Position().x, -2.f);
    EXPECT_TRUE(scroll->start) << "the buttons stay inert";
    // Ten inert frames and one more, 51 in all with the 40 of the move; by then the flag is down
    // and the counter is back at 0.
    Frames(11);
    EXPECT_FALSE(scroll->start);
    EXPECT_EQ(scroll->count, 0);
}

TEST_F(HeroFightScrollTest, TheEndPagesHideTheirButtons) {
    scroll->turnLeft();
    EXPECT_EQ(scroll->pos, 1) << "nothing before the first page";
    for (int page = 2; page <= HeroFightScroll::kPages; ++page) {
        scroll->turnRight();
        // Sixty frames outlast the 51 of a whole turn; with fewer the next press could fall into
        // the move and be ignored.
        Frames(60);
    }
    EXPECT_EQ(scroll->pos, 4);
    EXPECT_FALSE(scroll->rightbutton->ActiveSelf());
    EXPECT_TRUE(scroll->leftbutton->ActiveSelf());
}

TEST_F(HeroFightScrollTest, ADragSettlesOnTheNearestPageOrStaysWithoutOne) {
    scroll->tempAll->SetPosition({-3.4f, 0.f, 0.f}); // pages at -3.4, -1.4, 0.6, 2.6
    scroll->onDragEnd();
    // The page at 0.6 is nearest to the centre: index 2, hence pos 3, whose resting place for the
    // parent is -4.
    EXPECT_EQ(scroll->pos, 3);
    Frames(40);
    EXPECT_FLOAT_EQ(scroll->tempAll->Position().x, -4.f);
    // Runs out the inert frames, so that start being false below tells of the second drag end
    // alone.
    Frames(20);
    // The loop takes the pointers by reference, as a copy would leave the carousel's own slots
    // filled.
    for (Engine::GameObject*& page : scroll->objects) page = nullptr;
    scroll->onDragEnd();
    EXPECT_EQ(scroll->pos, 3);
    EXPECT_FALSE(scroll->start);
}

// A window template names the carousel's parts instead of setting them: the carousel finds
// them, its page buttons turn the pages and the scroll view's drag end settles it.
TEST(HeroFightScrollTemplateTest, TheCarouselFindsItsNamedPartsAndItsButtonsTurnThePages) {
    Engine::Scene scene;
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = Engine::GameObject::Create("Carousel");
    root->SetActive(false);
    Engine::GameObject* area = Engine::GameObject::Create("scroll", root);
    auto* view = area->AddComponent<Engine::UIScrollView>();
    Engine::GameObject* all = Engine::GameObject::Create("tempAll", area);
    for (int i = 0; i < HeroFightScroll::kPages; ++i)
        Engine::GameObject::Create("HFPage" + std::to_string(i + 1), all)
            ->SetLocalPosition({static_cast<float>(i) * 2.f, 0.f, 0.f});
    Engine::GameObject* left = Engine::GameObject::Create("leftbutton", root);
    Engine::GameObject* right = Engine::GameObject::Create("rightbutton", root);
    // Registration must come before the lookup, which otherwise has no factory to find under that
    // name.
    RegisterScriptedTemplateComponents();
    const UI::TemplateTextComponentFactory* make =
        UI::FindTemplateTextComponent("Vek.Module.HeroFight.HeroFightScroll");
    ASSERT_NE(make, nullptr) << "the template gives the carousel its pace as a text";
    auto* carousel = dynamic_cast<HeroFightScroll*>((*make)(*root, {{"speed", "5"}}));
    ASSERT_NE(carousel, nullptr);
    EXPECT_FLOAT_EQ(carousel->speed, 5.f);
    // Activation is the step after which the named parts are expected in the fields; the factory
    // call above only had to set the speed.
    root->SetActive(true);
    EXPECT_EQ(carousel->tempAll, all);
    EXPECT_EQ(carousel->scroll, view);
    EXPECT_EQ(carousel->objects[3], all->Children()[3]);

    Engine::UIEventListener::Get(right)->onClick(right);
    EXPECT_EQ(carousel->pos, 2);
    EXPECT_TRUE(left->ActiveSelf());
    // At speed 5 the 2 units take 10 frames; the inert frames and one closing frame follow, so the
    // next click is accepted.
    scene.RunFrames(*clock, 5 * 2 + HeroFightScroll::kInertFrames + 1, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(all->Position().x, -2.f) << "page 2 stands at the centre";
    Engine::UIEventListener::Get(left)->onClick(left);
    EXPECT_EQ(carousel->pos, 1);
    EXPECT_FALSE(left->ActiveSelf());
    scene.RunFrames(*clock, 5 * 2 + HeroFightScroll::kInertFrames + 1, 1.0 / 60.0);

    all->SetPosition({-5.2f, 0.f, 0.f}); // pages at -5.2, -3.2, -1.2, 0.8
    ASSERT_TRUE(view->onDragFinished) << "the drag end is hooked";
    view->onDragFinished();
    // The page at 0.8 is nearer than the one at -1.2, so the drag settles on the fourth.
    EXPECT_EQ(carousel->pos, 4);
}

TEST(HeroFightScrollTemplateTest, ASpeedThatIsNoPositiveNumberKeepsTheDefault) {
    RegisterScriptedTemplateComponents();
    const UI::TemplateTextComponentFactory* make =
        UI::FindTemplateTextComponent("Vek.Module.HeroFight.HeroFightScroll");
    ASSERT_NE(make, nullptr);
    // One text that is no number, one zero and one negative: each leaves the speed at 20, so a
    // move always has a positive length in frames.
    for (const char* text : {"fast", "0", "-3"}) {
        SCOPED_TRACE(text);
        Engine::GameObject* node = Engine::GameObject::Create("Carousel");
        auto* carousel = dynamic_cast<HeroFightScroll*>((*make)(*node, {{"speed", text}}));
        ASSERT_NE(carousel, nullptr);
        EXPECT_FLOAT_EQ(carousel->speed, 20.f);
        Engine::Object::DestroyImmediate(node);
    }
}

} // namespace
} // namespace Vek::Module::HeroFight
