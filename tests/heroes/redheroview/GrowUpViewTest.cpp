// The growth view: the selected star decides between the activation buttons and the
// reason they are hidden, a growth reply lights its star and the camera flies on half
// a second later, and a complete line shows its last module fully lit without
// reading past a module of fewer stars than the complete state names.

#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

class GrowUpViewTest : public RedHeroViewFixture {
protected:
    static constexpr int kStars = kStarsPerModule;

    GrowUpViewTest() {
        Engine::GameObject* root =
            MakeViewNode("growUp", nullptr, {"ui/name", "ui/info", "ui/warnLabel"},
                         {"ui/props", "ui/buttons", "ui/gift/redPoint", "ui/spell/redPoint"});
        root->SetActive(false);
        view = root->AddComponent<RedHeroGrowUpView>();
        root->SetActive(true);
    }
    std::vector<bool> Lit() const { return LitStars(*view->starMap()); }
    bool Shown(std::string_view path) const { return ChildShown(view->GetGameObject(), path); }
    std::string Label(std::string_view path) const { return LabelText(view->GetGameObject(), path); }

    RedHeroGrowUpView* view = nullptr;
};

TEST_F(GrowUpViewTest, ACompleteLineOfFewerStarsSelectsItsLastStarAndLightsThemAll) {
    view->SetData(hero, 2, RedHeroGrowUpView::kCompleteStar, &manager, true);
    ASSERT_NE(view->selectedStar(), nullptr);
    EXPECT_EQ(view->selectedStar()->uuid(), 10022) << "the last star of the last module";
    EXPECT_EQ(view->selectedId(), kStars - 1);
    EXPECT_EQ(Lit(), std::vector<bool>(kStars, true));
    EXPECT_FALSE(Shown("ui")) << "no controls once the line is complete";
}

TEST_F(GrowUpViewTest, TheSelectedStarShowsTheButtonsOrWhyNot) {
    view->SetData(hero, 1, 1, &manager, false);
    EXPECT_EQ(view->selectedId(), 1) << "the next star to activate";
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Label("ui/name"), "star 1.1");
    struct Case {
        int star;
        bool buttons;
        std::string warning;
    };
    for (const Case& c : {Case{2, false, "Not yet"}, Case{0, false, "Done"}, Case{1, true, ""}}) {
        view->starMap()->SelectObj(c.star);
        EXPECT_EQ(Shown("ui/buttons"), c.buttons) << "star " << c.star;
        EXPECT_EQ(Shown("ui/warnLabel"), !c.buttons) << "star " << c.star;
        if (!c.buttons) {
            EXPECT_EQ(Label("ui/warnLabel"), c.warning) << "star " << c.star;
        }
    }
}

TEST_F(GrowUpViewTest, AGrowthReplyLightsItsStarAndFliesOnHalfASecondLater) {
    const auto clock = Engine::Time::UseVirtualClock();
    view->SetData(hero, 1, 0, &manager, false);
    manager.growChange.Dispatch(99, 1, false);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false})) << "another hero's reply changes nothing";
    manager.growChange.Dispatch(7, 1, false);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    clock->Advance(0.4);
    scene.RunFrame();
    EXPECT_EQ(view->selectedId(), 0);
    clock->Advance(0.2);
    scene.RunFrame();
    EXPECT_EQ(view->selectedId(), 1) << "the camera moved on to the next star";
    EXPECT_TRUE(Shown("ui/buttons"));
}

} // namespace
} // namespace Vek::Module::Hero::Testing
