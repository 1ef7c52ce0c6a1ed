#pragma once
// What the horse farm reaches outside the horses: the home city's structure rows,
// bubbles, red points and hidden menus, the account level, system messages and the
// clock. The program plugs them in; each starts neutral (nothing shown, no row).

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
    std::function<const LevelRow*(int type, int level)> levelRow;
    // Structure, menu, asset (empty: no picture), priority.
    std::function<void(int structure, int menu, const std::string& asset, int priority)> setBubble;
    std::function<void(int menu, bool shown)> redPoint;
    std::function<bool(int menu)> menuMayOpen;
    std::function<void(int menu)> addStructureHideMenu;
    std::function<void(int menu)> removeStructureHideMenu;
    std::function<int()> accountLevel;
    std::function<void(int id)> showSysmsg;
    // Whether the refine window (menu 269) is open.
    std::function<bool()> refineWindowOpen;
    // Opens the refine window on the held horse of `horseUid` with the candidate and its
    // attribute words, then runs `loaded`.
    std::function<void(std::uint32_t horseUid, std::shared_ptr<HorseItem> candidate,
                       std::vector<std::uint32_t> attrs, std::function<void()> loaded)>
        openRefineWindow;
    // Whole seconds of real time since start.
    std::function<std::int64_t()> now;
};

} // namespace Vek::Module::Horse
