// An effect that plays once shows, plays its tweens from their start and hides when the
// longest ends; played again before that, it starts over and still hides once, at the
// end of the new play. An effect without a tween stays shown.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/equipwin/EffectOnce.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

class EffectOnceTest : public ::testing::Test {
protected:
    EffectOnceTest() {
        scene.MakeActive();
        effect = Engine::GameObject::Create("Effect");
        effect->AddComponent<Engine::UISprite>();
        owner = Engine::GameObject::Create("Window")->AddComponent<Engine::UISprite>();
        effect->SetActive(false);
    }
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    Engine::GameObject* effect = nullptr;
    Engine::Component* owner = nullptr;
};

TEST_F(EffectOnceTest, TheEffectHidesWhenItsLongestTweenEnds) {
    effect->AddComponent<Engine::TweenAlpha>()->duration = 0.3f;
    auto* grow = effect->AddComponent<Engine::TweenScale>();
    grow->delay = 0.2f;
    grow->duration = 0.4f;
    PlayOnce(effect, owner);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.4);
    EXPECT_TRUE(effect->ActiveSelf()) << "the scale still runs";
    Run(0.3);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(EffectOnceTest, PlayedAgainItStartsOverAndHidesAtTheEndOfTheNewPlay) {
    effect->AddComponent<Engine::TweenAlpha>()->duration = 0.5f;
    PlayOnce(effect, owner);
    Run(0.3);
    PlayOnce(effect, owner);
    Run(0.3);
    EXPECT_TRUE(effect->ActiveSelf()) << "0.3 s into the second play";
    Run(0.3);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->GetComponent<Engine::TweenAlpha>()->onFinished.size(), 1u) << "one hide step";
}

TEST_F(EffectOnceTest, AnEffectWithoutATweenStaysShown) {
    PlayOnce(effect, owner);
    Run(1.0);
    EXPECT_TRUE(effect->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Inventory
