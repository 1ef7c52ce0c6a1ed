#pragma once
// The window manager while the window wiring lives. What outlives the wiring (a service's
// ports, a window destroyed with the scene after the wiring is gone) finds none then.

#include "ui/template/UiWiring.h"

#include <functional>

namespace Vek::App {

inline std::function<Module::UI::MenuManager*()> MenusWhileWired(Module::UI::UiWiring* windows) {
    return [windows, alive = windows->Lifetime()]() -> Module::UI::MenuManager* {
        return alive.expired() ? nullptr : windows->Menus();
    };
}

} // namespace Vek::App
