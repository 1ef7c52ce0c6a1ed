#pragma once
// Press-repeat: while its button is held, calls the owner every `frameGap` frames.

#include "engine/scene/Component.h"

#include <functional>

namespace Vek::Module::Widgets {

class OnPressDownHandler : public Engine::CloneableComponent<OnPressDownHandler> {
public:
    // The counter wraps here so that a button held for hours keeps its rhythm.
    static constexpr int kCounterWrap = 10000;

    std::function<void()> OnPressDown;
    int frameGap = 1;

    bool IsPressDown() const { return isPressDown_; }
    void OnPress(bool pressed);

protected:
    void Awake() override;
    void Update() override;

private:
    bool isPressDown_ = false;
    int i_ = 0;
};

} // namespace Vek::Module::Widgets
