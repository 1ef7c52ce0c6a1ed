#include "engine/scene/FixedStep.h"

#include "engine/scene/SceneInternals.h"

#include <algorithm>
#include <vector>

namespace Vek::Engine {
namespace {

// Every living stepped component, in the order made. One that goes while a step walks the
// list leaves a hole that the walk skips; the holes are closed once no walk is running.
struct Stepped {
    std::vector<FixedStepComponent*> items;
    bool holes = false;
    int walking = 0;
};

// Never destroyed: components freed at exit, after the statics, still leave the list.
Stepped& TheStepped() {
    static auto* stepped = new Stepped;
    return *stepped;
}

} // namespace

FixedStepComponent::FixedStepComponent() { TheStepped().items.push_back(this); }

FixedStepComponent::FixedStepComponent(const FixedStepComponent& other) : Component(other) {
    TheStepped().items.push_back(this);
}

FixedStepComponent::~FixedStepComponent() {
    Stepped& stepped = TheStepped();
    auto it = std::find(stepped.items.begin(), stepped.items.end(), this);
    if (it == stepped.items.end()) return;
    if (stepped.walking > 0) {
        *it = nullptr;
        stepped.holes = true;
    } else {
        stepped.items.erase(it);
    }
}

int FixedSteps::Run(double& carried, float deltaTime) {
    constexpr double kStep = FixedStepComponent::kFixedDeltaTime;
    // A hair of tolerance so that 0.02 s of game time summed from float frames still steps.
    constexpr double kTolerance = 1e-6;
    carried += std::max(0.f, deltaTime);
    Stepped& stepped = TheStepped();
    int steps = 0;
    for (; carried + kTolerance >= kStep; carried -= kStep, ++steps) {
        ++stepped.walking;
        const std::size_t count = stepped.items.size();
        for (std::size_t i = 0; i < count; ++i) {
            FixedStepComponent* component = stepped.items[i];
            if (!component || !component->HasStarted() || !component->IsActiveAndEnabled() ||
                component->IsDestroying())
                continue;
            SceneInternals::Guard(component, "FixedUpdate", [component] { component->FixedUpdate(); });
        }
        --stepped.walking;
    }
    if (carried < 0) carried = 0;
    if (stepped.walking == 0 && stepped.holes) {
        std::erase(stepped.items, nullptr);
        stepped.holes = false;
    }
    return steps;
}

} // namespace Vek::Engine
