/*
 * Drives components through simulated frames and checks how often their fixed step runs, and in
 * what order. A counting component records each step, and the tests compare its count or its log
 * of labels after a known number of frames. Game time, set by the scale and pause, decides the
 * number of steps. The last test checks instance numbers and runs without the fixture, so it sets
 * up its own clock and scene.
 */
#include "SceneFixture.h"

#include "engine/scene/FixedStep.h"
#include "engine/scene/InstanceId.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace SceneTest {
namespace {

using FixedStep = SceneFixture;

// Counts its steps; may throw in one, or destroy a neighbour in its step.
class StepCounter : public CloneableComponent<StepCounter, FixedStepComponent> {
public:
    int steps = 0;
    bool throwing = false;
    StepCounter* destroyInStep = nullptr;
    std::vector<std::string>* order = nullptr;
    std::string label;

protected:
    void FixedUpdate() override {
        ++steps;
        if (order) order->push_back(label);
        // The pointer is cleared before the call, so a later step does not destroy the same
        // neighbour again.
        if (destroyInStep) Object::DestroyImmediate(std::exchange(destroyInStep, nullptr));
        // Thrown last, so a failing step is already counted and logged.
        if (throwing) throw std::runtime_error("step failed");
    }
};

TEST_F(FixedStep, StepsFollowGameTimeNotFrames) {
    struct Case {
        const char* what;
        float timeScale;
        bool paused;
        int expectedSteps;
    };
    const Case cases[] = {
        {"one second at 60 frames", 1.f, false, 50},
        {"twice as fast", 2.f, false, 100},
        {"paused", 1.f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* counter = GameObject::Create("Cart")->AddComponent<StepCounter>();
        Time::SetTimeScale(c.timeScale);
        Time::SetPaused(c.paused);
        Frames(60);
        // 60 frames make one second, which holds 50 steps at scale 1 and 100 at scale 2; one step
        // of slack allows for where frames fall against steps.
        EXPECT_NEAR(counter->steps, c.expectedSteps, 1);
        Time::SetTimeScale(1.f);
        Time::SetPaused(false);
        Object::DestroyImmediate(counter->GetGameObject());
    }
}

TEST_F(FixedStep, OnlyStartedActiveEnabledComponentsStepAndACopyStepsOnItsOwn) {
    GameObject* root = GameObject::Create("Root");
    auto* stepping = root->AddComponent<StepCounter>();
    auto* disabled = GameObject::Create("Disabled")->AddComponent<StepCounter>();
    // Switched off before the first frame runs, so no step can slip in earlier.
    disabled->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    auto* inactive = hidden->AddComponent<StepCounter>();
    hidden->SetActive(false);
    Frames(30);
    EXPECT_GT(stepping->steps, 0);
    EXPECT_EQ(disabled->steps, 0);
    EXPECT_EQ(inactive->steps, 0);

    auto* copy = Object::Instantiate(*root)->GetComponent<StepCounter>();
    ASSERT_NE(copy, nullptr);
    // Growth is compared from here, whatever count the copy began with.
    const int before = stepping->steps, copiedAt = copy->steps;
    Frames(30);
    EXPECT_GT(copy->steps, copiedAt);
    EXPECT_EQ(copy->steps - copiedAt, stepping->steps - before);
}

TEST_F(FixedStep, AComponentGoneInAStepIsSkippedAndAThrowIsLoggedWhileTheOthersStep) {
    std::vector<std::string> order;
    auto* first = GameObject::Create("First")->AddComponent<StepCounter>();
    auto* second = GameObject::Create("Second")->AddComponent<StepCounter>();
    auto* third = GameObject::Create("Third")->AddComponent<StepCounter>();
    for (auto [counter, label] : {std::pair{first, "first"}, {second, "second"}, {third, "third"}}) {
        counter->order = &order;
        counter->label = label;
    }
    Frame(); // starts them
    // Drops labels from the starting frame, when second was still alive.
    order.clear();
    first->destroyInStep = second;
    first->throwing = true;
    // Two frames hold at least one step.
    Frames(2);
    // Without a step, the counts below would agree at zero and prove nothing.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(std::count(order.begin(), order.end(), "second"), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), "first"),
              std::count(order.begin(), order.end(), "third"));
    EXPECT_GE(LogsContaining("FixedUpdate"), 1);
}

TEST(InstanceIdTest, EachObjectHasItsOwnStableNonZeroNumberAndACopyAnother) {
    Vek::Engine::Time::UseVirtualClock();
    Scene scene;
    GameObject* cart = GameObject::Create("Cart");
    GameObject* other = GameObject::Create("Other");
    GameObject* copy = Object::Instantiate(*cart);
    const int id = InstanceId(*cart);
    EXPECT_NE(id, 0);
    EXPECT_EQ(InstanceId(*cart), id);
    // A set drops duplicates, so four entries mean four different numbers, the component's
    // included.
    const std::set<int> ids{id, InstanceId(*other), InstanceId(*copy),
                            InstanceId(*cart->AddComponent<StepCounter>())};
    EXPECT_EQ(ids.size(), 4u);
}

} // namespace
} // namespace SceneTest
