#pragma once
// Pop-up text markers: a PopUpText template names the battle text channel it serves and the
// label depth to use; its PopUpAction reports when the pop-up's animation or button is done,
// and the pop-up then removes itself.

#include "engine/scene/Component.h"

#include <functional>

namespace Vek::Module::Effects {

class PopUpAction : public Engine::Component {
public:
    std::function<void()> PlayCompelet;
    // Called from the pop-up's template (a button or the end of an animation).
    void OnClickCompelet();
};

class PopUpText : public Engine::Component {
public:
    int battleChannel = 0;
    PopUpAction* act = nullptr;
    int depth = 0; // 0: keep the label's own depth

    void OnClick();

protected:
    void Start() override;
};

} // namespace Vek::Module::Effects
