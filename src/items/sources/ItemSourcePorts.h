#pragma once
// What item sources reach in the PvE modes: whether a campaign level is open and the
// jump to it, and the trial chapter a source names. Each starts on its neutral
// default until the PvE modes plug theirs in.

#include "core/PortDefault.h"

#include <any>
#include <functional>

namespace Vek::Module::Inventory {

struct ItemSourcePorts {
    std::function<bool(int level)> dungeonLevelOpen =
        Core::DefaultPort<bool(int)>("ItemSources.dungeonLevelOpen");
    std::function<void(int level)> openDungeonLevel =
        Core::DefaultPort<void(int)>("ItemSources.openDungeonLevel");
    // The last trial record of the chapter when it exists and is open; empty otherwise.
    std::function<std::any(int chapter)> openTrialChapter =
        Core::DefaultPort<std::any(int)>("ItemSources.openTrialChapter");

    static ItemSourcePorts& Current();
};

} // namespace Vek::Module::Inventory
