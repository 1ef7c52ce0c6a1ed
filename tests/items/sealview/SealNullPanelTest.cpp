// The panel of a hero without a seal: its hint picture bobs up 30 units and back, and
// another player's panel hides it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UITweener.h"
#include "items/sealview/SealNullPanel.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal {
namespace {

TEST(SealNullPanelTest, TheHintPictureBobsUpAndBackAndHidesForAnotherPlayer) {
    for (const bool other : {false, true}) {
        Engine::Scene scene;
        scene.MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("NullPanel");
        Engine::GameObject* image = Engine::GameObject::Create("Image", root);
        image->SetLocalPosition({5.f, 10.f, 0.f});
        auto* panel = root->AddComponent<SealNullPanel>();
        panel->SetHeroUid(7001, other);
        scene.RunFrame();
        const auto* bob = image->GetComponent<Engine::TweenPosition>();
        ASSERT_NE(bob, nullptr) << other;
        EXPECT_EQ(bob->style, Engine::UITweener::Style::PingPong);
        EXPECT_FLOAT_EQ(bob->to.y - bob->from.y, SealNullPanel::kBobRise);
        EXPECT_FLOAT_EQ(bob->duration, SealNullPanel::kBobSeconds);
        EXPECT_EQ(image->ActiveSelf(), !other);
    }
}

} // namespace
} // namespace Vek::Module::Seal
