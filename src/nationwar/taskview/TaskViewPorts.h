#pragma once
// What the task window and its cells ask of the rest of the client. The application's
// wiring fills the shared set; tests set their own. An unset port does nothing and
// answers its neutral value.

#include "nationwar/tasks/NWTaskVO.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::NationWar {

class NWTaskModel;

struct TaskViewPorts {
    std::function<NWTaskModel*()> model;
    std::function<void(int menu)> closeMenu;
    // Moves the running map's camera to a city; false when the map has no such city.
    std::function<bool(std::int32_t cityId)> pointToCity;
    // The running map's war is a union war (its model's normal war is not open).
    std::function<bool()> unionWarOnMap;
    // The first integer of a constant, none when it is missing.
    std::function<std::optional<int>(int id)> constant;
    // Shows the reward window with these items and calls `closed` when it closes.
    std::function<void(const TaskItems& items, std::function<void()> closed)> showRewards;

    static TaskViewPorts& Current();
};

} // namespace Vek::Module::NationWar
