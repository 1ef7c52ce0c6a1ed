#pragma once
// The battle template a world is made from: the anchors where the legions stand, meet
// and walk between waves, the point the camera follows, the camera, the chess board
// (its origin, cell size and walkable cells) and the cells where revived units of each
// side reappear. Its readable source is content/battle/BattleWorld.json.

#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/Board.h"
#include "engine/scene/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Vek::Module::Battle {

struct BattleAnchor {
    Engine::Vector3 position;
    Engine::Vector3 euler; // degrees
};

struct BattleTemplate {
    BattleAnchor idleArchorA, idleArchorB, waitArchorA, waitArchorB, moveArchorA, moveArchorB;
    BattleAnchor battleCenter, camera;
    Engine::Vector3 boardOrigin;
    Engine::Vector3 boardCell{1.0f, 1.0f, 1.0f}; // the board object's scale: cell size along x and z
    BoardData board;
    std::vector<RevivepointData> myRevivePoints, enemyRevivePoints;

    // A source that is not an object with the template's fields is refused: the
    // problem is logged and nothing answered.
    static bool FromJson(const nlohmann::json& source, BattleTemplate& out, std::string& problem);
    // The world's object with its anchors, camera and board; the world registers first.
    BattleWorld* Instantiate(const std::string& name = "BattleWorld") const;
};

} // namespace Vek::Module::Battle
