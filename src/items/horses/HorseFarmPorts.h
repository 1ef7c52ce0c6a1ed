#pragma once
// What the horse farm reaches outside the horses: the home city's structure rows,
// bubbles, red points and hidden menus, the account level, system messages and the
// clock. The program plugs them in; each starts neutral (nothing shown, no row).

#include "core/Hook.h"
#include "proto/ImperialCityStructureLevelConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Horse {

class HorseItem;

struct HorseFarmPorts {
    using LevelRow = Core::PB::ImperialCityStructureLevelConfig;
    Core::Hook<const LevelRow*(int type, int level)> levelRow{"HorseFarmPorts.levelRow"};
    // Structure, menu, asset (empty: no picture), priority.
    Core::Hook<void(int structure, int menu, const std::string& asset, int priority)> setBubble{
        "HorseFarmPorts.setBubble"};
    Core::Hook<void(int menu, bool shown)> redPoint{"HorseFarmPorts.redPoint"};
    Core::Hook<bool(int menu)> menuMayOpen{"HorseFarmPorts.menuMayOpen"};
    Core::Hook<void(int menu)> addStructureHideMenu{"HorseFarmPorts.addStructureHideMenu"};
    Core::Hook<void(int menu)> removeStructureHideMenu{"HorseFarmPorts.removeStructureHideMenu"};
    Core::Hook<void(int id)> showSysmsg{"HorseFarmPorts.showSysmsg"};
    // Whether the refine window (menu 269) is open.
    Core::Hook<bool()> refineWindowOpen{"HorseFarmPorts.refineWindowOpen"};
    // Opens the refine window on the held horse of `horseUid` with the candidate and its
    // attribute words, then runs `loaded`.
    Core::Hook<void(std::uint32_t horseUid, std::shared_ptr<HorseItem> candidate,
                    std::vector<std::uint32_t> attrs, std::function<void()> loaded)>
        openRefineWindow{"HorseFarmPorts.openRefineWindow"};
    // Whole seconds of real time since start.
    Core::Hook<std::int64_t()> now{"HorseFarmPorts.now"};
};

} // namespace Vek::Module::Horse
