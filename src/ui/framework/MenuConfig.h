#pragma once
// One row of the "menu" table: which template a menu loads, how it is shown, which
// UI module owns it, when it unlocks and what closing does to it.

#include "ui/framework/MenuEnums.h"
#include "ui/framework/PlayerProgress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::UI {

struct MenuConfig {
    static constexpr std::string_view kBlobName = "menu";
    static constexpr std::string_view kLuaSuffix = "_prefab_LUA";

    std::int32_t menuId = 0;
    std::string name;
    std::int32_t openLevel = 0;
    std::int32_t showType = 0;
    std::int32_t stackMutexId = 0;
    std::int32_t moduleId = 0;
    std::string prefabName;
    std::string path;
    bool isShowMainUI = false;
    bool isShowUserBoard = false;
    std::optional<std::vector<std::int32_t>> moneyBoardIds; // absent when the board cell is empty
    std::optional<std::vector<std::int32_t>> menuBoardIds;
    std::int32_t posType = 0;
    std::int32_t posSortId = 0;
    std::string assetName;
    std::int32_t destroyType = 0;
    bool isPreLoad = false;
    bool isUnLoadAsset = false;
    std::int32_t sysmsgId = 0;
    bool isLua = false;
    std::int32_t imperialCityId = -1;

    // Fills the row from one text line's cells by position. Cells that do not parse
    // read as 0 (single numbers) or leave their list absent and are reported in
    // `problems` so a loader can log them.
    void ParseCsv(const std::vector<std::string>& cells, std::vector<std::string>* problems = nullptr);

    // The row as the window manager, the HUD and the scripts read it.
    std::int32_t Key() const { return menuId; }
    std::int32_t OpenLevel() const { return openLevel; }
    std::int32_t ShowType() const { return showType; }
    std::int32_t StackMutexId() const { return stackMutexId; }
    std::int32_t ModuleId() const { return moduleId; }
    bool IsShowUserBoard() const { return isShowUserBoard; }
    const std::optional<std::vector<std::int32_t>>& MoneyBoardIds() const { return moneyBoardIds; }
    const std::optional<std::vector<std::int32_t>>& MenuBoardIds() const { return menuBoardIds; }
    std::int32_t PosType() const { return posType; }
    std::int32_t PosSortId() const { return posSortId; }
    bool IsPreLoad() const { return isPreLoad; }
    std::int32_t SysmsgId() const { return sysmsgId; }
    std::string PrefabName() const { return isLua ? prefabName + std::string(kLuaSuffix) : prefabName; }
    MenuDestroyType DestroyType() const { return static_cast<MenuDestroyType>(destroyType); }
    MenuShowType ShowClass() const { return GetMenuShowType(showType); }
};

// The unlock rule of `openLevel`: a negative value is a guild gate (guild level at
// least value / -100000, then the remainder tested as below), under 1000 a lord
// level, 1000 or more the id of a campaign level that must have been passed.
bool CheckUnlockLevel(std::int32_t openLevel, const IPlayerProgress& progress);

} // namespace Vek::Module::UI
