#pragma once
// What the scenario player asks of other subsystems: the sound of a step, the main
// screen's shrink flag, and the facts the step conditions test (heroes, home city).
// The client's wiring fills them; an unset fact answers on its neutral default and
// says so once.

#include "core/Hook.h"

#include <functional>
#include <string>

namespace Vek::Module::Scenarios {

struct ScenarioPorts {
    // The sound manager's single effect channel.
    Core::Hook<void(const std::string& key)> playConflictAudio{"ScenarioPorts.playConflictAudio"};
    Core::Hook<void(bool shrunk)> shrinkMainUI{"ScenarioPorts.shrinkMainUI"};
    // Fighting heroes of the formation and heroes of the roster.
    Core::Hook<int()> fightingHeroes{"ScenarioPorts.fightingHeroes"};
    Core::Hook<int()> rosterHeroes{"ScenarioPorts.rosterHeroes"};
    Core::Hook<bool(int structureId)> structureCanCollect{"ScenarioPorts.structureCanCollect"};
    Core::Hook<int()> mainPalaceLevel{"ScenarioPorts.mainPalaceLevel"};

    static ScenarioPorts& Current();
};

} // namespace Vek::Module::Scenarios
