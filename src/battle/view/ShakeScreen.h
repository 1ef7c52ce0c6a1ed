#pragma once
// Shakes the battle camera for a time after an optional delay, on the battle clock's
// step (a paused battle holds the shaken position), with the engine's general
// generator, never the battle's. Requests while busy only lengthen the times.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <random>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class ShakeScreen : public Engine::CloneableComponent<ShakeScreen> {
public:
    enum class State { IDLE = 0, DELAY = 1, SHAKING = 2 };
    std::string_view TypeName() const override { return "ShakeScreen"; }

    Engine::GameObject* camera = nullptr;
    float cd = 0.0f;
    float cdDelay = 0.0f;
    State state = State::IDLE;
    Engine::Vector3 initPosition;

    void Shake(float duration, float delay);
    // One displayed frame with the battle's step d.
    void Step(float d);

protected:
    void Update() override;

private:
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Vek::Module::Battle
