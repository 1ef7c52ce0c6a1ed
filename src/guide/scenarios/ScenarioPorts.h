#pragma once
// What the scenario player asks of other subsystems: the sound of a step, the main
// screen's shrink flag, and the facts the step conditions test (heroes, home city).
// The client's wiring fills them; an unset fact answers on its neutral default and
// says so once.

#include "core/PortDefault.h"

#include <functional>
#include <string>

namespace Vek::Module::Scenarios {

struct ScenarioPorts {
    // The sound manager's single effect channel.
    std::function<void(const std::string& key)> playConflictAudio =
        Core::DefaultPort<void(const std::string&)>("ScenarioPorts.playConflictAudio");
    std::function<void(bool shrunk)> shrinkMainUI =
        Core::DefaultPort<void(bool)>("ScenarioPorts.shrinkMainUI");
    // Fighting heroes of the formation and heroes of the roster.
    std::function<int()> fightingHeroes = Core::DefaultPort<int()>("ScenarioPorts.fightingHeroes");
    std::function<int()> rosterHeroes = Core::DefaultPort<int()>("ScenarioPorts.rosterHeroes");
    std::function<bool(int structureId)> structureCanCollect =
        Core::DefaultPort<bool(int)>("ScenarioPorts.structureCanCollect");
    std::function<int()> mainPalaceLevel = Core::DefaultPort<int()>("ScenarioPorts.mainPalaceLevel");

    static ScenarioPorts& Current();
};

} // namespace Vek::Module::Scenarios
