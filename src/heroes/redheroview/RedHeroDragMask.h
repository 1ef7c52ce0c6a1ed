#pragma once
// The transparent layer over a star map: a horizontal drag steps the map one star left
// or right on release (wrapping at 0 and `len`), and a click goes on to the 3-D scene
// under the pointer, at most once a second.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <functional>

namespace Vek::Module::Hero {

class RedHeroDragMask : public Engine::CloneableComponent<RedHeroDragMask> {
public:
    static constexpr float kDragThreshold = 2.f, kClickGap = 1.f;

    RedHeroDragMask() = default;
    RedHeroDragMask(const RedHeroDragMask& other) : CloneableComponent(other), len(other.len) {}
    std::string_view TypeName() const override { return "RedHeroDragMask"; }

    bool isDragRight = false, isDragLeft = false, isPressed = false;
    // Step position, 0 to len.
    int off = 0;
    int len = 6;
    // Raised after every release.
    Engine::Signal<> offChang;
    // Real time since start in seconds: the engine's (tests set their own clock).
    Core::Hook<float()> realTime{&EngineRealTime};

    void OnDrag(Engine::Vector2 delta);
    void OnPress(bool isDown);
    void to();
    // Forwards the click to the first triggerable object the cameras' rays hit; true
    // when one took it.
    bool Click();

protected:
    void Awake() override;

private:
    static float EngineRealTime();

    float _time = -1.f;
    bool clicked_ = false;
};

} // namespace Vek::Module::Hero
