// What the presenter hands the view of a shown battle: a visual on a unit is an effect
// object whose parts sort by name, which holds while its hero is paused and ends when
// its frames have played; a chain draws one bolt per jump, which goes after its time;
// the view's presenter is the battle's until the world goes.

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
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Renderer.h"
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

// A chain of four units draws three bolts, each from one unit to the next a unit above
// the ground; a missing link draws none; the bolts go once their time has passed.
TEST(BattleViewEffectsTest, AChainDrawsOneBoltPerJumpThatGoesAfterItsTime) {
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    BattleView::Install(*world, nullptr);
    std::vector<const UnitAI*> chain;
    for (int i = 0; i < 4; ++i) {
        auto* unit = Engine::GameObject::Create("unit" + std::to_string(i))->AddComponent<UnitAI>();
        unit->GetGameObject()->SetPosition({static_cast<float>(i * 2), 0.0f, 0.0f});
        chain.push_back(unit);
    }
    const auto bolts = [world] {
        return world->GetGameObject()->GetComponentsInChildren<Engine::LineRenderer>();
    };
    BattlePresenter::Current().ChainLightning(chain, 0.5f, nullptr);
    std::vector<Engine::LineRenderer*> drawn = bolts();
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(drawn[i]->positionCount(), 2);
        EXPECT_EQ(drawn[i]->positions[0], (Engine::Vector3{static_cast<float>(i * 2), 1.0f, 0.0f}));
        EXPECT_EQ(drawn[i]->positions[1], (Engine::Vector3{static_cast<float>(i * 2 + 2), 1.0f, 0.0f}));
    }
    scene.RunFrame();
    for (int i = 0; i < 40; ++i) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_TRUE(bolts().empty()) << "gone after half a second";

    chain[1] = nullptr;
    BattlePresenter::Current().ChainLightning(chain, 0.5f, nullptr);
    EXPECT_EQ(bolts().size(), 1u) << "only the jump between two present units";
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
    Engine::Time::SetClockSource(nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
