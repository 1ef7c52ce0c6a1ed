// The camp map of the shipped war window: where the player's own positions are marked.

#include "GWViewTestKit.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GuildWarCity.h"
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

} // namespace
} // namespace Vek::Module::GuildWar::Testing
