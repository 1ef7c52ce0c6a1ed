#pragma once
// What the thousand-people windows ask of the rest of the client. The application's
// wiring fills the shared set; tests set their own. An unset port does nothing and
// answers its neutral value.

#include <cstdint>
#include <functional>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::NationWar {

class NWUnionService;

struct NWThpViewPorts {
    Core::Hook<NWUnionService*()> service{"NWThpViewPorts.service"};
    Core::Hook<void(int menu, std::function<void(UI::Window&)> opened)> openMenu{"NWThpViewPorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"NWThpViewPorts.closeMenu"};
    Core::Hook<void(int id)> sysmsg{"NWThpViewPorts.sysmsg"};
    Core::Hook<void(int rule)> openRule{"NWThpViewPorts.openRule"};
    // The own faction (Wei 0, Shu 1, Wu 2).
    Core::Hook<int()> faction{"NWThpViewPorts.faction"};
    // Seconds since midnight of the server's clock.
    Core::Hook<int()> secondsOfDay{"NWThpViewPorts.secondsOfDay"};
    // Shows the item-get window with the items of these words (nothing for none) and
    // calls `closed` when it closes.
    Core::Hook<void(const std::vector<std::uint64_t>& words, std::function<void()> closed)> showItems{
        "NWThpViewPorts.showItems"};

    static NWThpViewPorts& Current();
};

NWUnionService* UnionService();

} // namespace Vek::Module::NationWar
