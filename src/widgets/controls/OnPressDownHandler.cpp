#include "widgets/controls/OnPressDownHandler.h"

#include "engine/ui/UIDefs.h"

#include <algorithm>
#include <any>

namespace Vek::Module::Widgets {

void OnPressDownHandler::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) { OnPress(Engine::MessageArgument(a, false)); });
}

void OnPressDownHandler::OnPress(bool pressed) {
    isPressDown_ = pressed;
    i_ = 0;
}

void OnPressDownHandler::Update() {
    if (!isPressDown_) return;
    ++i_;
    // A gap below one frame would divide by zero; it means every frame.
    if (i_ % std::max(frameGap, 1) == 0 && OnPressDown) OnPressDown();
    if (i_ >= kCounterWrap) i_ = 0;
}

} // namespace Vek::Module::Widgets
