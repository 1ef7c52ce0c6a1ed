// The formation window over the small hero table: one head icon per hero id, tapping
// heroes out of and into the working team with its limits, the avatars on the field, and
// a current formation that is not open at the account level.

#include "battle/core/data/UnitRecords.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FormationView.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "heroes/window/HeroWindowServices.h"
#include "proto/S_Formation_Info_0x220.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/heroes/formationview/FormationViewTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::UIFormation::Testing {
namespace {

namespace PB = Vek::Core::PB;
using Hero::HeroInfo;
using Hero::HeroState;

// Formations 1 and 2 open at level 1, formation 3 at level 50.
void AddFormationTables(Core::Testing::BundleBuilder& bundle) {
    std::vector<PB::FormationConfig> formations;
    for (int id : {1, 2, 3}) {
        PB::FormationConfig row;
        row.id(id);
        row.openLev(id == 3 ? 50 : 1);
        row.name("formation" + std::to_string(id));
        formations.push_back(std::move(row));
    }
    bundle.Table("formation", formations);
}

class FormationViewTest : public Hero::Testing::HeroTablesFixture {
protected:
    FormationViewTest() : HeroTablesFixture(&AddFormationTables) {
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        // The five places on the cells 0, 2, 4, 6 and 8 of the field.
        diamond.grid.assign(30, 9);
        const int places[] = {0, 4, 17, 25, 29};
        for (int order = 0; order < 5; ++order) diamond.grid[static_cast<std::size_t>(places[order])] = order;
        model.cm = &config;
        model.ports.layoutOf = [this](int) -> const Battle::FormationData* { return &diamond; };
        model.ports.accountLevel = [this] { return level; };
        model.Initialize();
        Hero::UserHeroData::instance = &roster;
        heroServices.roster = &roster;
        heroServices.showMessage = [this](int id, const std::function<void()>&) { messages.push_back(id); };
        Hero::HeroWindowServices::current = &heroServices;
        services.model = &model;
        services.levelChange = &levelChange;
        FormationWindowServices::current = &services;
    }
    ~FormationViewTest() override {
        FormationWindowServices::current = nullptr;
        Hero::HeroWindowServices::current = nullptr;
        Hero::UserHeroData::instance = nullptr;
    }

    std::shared_ptr<HeroInfo> Owned(int id, std::uint32_t uid, HeroState state) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        hero->state(state);
        roster.AddHero(hero);
        return hero;
    }
    FormationView& Open(int formationId) {
        PB::S_Formation_Info_0x220 info;
        info.formationId = static_cast<std::uint32_t>(formationId);
        model.OnFormationInfo(info);
        auto* view = MakeFormationWindow()->AddComponent<FormationView>();
        view->Init();
        view->InitView();
        return *view;
    }
    static FormationHeadIcon* Icon(FormationView& view, int heroId) {
        return view.GetGameObject()->GetComponentAt<FormationHeadIcon>("scroll/" +
                                                                       FormationView::HeadName(heroId));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    Battle::FormationData diamond;
    FormationModel model;
    Hero::UserHeroData roster;
    Hero::HeroWindowServices heroServices;
    FormationWindowServices services;
    std::vector<int> messages;
    int level = 10;
    Engine::Signal<int, int> levelChange;
};

TEST_F(FormationViewTest, OneIconPerHeroIdAndTheFiveAvatarsStandOnTheirCells) {
    for (int id = 1; id <= 4; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    Owned(2, 20, HeroState::Fight);
    auto spare = Owned(1, 21, HeroState::None);
    Owned(3, 22, HeroState::Exit_Team);
    FormationView& view = Open(1);

    // Hero 1 twice (fighting and spare), hero 3 once more out of the team: four icons.
    ASSERT_EQ(view.listHeroes().size(), 4u);
    ASSERT_NE(Icon(view, 1), nullptr);
    EXPECT_NE(Icon(view, 1)->source()->heroInfo(), spare);
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(Icon(view, id)->Status(), FormHeroInfo::kSelected) << id;

    // The team in the hero table's formation order (heroes 2, 2, 3, 1, 4) on the five places.
    const FieldPoint expected[] = {{0, 125}, {200, 25}, {0, 25}, {-200, 25}, {0, -75}};
    for (int i = 0; i < 5; ++i) {
        FormationAvatar* avatar = view.avatar(i);
        ASSERT_TRUE(avatar->GetGameObject()->ActiveSelf()) << i;
        const Engine::Vector3 at = avatar->GetGameObject()->LocalPosition();
        EXPECT_EQ((FieldPoint{at.x, at.y}), expected[i]) << i;
        EXPECT_EQ(avatar->cacheAction, "idle");
        EXPECT_EQ(avatar->angle(), 90);
    }
    EXPECT_EQ(view.avatar(0)->heroUid(), view.currentHeroes()[0]->uid());

    // A hero gone from the roster: its icon is hidden, not left on a stale record.
    roster.RemoveHero(14);
    view.UpdateHeroList();
    ASSERT_EQ(view.icons().size(), 4u);
    EXPECT_EQ(view.listHeroes().size(), 3u);
    EXPECT_FALSE(view.icons()[3]->GetGameObject()->ActiveSelf());
}

TEST_F(FormationViewTest, TappingTakesAHeroOutAndPutsOneInUntilTheTeamIsFull) {
    for (int id = 1; id <= 4; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    auto second = Owned(2, 20, HeroState::Fight);
    FormationView& view = Open(1);
    Owned(1, 30, HeroState::None); // the roster changes while the window is open
    view.UpdateHeroList();

    // Full team: hero 1's spare copy is listed behind its fighting copy only.
    ASSERT_EQ(view.listHeroes().size(), 4u);
    FormationHeadIcon* hero3 = Icon(view, 3);
    view.OnClickHero(hero3);
    EXPECT_EQ(Icon(view, 3)->Status(), FormHeroInfo::kFree);
    EXPECT_EQ(std::count(view.currentHeroes().begin(), view.currentHeroes().end(), nullptr), 1);
    EXPECT_FALSE(view.avatar(4)->GetGameObject()->ActiveSelf());
    // The model's team is untouched until the server confirms.
    EXPECT_EQ(model.TeamSize(), 5);

    view.OnClickHero(Icon(view, 3));
    EXPECT_EQ(Icon(view, 3)->Status(), FormHeroInfo::kSelected);
    EXPECT_TRUE(messages.empty());
    view.OnClickHero(Icon(view, 3));
    view.OnClickHero(Icon(view, 3));
    EXPECT_TRUE(view.avatar(4)->GetGameObject()->ActiveSelf());
    EXPECT_NE(std::find(view.currentHeroes().begin(), view.currentHeroes().end(), second),
              view.currentHeroes().end());
}

TEST_F(FormationViewTest, AFullTeamAndTheChiefRefuseATap) {
    for (int id = 1; id <= 4; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    Owned(2, 20, HeroState::Fight);
    Owned(9, 31, HeroState::None);
    auto chief = roster.Find(12);
    services.mainHero = [chief] { return chief; };
    FormationView& view = Open(1);
    ASSERT_EQ(view.listHeroes().size(), 5u);

    view.OnClickHero(Icon(view, 9));
    view.OnClickHero(Icon(view, 2));
    EXPECT_EQ(messages, (std::vector<int>{FormationView::kTeamFullMessage, FormationView::kChiefMessage}));
    EXPECT_EQ(Icon(view, 9)->Status(), FormHeroInfo::kFree);
    EXPECT_TRUE(view.GetGameObject()->FindChild("btndis")->ActiveSelf());
}

TEST_F(FormationViewTest, AFormationClosedAtTheAccountLevelHidesTheLeftArrowAndMovesRightToTheFirst) {
    Owned(1, 11, HeroState::Fight);
    FormationView& view = Open(3);
    EXPECT_EQ(view.currentIndex(), -1);
    EXPECT_FALSE(view.GetGameObject()->FindChild("arrowLeft")->ActiveSelf());
    EXPECT_TRUE(view.GetGameObject()->FindChild("arrowRight")->ActiveSelf());
    view.MoveRight();
    EXPECT_EQ(view.currentIndex(), 0);
    // The hero makes its appearance on the switched formation a moment later.
    EXPECT_FALSE(view.avatar(0)->GetGameObject()->ActiveSelf());
    Frames(10);
    EXPECT_FALSE(view.avatar(0)->GetGameObject()->ActiveSelf());
    Frames(15);
    EXPECT_TRUE(view.avatar(0)->GetGameObject()->ActiveSelf());
    ASSERT_NE(view.current(), nullptr);
    EXPECT_EQ(view.current()->id(), 1);
    view.MoveRight();
    view.MoveRight();
    EXPECT_EQ(view.currentIndex(), 1);
    EXPECT_FALSE(view.GetGameObject()->FindChild("arrowRight")->ActiveSelf());
    EXPECT_TRUE(view.GetGameObject()->FindChild("arrowLeft")->ActiveSelf());
    // Level 50 opens formation 3 while the window is open.
    level = 50;
    levelChange.Dispatch(10, 50);
    EXPECT_TRUE(view.GetGameObject()->FindChild("arrowRight")->ActiveSelf());
    view.MoveRight();
    EXPECT_EQ(view.current()->id(), 3);
}

} // namespace
} // namespace Vek::Module::UIFormation::Testing
