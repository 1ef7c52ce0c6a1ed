// The shipped war window in motion: switching halves turns the map under clouds that
// then clear, the raid's mark shows for a moment, the deployment plays its animation,
// a window left in the deployment view opens again in the view mode, only a close of its
// own (not a screen opened over it) takes the lord off the map, the side widgets
// clear a notched screen's edges, and the bar follows the guild's changes while it is
// there.

#include "GWViewTestKit.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIWidget.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarMap.h"
#include "guild/war/view/GuildWarPanelView.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/S_Guild_InfoChange_0x484.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

class GWMapMotionTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        JoinGuild(4, 3);
        service.writeInitData();
        service.Model().guildState = Battle;
        root = Build("GuildWarMain");
        ASSERT_NE(root, nullptr);
        map = root->GetComponentAt<GuildWarMap>("map");
        ASSERT_NE(map, nullptr);
    }
    Engine::GameObject* Part(const char* path) const { return root->FindChild(path); }
    Engine::Vector3 MapAt() const { return Part("map/GWMapContainer")->LocalPosition(); }
    bool Playing(const char* path) const {
        const auto* animation = Part(path)->GetComponent<Engine::Animation>();
        return animation && animation->isPlaying();
    }

    Engine::GameObject* root = nullptr;
    GuildWarMap* map = nullptr;
};

TEST_F(GWMapMotionTest, SwitchingHalvesTurnsTheMapUnderCloudsThatThenClear) {
    // The map's first showing comes out of the clouds.
    Seconds(0.1);
    EXPECT_TRUE(Part("map/smokeEffct")->ActiveSelf());
    EXPECT_TRUE(Playing("map/smokeEffct/smoke1"));
    Seconds(1.8);
    EXPECT_FALSE(Part("map/smokeEffct")->ActiveSelf());

    map->initMapData();
    const Engine::Vector3 own = MapAt();
    map->onToEnemyGuild();
    EXPECT_TRUE(Part("map/smokeEffct")->ActiveSelf());
    Seconds(1.2);
    EXPECT_FLOAT_EQ(MapAt().x, own.x) << "the map turns only behind the clouds";
    EXPECT_FALSE(Part("map/toOurGuildBtn")->ActiveSelf());
    // No camp has a defender: the enemy's front has fallen and the map shows its rear.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(MapAt().x, GuildWarMap::moveArr[1].x);
    EXPECT_FLOAT_EQ(MapAt().y, GuildWarMap::moveArr[1].y);
    EXPECT_TRUE(Part("map/toOurGuildBtn")->ActiveSelf());
    EXPECT_TRUE(Part("map/smokeEffct")->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(Part("map/smokeEffct")->ActiveSelf());
}

TEST_F(GWMapMotionTest, TheRaidsMarkShowsAtItsCampForThreeSeconds) {
    map->AssignCityId();
    GWModel& model = service.Model();
    model.isOurGuild = false;
    model.raidId = 19;
    map->updateRaidPath();
    Engine::GameObject* mark = Part("map/tuxiEffect");
    ASSERT_TRUE(mark->ActiveSelf());
    const Engine::Vector3 camp = map->City(2)->GetGameObject()->LocalPosition();
    EXPECT_FLOAT_EQ(mark->LocalPosition().x, camp.x + GuildWarMap::kRaidOffset.x);
    EXPECT_EQ(model.raidId, 0);
    Seconds(2.8);
    EXPECT_TRUE(mark->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(GWMapMotionTest, AnAutomaticDeploymentPlaysTheMapsDeploymentAnimation) {
    root->GetComponent<GuildWarPanelView>()->Show();
    Seconds(0.1);
    EXPECT_FALSE(Playing("map/deployAnm"));
    GWSignal::depolyAnmSignal.Dispatch();
    EXPECT_TRUE(Playing("map/deployAnm"));
}

TEST_F(GWMapMotionTest, AWindowLeftInTheDeploymentViewOpensAgainInTheViewMode) {
    auto* panel = root->GetComponent<GuildWarPanelView>();
    Engine::GameObject* container = Part("map/GWMapContainer");
    Engine::GameObject* plate = Part("map/GWMapContainer/GWCities/City1/city_name");
    EXPECT_FLOAT_EQ(container->LocalScale().x, GuildWarMap::kNormalScale.x);
    panel->Show();
    Seconds(0.1);
    const auto plateAlpha = [plate] { return plate->GetComponent<Engine::UIWidget>()->alpha(); };
    root->GetComponentAt<GWMainUIView>("mainUIView")->UIModelChange();
    ASSERT_TRUE(service.isDeployUI);
    // The map shrinks and moves to the deployment view's place while the name plates fade.
    Seconds(GuildWarMap::kModeSeconds / 2);
    EXPECT_LT(container->LocalScale().x, GuildWarMap::kNormalScale.x);
    EXPECT_GT(container->LocalScale().x, GuildWarMap::kDeployScale.x);
    EXPECT_GT(plateAlpha(), 0.f);
    EXPECT_LT(plateAlpha(), 1.f);
    Seconds(GuildWarMap::kModeSeconds);
    EXPECT_FLOAT_EQ(container->LocalScale().x, GuildWarMap::kDeployScale.x);
    EXPECT_FLOAT_EQ(container->LocalPosition().x, GuildWarMap::moveArr[2].x);
    EXPECT_FLOAT_EQ(plateAlpha(), 0.f);

    // Closed in the deployment view and shown again, as the window manager does it.
    panel->OnDeferHide();
    panel->OnShow();
    EXPECT_FALSE(service.isDeployUI);
    EXPECT_FLOAT_EQ(container->LocalScale().x, GuildWarMap::kNormalScale.x);
    EXPECT_FLOAT_EQ(plateAlpha(), 1.f);
}

TEST_F(GWMapMotionTest, OnlyAClosingOfItsOwnTakesTheLordOffTheMap) {
    auto* panel = root->GetComponent<GuildWarPanelView>();
    panel->Show();
    Seconds(0.1);
    // Hidden under a screen opened over it (a camp's battle), as the window manager does it.
    panel->IsInitiativeClose(false);
    panel->OnDeferHide();
    EXPECT_TRUE(Requests<PB::C_GuildWar_Enter_0x850>(0x850).empty());
    EXPECT_TRUE(service.Model().isInGuildWar);
    panel->OnShow();
    panel->IsInitiativeClose(true);
    panel->OnDeferHide();
    const auto sent = Requests<PB::C_GuildWar_Enter_0x850>(0x850);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 2u);
    EXPECT_FALSE(service.Model().isInGuildWar);
}

TEST_F(GWMapMotionTest, OnANotchedScreenTheSideWidgetsMoveInFromTheEdges) {
    Seconds(0.1);
    views.notchedScreen = [] { return true; };
    Engine::GameObject* notched = Build("GuildWarMain");
    ASSERT_NE(notched, nullptr);
    Seconds(0.1);
    struct Case {
        const char* path;
        float shift;
    } const cases[] = {{"map/toOurGuildBtn", 60.f},
                       {"map/toEnemyGuildBtn", -60.f},
                       {"mainUIView/readyReport", 60.f},
                       {"mainUIView/honorWidget", 60.f},
                       {"mainUIView/battleReport", 60.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(notched->FindChild(c.path)->LocalPosition().x,
                        root->FindChild(c.path)->LocalPosition().x + c.shift)
            << c.path;
}

TEST_F(GWMapMotionTest, TheBarFollowsTheGuildsChangesUntilItIsGone) {
    auto* bar = root->GetComponentAt<GWMainUIView>("mainUIView");
    ASSERT_NE(bar, nullptr);
    bar->initView();
    ASSERT_EQ(LabelText(root, "mainUIView/guildInfoPanel/labelCount").rfind("1/", 0), 0u);
    const auto change = [this] {
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<PB::S_Guild_InfoChange_0x484>(), nullptr});
    };
    // The guild model has taken in a new member when the change reaches the bar.
    guild.selfGuild->players.push_back(Member(kOwn + 1, 0));
    change();
    EXPECT_EQ(LabelText(root, "mainUIView/guildInfoPanel/labelCount").rfind("2/", 0), 0u);

    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    change();
}

TEST_F(GWMapMotionTest, TheFacilitiesHintsFollowTheGuildRecordAndTheRedPoints) {
    auto* panel = root->GetComponent<GuildWarPanelView>();
    ASSERT_NE(panel, nullptr);
    panel->OnShow();
    const auto camp = [this](int campId) -> GuildWarCity* {
        for (int i = 0; i < 16; ++i)
            if (GuildWarCity* city = map->City(i); city && city->campId() == campId) return city;
        return nullptr;
    };
    GuildWarCity* members = camp(2);
    GuildWarCity* signUp = camp(9);
    ASSERT_TRUE(members && signUp);
    const auto hint = [](GuildWarCity* city) {
        const Engine::GameObject* reward = city->GetGameObject()->FindChild("effect/reward");
        return reward && reward->ActiveInHierarchy();
    };
    ASSERT_FALSE(hint(members));
    ASSERT_FALSE(hint(signUp));
    // The guild record now counts applicants: the members' camp hints at them.
    guild.selfGuild->appliers(2);
    guild.infoChange->Dispatch();
    EXPECT_TRUE(hint(members));
    // A hint that is on leaves with the deployment view and fades in again after it.
    auto* bar = root->GetComponentAt<GWMainUIView>("mainUIView");
    bar->UIModelChange();
    EXPECT_FALSE(hint(members));
    bar->UIModelChange();
    EXPECT_TRUE(hint(members));
    const auto* marker = members->GetGameObject()->GetComponentAt<Engine::UIWidget>("effect");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(marker->alpha(), 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(marker->alpha(), 1.f);
    // The war's red point goes up with the sign-up.
    service.Model().signUp = true;
    GWSignal::redPointSignal.Dispatch();
    EXPECT_TRUE(hint(signUp));
}

TEST_F(GWMapMotionTest, TheDeploymentModeSlidesTheBottomBlockInAndTheEnemyBlockOut) {
    service.Model().guildState = Deploying;
    service.Model().myJob = 3;
    auto* bar = root->GetComponentAt<GWMainUIView>("mainUIView");
    ASSERT_NE(bar, nullptr);
    const auto at = [this](const char* path) { return Part(path)->LocalPosition(); };
    Seconds(0.5);
    EXPECT_FLOAT_EQ(at("mainUIView/EnemyBtnObject").x, 560.f) << "still until the mode changes";
    bar->UIModelChange();
    Seconds(0.1);
    EXPECT_GT(at("mainUIView/BottomObject").y, -380.f);
    EXPECT_LT(at("mainUIView/BottomObject").y, -300.f) << "sliding in";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(at("mainUIView/BottomObject").y, -300.f);
    EXPECT_FLOAT_EQ(at("mainUIView/EnemyBtnObject").x, 760.f);
    bar->UIModelChange();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(at("mainUIView/BottomObject").y, -380.f);
    EXPECT_FLOAT_EQ(at("mainUIView/EnemyBtnObject").x, 560.f);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
