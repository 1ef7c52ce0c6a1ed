// The camp map of the shipped war window: where the player's own positions are marked,
// the ground beside the camps putting the camp pop-up away, and every camp standing where
// a finger reaches it wherever the map stands.

#include "GWViewTestKit.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWEnterCampView.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarDrag.h"
#include "guild/war/view/GuildWarManager.h"
#include "guild/war/view/GuildWarMap.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

// Builds the shipped war window and drives its map and bar directly, without showing its panel.
// The tests first set the shared state in service.Model() and service.isDeployUI, then call the
// map's update methods and read the resulting scene objects. The icon and ground tests share one
// fixture that holds a single window. The layout fixture instead puts a fresh window under a sized
// UI root for each place of the map and probes it with raycasts.
class GuildWarMapIconTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        JoinGuild(4, 3);
        views.ownIcon = [] { return std::string("T_PlayerIcon_1"); };
        root = Build("GuildWarMain");
        ASSERT_NE(root, nullptr);
        map = root->GetComponentAt<GuildWarMap>("map");
        ASSERT_NE(map, nullptr);
        // The panel is not shown here, so the ids are assigned by hand before a test asks for
        // City().
        map->AssignCityId();
    }
    Engine::GameObject* Icon(const char* name) const { return map->GetGameObject()->FindChild(name); }

    Engine::GameObject* root = nullptr;
    GuildWarMap* map = nullptr;
};

TEST_F(GuildWarMapIconTest, TheOwnPositionsAreMarkedWithTheOwnPictureOnlyInTheOwnDeploymentView) {
    GWModel& model = service.Model();
    model.isOurGuild = true;
    model.myRearCityId = 5;
    model.myFrontCityId = 0;
    service.isDeployUI = true;
    map->updatePlayerIcon(0);
    Engine::GameObject* rear = Icon("rearPlayerIcon");
    ASSERT_NE(rear, nullptr);
    EXPECT_TRUE(rear->ActiveSelf());
    // Camp ids count from 1 and City() from 0, so rear camp 5 is City(4).
    const Engine::Vector3 camp = map->City(4)->GetGameObject()->LocalPosition();
    EXPECT_FLOAT_EQ(rear->LocalPosition().x, camp.x + GuildWarMap::kIconOffset.x);
    EXPECT_FLOAT_EQ(rear->LocalPosition().y, camp.y + GuildWarMap::kIconOffset.y);
    EXPECT_EQ(rear->GetComponent<Engine::UISprite>()->spriteName, "T_PlayerIcon_1");
    EXPECT_FALSE(Icon("frontPlayerIcon")->ActiveSelf()) << "no front position";

    model.isOurGuild = false;
    map->updatePlayerIcon(0);
    EXPECT_FALSE(rear->ActiveSelf()) << "the enemy half";
    // The own half comes back before the deployment flag is cleared, so just one condition is
    // missing. The marker is still hidden from the step before, and the update must not bring it
    // back.
    model.isOurGuild = true;
    service.isDeployUI = false;
    map->updatePlayerIcon(0);
    EXPECT_FALSE(rear->ActiveSelf()) << "outside the deployment view";
}

using GuildWarMapGroundTest = GuildWarMapIconTest;

TEST_F(GuildWarMapGroundTest, ATouchOnTheGroundPutsAwayAnOpenCampPopUpAndNothingElse) {
    EXPECT_NE(root->GetComponent<GuildWarManager>(), nullptr);
    Engine::GameObject* ground = root->FindChild("Bg");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->GetComponent<GuildWarDrag>(), nullptr);
    auto* popup = root->GetComponentAt<GWEnterCampView>("map/enterCampView");
    ASSERT_NE(popup, nullptr);
    int hidings = 0;
    popup->OnHide.Add([&hidings] { ++hidings; });
    // Calls the click handler directly, with no raycast: this shows what a touch does, not whether
    // a finger can reach the target. The layout test checks the reach of the camps.
    const auto touch = [](Engine::GameObject* target) {
        Engine::UIEventListener::Get(target)->onClick(target);
    };

    // Closed, the pop-up stays as it is.
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    touch(ground);
    // The active flag would look the same either way; the count proves that a closed pop-up does
    // not raise OnHide.
    EXPECT_EQ(hidings, 0);

    popup->GetGameObject()->SetActive(true);
    touch(ground);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hidings, 1);
    EXPECT_TRUE(windows.empty()) << "the ground opens nothing";

    // Its own buttons put it away too, and lead to the camp record's window.
    popup->vo = service.Model().redCampDic.empty() ? std::make_shared<GWCampVO>()
                                                   : service.Model().redCampDic.begin()->second;
    popup->GetGameObject()->SetActive(true);
    touch(popup->GetGameObject()->FindChild("buildBtn"));
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    // The ground touches left the list empty, so the one entry comes from the build button.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].menu, GWEnterCampView::kBuildMenu);
    EXPECT_EQ(windows[0].method, "setData");
}

// Where the map stands, as the window puts it: on the first look at the own half, on the
// own half, in the deployment view, on the enemy half (its front camps first in reach)
// with every card's buff showing over it, and on the enemy half at the war's end. At the
// end the result stands over the map with its four rewards until the player closes it.
struct MapPlace {
    const char* name;
    WarState state;
    // With ownHalf false the map still starts on the own half and is then switched over;
    // secondLook adds one more updatePosition() before that.
    bool ownHalf, deployment, secondLook;
};

class GuildWarMapLayoutTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        JoinGuild(4, 3);
        service.writeInitData();
        Engine::UIRoot::SetScreenSize({1280.f, 720.f});
        uiRoot = Engine::GameObject::Create("UIRoot-Mix");
        uiRoot->AddComponent<Engine::UIRoot>()->manualHeight = 720;
    }
    void TearDown() override {
        // The screen size is set on the UIRoot class, not on this test's root object, so it would
        // carry over into later tests of the same process.
        Engine::UIRoot::SetScreenSize(kDefaultScreen);
        GWViewFixture::TearDown();
    }
    static constexpr Engine::Vector2 kDefaultScreen{1136.f, 640.f};
    Engine::GameObject* uiRoot = nullptr;
};

TEST_F(GuildWarMapLayoutTest, EveryCampStandsOnTheScreenWhereAFingerReachesItWhereverTheMapStands) {
    // Ended rows also get the result window, so three of the five places are checked with it over
    // the map.
    const MapPlace places[] = {
        {"the first look at the own half", Ended, true, false, false},
        {"the own half", Ended, true, false, true},
        {"the deployment view", Deploying, true, true, true},
        {"the enemy half in the battle", Battle, false, false, true},
        {"the enemy half at the end", Ended, false, false, true},
    };
    for (const MapPlace& place : places) {
        SCOPED_TRACE(place.name);
        GWModel& model = service.Model();
        model.guildState = place.state;
        // The model and the service outlive each pass of the loop, so the half and the deployment
        // flag that the previous place left behind are put back before the next window is built.
        model.isOurGuild = true;
        model.buffArray = {1, 2, 3, 4, 6, 7};
        service.isDeployUI = false;
        Engine::GameObject* root = Build("GuildWarMain");
        ASSERT_NE(root, nullptr);
        root->SetParent(uiRoot);
        Engine::GameObject* result = place.state == Ended ? Build("GuildWarReward") : nullptr;
        if (result) {
            result->SetParent(uiRoot);
            // The rewards are switched on by hand so that the raycasts meet the result with all
            // four of them in place.
            for (const char* item : {"items/Item0", "items/Item1", "items/Item2", "items/Item3"})
                result->FindChild(item)->SetActive(true);
        }
        auto* map = root->GetComponentAt<GuildWarMap>("map");
        auto* bar = root->GetComponentAt<GWMainUIView>("mainUIView");
        ASSERT_TRUE(map && bar);
        map->AssignCityId();
        map->updatePosition();
        if (place.secondLook) map->updatePosition();
        if (!place.ownHalf) {
            model.isOurGuild = false;
            map->updatePosition();
            map->setBtnState();
        }
        bar->updateCount();
        bar->updateBuffIcons();
        if (place.deployment) {
            // The mode change is animated over kModeSeconds; the extra tenth of a second lets it
            // finish, so the camps are measured at rest and not on their way.
            bar->UIModelChange();
            Seconds(GuildWarMap::kModeSeconds + 0.1);
        }
        for (int i = 0; i < GuildWarMap::kCities; ++i) {
            const Engine::GameObject* button = map->City(i)->GetGameObject()->FindChild("btn");
            ASSERT_NE(button, nullptr);
            const std::array<Engine::Vector3, 4> corners = Engine::WorldCornersOf(*button);
            // Corners 0 and 2 lie opposite each other, so their average is the button's centre:
            // (100, 200) and (180, 260) would give (140, 230).
            const Engine::Vector2 low = Engine::UICamera::WorldToScreen(corners[0]);
            const Engine::Vector2 high = Engine::UICamera::WorldToScreen(corners[2]);
            const Engine::Vector2 middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
            SCOPED_TRACE("camp " + std::to_string(i + 1) + " at (" + std::to_string(middle.x) + ", " +
                         std::to_string(middle.y) + ")");
            for (const Engine::Vector2 corner : {low, high}) {
                EXPECT_GE(corner.x, 0.f);
                EXPECT_LE(corner.x, 1280.f);
                EXPECT_GE(corner.y, 0.f);
                EXPECT_LE(corner.y, 720.f);
            }
            // The hit must be this very button, so a bar widget, a buff icon or the result lying
            // in front fails the camp. Just the centre is probed.
            EXPECT_EQ(Engine::UICamera::Raycast(middle), button) << "another touch target covers it";
        }
        // Destroyed at once, because a window left standing under the same UI root could catch the
        // raycasts of the next place.
        Engine::Object::DestroyImmediate(root);
        if (result) Engine::Object::DestroyImmediate(result);
    }
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
