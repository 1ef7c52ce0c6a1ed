// The shipped red-hero window: its star maps stand at the scale of the client's UI root,
// which draws a UI unit as a screen unit, so their stars show at their authored size; and
// its hero card carries the clip a tap turns it with, beside its opening clip.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIRoot.h"
#include "heroes/redheroview/RedHeroViewRegistration.h"
#include "heroes/redheroview/StarMap.h"
#include "heroes/window/HeroWindowRegistration.h"
#include "heroes/window/RedHeroEntry.h"
#include "tests/ui/ShippedWindows.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero {
namespace {

class ShippedRedHeroWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRedHeroTemplateComponents();
        RegisterHeroWindowTemplateComponents();
        scene.MakeActive();
        Engine::GameObject::Create("UIRoot")->AddComponent<Engine::UIRoot>();
        window = Vek::Testing::InstantiateShippedWindow("RedHeroGrowUpPanel", false);
    }

    Engine::Scene scene;
    Engine::GameObject* window = nullptr;
};

TEST_F(ShippedRedHeroWindowTest, BothStarMapsStandAtTheUiScale) {
    ASSERT_NE(window, nullptr);
    for (const char* half : {"animationObj/train/measure", "animationObj/growUp/measure"}) {
        SCOPED_TRACE(half);
        auto* fitter = window->GetComponentAt<MeasueContainer>(half);
        ASSERT_NE(fitter, nullptr);
        fitter->ToMeasureScale();
        EXPECT_EQ(fitter->GetGameObject()->LocalScale(), (Engine::Vector3{1.f, 1.f, 1.f}))
            << "a star 36 units wide is drawn 36 pixels wide";
    }
}

TEST_F(ShippedRedHeroWindowTest, TheHeroCardCarriesItsOpeningAndItsTurn) {
    ASSERT_NE(window, nullptr);
    Engine::GameObject* card = window->FindChild("preAnimation");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetComponent<RedHeroAnimationPanel>(), nullptr);
    auto* clips = card->GetComponent<Engine::Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->clipName, RedHeroAnimationPanel::kStyle.openClip);
    EXPECT_TRUE(clips->clips.contains(RedHeroAnimationPanel::kStyle.turnClip));
}

} // namespace
} // namespace Vek::Module::Hero
