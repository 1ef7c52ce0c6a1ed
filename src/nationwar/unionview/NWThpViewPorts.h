#pragma once
// What the thousand-people windows ask of the rest of the client. The application's
// wiring fills the shared set; tests set their own. An unset port does nothing and
// answers its neutral value.

#include <cstdint>
#include <functional>
#include <vector>

namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::NationWar {

class NWUnionService;

struct NWThpViewPorts {
    std::function<NWUnionService*()> service;
    std::function<void(int menu, std::function<void(UI::Window&)> opened)> openMenu;
    std::function<void(int menu)> closeMenu;
    std::function<void(int id)> sysmsg;
    std::function<void(int rule)> openRule;
    // The own faction (Wei 0, Shu 1, Wu 2).
    std::function<int()> faction;
    // Seconds since midnight of the server's clock.
    std::function<int()> secondsOfDay;
    // Shows the item-get window with the items of these words (nothing for none) and
    // calls `closed` when it closes.
    std::function<void(const std::vector<std::uint64_t>& words, std::function<void()> closed)> showItems;

    static NWThpViewPorts& Current();
};

NWUnionService* UnionService();

} // namespace Vek::Module::NationWar
