#pragma once
// The promotion effect of stage 1: the reached group's effect plays, its text event brings
// in the text effect (a particle-and-text effect, "effect", whose text object carries the
// controller of its event), and that event shows the button that ends the effect; the
// screen shakes meanwhile. The animation events are stood in for by each effect
// controller's event delay, set in the template.

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::Effects {
class ShakeUIScreen;
}

namespace Vek::Module::NationWar {

// Relays an effect's two animation events.
class GPVPStep1EffectControler : public Engine::CloneableComponent<GPVPStep1EffectControler> {
public:
    GPVPStep1EffectControler() = default;
    GPVPStep1EffectControler(const GPVPStep1EffectControler& other)
        : CloneableComponent(other), eventDelay(other.eventDelay), textEvent(other.textEvent) {}
    std::string_view TypeName() const override { return "GPVPStep1EffectControler"; }

    std::function<void()> playTextAction;
    std::function<void()> playText2Action;
    // Seconds from the effect's start to its event; which of the two events it raises.
    float eventDelay = 0.3f;
    bool textEvent = false;

    void PlayGlobalStep1Effect();
    void PlaGlobalStep1Text();

protected:
    void OnEnable() override;

private:
    Engine::Routine RaiseAfterDelay();
};

class GPVPStep1UpEffectPanel : public Engine::CloneableComponent<GPVPStep1UpEffectPanel> {
public:
    GPVPStep1UpEffectPanel() = default;
    GPVPStep1UpEffectPanel(const GPVPStep1UpEffectPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GPVPStep1UpEffectPanel"; }

    static constexpr int kTopEffect = 4;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr const char* kEffectText = "AnimationText";

    Engine::GameObject* effect = nullptr;
    Engine::GameObject* effectBg = nullptr;
    Engine::GameObject* btn = nullptr;
    std::vector<GPVPStep1EffectControler*> effectControlers;
    std::function<void(int)> effectCompeletAct;
    Effects::ShakeUIScreen* shakeUI = nullptr;
    int effectid = 0;

    void PlayEffect(int group);
    void OnClick();
    void CloseEffectPanel();

protected:
    void Awake() override;

private:
    void FindParts();
    void PlayTextAction();
    void ShowBtn();
    bool found_ = false;
};

} // namespace Vek::Module::NationWar
