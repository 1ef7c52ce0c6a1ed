#pragma once
// The arena gate of the promotion: both halves slide open through their material's
// texture offsets, the dark cover fades in, the gate closes again behind it and the cover
// goes.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <functional>

namespace Vek::Engine {
class GameObject;
class TweenAlpha;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class GlobalPVPGateController : public Engine::CloneableComponent<GlobalPVPGateController> {
public:
    GlobalPVPGateController() = default;
    GlobalPVPGateController(const GlobalPVPGateController& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPGateController"; }

    static constexpr float kOpenRate = 2.f, kPauseAfterOpen = 0.1f;

    Engine::GameObject* leftGate = nullptr;
    Engine::GameObject* rightGate = nullptr;
    Engine::TweenAlpha* darkSp = nullptr;
    Engine::Vector2 left_mask{0.52f, -0.10169491f};
    Engine::Vector2 right_mask{-0.83870965f, 0.11320755f};
    std::function<void()> OpenGateAction;
    std::function<void()> DarkCompeletAction;

    void GateClose();
    void GateOpen();
    // The dark cover's tween has ended.
    void AlphaCompelet();
    float Opening() const { return opening_; }

protected:
    void Awake() override;

private:
    void FindParts();
    void SetOffsets(float t);
    Engine::Routine Open();
    bool found_ = false;
    float opening_ = 0.f;
};

} // namespace Vek::Module::NationWar
