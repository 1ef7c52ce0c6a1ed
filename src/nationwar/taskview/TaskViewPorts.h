#pragma once
// What the task window and its cells ask of the rest of the client. The application's
// wiring fills the shared set; tests set their own. An unset port does nothing and
// answers its neutral value.

#include "core/Hook.h"
#include "nationwar/tasks/NWTaskVO.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::NationWar {

class NWTaskModel;

struct TaskViewPorts {
    Core::Hook<NWTaskModel*()> model{"TaskViewPorts.model"};
    Core::Hook<void(int menu)> closeMenu{"TaskViewPorts.closeMenu"};
    // Moves the running map's camera to a city; false when the map has no such city.
    Core::Hook<bool(std::int32_t cityId)> pointToCity{"TaskViewPorts.pointToCity"};
    // The running map's war is a union war (its model's normal war is not open).
    Core::Hook<bool()> unionWarOnMap{"TaskViewPorts.unionWarOnMap"};
    // The first integer of a constant, none when it is missing.
    Core::Hook<std::optional<int>(int id)> constant{"TaskViewPorts.constant"};
    // Opens a window and hands it over once it shows.
    Core::Hook<void(int menu, std::function<void(UI::Window&)> shown)> openMenuThen{
        "TaskViewPorts.openMenuThen"};

    static TaskViewPorts& Current();
};

} // namespace Vek::Module::NationWar
