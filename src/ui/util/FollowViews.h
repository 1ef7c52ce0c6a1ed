#pragma once
// Small components that keep one object in step with another: a fixed world offset
// from a target, one progress bar mirroring another with a marker that stretches when
// the bar is full, and a switch that hands an animator chain on from one link to the
// next.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class UIProgressBar;
}

namespace Vek::Utils {

class handBander : public Engine::CloneableComponent<handBander> {
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Vector3 delta{};
    std::string_view TypeName() const override { return "handBander"; }

protected:
    void Start() override;
    void Update() override;
};

class progressTargetCtrl : public Engine::CloneableComponent<progressTargetCtrl> {
public:
    static constexpr float kFullStretch = 10.f;

    Engine::Ref<Engine::UIProgressBar> their;
    Engine::Ref<Engine::UIProgressBar> mine;
    Engine::Ref<Engine::GameObject> sps;
    Engine::Vector3 def = Engine::Vector3::One();
    Engine::Vector3 full = Engine::Vector3::One();
    std::string_view TypeName() const override { return "progressTargetCtrl"; }

protected:
    void Start() override;
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
    bool started_ = false;
};

// When enabled: the animator flag "c0" of `sp0` goes off and that of `sp1` on.
class chainCtrl : public Engine::CloneableComponent<chainCtrl> {
public:
    static constexpr const char* kFlag = "c0";

    Engine::Ref<Engine::GameObject> sp0;
    Engine::Ref<Engine::GameObject> sp1;
    std::string_view TypeName() const override { return "chainCtrl"; }

protected:
    void OnEnable() override;
};

} // namespace Vek::Utils
