// The camp map of the shipped war window: where the player's own positions are marked,
// and the ground beside the camps putting the camp pop-up away.

#include "GWViewTestKit.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWEnterCampView.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarDrag.h"
#include "guild/war/view/GuildWarManager.h"
#include "guild/war/view/GuildWarMap.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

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
    const Engine::Vector3 camp = map->City(4)->GetGameObject()->LocalPosition();
    EXPECT_FLOAT_EQ(rear->LocalPosition().x, camp.x + GuildWarMap::kIconOffset.x);
    EXPECT_FLOAT_EQ(rear->LocalPosition().y, camp.y + GuildWarMap::kIconOffset.y);
    EXPECT_EQ(rear->GetComponent<Engine::UISprite>()->spriteName, "T_PlayerIcon_1");
    EXPECT_FALSE(Icon("frontPlayerIcon")->ActiveSelf()) << "no front position";

    model.isOurGuild = false;
    map->updatePlayerIcon(0);
    EXPECT_FALSE(rear->ActiveSelf()) << "the enemy half";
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
    const auto touch = [](Engine::GameObject* target) {
        Engine::UIEventListener::Get(target)->onClick(target);
    };

    // Closed, the pop-up stays as it is.
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    touch(ground);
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
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].menu, GWEnterCampView::kBuildMenu);
    EXPECT_EQ(windows[0].method, "setData");
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
