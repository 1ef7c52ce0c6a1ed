#pragma once
// What the horse racing needs of the window manager and the messages; the program wires
// them. Each default does nothing.

#include <functional>
#include <string>
#include "core/Hook.h"

namespace Vek::Module::HorseRacing {

struct RacePorts {
    Core::Hook<void(int menuId)> openMenu{"RacePorts.openMenu", [](int) {}};
    Core::Hook<void(int menuId, bool destroy)> closeMenu{"RacePorts.closeMenu", [](int, bool) {}};
    Core::Hook<bool(int menuId)> isMenuVisible{"RacePorts.isMenuVisible", [](int) { return false; }};
    // The window manager's unlock test of a menu, without a message.
    Core::Hook<bool(int menuId)> isMenuUnlocked{"RacePorts.isMenuUnlocked", [](int) { return false; }};
    Core::Hook<void(int id)> showSysmsg{"RacePorts.showSysmsg", [](int) {}};
};

} // namespace Vek::Module::HorseRacing
