// The formation window over the small hero table: one head icon per hero id, tapping
// heroes out of and into the working team with its limits, the avatars on the field, a
// current formation that is not open at the account level, and the shipped window's head
// row under a finger.

#include "battle/core/data/UnitRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAudio.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/AdjustFormationView.h"
#include "heroes/formationview/FormationView.h"
#include "heroes/formationview/FormationViewRegistration.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "heroes/window/HeroWindowServices.h"
#include "proto/S_Formation_Info_0x220.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/heroes/formationview/FormationViewTestKit.h"
#include "tests/heroes/window/GuideViewKit.h"
#include "tests/ui/FingerDrag.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <utility>
#include <vector>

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
    auto spare = Owned(1, 21, HeroState::Idle);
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
    Owned(1, 30, HeroState::Idle); // the roster changes while the window is open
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
    Owned(9, 31, HeroState::Idle);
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

TEST_F(FormationViewTest, TheGuidePointsAtTheHeadIconOfItsVariableAndBindsEveryView) {
    for (int id = 1; id <= 3; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    FormationView& view = Open(1);
    ASSERT_EQ(view.icons().size(), 3u);
    const std::vector<UI::IQuideView*> views = Hero::Testing::GuideViews({1, 3, -1});
    Hero::Testing::RecordingGuideScenario scenario;
    view.setView(views, scenario);

    EXPECT_EQ(views[0]->sObject(), view.icons()[1]->GetGameObject()->GetComponent<UI::ScenarioObject>());
    EXPECT_NE(views[0]->sObject(), nullptr);
    // Past the icons, or below 0: no target, but the view still goes to its step.
    EXPECT_EQ(views[1]->sObject(), nullptr);
    EXPECT_EQ(views[2]->sObject(), nullptr);
    EXPECT_EQ(scenario.bound, (std::vector<int>{101, 103, 99}));
}

TEST_F(FormationViewTest, AHeroNewOnItsCellFadesInWhileTheOthersStayDrawn) {
    for (int id = 1; id <= 4; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    FormationView& view = Open(1);
    const auto figureAlpha = [&view](int i) {
        return view.avatar(i)->GetGameObject()->GetComponentAt<Engine::UISprite>("figure")->alpha();
    };
    // Out and in again: hero 4, last in the formation order, comes back onto the cell it
    // left empty while the others keep theirs.
    view.OnClickHero(Icon(view, 4));
    Frames(60);
    view.OnClickHero(Icon(view, 4));
    int fresh = -1;
    for (int i = 0; i < 4; ++i)
        if (view.avatar(i)->heroUid() == 14u) fresh = i;
    ASSERT_NE(fresh, -1);
    EXPECT_FLOAT_EQ(figureAlpha(fresh), 0.f);
    EXPECT_TRUE(view.GetGameObject()->FindChild("field/appear" + std::to_string(fresh))->ActiveSelf());
    for (int i = 0; i < 4; ++i) {
        if (i != fresh) {
            EXPECT_FLOAT_EQ(figureAlpha(i), 1.f) << i;
        }
    }
    Frames(18);
    EXPECT_GT(figureAlpha(fresh), 0.f);
    EXPECT_LT(figureAlpha(fresh), 1.f);
    Frames(30);
    EXPECT_FLOAT_EQ(figureAlpha(fresh), 1.f);

    // A fade cut short by the window closing is drawn whole on the next show.
    view.OnClickHero(Icon(view, 4));
    view.OnClickHero(Icon(view, 4));
    view.InitView();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(figureAlpha(i), 1.f) << i;
}

TEST_F(FormationViewTest, ATappedHeroSpeaksOnceUntilAnotherHeroIsTapped) {
    for (int id = 1; id <= 3; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    for (const auto& hero : roster.GetAll()) hero->config.asset("H" + std::to_string(hero->config.id()));
    Hero::HeroInfo::channelBuild = [] { return true; };
    std::vector<std::string> loads;
    std::vector<Core::LoadCallback> answers;
    // The head icons load their pictures through the same hook: only the voice lines count.
    Vek::Engine::UIAssetLoad::Hook() = [&](const std::string& name, bool, Core::LoadCallback answer) {
        if (!name.starts_with("audio_")) return;
        loads.push_back(name);
        answers.push_back(std::move(answer));
    };
    Engine::NullAudioSink sink;
    Engine::AudioSystem audio(sink);
    services.audioSystem = &audio;
    Engine::UIAudio::soundVolume(1.f);
    FormationView& view = Open(1);

    view.OnClickHero(Icon(view, 3));
    view.OnClickHero(Icon(view, 3));
    view.OnClickHero(Icon(view, 2));
    EXPECT_EQ(loads, (std::vector<std::string>{"audio_Hero_H31", "audio_Hero_H21"}));
    answers[0]("audio_Hero_H31", Engine::AudioClip::Create("audio_Hero_H31", 100, 1, 100));
    answers[1]("audio_Hero_H21", nullptr); // not a clip: silent
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].kind, Engine::PlayEvent::Kind::PlayOneShot);
    EXPECT_EQ(sink.events[0].clip, "audio_Hero_H31");

    // A line that arrives after the window is gone plays nothing.
    view.OnClickHero(Icon(view, 1));
    Engine::Object::DestroyImmediate(view.GetGameObject());
    answers.back()("audio_Hero_H11", Engine::AudioClip::Create("audio_Hero_H11", 100, 1, 100));
    EXPECT_EQ(sink.events.size(), 1u);
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    Hero::HeroInfo::channelBuild = nullptr;
}

// The squad order window switches formations as the formation window does: the switch
// effect over an empty field first, the squad fading in on the new cells a moment later;
// a tap during the switch draws the squad at once and ends the effect.
TEST_F(FormationViewTest, TheSquadOrderSwitchEmptiesTheFieldThenTheSquadAppears) {
    GameObject* window = MakeFormationWindow();
    GameObject::Create("alter", window->FindChild("field"))->SetActive(false);
    auto* view = window->AddComponent<AdjustFormationView>();
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{SquadOrderRequest{
        .keys = "1,2", .word = SquadWord::Compose(1, {1}), .maxNum = 5, .formations = "1,2"}});
    view->Init();
    view->InitView();
    GameObject* alter = window->FindChild("field/alter");
    GameObject* hero = view->avatar(0)->GetGameObject();
    ASSERT_TRUE(hero->ActiveSelf());

    view->MoveRight();
    EXPECT_EQ(view->squad().current()->id(), 2);
    EXPECT_TRUE(alter->ActiveSelf());
    EXPECT_FALSE(hero->ActiveSelf());
    Frames(10);
    EXPECT_FALSE(hero->ActiveSelf());
    Frames(15);
    EXPECT_FALSE(alter->ActiveSelf());
    EXPECT_TRUE(hero->ActiveSelf());
    EXPECT_TRUE(window->FindChild("field/appear0")->ActiveSelf()) << "the appearance plays on the new cell";

    view->MoveLeft();
    view->OnClickHero(
        view->GetGameObject()->GetComponentAt<FormationHeadIcon>("scroll/" + FormationView::HeadName(2)));
    EXPECT_FALSE(alter->ActiveSelf());
    EXPECT_TRUE(window->FindChild("field/hero1")->ActiveSelf());
    Frames(25); // the dropped appearance does not draw the field again
    EXPECT_TRUE(hero->ActiveSelf());
    EXPECT_EQ(view->squad().current()->id(), 1);
}

// The window is reused: an opening closed without a confirm leaves no close function
// behind, so the next opening's confirm hands its squad to its own caller only, once.
TEST_F(FormationViewTest, TheSquadOrderConfirmRunsOnlyTheShownOpeningsCloseOnce) {
    GameObject* window = MakeFormationWindow();
    auto* view = window->AddComponent<AdjustFormationView>();
    std::vector<std::pair<char, std::uint64_t>> closes;
    const auto open = [&](char caller) {
        view->parameters = std::make_shared<std::vector<std::any>>(
            std::vector<std::any>{SquadOrderRequest{.keys = "1,2",
                                                    .word = SquadWord::Compose(1, {1}),
                                                    .maxNum = 5,
                                                    .close = [&closes, caller](std::uint64_t word) {
                                                        closes.push_back({caller, word});
                                                    }}});
        view->InitView();
    };
    view->Init();
    open('a');
    open('b');
    view->OnConfirm();
    view->OnConfirm();
    const std::vector<std::pair<char, std::uint64_t>> once{{'b', SquadWord::Compose(1, {1})}};
    EXPECT_EQ(closes, once);
}

TEST_F(FormationViewTest, ASquadOrderOpeningWithoutHeroesListsNoneOfTheLastOnes) {
    GameObject* window = MakeFormationWindow();
    auto* view = window->AddComponent<AdjustFormationView>();
    view->Init();
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
        SquadOrderRequest{.keys = "1,2", .word = SquadWord::Compose(1, {1}), .maxNum = 5}});
    view->InitView();
    GameObject* head = window->FindChild("scroll/" + FormationView::HeadName(2));
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(head->ActiveSelf());
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{SquadOrderRequest{}});
    view->InitView();
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_FALSE(window->FindChild("scroll/" + FormationView::HeadName(1))->ActiveSelf());
}

TEST_F(FormationViewTest, AFingerOnAHeadDragsTheShippedHeadRow) {
    for (int id = 1; id <= 4; ++id) Owned(id, 10u + static_cast<std::uint32_t>(id), HeroState::Fight);
    RegisterFormationViewTemplateComponents();
    const Vek::Testing::FingerScreen screen;
    Engine::GameObject* window = screen.Hold(Vek::Testing::InstantiateShippedWindow("FormationView"));
    ASSERT_NE(window, nullptr);
    PB::S_Formation_Info_0x220 info;
    info.formationId = 1;
    model.OnFormationInfo(info);
    auto* view = window->GetComponent<FormationView>();
    view->Init();
    view->InitView();
    ASSERT_NE(Icon(*view, 3), nullptr);

    // The row follows a finger sliding left over a head; four heads fit the row's view, so
    // it springs back once the finger lifts.
    const Engine::GameObject* head = Icon(*view, 3)->GetGameObject();
    const float from = Vek::Testing::FingerScreen::ScreenOf(head).x;
    const auto stroke = Vek::Testing::FingerScreen::Drag(head, {-200.f, 0.f});
    EXPECT_LT(stroke.held.x, -150.f);
    Frames(60);
    EXPECT_NEAR(Vek::Testing::FingerScreen::ScreenOf(head).x, from, 0.5f);
    EXPECT_TRUE(messages.empty()) << "the drag taps no hero out of the team";
}

// A squad order row longer than its view: where the window's template makes the row a
// clipped scroll view, a finger on a head slides the row to the heads beyond its end.
TEST_F(FormationViewTest, AFingerOnAHeadSlidesALongSquadOrderRow) {
    const Vek::Testing::FingerScreen screen;
    GameObject* window = screen.Hold(MakeFormationWindow());
    GameObject* row = window->FindChild("scroll");
    auto* panel = row->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {120.f, -62.f, 240.f, 136.f}; // two heads in view
    row->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Horizontal;
    // The heads take touches, as the shipped head template's do.
    GameObject* head = window->FindChild("scroll/headTemplate");
    auto* face = head->AddComponent<Engine::UISprite>();
    face->width(104);
    face->height(104);
    head->AddComponent<Engine::UICollider>();
    auto* view = window->AddComponent<AdjustFormationView>();
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
        SquadOrderRequest{.keys = "1,2,3,4", .word = SquadWord::Compose(1, {1}), .maxNum = 5}});
    view->Init();
    view->InitView();
    GameObject* first = window->FindChild("scroll/" + FormationView::HeadName(1));
    GameObject* last = window->FindChild("scroll/" + FormationView::HeadName(4));
    ASSERT_TRUE(first && last);
    const float from = Vek::Testing::FingerScreen::ScreenOf(last).x;
    const auto stroke = Vek::Testing::FingerScreen::Drag(first, {-200.f, 0.f});
    EXPECT_LT(stroke.held.x, -150.f) << "the row follows the finger";
    Frames(60);
    EXPECT_LT(Vek::Testing::FingerScreen::ScreenOf(last).x - from, -150.f)
        << "the row stays scrolled towards its end";
    EXPECT_TRUE(messages.empty()) << "the drag taps no hero into the squad";
}

} // namespace
} // namespace Vek::Module::UIFormation::Testing
