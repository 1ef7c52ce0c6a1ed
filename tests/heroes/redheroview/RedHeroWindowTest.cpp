// The red-hero window: the sky follows the module's colour; a training hero shows the training half with its
// trained stars lit and its module caption; reaching training state 4 plays the hero card over the window,
// and the growth half opens on growth module 1 0.3 s after the card ends.

#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Skybox.h"
#include "heroes/redheroview/RedHeroGrowUpPanel.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "heroes/redheroview/RedHeroTrainView.h"
#include "heroes/window/RedHeroEntry.h"
#include "proto/RedHeroGrowupConfig.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

class RedHeroWindowTest : public RedHeroViewFixture {
protected:
    RedHeroWindowTest() {
        using Engine::GameObject;
        root = GameObject::Create("RedHeroGrowUpPanel");
        root->SetActive(false);
        GameObject::Create("camera", root)->AddComponent<Engine::Skybox>();
        GameObject::Create("animationMask", root);
        GameObject* card = GameObject::Create("preAnimation", root);
        card->AddComponent<RedHeroAnimationPanel>();
        card->AddComponent<Engine::Animation>()->clipLength = 1.f;
        GameObject* content = GameObject::Create("animationObj", root);
        MakeViewNode("train", content, {"ui/trainItemName", "ui/trainDescribe", "ui/trainInfo", "ui/cost"},
                     {"ui/button", "ui/infoLable"})
            ->AddComponent<RedHeroTrainView>();
        MakeViewNode("growUp", content, {"ui/name", "ui/info", "ui/warnLabel"},
                     {"ui/props", "ui/buttons", "ui/gift/redPoint", "ui/spell/redPoint"})
            ->AddComponent<RedHeroGrowUpView>();
        window = root->AddComponent<RedHeroGrowUpPanel>();
        for (const char* sky : {"SkyGrey", "SkyGreen", "SkyBlue"})
            window->skyboxM.push_back(std::make_shared<Engine::Material>(sky));
        root->SetActive(true);
    }
    bool Shown(std::string_view path) const { return ChildShown(root, path); }
    // Frames of 0.1 s.
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds - 1e-6; waited += 0.1) {
            clock->Advance(0.1);
            scene.RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = nullptr;
    RedHeroGrowUpPanel* window = nullptr;
};

TEST_F(RedHeroWindowTest, ATrainingHeroShowsItsModuleWithTheTrainedStarsLit) {
    Model().trainState = 2;
    Model().trainProgress = 0b101;
    window->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero}));
    ASSERT_TRUE(Shown("animationObj/train"));
    EXPECT_FALSE(Shown("animationObj/growUp"));
    RedHeroTrainView* train = window->trainView();
    EXPECT_EQ(LitStars(*train->starMap()), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(LabelText(root, "animationObj/train/ui/trainInfo"), "Module 2");
    EXPECT_EQ(LabelText(root, "animationObj/train/ui/trainItemName"), "star 2.0");
    EXPECT_FALSE(Shown("animationObj/train/ui/button")) << "star 0 is trained";
    train->starMap()->SelectObj(1);
    EXPECT_TRUE(Shown("animationObj/train/ui/button"));
    EXPECT_FALSE(Shown("animationObj/train/ui/infoLable"));
}

TEST_F(RedHeroWindowTest, TheSkyFollowsTheModulesColourUpToTheLastSky) {
    auto sky = [this] { return root->GetComponentAt<Engine::Skybox>("camera")->material->shader; };
    for (const auto& [state, shader] : {std::pair{1, "SkyGreen"}, std::pair{2, "SkyBlue"}}) {
        Model().trainState = static_cast<std::uint16_t>(state);
        window->SetHero(hero);
        EXPECT_EQ(sky(), shader) << "training module " << state;
    }
}

TEST_F(RedHeroWindowTest, ReachingTrainingState4PlaysTheCardThenOpensGrowthModule1) {
    Model().trainState = 3;
    window->SetHero(hero);
    ASSERT_TRUE(Shown("animationObj/train"));
    Model().trainState = 4;
    manager.StateChange.Dispatch(static_cast<int>(kHeroUid));
    EXPECT_TRUE(window->animating());
    EXPECT_TRUE(Shown("animationMask"));
    EXPECT_FALSE(Shown("animationObj"));
    Wait(1.1);
    EXPECT_FALSE(window->animating()) << "the card's clip has ended";
    Wait(0.2);
    EXPECT_FALSE(Shown("animationObj/growUp")) << "the growth half waits 0.3 s";
    Wait(0.2);
    ASSERT_TRUE(Shown("animationObj/growUp"));
    EXPECT_FALSE(Shown("animationObj/train"));
    ASSERT_NE(window->growUpView()->selectedStar(), nullptr);
    EXPECT_EQ(window->growUpView()->selectedStar()->uuid(), 10010) << "growth module 1, its first star";
    EXPECT_FALSE(Shown("animationMask"));
}

} // namespace
} // namespace Vek::Module::Hero::Testing
