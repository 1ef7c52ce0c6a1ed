#pragma once
// A full-screen darkening that fades in, holds and fades out, on real time (it runs
// on while the battle clock is paused by the cast that darkened it).

#include "engine/scene/Component.h"

namespace Vek::Engine {
class SpriteRenderer;
}

namespace Vek::Module::Battle {

class DarkScreen : public Engine::CloneableComponent<DarkScreen> {
public:
    enum class State { IDLE = 0, FADEIN = 1, HOLD = 2, FADEOUT = 3 };
    std::string_view TypeName() const override { return "DarkScreen"; }

    Engine::SpriteRenderer* renderer = nullptr;
    float coolDown = 0.0f;
    float fadeInCdMax = 0.2f;
    float fadeOutCdMax = 0.1f;
    float fadeInCd = 0.0f;
    float fadeOutCd = 0.0f;
    State state = State::IDLE;
    float alpha = 0.6f;

    void Enter(float t);
    void Step(float dt);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vek::Module::Battle
