// The arena window as its shipped template builds it: the staggered fill of the
// opponents' slots, a refresh that cancels the rest of a running fill, the closing of
// the window that cancels every pending fill, the vacant first place, and the lord
// figure of each opponent's sex with its press clips, the notch margin, and the figure
// group scaled to the screen's width by its stage picture.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "pvp/arena/ContestPlayerTip.h"
#include "pvp/arena/ContestService.h"
#include "pvp/arena/ContestView.h"
#include "pvp/arena/ContestViews.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds the shipped arena window on a clock moved by hand, fills it with made-up opponents
// through RestPlayer and reads the outcome from scene objects by path. Delayed fills advance just
// when Frames runs, so a test can look between two of them. The fixture provides one finished
// window with the service in state 1. A test whose setting must be in place before the build, such
// as the notch, the stage picture or the portrait component, builds a second window of its own.
// Presses follow a fill, since they name a slot by its index.
std::string Source(const std::string& window) { return Vek::Testing::ShippedWindowSource(window); }

// Looks at the whole chain of parents, so an object below a hidden one counts as not shown. A path
// that does not exist also gives false, so an EXPECT_FALSE on a misspelt path would pass
// unnoticed.
bool Shown(GameObject* root, const std::string& path) {
    GameObject* child = root->FindChild(path);
    return child && child->ActiveInHierarchy();
}

// Ranks run upwards from firstRank and ids from 100. Each name is filled in because an empty one
// stands for the vacant place.
PlayerList Opponents(std::size_t count, std::uint64_t firstRank) {
    PlayerList players;
    for (std::size_t i = 0; i < count; ++i) {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->params1 = firstRank + i;
        player->name = "rival " + std::to_string(firstRank + i);
        player->playerId = static_cast<std::uint32_t>(100 + i);
        players.push_back(std::move(player));
    }
    return players;
}

class ContestViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContestTemplateComponents();
        scene.MakeActive();
        service.constTable = std::make_shared<Core::ConstVarsTable>();
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        service.Initialize();
        // State 1 selects type 0, the preliminary, whose five slots the tests read.
        service.model().state(1);
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(Source("ContestView"), &error);
        ASSERT_NE(built, nullptr) << error;
        root = Engine::Object::Instantiate(*built, nullptr);
        root->SetActive(true);
        view = root->GetComponent<ContestView>();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { service.Cleanup(); }
    // A frame lasts 0.05 s, so five of them make the quarter second between two fills.
    void Frames(int count) { scene.RunFrames(*clock, count, 0.05); }
    std::vector<bool> Slots() {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i)
            shown.push_back(Shown(root, "playerContainer/preliminaryContent/slot" + std::to_string(i)));
        return shown;
    }

    Engine::Scene scene;
    // The initializer runs before SetUp, so the virtual clock is in place before the window is
    // built.
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    ContestService service;
    GameObject* root = nullptr;
    ContestView* view = nullptr;
    std::vector<int> messages;
};

TEST_F(ContestViewTest, OpponentsFillTheirSlotsAQuarterSecondApart) {
    // The last argument asks for the staggered fill, in which slot i is due at i x 0.25 s. At 0.05
    // s slot 0 is filled, at 0.3 s slots 0 and 1, and at 0.8 s the first four, the fourth being
    // due at 0.75 s.
    view->RestPlayer(Opponents(4, 10), 0, true);
    Frames(1);
    EXPECT_EQ(Slots(), (std::vector<bool>{true, false, false, false, false}));
    Frames(5); // 0.3 s
    EXPECT_EQ(Slots(), (std::vector<bool>{true, true, false, false, false}));
    Frames(10); // 0.8 s
    EXPECT_EQ(Slots(), (std::vector<bool>{true, true, true, true, false}))
        << "the fifth slot has no opponent";
    // Without staggering the slots are filled within the call, so no frame runs before the check.
    view->RestPlayer(Opponents(7, 10), 0, false);
    EXPECT_EQ(Slots(), (std::vector<bool>(5, true))) << "a longer list fills only the slots there are";
}

TEST_F(ContestViewTest, ARefreshDuringAFillShowsItsOwnListAndCancelsTheRest) {
    view->RestPlayer(Opponents(4, 10), 0, true);
    // At 0.3 s slots 0 and 1 are filled while 2 and 3 are still waiting, so the next call meets a
    // fill that is half done.
    Frames(6);
    view->RestPlayer(Opponents(2, 50), 0, false);
    // A full second, well past the 0.75 s at which the last fill of the first list was due.
    Frames(20);
    EXPECT_EQ(Slots(), (std::vector<bool>{true, true, false, false, false}));
    ASSERT_NE(view->Slots()[1], nullptr);
    // The second list starts at rank 50, so slot 1 holds 51; a fill from the first list would have
    // put 11 there.
    EXPECT_EQ(view->Slots()[1]->params1, 51u) << "the stale fill did not come back";
}

TEST_F(ContestViewTest, CleaningCancelsTheFillsStillPending) {
    view->RestPlayer(Opponents(4, 10), 0, true);
    // No frame runs between the fill and this call, and even the first slot has to stay hidden
    // afterwards.
    view->Clean();
    Frames(20);
    EXPECT_EQ(Slots(), (std::vector<bool>(5, false)));
}

TEST_F(ContestViewTest, TheVacantPlaceHidesItsLabelsAndTakesNoTouch) {
    PlayerList players = Opponents(2, 1);
    // An empty name is what makes a place vacant; the rank and the id are still set.
    players[0]->name.clear();
    view->RestPlayer(players, 0, false);
    EXPECT_TRUE(Shown(root, "playerContainer/preliminaryContent/slot0/player/lost"));
    EXPECT_FALSE(Shown(root, "playerContainer/preliminaryContent/slot0/player/lableContainer"));
    // The vacant place comes first, while the tip is still closed, so a tip opened by mistake
    // would be seen.
    view->OnPlayerClick(0);
    EXPECT_FALSE(Shown(root, "playerTip"));
    view->OnPlayerClick(1);
    EXPECT_TRUE(Shown(root, "playerTip/attackButton")) << "another player's tip offers the attack";
}

// Gives an empty string when nothing plays and also when there is no object or animation, which
// matches the empty clip in the table below.
std::string PlayingClip(GameObject* animator) {
    auto* clips = animator ? animator->GetComponent<Engine::Animation>() : nullptr;
    return clips && clips->isPlaying() ? clips->clipName : std::string();
}

TEST_F(ContestViewTest, EachOpponentStandsAsTheLordFigureOfItsSex) {
    struct Case {
        std::uint32_t sex;
        bool vacant;
        std::uint32_t lord;
        const char* shown;
        const char* hidden;
        const char* clip; // played on filling
        bool kingWeapon;
    };
    // Lord 32 brings the king's weapon in place of the plain one, while lords 5 and 0 keep the
    // plain one. The vacant place plays lost_pos as soon as it is filled; the others stand still
    // until touched.
    const Case cases[] = {
        {CommonUI::CommonPlayer::MAN, false, 5, "man", "woman", "", false},
        {CommonUI::CommonPlayer::WOMAN, false, 32, "woman", "man", "", true},
        {CommonUI::CommonPlayer::WOMAN, true, 0, "woman", "man", "lost_pos", false},
    };
    // All rows use the same window and slot, so each one also checks that the figure, weapon and
    // clip of the row before are gone.
    for (const Case& c : cases) {
        PlayerList players = Opponents(1, 1);
        players[0]->sex = c.sex;
        players[0]->lord(c.lord);
        if (c.vacant) players[0]->name.clear();
        view->RestPlayer(players, 0, false);
        GameObject* slot = root->FindChild("playerContainer/preliminaryContent/slot0/player");
        SCOPED_TRACE(c.shown + std::string(c.vacant ? " vacant" : ""));
        EXPECT_TRUE(Shown(slot, c.shown));
        EXPECT_FALSE(Shown(slot, c.hidden));
        EXPECT_EQ(PlayingClip(slot->FindChild(c.shown)), c.clip);
        EXPECT_EQ(Shown(slot, std::string(c.shown) + "/figure/kingWeapon"), c.kingWeapon);
        EXPECT_EQ(Shown(slot, std::string(c.shown) + "/figure/weapon"), !c.kingWeapon);
        view->OnPlayerClick(0);
        EXPECT_EQ(PlayingClip(slot->FindChild(c.shown)), c.vacant ? "lost_pos" : "pos")
            << "a touch plays the press clip, except on the vacant place";
    }
}

TEST_F(ContestViewTest, OnANotchedScreenTheStandingsFrameKeepsClearOnBothSides) {
    const auto* plain = root->GetComponentAt<Engine::UIWidget>("leftFrame");
    ASSERT_NE(plain, nullptr);
    // A static hook that decides the margin while a window is brought up, so it has to be set
    // before the build; the fixture's own window came up without it and serves as the measure.
    ContestView::notched = [] { return true; };
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("ContestView"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* notched = Engine::Object::Instantiate(*built, nullptr);
    notched->SetActive(true);
    // The real check goes back as soon as the window is up, because the hook is shared by all
    // ContestView objects.
    ContestView::notched = Core::ScreenManager::IsIPhoneX;
    const auto* frame = notched->GetComponentAt<Engine::UIWidget>("leftFrame");
    ASSERT_NE(frame, nullptr);
    // Both anchors move by the same 60, so the frame is shifted and keeps its width.
    EXPECT_EQ(frame->leftAnchor.absolute, plain->leftAnchor.absolute + 60);
    EXPECT_EQ(frame->rightAnchor.absolute, plain->rightAnchor.absolute + 60);
}

TEST_F(ContestViewTest, TheFigureGroupSpansTheScreenByItsStagePicture) {
    // A stage picture half the screen's width: the group doubles, figures and all.
    const float screenWidth = Engine::UIRoot::ScreenSize().x;
    const int pictureWidth = static_cast<int>(screenWidth) / 2;
    // Supplies a picture for the stage alone; other names get none.
    UI::SetTemplateTextureSource([pictureWidth](const std::string& name) {
        return name == "T_Contest_Stage" ? std::make_shared<Engine::Texture2D>(pictureWidth, 150) : nullptr;
    });
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("ContestView"), &error);
    // The source is set globally, so it is cleared right after the build that needed it.
    UI::SetTemplateTextureSource(nullptr);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    auto* laid = window->GetComponent<ContestView>();
    auto* picture = window->GetComponentAt<Engine::UITexture>("playerContainer/uiImage");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->width(), pictureWidth) << "the template's own size differs from the picture's";
    // Sizes the picture to its texture first and then scales the group by the screen's width over
    // the picture's, here 2. Scaling by the template's own width would give another factor.
    laid->resetData();
    EXPECT_EQ(picture->width(), pictureWidth);
    EXPECT_EQ(picture->height(), 150);
    GameObject* container = window->FindChild("playerContainer");
    EXPECT_FLOAT_EQ(container->LocalScale().x, 2.f);
    EXPECT_FLOAT_EQ(container->LocalScale().y, 2.f);
    EXPECT_FLOAT_EQ(container->LocalScale().z, 2.f);
    EXPECT_EQ(container->GetComponent<Engine::UIWidget>()->width(), static_cast<int>(screenWidth));
    EXPECT_TRUE(Shown(window, "playerContainer/preliminaryContent")) << "the stage still stands in the group";
}

TEST_F(ContestViewTest, TheTipShowsTheTouchedOpponentsPortrait) {
    // The fixture's window was built before this registration, so the test needs a window of its
    // own to find the portrait in.
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("ContestView"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    auto* arena = window->GetComponent<ContestView>();
    const PlayerList players = Opponents(3, 5);
    arena->RestPlayer(players, 0, false);
    arena->OnPlayerClick(2);
    const auto* icon = window->GetComponentAt<CommonUI::PlayerIcon>("playerTip/playerIcon");
    ASSERT_NE(icon, nullptr) << "the tip carries a portrait";
    // The same player object, not a copy; slot 2 holds the opponent of rank 5 + 2 = 7.
    EXPECT_EQ(icon->source(), players[2]);
    Engine::Object::DestroyImmediate(window);
}

TEST_F(ContestViewTest, TheTitleIsOnePixelLargerThanItsPictureEachWay) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->AddSprite({.name = "PreliminaryTitle", .width = 200, .height = 50});
    atlas->AddSprite({.name = "FinaleTitle2", .width = 240, .height = 60});
    auto* title = root->GetComponentAt<Engine::UISprite>("title");
    ASSERT_NE(title, nullptr);
    // The atlas has to be there before resetState, which takes the title's size from the sprite it
    // picks: 200 x 50 becomes 201 x 51.
    title->atlas = atlas;
    view->resetState(0);
    EXPECT_EQ(title->spriteName, "PreliminaryTitle");
    EXPECT_EQ(title->width(), 201);
    EXPECT_EQ(title->height(), 51);
    // RestPlayer also switches the title to its own type, so an empty list with type 1 is enough:
    // 240 x 60 becomes 241 x 61.
    view->RestPlayer({}, 1, false);
    EXPECT_EQ(title->spriteName, "FinaleTitle2") << "the final, team 0";
    EXPECT_EQ(title->width(), 241);
    EXPECT_EQ(title->height(), 61);
}

TEST_F(ContestViewTest, AttackingWhileChallengesAreClosedShowsTheRefusal) {
    view->RestPlayer(Opponents(2, 5), 0, false);
    view->OnPlayerClick(1);
    // Changed after the tip has opened, so the attack has to read the state when the button is
    // pressed, not when the tip was filled.
    service.model().state(4);
    // A cool-down alone would give 454, so the 457 below also shows that the closed state is
    // checked first.
    service.model().battleCD = 20;
    auto* tip = root->GetComponentAt<ContestPlayerTip>("playerTip");
    ASSERT_NE(tip, nullptr) << "the template carries the tip";
    tip->OnAttackButtonClick();
    EXPECT_EQ(messages, (std::vector<int>{457}));
}

} // namespace
} // namespace Vek::Module::NationWar
