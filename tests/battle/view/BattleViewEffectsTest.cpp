// What the presenter hands the view of a shown battle: a visual on a unit is an effect
// object whose parts sort by name, which holds while its hero is paused and ends when
// its frames have played; the view's presenter is the battle's until the world goes.

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/BattleView.h"
#include "battle/view/EffectPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

TEST(BattleViewEffectsTest, AVisualSortsHoldsWithItsPausedHeroAndEndsWhenPlayed) {
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false); // the view alone runs here
    BattleView* view = BattleView::Install(*world, nullptr);
    EXPECT_EQ(dynamic_cast<HeadlessPresenter*>(&BattlePresenter::Current()), nullptr)
        << "the view's presenter";
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<UnitAI>();
    Engine::GameObject::Create("avatar", unit->GetGameObject())->AddComponent<Avatar>();
    world->allUnits = {unit};

    BattlePresenter::Current().Visual(nullptr, *unit);
    EffectPlayer* effect = unit->GetGameObject()->GetComponentInChildren<EffectPlayer>();
    ASSERT_NE(effect, nullptr);
    scene.RunFrame();
    auto* part = effect->GetGameObject()->GetComponentInChildren<Engine::SpriteRenderer>();
    EXPECT_EQ(part->sortingOrder, static_cast<int>(EffectLayer::TOP)) << "a \"u_\" part draws over the units";

    unit->isPaused = true;
    for (int i = 0; i < 60; ++i) scene.RunFrame();
    EXPECT_TRUE(view->FigureOf(*unit)->isPaused);
    ASSERT_NE(unit->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr) << "held by the pause";
    EXPECT_TRUE(unit->GetGameObject()->GetComponentInChildren<EffectPlayer>()->isPaused);

    unit->isPaused = false;
    int frames = 0;
    while (unit->GetGameObject()->GetComponentInChildren<EffectPlayer>() != nullptr && frames < 100) {
        scene.RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 40) << "four frames of 0.08 s";
    EXPECT_FALSE(view->FigureOf(*unit)->isPaused);

    Engine::Object::DestroyImmediate(world->GetGameObject());
    EXPECT_NE(dynamic_cast<HeadlessPresenter*>(&BattlePresenter::Current()), nullptr) << "headless again";
    BattleUtility::battleTime = nullptr;
}

} // namespace
} // namespace Vek::Module::Battle
