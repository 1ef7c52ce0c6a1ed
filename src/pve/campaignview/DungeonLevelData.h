#pragma once
// The layout asset of a chapter's map ("DungeonLevelData" and the chapter number,
// JSON): one record per level in level-number order, with the placement of the cell
// and of its parts.

#include "engine/scene/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Dungeon {

struct DungeonLevelCellTrans {
    bool isShow = true;
    Engine::Vector3 p = Engine::Vector3::Zero();
    Engine::Vector3 r = Engine::Vector3::Zero();
    Engine::Vector3 s = Engine::Vector3::One();
    void ApplyTo(Engine::GameObject& object) const;
};

struct DungeonLevelCellData {
    int id = 0;
    DungeonLevelCellTrans cellTran, circleEffectTran, bigSoldierTran, heroTran, titleTran;
    std::vector<DungeonLevelCellTrans> soldierTrans;
};

struct DungeonLevelData {
    std::vector<DungeonLevelCellData> cellDatas;
};

constexpr const char* kLevelDataPrefix = "DungeonLevelData";

// None, with the reason in `error`, when the text is not a layout.
std::optional<DungeonLevelData> ParseDungeonLevelData(std::string_view text, std::string& error);

} // namespace Vek::Module::Dungeon
