#pragma once
// The snatch screens' city gates, animated by the texture offset of their widgets'
// material ("_texOffX", "_texOffY"), not by moving the widgets. Each opening restarts
// from the closed gate whenever its object is enabled; disabling the object stops it.
//
//   SnatchDoorOpen     one gate whose texture slides down over 2 s ("_texOffY" 0 to -1)
//   SnatchDoor2Open    two wings sliding by their mask offsets over 0.5 s
//   SnatchDoor2closed  a wing held at its mask offset
// Wings left unset are taken from the children named "leftGate" and "rightGate", as
// window templates carry them.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Snatch {

// The offset properties the gates' material exposes.
inline constexpr const char* kTexOffX = "_texOffX";
inline constexpr const char* kTexOffY = "_texOffY";

// One opening: t grows from 0 by `speed` per second, capped at 1; the routine ends 0.1 s
// after the frame in which t reached 1.
class GateOpening {
public:
    explicit GateOpening(float speed) : speed_(speed) {}
    void Restart() {
        t_ = 0;
        settled_ = -1;
    }
    // Advances by one frame; false once the opening has ended.
    bool Step(float deltaTime);
    float T() const { return t_; }

private:
    float speed_;
    float t_ = 0;
    float settled_ = -1; // seconds since t reached 1; -1 before
};

class SnatchDoorOpen : public Engine::CloneableComponent<SnatchDoorOpen> {
public:
    Engine::Ref<Engine::UIWidget> doorGate;
    std::string_view TypeName() const override { return "SnatchDoorOpen"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { running_ = false; }
    void Update() override;

private:
    GateOpening opening_{0.5f};
    bool running_ = false;
};

class SnatchDoor2Open : public Engine::CloneableComponent<SnatchDoor2Open> {
public:
    Engine::Ref<Engine::UIWidget> leftGate, rightGate;
    Engine::Vector2 left_mask{0.52f, -0.10169491f};
    Engine::Vector2 right_mask{-0.83870965f, 0.11320755f};
    std::string_view TypeName() const override { return "SnatchDoor2Open"; }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override { running_ = false; }
    void Update() override;

private:
    void Apply(float t);
    GateOpening opening_{2.f};
    bool running_ = false;
};

class SnatchDoor2closed : public Engine::CloneableComponent<SnatchDoor2closed> {
public:
    Engine::Ref<Engine::UIWidget> leftGate;
    Engine::Vector2 left_mask{0.52f, -0.10169491f};
    std::string_view TypeName() const override { return "SnatchDoor2closed"; }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

} // namespace Vek::Module::Snatch
