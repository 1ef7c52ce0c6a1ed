// The floating text: a label made from the template, offset over its target, played
// at once or after a delay, and gone when its tweens are done.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/core/UIHuDTween.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

// The virtual clock is installed before the scene is made, and time moves only when a test calls
// Seconds.
class UIHuDTweenTest : public ::testing::Test {
protected:
    UIHuDTweenTest() {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* node = Engine::GameObject::Create("Hud");
        // The node stays inactive until its component has the template label, so it never becomes
        // active without one.
        node->SetActive(false);
        Engine::GameObject* temp = Engine::GameObject::Create("Label", node);
        temp->SetActive(false);
        Engine::UILabel* label = temp->AddComponent<Engine::UILabel>();
        auto* rise = temp->AddComponent<Engine::TweenPosition>();
        rise->from = {0.f, 0.f, 0.f};
        rise->to = {0.f, 40.f, 0.f};
        rise->duration = 0.6f;
        auto* fade = temp->AddComponent<Engine::TweenAlpha>();
        fade->from = 1.f;
        fade->to = 0.f;
        fade->delay = 0.2f;
        fade->duration = 0.6f;
        hud = node->AddComponent<UIHuDTween>();
        hud->label = label;
        node->SetActive(true);
        target = Engine::GameObject::Create("Target");
        target->SetLocalPosition({30.f, 10.f, 0.f});
    }
    ~UIHuDTweenTest() override { scene.reset(); }
    // Adding 0.5 rounds to the nearest whole frame, so 0.4 seconds are 24 frames even if the
    // product falls just short of 24. The clock advances before each frame, so that frame already
    // sees the new time.
    void Seconds(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    // Counts inactive labels as well, so a label waiting for its delay is included. The template
    // hangs under the same node and has to be left out.
    std::size_t Floating() const {
        std::size_t count = 0;
        for (Engine::UILabel* label : hud->GetGameObject()->GetComponentsInChildren<Engine::UILabel>(true))
            if (label != hud->label) ++count;
        return count;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    UIHuDTween* hud = nullptr;
    Engine::GameObject* target = nullptr;
};

// The fade ends last, at 0.2 + 0.6 = 0.8 seconds. The label stands at the target's 10 plus the
// offset 5 = 15, and the end of its rise is shifted by the same 15, from 40 to 55. The alpha
// factor halves the starting 1.
TEST_F(UIHuDTweenTest, TheLabelStartsOverItsTargetAndItsTweensMoveWithIt) {
    EXPECT_FLOAT_EQ(hud->Duration(), 0.8f) << "the longest delay plus duration of the template's tweens";
    hud->HuD(target, "+120", -1).PositionOff({0.f, 5.f, 0.f}).AlphaMult(0.5f);
    Engine::UILabel* floating = hud->Building();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->text(), "+120");
    EXPECT_EQ(floating->depth(), UIHuDTween::kLabelDepth);
    EXPECT_FLOAT_EQ(floating->GetGameObject()->LocalPosition().x, 30.f);
    EXPECT_FLOAT_EQ(floating->GetGameObject()->LocalPosition().y, 15.f);
    auto* rise = floating->GetGameObject()->GetComponent<Engine::TweenPosition>();
    EXPECT_FLOAT_EQ(rise->to.y, 55.f);
    EXPECT_FLOAT_EQ(floating->GetGameObject()->GetComponent<Engine::TweenAlpha>()->from, 0.5f);
}

// After 0.4 seconds the delay of 0.5 still runs, and at 0.6 the label has played for 0.1. It ends
// at 0.5 + 0.8 = 1.3, well before the last check at 1.6.
TEST_F(UIHuDTweenTest, ADelayedLabelWaitsHiddenThenPlaysAndGoes) {
    hud->HuD(target, "+5", -1).Play(0.5f);
    EXPECT_EQ(hud->Building(), nullptr);
    EXPECT_TRUE(hud->Playing());
    ASSERT_EQ(Floating(), 1u);
    Seconds(0.4);
    // Without the argument the search returns active labels only, so neither the template nor a
    // waiting label counts.
    EXPECT_TRUE(hud->GetGameObject()->GetComponentsInChildren<Engine::UILabel>().empty())
        << "hidden while it waits";
    Seconds(0.2);
    EXPECT_EQ(hud->GetGameObject()->GetComponentsInChildren<Engine::UILabel>().size(), 1u)
        << "the label plays";
    Seconds(1.0);
    EXPECT_EQ(Floating(), 0u) << "gone after its tweens";
    EXPECT_FALSE(hud->Playing());
}

} // namespace
} // namespace Vek::Module::Inventory
