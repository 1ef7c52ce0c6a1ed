// Dying and the knock-back: engine-time delays shown, nothing headless; the landing
// pose is presentation and leaves the unit's own facing alone.

#include "../world/TestStepper.h"
#include "ClockField.h"

#include "battle/core/units/Avatar.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Makes units with a separate figure and a clock whose frame time is fixed, so delays measured in
// engine time come out the same on each run.
class KnockBackTest : public ::testing::Test, protected Testing::ClockField {
protected:
    KnockBackTest() {
        clock->engineFrameTime = [] { return 0.1f; };
    }
    // Each loop ends with the switch off, but a failed ASSERT leaves the test early, possibly in
    // the headless round; this restores the static in that case too.
    ~KnockBackTest() override { BattleUtility::LogicOnly = false; }

    // The avatar sits on a child object, so the figure can be turned without touching the unit's
    // own yaw.
    UnitAI* Unit(float yaw) {
        Engine::GameObject* object = Engine::GameObject::Create("unit");
        object->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        auto* unit = object->AddComponent<UnitAI>();
        Engine::GameObject::Create("avatar", object)->AddComponent<Avatar>();
        return unit;
    }

    Testing::TestStepper stepper;
};

// At a yaw of 90 degrees the facing is along x, so a throw of 0.2 from the origin aims at (0.2, 0,
// 0). The tolerance covers the rounding of the rotation.
TEST_F(KnockBackTest, AShortThrowFollowsTheUnitsOwnFacing) {
    UnitAI* unit = Unit(90.0f);
    auto* throwBack = unit->behaviorMaster->GetBehavior<HitBack>();
    throwBack->distance = 0.2f;
    // The target is worked out on entering, so it can be read without a single step.
    unit->behaviorMaster->Enter(*throwBack);
    EXPECT_NEAR(throwBack->targetPosition.x, 0.2f, 1e-6f);
    EXPECT_NEAR(throwBack->targetPosition.z, 0.0f, 1e-6f);
}

// The unit's positions through a knock-back thrown away from the origin.
std::vector<Engine::Vector3> Throw(UnitAI* unit, int steps, Testing::TestStepper& stepper) {
    auto* throwBack = unit->behaviorMaster->GetBehavior<HitBack>();
    throwBack->distance = 2.0f;
    // Off the origin, since a throw away from the origin needs a direction to go in.
    unit->GetGameObject()->SetPosition({1.0f, 0.0f, 1.0f});
    unit->behaviorMaster->Enter(*throwBack);
    std::vector<Engine::Vector3> path;
    for (int i = 0; i < steps; ++i) {
        stepper.Step();
        path.push_back(unit->GetGameObject()->Position());
    }
    return path;
}

TEST_F(KnockBackTest, TheLandingPoseTurnsTheAvatarOnlyAndOnlyWhenShown) {
    // Index 0 holds the headless path, index 1 the shown one.
    std::vector<Engine::Vector3> paths[2];
    for (bool headless : {true, false}) {
        BattleUtility::LogicOnly = headless;
        UnitAI* unit = Unit(30.0f);
        // 60 steps are enough to land; the next check confirms it, so the paths compared are
        // complete.
        paths[headless ? 0 : 1] = Throw(unit, 60, stepper);
        EXPECT_TRUE(unit->behaviorMaster->GetBehavior<HitBack>()->isStopMoving) << "landed";
        EXPECT_EQ(unit->GetGameObject()->LocalEulerAngles().y, 30.0f) << "the unit keeps its facing";
        // Destroyed at once, so the unit of the second round is thrown alone.
        Engine::Object::DestroyImmediate(unit->GetGameObject());
    }
    // Compared step by step and without tolerance: showing the battle must not change a single
    // position.
    EXPECT_EQ(paths[0], paths[1]);
}

// The after-death event is battle logic: 72 battle steps after death in both modes, held
// while the clock is paused; the avatar fades when it comes.
TEST_F(KnockBackTest, DyingRaisesItsEventAfter72BattleStepsShownAndHeadless) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless);
        BattleUtility::LogicOnly = headless;
        UnitAI* unit = Unit(0.0f);
        int afterDie = 0;
        unit->AfterDie.AddListener([&](UnitAI*) { ++afterDie; });
        unit->Die();
        // 40 steps count here, the 100 under the pause do not, and 31 more make 71, so the single
        // step after them is the 72nd.
        stepper.Steps(40);
        clock->Pause();
        stepper.Steps(100);
        EXPECT_EQ(afterDie, 0) << "a paused clock holds the count";
        EXPECT_TRUE(unit->isDying);
        clock->Resume();
        stepper.Steps(31);
        EXPECT_EQ(afterDie, 0) << "71 battle steps";
        stepper.Steps(1);
        EXPECT_EQ(afterDie, 1);
        EXPECT_FALSE(unit->isDying);
        Die* dying = unit->GetGameObject()->GetComponent<Die>();
        // Stops the test if the behavior is gone, because the lines below read through the
        // pointer.
        ASSERT_NE(dying, nullptr);
        EXPECT_EQ(dying->state, Die::Fading) << "the figure fades for 1.5 seconds";
        // The fade takes 90 steps from the event: after 89 it is still running and one more ends
        // it. The count is the same headless and shown.
        stepper.Steps(89);
        EXPECT_EQ(dying->state, Die::Fading);
        stepper.Steps(1);
        EXPECT_EQ(dying->state, Die::Dead);
        EXPECT_FALSE(dying->enabled());
        // Steps well past the end, to show that the finished behavior does not raise the event
        // again.
        stepper.Steps(110);
        EXPECT_EQ(afterDie, 1) << "raised once";
        EXPECT_EQ(unit->GetGameObject()->GetComponentInChildren<Avatar>()->alpha, 0.0f);
        Engine::Object::DestroyImmediate(unit->GetGameObject());
    }
}

} // namespace
} // namespace Vek::Module::Battle
