#pragma once
// The drop-in of the sign-in window's left part: it falls from above past its place
// (`pos`, timed by the template), then settles a little higher in a moment (`pos2`).

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class TweenPosition;
class UIPlayTween;
} // namespace Vek::Engine

namespace Vek::Module::Activity {

class RegisterAnim : public Engine::CloneableComponent<RegisterAnim> {
public:
    static constexpr Engine::Vector3 kStart{-25.f, 580.f, 0.f}, kDrop{-25.f, -40.f, 0.f},
        kRest{-25.f, -15.f, 0.f};
    static constexpr float kSettleDelay = 0.1f, kSettleSeconds = 0.2f, kFinalSeconds = 0.01f;

    Engine::TweenPosition* pos = nullptr;
    Engine::TweenPosition* pos2 = nullptr;
    Engine::UIPlayTween* playTween = nullptr;

    std::string_view TypeName() const override { return "RegisterAnim"; }

protected:
    void Awake() override;

private:
    void OnDropFinished();
};

} // namespace Vek::Module::Activity
