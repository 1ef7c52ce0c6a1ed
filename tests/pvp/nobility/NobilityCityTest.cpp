// The nobility city as its shipped template builds it: a rise of the own rank waits
// for the exit of a nobility battle while the city is shown before the map moves, a
// fall moves the icon at once, a house without a rank row shows an empty bar, and the
// king's letter is refused once sent and below the level; on a notched screen the left
// panel keeps clear of the notch.

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pvp/nobility/NobilityCity.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityPlayerTip.h"
#include "pvp/nobility/NobilityView.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "pvp/nobility/NobilityViews.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/framework/GuideHooks.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Each call gives the JSON text of one shipped window, so the tests below run against the real
// layout and object paths. Renaming an object in a template breaks the lookups here.
std::string Source(const std::string& window) { return Vek::Testing::ShippedWindowSource(window); }

// True only when the object exists and it and all its parents are active. A missing path also
// gives false, so a false result alone does not tell a hidden object from an absent one; tests
// that need the difference look the object up first.
bool Shown(GameObject* root, const std::string& path) {
    GameObject* child = root->FindChild(path);
    return child && child->ActiveInHierarchy();
}

// Each test gets a fresh account, model, manager and started city, with the own rank at lord 2.
// House objects count from zero, so lord 2 stands on house1, a later lord 4 is a rise to house3
// and lord 1 is a fall to house0. The ports and the clock are shared by the whole process, unlike
// the members.
class NobilityCityTest : public ::testing::Test {
protected:
    // The order matters: component types are registered before the JSON that names them is built,
    // the tables are filled before the model is initialized, and the ports and the own rank are
    // set before the city starts and reads them.
    void SetUp() override {
        RegisterNobilityTemplateComponents();
        UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
        scene.MakeActive();
        model.userData = user;
        model.nobilityConfigs = std::make_shared<NobilityConfigTable>();
        model.constTable = std::make_shared<Core::ConstVarsTable>();
        // Lord 3 has no row.
        for (std::uint32_t lord : {1u, 2u, 4u}) {
            // The rows differ only in their lord. Their colour 4 is what the house bar test later
            // finds at the end of the sprite name, and the gap at lord 3 gives that test its house
            // without a row.
            NobilityConfig row;
            row.lord(lord);
            row.step(1);
            row.color(4);
            model.nobilityConfigs->Add(NobilityKey(lord, 0), std::move(row));
        }
        model.Initialize();
        // The ports are one shared object that receives raw pointers to this fixture's members, so
        // they are valid only until TearDown empties them.
        NobilityViewPorts& ports = NobilityViewPorts::Current();
        ports.model = &model;
        ports.nobilityManager = &manager;
        ports.user = user;
        ports.battleExit = exits;
        ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // Set before the city is built, so that lord 2 is the rank it starts from and not a rise
        // that would wait for a battle.
        user->Account.lord(2);
        root = Build();
        ASSERT_NE(root, nullptr);
        city = root->GetComponent<NobilityCity>();
        ASSERT_NE(city, nullptr);
    }
    // A started city of the shipped template.
    static GameObject* Build() {
        // The builder yields a template object; the city under test is a copy instantiated from it
        // and then activated. Failure is reported with EXPECT and a null return because the fatal
        // ASSERT macros work only in functions returning void. The caller turns the null into a
        // fatal failure.
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(Source("NobilityCity"), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        GameObject* made = Engine::Object::Instantiate(*built, nullptr);
        made->SetActive(true);
        return made;
    }
    // The city goes first, while the ports and the model it uses still exist. The ports are then
    // emptied, since they hold pointers into this fixture and a callback that captures it, and
    // would dangle in the next test.
    void TearDown() override {
        Engine::Object::DestroyImmediate(root);
        NobilityViewPorts::Current() = {};
        model.Cleanup();
    }
    // Stands in for the end of a battle by dispatching on the same signal object that the ports
    // hand to the city. Only the battle type is filled in.
    void Exit(int type) {
        Battle::BattleVO battle;
        battle.battleType = type;
        exits->Dispatch(battle);
    }

    Engine::Scene scene;
    // Replaces real time for the whole process; the returned source is kept so that tests can
    // advance it by exact amounts.
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::shared_ptr<Battle::BattleExitSignal> exits = std::make_shared<Battle::BattleExitSignal>();
    NobilityModel model;
    // Members are initialized in the order of declaration, so user and model must stay above the
    // manager that is built from them.
    NobilityManager manager{nullptr, model, user};
    GameObject* root = nullptr;
    NobilityCity* city = nullptr;
    std::vector<int> closed;
};

// A rise is remembered until two conditions hold: a nobility battle has ended and the city is
// visible. The test meets them in both orders, first with the exit arriving while the city is
// hidden, then with the city already shown.
TEST_F(NobilityCityTest, ARiseIsPlayedOnlyAfterANobilityBattleExitsWithTheCityShown) {
    ASSERT_EQ(city->Houses().size(), MAX_LORD);
    user->Account.lord(4);
    EXPECT_TRUE(city->isUpgrade());
    EXPECT_EQ(closed, (std::vector<int>{NobilityCity::kHouseMenu})) << "a rise closes the house window";
    Exit(10);
    EXPECT_TRUE(city->isUpgrade()) << "an arena battle is not the nobility's";
    root->SetActive(false);
    // Type 3 is a nobility battle, unlike type 10 above, yet the rise stays pending because the
    // root is inactive. The exit is not lost: activating the root afterwards is enough to play the
    // move.
    Exit(3);
    EXPECT_TRUE(city->isUpgrade()) << "the city is not shown";
    root->SetActive(true);
    EXPECT_FALSE(city->isUpgrade()) << "showing the city again plays the move";
    EXPECT_TRUE(Shown(root, "upgradeEffect"));

    // A second rise shows that the flag can be set again after a move, and that type 4 counts as a
    // nobility battle as well.
    user->Account.lord(5);
    ASSERT_TRUE(city->isUpgrade());
    Exit(4);
    EXPECT_FALSE(city->isUpgrade());
}

// The map travels to the negated position of the house, which brings that house to where the map's
// own origin was. The expected times are half a second of waiting plus one second of sliding, so
// the slide is over 1.5 seconds after the exit.
TEST_F(NobilityCityTest, TheRiseSlidesTheMapToTheNewHouseOverOneSecondThenLightsIt) {
    GameObject* map = root->FindChild("map");
    const Engine::Vector3 before = map->LocalPosition();
    const Engine::Vector3 house = root->FindChild("map/houses/house3")->LocalPosition();
    // Guards the test itself: if the map already stood at the target, the checks for an unmoved
    // and a halfway position would mean nothing.
    ASSERT_NE(before.x, -house.x);
    // One step advances the clock by 0.1 seconds and then runs a frame, so frames(4) covers 0.4
    // seconds in four updates, not one large jump.
    const auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.1);
            scene.RunFrame();
        }
    };
    user->Account.lord(4);
    Exit(3);
    EXPECT_FALSE(Shown(root, "map/playerIcon"));
    frames(4);
    EXPECT_EQ(map->LocalPosition(), before) << "the slide waits half a second";
    // Ten steps make 1.0 second, about the middle of the slide. The check only asks for a position
    // strictly between neither end, so the easing curve is left free.
    frames(6);
    const float between = map->LocalPosition().x;
    EXPECT_TRUE(between != before.x && between != -house.x) << between;
    EXPECT_FALSE(Shown(root, "map/playerIcon"));
    // Eighteen steps make 1.8 seconds, past the end at 1.5, so the map must rest on the target and
    // the icon, hidden during the move, must be back.
    frames(8);
    EXPECT_FLOAT_EQ(map->LocalPosition().x, -house.x);
    EXPECT_FLOAT_EQ(map->LocalPosition().y, -house.y);
    EXPECT_TRUE(Shown(root, "map/playerIcon"));
    // At 2.1 seconds the effect on the new house must be showing; it is checked apart from the
    // arrival of the map.
    frames(3);
    EXPECT_TRUE(Shown(root, "upgradeHouseEffect"));
}

// No battle exit is sent and no frame is run, so the icon has to move inside the setter of the
// rank itself. Lord 1 maps to house0, and lord 0 has no house at all.
TEST_F(NobilityCityTest, AFallMovesTheIconAtOnce) {
    user->Account.lord(1);
    EXPECT_FALSE(city->isUpgrade());
    EXPECT_FALSE(Shown(root, "upgradeEffect"));
    const Engine::Vector3 icon = root->FindChild("map/playerIcon")->LocalPosition();
    const Engine::Vector3 house = root->FindChild("map/houses/house0")->LocalPosition();
    EXPECT_FLOAT_EQ(icon.x, house.x);
    EXPECT_FLOAT_EQ(icon.y, house.y);
    user->Account.lord(0);
    EXPECT_FALSE(Shown(root, "map/playerIcon")) << "without a rank the icon is hidden";
}

TEST_F(NobilityCityTest, TheOwnPortraitStandsOnTheHouseOfTheOwnRank) {
    GameObject* icon = root->FindChild("map/playerIcon");
    ASSERT_NE(icon, nullptr);
    auto* portrait = icon->GetComponent<CommonUI::PlayerIcon>();
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(icon->ActiveSelf());
    // Compares addresses, not values: the portrait must read the live account and not a copy that
    // could grow stale.
    EXPECT_EQ(portrait->source().get(), &user->Account);
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, root->FindChild("map/houses/house1")->LocalPosition().x);
}

// Index 2 is lord 3, the one left out in SetUp. Its config stays null and the bar falls back to
// suffix 8, while house1 has a row of colour 4 and so suffix 4.
TEST_F(NobilityCityTest, AHouseWithoutARankRowShowsTheEmptyBar) {
    EXPECT_EQ(city->Houses()[2]->config, nullptr);
    GameObject* bar = root->FindChild("map/houses/house2/bgSprite");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetComponent<Engine::UISprite>()->spriteName, "T_Nobility_House_Bar_8");
    EXPECT_EQ(root->FindChild("map/houses/house1/bgSprite")->GetComponent<Engine::UISprite>()->spriteName,
              "T_Nobility_House_Bar_4");
}

// The three taps isolate the conditions: already sent with level 30 gives message 1451, unsent
// with level 19 gives 1455, and unsent with level 20 sends the letter. The limit itself is
// therefore allowed.
TEST_F(NobilityCityTest, TheKingsLetterButtonIsRefusedOnceSentAndBelowTheLevel) {
    std::vector<int> messages;
    int letters = 0;
    manager.ports.showSysmsg = [&messages](int id) { messages.push_back(id); };
    NobilityViewPorts::Current().countryMail = [&letters] { ++letters; };
    Core::PB::ConstVarsConfig level;
    // This row is added after the model was initialized, so the required level has to come from
    // the table later than that and not from a value cached by Initialize.
    level.id(1230);
    level.value = {20};
    model.constTable->Add(1230, std::move(level));
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("NobilityView"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    auto* view = window->GetComponent<NobilityView>();
    ASSERT_NE(view, nullptr);
    window->SetActive(true);
    // The king sees the button; it answers a tap.
    user->Account.lord(32);
    view->houseVO(std::make_shared<NobilityHouseVO>());
    GameObject* button = window->FindChild("sendMailBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_NE(button->GetComponent<Engine::UICollider>(), nullptr);
    // Calls the listener directly and so bypasses hit testing; that is why the collider, which a
    // real touch needs, is checked separately.
    const auto tap = [button] { Engine::UIEventListener::Get(button)->onClick(button); };
    user->Account.isSendMailNobility = 1;
    user->Account.level = 30;
    tap();
    user->Account.isSendMailNobility = 0;
    user->Account.level = 19;
    tap();
    EXPECT_EQ(messages, (std::vector<int>{1451, 1455}));
    EXPECT_EQ(letters, 0);
    user->Account.level = 20;
    tap();
    EXPECT_EQ(letters, 1);
    Engine::Object::DestroyImmediate(window);
}

// The count is written straight to the account and one frame is run before each reading. The
// second value shows that the label keeps following and is not filled only at the start.
TEST_F(NobilityCityTest, TheHarvestCountFollowsTheAccumulatedIronEveryFrame) {
    const auto* harvest = root->GetComponentAt<Engine::UILabel>("panel/harvestLabel");
    ASSERT_NE(harvest, nullptr);
    user->Account.ironAccu = 77;
    scene.RunFrames(*clock, 1);
    EXPECT_EQ(harvest->text(), "77");
    user->Account.ironAccu = 130;
    scene.RunFrames(*clock, 1);
    EXPECT_EQ(harvest->text(), "130");
}

TEST_F(NobilityCityTest, AHouseThatAGuideStepPointsAtEndsTheStepWhenOpened) {
    std::vector<int> reported;
    // The step is attached after the city was started, so the city must look for it when a house
    // is clicked. Its index 7 is the number reported to the handler and has nothing to do with the
    // house index 3.
    auto* step = root->FindChild("map/houses/house3")->AddComponent<UI::ScenarioObject>();
    step->index = 7;
    step->OnClickHandler.Add([&reported](int index) { reported.push_back(index); });
    city->OnMaisonClick(2);
    EXPECT_TRUE(reported.empty()) << "another house";
    step->closeOnClick = false;
    city->OnMaisonClick(3);
    EXPECT_TRUE(reported.empty()) << "a step that ends by itself";
    step->closeOnClick = true;
    city->OnMaisonClick(3);
    EXPECT_EQ(reported, (std::vector<int>{7}));
}

TEST_F(NobilityCityTest, ATouchedHouseIsPressedDownAndSpringsBackUp) {
    GameObject* house = root->FindChild("map/houses/house5");
    ASSERT_NE(house, nullptr);
    auto* clips = house->GetComponent<Engine::Animation>();
    ASSERT_NE(clips, nullptr);
    // The press handler is called as the event system would call it: true on touch, false on
    // release. Each call must switch the clip and start it.
    Engine::UIEventListener::Get(house)->onPress(house, true);
    EXPECT_EQ(clips->clipName, "A_NobilityCity_StructurePressDown");
    EXPECT_TRUE(clips->isPlaying());
    Engine::UIEventListener::Get(house)->onPress(house, false);
    EXPECT_EQ(clips->clipName, "A_NobilityCity_StructurePressUp");
    EXPECT_TRUE(clips->isPlaying());
}

TEST_F(NobilityCityTest, AHouseWithAPrivilegeNamesItOnThePrivilegeButton) {
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("NobilityView"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    auto* view = window->GetComponent<NobilityView>();
    ASSERT_NE(view, nullptr);
    const auto text = [window](const std::string& path) {
        const auto* label = window->GetComponentAt<Engine::UILabel>(path);
        return label ? label->text() : "<none>";
    };
    // The house refers to this row by address, so the row has to outlive the window's use of it;
    // the window is destroyed before the function returns.
    NobilityConfig row;
    row.lord(28);
    row.step(7);
    row.stepName("Grade 7");
    row.color(6);
    row.privildgeTip("The crown's council.");
    auto house = std::make_shared<NobilityHouseVO>();
    house->config = &row;
    house->faction = 1;
    view->houseVO(house);
    ASSERT_TRUE(Shown(window, "priviledgeButton"));
    EXPECT_NE(text("nameLabel"), "");
    EXPECT_EQ(text("priviledgeButton/priviledgeLabel"), text("nameLabel"))
        << "the same text in the same colour";
    EXPECT_EQ(text("priviledgeButton/priviledgeContentLabel"), "The crown's council.");
    // The row changes in place and the same house object is assigned again, so the setter must
    // redraw even when the pointer is equal to the one it holds.
    row.privildgeTip("");
    view->houseVO(house);
    EXPECT_FALSE(Shown(window, "priviledgeButton"));
    Engine::Object::DestroyImmediate(window);
}

// One holder is put in the house, so slot 0 is drawn and slot 1 must stay hidden. The ring has to
// be visible from the drawing on, without any click.
TEST_F(NobilityCityTest, EachHolderDrawnFlaresItsRefreshRingOnce) {
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("NobilityView"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    auto* view = window->GetComponent<NobilityView>();
    ASSERT_NE(view, nullptr);
    NobilityConfig row;
    row.lord(2);
    row.step(1);
    auto house = std::make_shared<NobilityHouseVO>();
    house->config = &row;
    house->players.push_back(std::make_shared<CommonUI::CommonPlayer>());
    view->houseVO(house);
    GameObject* ring = window->FindChild("playerList/player0/refreshCircle");
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->ActiveInHierarchy());
    auto* fade = ring->GetComponent<Engine::TweenAlpha>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->style, Engine::UITweener::Style::Once);
    // Thirty frames of 0.05 seconds make 1.5 seconds. With the style Once the factor then rests at
    // 1, where a looping tween would have started over.
    scene.RunFrames(*clock, 30, 0.05);
    EXPECT_FLOAT_EQ(fade->tweenFactor(), 1.f) << "played to its end once";
    EXPECT_FALSE(Shown(window, "playerList/player1")) << "no holder, no slot";
    Engine::Object::DestroyImmediate(window);
}

TEST_F(NobilityCityTest, ATouchedHolderFillsTheTipThatTheTemplateCarries) {
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("NobilityView"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    auto* view = window->GetComponent<NobilityView>();
    auto* tip = window->GetComponentAt<NobilityPlayerTip>("playerTip");
    ASSERT_TRUE(view && tip);
    NobilityConfig row;
    row.lord(2);
    row.step(1);
    auto house = std::make_shared<NobilityHouseVO>();
    house->config = &row;
    auto holder = std::make_shared<CommonUI::CommonPlayer>();
    holder->name = "Guard";
    holder->playerId = 900;
    house->players.push_back(holder);
    view->houseVO(house);
    // The argument is the slot index in the house's holder list, not the player id. The tip must
    // then hold the very same player object.
    view->OnPlayerClick(0);
    ASSERT_TRUE(Shown(window, "playerTip"));
    EXPECT_EQ(tip->player(), holder);
    EXPECT_TRUE(Shown(window, "playerTip/attackButton")) << "another player";
    tip->OnHide();
    EXPECT_FALSE(Shown(window, "playerTip"));
    Engine::Object::DestroyImmediate(window);
}

TEST_F(NobilityCityTest, OnANotchedScreenTheLeftPanelKeepsClearAndItsBackgroundReachesUnder) {
    const auto* plain = root->GetComponentAt<Engine::UIWidget>("panel");
    ASSERT_NE(plain, nullptr);
    const float plainBackground = root->FindChild("leftUIbg")->LocalPosition().x;
    // Set after the fixture's city was built and before the second one, so the two differ only in
    // the notch. The anchor moves 60 to the right of the plain one, and the background 60 to the
    // left.
    NobilityViewPorts::Current().notched = [] { return true; };
    GameObject* notched = Build();
    ASSERT_NE(notched, nullptr);
    const auto* panel = notched->GetComponentAt<Engine::UIWidget>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->leftAnchor.absolute, plain->leftAnchor.absolute + 60);
    EXPECT_FLOAT_EQ(notched->FindChild("leftUIbg")->LocalPosition().x, plainBackground - 60.f);
    Engine::Object::DestroyImmediate(notched);
}

} // namespace
} // namespace Vek::Module::NationWar
