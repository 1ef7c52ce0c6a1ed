#pragma once
// The equipment window's evolve-success effect: three particle systems play at once, a
// text animation follows after a delay, and after a second delay everything stops and
// the effect hides itself. The delays count frames at a fixed step, not real time.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Engine {
class Animation;
class ParticleSystem;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

class HSAEffectController : public Engine::CloneableComponent<HSAEffectController> {
public:
    static constexpr const char* kTextClip = "anim_evolve_success";

    HSAEffectController() = default;
    HSAEffectController(const HSAEffectController& other)
        : CloneableComponent(other), delytime(other.delytime), hidDelyTime(other.hidDelyTime) {}
    std::string_view TypeName() const override { return "HSAEffectController"; }

    float delytime = 0.5f;
    float hidDelyTime = 1.5f;

    // Plays the three particle systems, the flagged ones shown; nothing when one is missing.
    void playe(bool first, bool second, bool third);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopAll();

    static constexpr float kDeltaTime = 0.01667f;
    Engine::Ref<Engine::ParticleSystem> particles_[3];
    Engine::Ref<Engine::GameObject> animationText_;
    float dely_ = 0.f;
    float hidDely_ = 0.f;
};

} // namespace Vek::Module::Inventory
