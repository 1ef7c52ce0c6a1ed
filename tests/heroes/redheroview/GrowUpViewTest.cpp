// The growth view: the selected star decides between the activation buttons and the
// reason they are hidden, a growth reply lights its star and the camera flies on half
// a second later, and a complete line shows its last module fully lit without
// reading past a module of fewer stars than the complete state names.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "heroes/redheroview/StarMap.h"
#include "heroes/window/HeroViewKit.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Hero 3's growth line 1: modules 1 and 2 of three stars each.
class GrowUpViewTest : public HeroTablesFixture {
protected:
    static constexpr int kStars = 3;

    GrowUpViewTest() : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddGrowth(bundle); }) {
        RedHeroModel::Plug();
        UserHeroData::instance = &roster;
        manager.userHeroData = &roster;
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("206;Not yet\n832;Done\n"));
        scene.MakeActive();
        hero = HeroInfo::CreateOwned(3, 7, false);
        roster.AddHero(hero);
        view = MakeView();
    }
    ~GrowUpViewTest() override {
        roster.Clear();
        UserHeroData::instance = nullptr;
        HeroGrowthLines::makeRedHero = nullptr;
    }
    static void AddGrowth(Core::Testing::BundleBuilder& bundle) {
        PB::RedHeroConfig red;
        red.heroId(3);
        red.growLine(1);
        std::vector<PB::RedHeroGrowupConfig> stars;
        for (int module = 1; module <= 2; ++module)
            for (int index = 0; index < kStars; ++index) {
                PB::RedHeroGrowupConfig row;
                row.type(2);
                row.uuid(10000 + module * 10 + index);
                row.name("star " + std::to_string(module) + "." + std::to_string(index));
                stars.push_back(std::move(row));
            }
        bundle.Table("redhero", OneRow(std::move(red))).Table("redhero_growup", stars);
    }
    // The view with three star-map templates of kStars stars, each star's look holding
    // its selection and activation objects.
    static RedHeroGrowUpView* MakeView() {
        GameObject* root = GameObject::Create("growUp");
        root->SetActive(false);
        GameObject* maps = GameObject::Create("maps", root);
        for (int layout = 0; layout < 3; ++layout) {
            GameObject* map = GameObject::Create("map" + std::to_string(layout), maps);
            GameObject* look = GameObject::Create("look", GameObject::Create("looks", map));
            look->AddComponent<ConstellationItem>();
            GameObject::Create("selected", look);
            GameObject::Create("activated", look)->SetActive(false);
            for (int i = 0; i < kStars; ++i)
                GameObject::Create("star" + std::to_string(i), map)->AddComponent<Constellation>()->id = i;
            map->AddComponent<ConstellationContainer>();
            map->SetActive(false);
        }
        GameObject* ui = GameObject::Create("ui", root);
        for (const char* label : {"name", "info", "warnLabel"})
            GameObject::Create(label, ui)->AddComponent<Engine::UILabel>();
        for (const char* part : {"props", "buttons", "gift/redPoint", "spell/redPoint"}) {
            std::string path = part;
            GameObject* parent = ui;
            if (const auto slash = path.find('/'); slash != std::string::npos) {
                parent = GameObject::Create(path.substr(0, slash), ui);
                path = path.substr(slash + 1);
            }
            GameObject::Create(path, parent);
        }
        auto* view = root->AddComponent<RedHeroGrowUpView>();
        root->SetActive(true);
        return view;
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const Constellation* star : view->starMap()->cs) lit.push_back(star->ActivatedObj()->ActiveSelf());
        return lit;
    }
    bool Shown(std::string_view path) const { return ChildShown(view->GetGameObject(), path); }
    std::string Label(std::string_view path) const { return LabelText(view->GetGameObject(), path); }

    UserHeroData roster;
    RedHeroManager manager;
    Engine::Scene scene;
    std::shared_ptr<HeroInfo> hero;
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
