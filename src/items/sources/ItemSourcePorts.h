#pragma once
// What item sources reach in the PvE modes: whether a campaign level is open and the
// jump to it, and the trial chapter a source names. Each starts on its neutral
// default until the PvE modes plug theirs in.

#include "core/Hook.h"

#include <any>
#include <functional>

namespace Vek::Module::Inventory {

struct ItemSourcePorts {
    Core::Hook<bool(int level)> dungeonLevelOpen{"ItemSources.dungeonLevelOpen"};
    Core::Hook<void(int level)> openDungeonLevel{"ItemSources.openDungeonLevel"};
    // The last trial record of the chapter when it exists and is open; empty otherwise.
    Core::Hook<std::any(int chapter)> openTrialChapter{"ItemSources.openTrialChapter"};

    static ItemSourcePorts& Current();
};

} // namespace Vek::Module::Inventory
