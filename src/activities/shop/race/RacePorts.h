#pragma once
// What the horse racing needs of the window manager and the messages; the program wires
// them. Each default does nothing.

#include <functional>
#include <string>

namespace Vek::Module::HorseRacing {

struct RacePorts {
    std::function<void(int menuId)> openMenu = [](int) {};
    std::function<void(int menuId, bool destroy)> closeMenu = [](int, bool) {};
    std::function<bool(int menuId)> isMenuVisible = [](int) { return false; };
    // The window manager's unlock test of a menu, without a message.
    std::function<bool(int menuId)> isMenuUnlocked = [](int) { return false; };
    std::function<void(int id)> showSysmsg = [](int) {};
};

} // namespace Vek::Module::HorseRacing
